// Which blocks of cell texts a grid refuses to paste, and the message that says why, for the
// program's error message box. A paste is refused when
// - its rows do not all have the same number of cells: the message names the first row whose
//   count differs from the first row's, both counts, and the likely cause, which depends on
//   where the block came from: a line break inside a spreadsheet's cell for plain text, merged
//   cells for a table that had them, a selection that begins or ends inside a table's row for a
//   page's or a document's table (a spreadsheet's block is always a rectangle);
// - it does not fit between the current cell and the grid's last column and row (in the main
//   table n + 1 columns and n rows): the message gives the block's rows and columns and those
//   from the current cell to the last ones, both counted, and goes on with merged cells where
//   the block had them (each takes as many cells as it merges), or with a spreadsheet's hidden
//   row where a block of plain text or a spreadsheet's is one row too tall and fits across
//   (spreadsheets copy hidden rows too; a page's or a document's block has none).
// A count before a word gives it its Russian form (1 ячейка, 2 ячейки, 5 ячеек). A ragged block
// is told as ragged even when it is also too large. A block with no row is never refused: it
// pastes nothing. The words are the constants of paste_refusal.cpp.
#pragma once

#include "windows/grid/clipboard_text.h"

#include <QString>

#include <optional>

namespace windows {

// Where a block came from, as far as the clipboard tells.
enum class BlockSource {
    Text,        // the plain text, whoever wrote it
    Spreadsheet, // a spreadsheet's table: its cells carried their values
    Document,    // another table: a page's, a document's
};

struct BlockOrigin {
    BlockSource source = BlockSource::Text;
    bool mergedCells = false; // merged cells were spread over the cells they cover
};

// Why the block is refused where `columns` columns and `rows` rows are left from the current
// cell to the grid's edges, its last column and row counted; nothing when it can be pasted.
std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin = {});

} // namespace windows
