// The bytes of a recorded clipboard flavour in fixtures/, and the tables the tests expect.
#pragma once

#include "support/recorded_clipboard.h"

#include <string>
#include <vector>

namespace clipboard_reader_test {

// The recording's bytes; none read are empty.
inline std::string Fixture(const std::string &name) {
    return test_support::RecordedClipboard(name).value_or(std::string());
}

using Rows = std::vector<std::vector<std::string>>;

// The task every recording holds, A = [[0,125 0,2 0,15] [0,3 0,1 0,25] [0,05 0,15 0,2]] beside
// X = 100, 200, 150, with the decimal comma.
inline const Rows kTask{
    {"0,125", "0,2", "0,15", "100"}, {"0,3", "0,1", "0,25", "200"}, {"0,05", "0,15", "0,2", "150"}};

// The recordings named edges: the block with its last column and last row empty.
inline const Rows kTaskEdges{
    {"0,125", "0,2", "0,15", ""}, {"0,3", "0,1", "0,25", ""}, {"", "", "", ""}};

// The recordings named merged: the last row's first two cells merged, the second left empty.
inline const Rows kTaskMerged{
    {"0,125", "0,2", "0,15", "100"}, {"0,3", "0,1", "0,25", "200"}, {"0,05", "", "0,2", "150"}};

// The recordings named thousands: X = 1000, 2000, 1500, shown with group separators.
inline const Rows kTaskThousands{{"0,125", "0,2", "0,15", "1000"},
                                 {"0,3", "0,1", "0,25", "2000"},
                                 {"0,05", "0,15", "0,2", "1500"}};

} // namespace clipboard_reader_test
