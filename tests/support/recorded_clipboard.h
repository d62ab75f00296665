// The clipboards recorded from the desktop's programs (tests/clipboard/fixtures, whose README
// says how each was recorded), read as bytes, with no Qt: the clipboard library's tests read
// them so, and the windows' tests put the same bytes on Qt's clipboard.
#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace test_support {

// Where the recording of that name is.
inline std::string RecordedClipboardPath(const std::string &name) {
    return std::string(LEONTIEF_CLIPBOARD_FIXTURES) + "/" + name;
}

// The recording's bytes, or none when it cannot be read.
inline std::optional<std::string> RecordedClipboard(const std::string &name) {
    std::ifstream file(RecordedClipboardPath(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace test_support
