// A table read from the clipboard, as the program pastes it: its rows of cell texts (UTF-8),
// with what the refusal of a paste may need to say of where it came from.
#pragma once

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
// program holds, and small enough that a table's spans cannot make a reader fill the memory.
inline constexpr std::size_t kMostCells = std::size_t{1} << 20;

} // namespace clipboard
