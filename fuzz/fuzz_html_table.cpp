// TableFromHtml on any bytes. The first byte picks the decimal separator ("," for a comma, "."
// for anything else) and the rest is the clipboard's HTML. Whatever the bytes, the table stays
// within kMostCells, and each cell is UTF-8 as a browser shows it: no tab, carriage return or
// form feed, no blank or line break at either end.
#include "clipboard/html_table.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t j = 1; j < length; ++j) {
            if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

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
    const auto table = clipboard::TableFromHtml(html, {separator});
    if (!table) {
        return 0;
    }
    std::size_t cells = 0;
    for (const auto &row : table->rows) {
        cells += row.size();
        for (const std::string &cell : row) {
            if (!IsUtf8(cell) || !IsShownText(cell)) {
                std::abort();
            }
        }
    }
    if (table->rows.empty() || cells > clipboard::kMostCells) {
        std::abort();
    }
    return 0;
}
