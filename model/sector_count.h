// The sector count and the shape of its table.
//
// Every table starts with the count prompt, which opens with kInitialCountText. Its answer is
// kept as text (the program's sector count text) and converted again at each use;
// AcceptCount decides what an answer means: refused when the prompt was cancelled or the
// number lies outside 2 .. 5, the count n when it lies inside, and an EConvertError (from
// IntegerFromText) when the text is no integer.
#pragma once

#include <optional>
#include <string_view>

namespace model {

inline constexpr int kMinSectors = 2;
inline constexpr int kMaxSectors = 5;

inline constexpr std::string_view kInitialCountText = "2";

constexpr bool IsSectorCount(int n) { return n >= kMinSectors && n <= kMaxSectors; }

// The count n for an answer confirmed with OK, nothing for a cancelled prompt or a number
// outside 2 .. 5; throws EConvertError when a confirmed answer is no integer.
std::optional<int> AcceptCount(bool confirmed, std::string_view answer);

// The balance table for n sectors: a row per sector; a column per sector for the
// coefficients a_ij (column j of row i), then the gross output column. A new table empties
// every cell of it, column by column.
struct TableShape {
    int columns;
    int rows;
    int grossOutputColumn;

    bool operator==(const TableShape &) const = default;
};

constexpr TableShape ShapeFor(int n) {
    return TableShape{.columns = n + 1, .rows = n, .grossOutputColumn = n};
}

} // namespace model
