// The table of Gnumeric's own clipboard form, application/x-gnumeric: an XML ClipboardRange
// that holds the whole selection (Cols × Rows, empty edge rows and columns included, which its
// HTML and its text leave out), each cell's exact value and the merged regions.
//
// - A cell is placed by its Row and Col, less the range's BaseRow and BaseCol; a cell outside
//   the range is passed over, and a cell the range does not list is empty.
// - A number (ValueType 40) is written as the program writes numbers (cell_numbers.h) from its
//   value: the element's text, or the Value attribute of a formula, whose text is the formula.
//   Any other cell is its text as it stands (a string, 60; an error, 50; a boolean, 20).
// - A merged region ("A3:B3", counted from the range's first cell) keeps the text of its first
//   cell; the others are empty.
// The table is a spreadsheet's, and is never ragged.
//
// What is no such range is a fault (table_cells.h), never a part of a table: a text longer than
// kMostFlavourBytes or with an element of more than kMostAttributes attributes (neither is
// parsed), a document type (Gnumeric writes none; the parser stops at it, before any entity is
// declared, so none is ever expanded and no file or address it names is read), a text that is
// no whole XML document (cut, nested deeper than libxml2's 256 elements), a size that is missing,
// no number, below 1 or past kMostCells, a base that is no number or below 0, and merged regions
// that together cover more cells than the range has (Gnumeric's never overlap). Every number is
// read whole and checked before it is counted with: a cell whose place is no number, or outside
// the range whatever its base, is passed over.
#pragma once

#include "clipboard/table_cells.h"
#include "model/number_text.h"

#include <optional>
#include <string_view>

namespace clipboard {

// The table of the XML text, its numbers written in `format`, or why there is none.
TableReading ReadGnumericTable(std::string_view xml, model::NumberFormat format);

// The table alone; nothing when there is none.
std::optional<TableCells> TableFromGnumeric(std::string_view xml, model::NumberFormat format);

} // namespace clipboard
