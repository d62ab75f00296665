// Blocks of cell texts as spreadsheets put them on the clipboard: rows of cells, the cells of a
// row separated by tabs. Texts are taken and given as they are: no trimming, no quoting,
// nothing converted.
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
// - Rows may have different numbers of cells; each row holds its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace windows {

// A block of cell texts, row by row.
using CellTexts = QList<QStringList>;

// Reads a clipboard text by the rules above.
CellTexts SplitCellBlock(const QString &text);

// Joins the rows, the cells of a row with tabs, each row followed by LF.
QString JoinCellBlock(const CellTexts &rows);

} // namespace windows
