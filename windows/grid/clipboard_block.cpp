/*
 * Tries the clipboard's flavours in turn and stops at the first that parses as a table; a flavour
 * that is present but yields no table falls through to the next. Both parsers give the same table
 * type, so one conversion serves them, and plain text, the last resort, is split without it.
 */
#include "windows/grid/clipboard_block.h"

#include "clipboard/gnumeric_table.h"
#include "clipboard/html_table.h"
#include "windows/qt_text.h"

#include <QMimeData>

#include <optional>

namespace windows {

namespace {

PasteBlock FromTable(const clipboard::TableCells &table) {
    PasteBlock block;
    for (const std::vector<std::string> &row : table.rows) {
        QStringList texts;
        for (const std::string &text : row) {
            texts.append(ToQString(text));
        }
        block.cells.append(texts);
    }
    block.origin = {table.fromSpreadsheet ? BlockSource::Spreadsheet : BlockSource::Document,
                    table.mergedCells};
    return block;
}

} // namespace

PasteBlock BlockFromClipboard(const QMimeData &data, model::NumberFormat format) {
    static const QString kGnumeric = QStringLiteral("application/x-gnumeric");
    if (data.hasFormat(kGnumeric)) {
        // Kept in a variable because the string_view below only points into these bytes.
        const QByteArray xml = data.data(kGnumeric);
        if (const std::optional<clipboard::TableCells> table = clipboard::TableFromGnumeric(
                std::string_view(xml.constData(), static_cast<std::size_t>(xml.size())), format)) {
            return FromTable(*table);
        }
    }
    if (data.hasHtml()) {
        if (const std::optional<clipboard::TableCells> table =
                clipboard::TableFromHtml(ToUtf8(data.html()), format)) {
            return FromTable(*table);
        }
    }
    // The default origin stands for plain text without merged cells, which decides how a refusal
    // is worded.
    return {SplitCellBlock(data.text()), {}};
}

} // namespace windows
