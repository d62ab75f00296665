// Blocks of cell texts as spreadsheets put them on the clipboard: rows of cells, the cells of a
// row separated by tabs. Texts are taken and given as they are, no trimming, nothing converted;
// only a cell that would not read back as one cell is quoted.
//
// Reading a block follows what the desktop's spreadsheets write, so that pasting one changes
// only the cells it really holds:
// - A row ends with CR LF, LF or a lone CR; all three may come mixed in one text, and LF CR is
//   two row ends. One row end at the very end of the text adds no row; the last row may also
//   have none.
// - Rows before the first one with any character in it are skipped, so a text that starts with
//   row ends does not shift the block down. An empty text is no row at all.
// - Every tab separates two cells, so a row ending in a tab ends with an empty cell: that is how
//   spreadsheets write a row whose last cell is empty, and the paste empties that cell. An
//   empty row after the first is one empty cell.
// - A cell that begins with a quote is a quoted cell, as spreadsheets write a cell that holds a
//   tab, a line break or a leading quote: read on from the opening quote, "" stands for one
//   quote, tabs and row ends belong to the cell, and the first other quote that is followed by
//   a tab, a row end or the end of the text closes it. When no quote closes it, the cell is
//   read as any other, its opening quote a character of its text (a name typed with its
//   quotes, "Заря" и Ко, stays as it is). A quote anywhere else is an ordinary character.
//
// Writing a block puts each row on a line of its own ended by LF, its cells separated by tabs.
// A cell that holds a tab, a CR or an LF, or begins with a quote, is written quoted, its quotes
// doubled, so that spreadsheets and a paste read it back as one cell; every other cell is
// written as it is.
#pragma once

#include "windows/grid/grid_vocabulary.h"

#include <QString>

namespace windows {

// Reads a clipboard text by the rules above.
CellTexts SplitCellBlock(const QString &text);

// Writes the rows by the rules above.
QString JoinCellBlock(const CellTexts &rows);

} // namespace windows
