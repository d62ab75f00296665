// ReadGnumericTable on any bytes. The first byte picks the decimal separator ("," for a comma,
// "." for anything else) and the rest is Gnumeric's clipboard form. Whatever the bytes, no
// failure escapes the reader, and a table is a rectangle of at least one cell and at most
// kMostCells, each cell well-formed UTF-8 with no NUL (well_formed_utf8.h, the rule written
// apart from the reader's); a text with no table says why (Gnumeric's form never holds no
// table), and one longer than kMostFlavourBytes is never read.
#include "clipboard/gnumeric_table.h"
#include "well_formed_utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string_view xml(reinterpret_cast<const char *>(data) + 1, size - 1);
    const clipboard::TableReading reading = clipboard::ReadGnumericTable(xml, {separator});
    const auto &table = reading.table;
    if (!table) {
        if (reading.fault == clipboard::TableFault::NoTable ||
            (xml.size() > clipboard::kMostFlavourBytes &&
             reading.fault != clipboard::TableFault::TooManyBytes)) {
            std::abort();
        }
        return 0;
    }
    if (table->rows.empty() || table->rows.front().empty()) {
        std::abort();
    }
    const std::size_t width = table->rows.front().size();
    if (width > clipboard::kMostCells || table->rows.size() > clipboard::kMostCells / width) {
        std::abort();
    }
    for (const auto &row : table->rows) {
        if (row.size() != width) {
            std::abort();
        }
        for (const std::string &cell : row) {
            if (!fuzz::IsWellFormedUtf8WithoutNul(cell)) {
                std::abort();
            }
        }
    }
    return 0;
}
