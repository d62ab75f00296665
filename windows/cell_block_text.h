// Blocks of cell texts as spreadsheets put them on the clipboard: each row ends with a
// newline and the cells of a row are separated by tabs. Texts are taken and given as they
// are: no trimming, no quoting, nothing converted.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace windows {

// A block of cell texts, row by row.
using CellTexts = QList<QStringList>;

// Splits a clipboard text into rows at newlines ("\r\n" counts as one) and each row into cells
// at tabs. A newline at the very end closes the last row and starts none; an empty text is no
// row at all.
CellTexts SplitCellBlock(const QString &text);

// Joins the rows, the cells of a row with tabs, each row followed by a newline.
QString JoinCellBlock(const CellTexts &rows);

} // namespace windows
