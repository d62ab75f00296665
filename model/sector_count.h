// The sector count and the cells of a new table.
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

// The cells a new table for n sectors empties: columns 0 .. n (coefficients and gross
// output) of rows 0 .. n - 1, emptied column by column.
struct CellBlock {
    int columns;
    int rows;
};

constexpr CellBlock NewTableCells(int n) { return CellBlock{.columns = n + 1, .rows = n}; }

} // namespace model
