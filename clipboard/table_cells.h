// A table read from the clipboard, as the program pastes it: its rows of cell texts (UTF-8),
// with what the refusal of a paste may need to say of where it came from, and why a flavour
// that offers a table gave none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace clipboard {

struct TableCells {
    // Row by row, every row and column of the selection, an empty cell as the empty text. The
    // rows may differ in length: the source's table was not a rectangle.
    std::vector<std::vector<std::string>> rows;
    // The source merged cells, each now spread over the cells it covered, the first holding
    // its text and the others empty.
    bool mergedCells = false;
    // The source is a spreadsheet's (its cells carry their values), not a document or a page.
    bool fromSpreadsheet = false;
};

// No table on the clipboard is read larger than this many cells: far more than any table of the
// program holds (30), and small enough that a table's spans or sizes cannot make a reader fill
// the memory.
inline constexpr std::size_t kMostCells = std::size_t{1} << 16;

// No flavour is read past this many bytes: some hundred times the copy of any table the program
// holds, with the styles of the page or the spreadsheet it came from. The readers' trees cost
// tens of bytes per byte read, so this bounds the memory of a paste too.
inline constexpr std::size_t kMostFlavourBytes = std::size_t{1} << 20;

// No element is read with more attributes than this: libxml2 compares each attribute of an
// element with every one before it, so their cost grows with their count squared. The
// programs' own cells carry a few.
inline constexpr std::size_t kMostAttributes = 256;

// Why a flavour gave no table.
enum class TableFault {
    NoTable,        // it holds none (HTML with no table row): nothing to tell
    TooManyBytes,   // longer than kMostFlavourBytes: not read
    TooManyCells,   // larger than kMostCells
    ManyAttributes, // an element with more than kMostAttributes attributes: not read
    DocumentType,   // Gnumeric's form with a document type, which Gnumeric never writes
    Cut,            // the parser stopped before the end (too deep, too long a text): a part
    Unreadable,     // not the form it claims to be, or its sizes and places are no numbers
};

// A reader's answer: the table, or why there is none.
struct TableReading {
    std::optional<TableCells> table;
    TableFault fault = TableFault::NoTable; // when there is no table
};

} // namespace clipboard
