// What the fuzz targets of the clipboard's readers hold every cell to: well-formed UTF-8 by
// Unicode's table of well-formed byte sequences (The Unicode Standard, Table 3-7), written out
// here row by row apart from the readers' own code, and no NUL.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace fuzz {

struct ByteRange {
    unsigned char low;
    unsigned char high;
};

// One row of the table: a sequence's length and the range of each of its bytes.
struct WellFormedRow {
    std::size_t length;
    std::array<ByteRange, 4> bytes;
};

inline constexpr std::array<WellFormedRow, 9> kWellFormedRows{{
    {1, {{{0x00, 0x7F}}}},
    {2, {{{0xC2, 0xDF}, {0x80, 0xBF}}}},
    {3, {{{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}}},
    {3, {{{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {3, {{{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}}},
    {3, {{{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {4, {{{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
}};

// The length of the row that matches the start of `text`; 0 when none does.
inline std::size_t MatchingRow(std::string_view text) {
    for (const WellFormedRow &row : kWellFormedRows) {
        if (text.size() < row.length) {
            continue;
        }
        bool matches = true;
        for (std::size_t i = 0; i < row.length && matches; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            matches = byte >= row.bytes[i].low && byte <= row.bytes[i].high;
        }
        if (matches) {
            return row.length;
        }
    }
    return 0;
}

inline bool IsWellFormedUtf8WithoutNul(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return false;
    }
    while (!text.empty()) {
        const std::size_t length = MatchingRow(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

} // namespace fuzz
