// The table of an HTML text on the clipboard, as the program pastes it. The text is what a
// spreadsheet, a word processor or a browser puts there: a whole document or a bare fragment,
// with unquoted and valueless attributes, optional end tags, comments (conditional ones too)
// and entities, which libxml2's HTML parser reads as browsers do; the header Windows puts
// before the HTML on its clipboard ("Version:…StartHTML:…") is passed over.
//
// The table:
// - The rows are those of the first table that stands in no other, and of every later such
//   table, in order; a table inside a cell is part of that cell's text. Rows and cells hidden
//   with display:none (Excel's row of column widths) are left out. A text with no table row is
//   no table.
// - A cell spanning rows or columns (rowspan, colspan) is spread over the cells it covers, as a
//   browser lays the table out: its text in the first, the others empty; a span reaches no
//   further than the table's last row. A row shorter than the others stays shorter.
// - A cell's text is what a browser shows of it: every run of blanks (space, tab, line feed,
//   carriage return, form feed) one space, none at the start or the end of a line; <br> a line
//   break, and so is the start or the end of a paragraph or another block inside the cell (a
//   line break at the start or the end of the cell is dropped). A no-break space (&nbsp;) is a
//   character of the text, not a blank; a cell holding no-break spaces alone is empty, as Excel
//   and many pages mark an empty cell.
// - Its number: the cell's exact value when it carries one (Calc's sdval, Excel's x:num with a
//   value, or a valueless x:num, which marks a text that is its value), else its text in the
//   cell's language, Calc's sdnum language id or the lang of the table or of the body, the
//   table's first; a text in no language the program knows stays as it stands
//   (cell_numbers.h).
// - It comes from a spreadsheet when a cell carries Calc's or Excel's attributes of values.
//
// The text is read as UTF-8 by one strict rule: each byte that starts no well-formed sequence
// (Unicode's table of them: no overlong form, no surrogate, nothing past U+10FFFF), and each
// NUL, is read as U+FFFD. No table is read from a text longer than kMostFlavourBytes, one with
// an element of more than kMostAttributes attributes (markup_limits.h), one the parser stopped
// reading before its end (nested deeper than libxml2's 256 elements), or one larger than
// kMostCells: each is a fault (table_cells.h), a text with no table row none.
#pragma once

#include "clipboard/table_cells.h"
#include "model/number_text.h"

#include <optional>
#include <string_view>

namespace clipboard {

// The table of the HTML text, its numbers written in `format`, or why there is none.
TableReading ReadHtmlTable(std::string_view html, model::NumberFormat format);

// The table alone; nothing when there is none.
std::optional<TableCells> TableFromHtml(std::string_view html, model::NumberFormat format);

} // namespace clipboard
