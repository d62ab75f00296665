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
#pragma once

#include "model/number_text.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/paste_refusal.h"

class QMimeData;

namespace windows {

struct PasteBlock {
    CellTexts cells;
    BlockOrigin origin;
};

PasteBlock BlockFromClipboard(const QMimeData &data, model::NumberFormat format);

} // namespace windows
