// The block of cells a paste takes from the clipboard: the clipboard's richest flavour that
// holds a table, read whole.
//
// 1. Gnumeric's own application/x-gnumeric (clipboard/gnumeric_table.h): the whole selection
//    with its exact values. It goes before Gnumeric's HTML, which, as its text, leaves empty
//    edge rows and columns out and shows numbers rounded.
// 2. text/html holding a table (clipboard/html_table.h): what spreadsheets, word processors and
//    browsers put there, with every row and column of the selection, merged cells spread and
//    exact values where the cells carry them. On Windows, Qt reads the clipboard's "HTML Format"
//    as text/html.
// 3. The plain text, by the rules of clipboard_text.h, as it stands.
// The numbers of a table are written as the program writes them, in the number format given;
// the plain text is never changed.
//
// A flavour longer than clipboard::kMostFlavourBytes (its text counted in UTF-8) is not read, and
// a table flavour that gives no table (table_cells.h) is passed over for the next. When no
// flavour gives a block, the first that was passed over for a fault says why the paste is
// refused (unread_refusal.h): a table offered with no text beside it is not passed over in
// silence.
#pragma once

#include "model/number_text.h"
#include "windows/grid/grid_vocabulary.h"

class QMimeData;

namespace windows {

// The clipboard's block by the order above.
PasteBlock BlockFromClipboard(const QMimeData &data, model::NumberFormat format);

} // namespace windows
