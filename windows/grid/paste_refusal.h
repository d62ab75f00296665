// Which blocks of cell texts a grid refuses to paste, and the message that says why, for the
// program's error message box. Each message says first what is certain, the sizes, then what
// may have caused it, only where that fits the case. A paste is refused when
// - its rows do not all have the same number of cells: the message names the first row whose
//   count differs from the first row's, whether it is shorter or longer, and both counts; then
//   the likely cause, which depends on where the block came from: a missing or extra tab or a
//   line break inside a value for plain text, merged cells for a table that had them, a
//   selection that begins or ends inside a table's row for a page's or a document's table (a
//   spreadsheet's block is always a rectangle, and has no cause to tell);
// - it does not fit between the current cell and the grid's last column and row (in the main
//   table n + 1 columns and n rows): the message gives the block's rows and columns and those
//   from the current cell to the last ones, both counted (the whole table's, from its first
//   cell), and goes on with merged cells where the block had them (each takes as many cells as
//   it merges). Then, where the whole table would hold the block, that it fits from a cell
//   higher up or further left; where it would not, the table's own size when the paste began
//   elsewhere, and the likely causes: a block copied with its headings (no more than a row and
//   a column too many), with a spreadsheet's hidden row (a row too many, from plain text or a
//   spreadsheet: a page's or a document's block has none), from a table of more sectors; and
//   the menu command that sets the count of sectors.
// A count before a word gives it its Russian form (1 ячейка, 2 ячейки, 5 ячеек). A no-break space
// binds a number to its word, before it or after it, and a dash to the word before it, so that
// the box never ends a line with the number or begins one with the number's word or a dash. A
// ragged block is told as ragged even when it is also too large. A block with no row is never
// refused: it pastes nothing. The words are the constants of paste_refusal.cpp.
#pragma once

#include "windows/grid/grid_vocabulary.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace windows {

// Why the block is refused where `columns` columns and `rows` rows are left from the current
// cell to the grid's edges, its last column and row counted, the current cell being `cell`
// (column, row) of the grid; nothing when it can be pasted.
std::optional<QString> PasteRefusal(const CellTexts &block, int columns, int rows,
                                    BlockOrigin origin = {}, QPoint cell = {0, 0});

} // namespace windows
