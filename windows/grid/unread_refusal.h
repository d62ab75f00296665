// The refusal of a paste that found nothing on the clipboard it could read, and the message
// that says why, for the program's error message box (the refusals of a block read whole are
// paste_refusal.h's). A paste is refused so when
// - a flavour it would read is longer than clipboard::kMostFlavourBytes: the message gives its
//   size and the limit in megabytes, a tenth rounded up so that a size past the limit never
//   reads as the limit ("3,5 МБ");
// - a table the clipboard offered, with no text beside it, gave no table: the message says why,
//   by the reader's fault (clipboard/table_cells.h): more cells than any table of the program
//   holds, an element of too many attributes, a document type in Gnumeric's form, a document
//   the parser stopped reading before its end, or data that is no such table;
// - it failed for want of memory.
// A number and its noun are joined by a no-break space. The words are the constants of
// unread_refusal.cpp.
#pragma once

#include "clipboard/table_cells.h"

#include <QString>

#include <cstddef>

namespace windows {

// Why a flavour `bytes` long gave nothing to paste.
QString UnreadRefusal(clipboard::TableFault fault, std::size_t bytes);

QString OutOfMemoryRefusal();

} // namespace windows
