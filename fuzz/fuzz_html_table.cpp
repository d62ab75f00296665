// ReadHtmlTable on any bytes. The first byte picks the decimal separator ("," for a comma, "."
// for anything else) and the rest is the clipboard's HTML. Whatever the bytes, the table stays
// within kMostCells, and each cell is well-formed UTF-8 with no NUL (well_formed_utf8.h, the
// rule written apart from the reader's) as a browser shows it: no tab, carriage return or form
// feed, no blank or line break at either end. A text with no table says why, and one longer
// than kMostFlavourBytes is never read.
#include "clipboard/html_table.h"
#include "well_formed_utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsShownText(const std::string &cell) {
    if (cell.find_first_of("\t\r\f") != std::string::npos) {
        return false;
    }
    return cell.empty() || (cell.front() != ' ' && cell.front() != '\n' && cell.back() != ' ' &&
                            cell.back() != '\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string_view html(reinterpret_cast<const char *>(data) + 1, size - 1);
    const clipboard::TableReading reading = clipboard::ReadHtmlTable(html, {separator});
    const auto &table = reading.table;
    if (!table) {
        if (html.size() > clipboard::kMostFlavourBytes &&
            reading.fault != clipboard::TableFault::TooManyBytes) {
            std::abort();
        }
        return 0;
    }
    std::size_t cells = 0;
    for (const auto &row : table->rows) {
        cells += row.size();
        for (const std::string &cell : row) {
            if (!fuzz::IsWellFormedUtf8WithoutNul(cell) || !IsShownText(cell)) {
                std::abort();
            }
        }
    }
    if (table->rows.empty() || cells > clipboard::kMostCells) {
        std::abort();
    }
    return 0;
}
