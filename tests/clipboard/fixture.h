// The bytes of a recorded clipboard flavour in fixtures/, and the tables the tests expect.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace clipboard_test {

inline std::string Fixture(const std::string &name) {
    std::ifstream file(std::string(LEONTIEF_CLIPBOARD_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using Rows = std::vector<std::vector<std::string>>;

// The task every recording holds, A = [[0,125 0,2 0,15] [0,3 0,1 0,25] [0,05 0,15 0,2]] beside
// X = 100, 200, 150, with the decimal comma.
inline const Rows kTask{
    {"0,125", "0,2", "0,15", "100"}, {"0,3", "0,1", "0,25", "200"}, {"0,05", "0,15", "0,2", "150"}};

} // namespace clipboard_test
