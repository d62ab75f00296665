// The sector count and the table layout it gives.
//
// Every table starts with the count prompt. Its answer is kept as text (the program's sector
// count text) and converted again at each use; AcceptCount decides what an answer means:
// refused when the prompt was cancelled or the number lies outside 2 .. 5, the count n when
// it lies inside, and an EConvertError (from IntegerFromText) when the text is no integer.
//
// LayoutFor(n) gives the sizes and counts of the main window's grids and captions for a
// table of n sectors: one grid column spans 65 pixels and one grid row 25 in these sizes.
// The main window applies them in the order of the fields below; the names dialog then shows
// its first n name fields.
#pragma once

#include <optional>
#include <string_view>

namespace model {

inline constexpr int kMinSectors = 2;
inline constexpr int kMaxSectors = 5;

inline constexpr std::string_view kCountPromptCaption = "Отрасли экономики";
inline constexpr std::string_view kCountPromptText =
    "Введите, пожалуйста, количество отраслей (2-5)";
inline constexpr std::string_view kInitialCountText = "2";

constexpr bool IsSectorCount(int n) { return n >= kMinSectors && n <= kMaxSectors; }

// The count n for an answer confirmed with OK, nothing for a cancelled prompt or a number
// outside 2 .. 5; throws EConvertError when a confirmed answer is no integer.
std::optional<int> AcceptCount(bool confirmed, std::string_view answer);

struct TableLayout {
    int staticText3Width; // "Потребление Aij" spans the coefficient columns
    int stringGrid2Width; // column headings
    int stringGrid2ColCount;
    int staticText4Left;   // "Валовый продукт Xi" stands right of the coefficients
    int staticText2Height; // "Производство" spans the rows
    int stringGrid3Height; // row headings
    int stringGrid3RowCount;
    int stringGrid1Height; // the table: n coefficient columns and the gross output column
    int stringGrid1Width;
    int stringGrid1ColCount;
    int stringGrid1RowCount;
    int nameFields; // visible fields of the names dialog
};

// The layout for a count n in 2 .. 5.
constexpr TableLayout LayoutFor(int n) {
    constexpr int column = 65;
    constexpr int row = 25;
    return TableLayout{
        .staticText3Width = column * n,
        .stringGrid2Width = column * n,
        .stringGrid2ColCount = n,
        .staticText4Left = 138 + column * n,
        .staticText2Height = row * n,
        .stringGrid3Height = row * n,
        .stringGrid3RowCount = n,
        .stringGrid1Height = row * n,
        .stringGrid1Width = column * (n + 1),
        .stringGrid1ColCount = n + 1,
        .stringGrid1RowCount = n,
        .nameFields = n,
    };
}

// The cells a new table for n sectors empties: columns 0 .. n (coefficients and gross
// output) of rows 0 .. n - 1, emptied column by column.
struct CellBlock {
    int columns;
    int rows;
};

constexpr CellBlock NewTableCells(int n) { return CellBlock{.columns = n + 1, .rows = n}; }

} // namespace model
