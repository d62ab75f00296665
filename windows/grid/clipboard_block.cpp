/*
 * Turns what a paste finds on the clipboard into one PasteBlock. BlockFromClipboard tries the
 * flavours in turn and returns at the first that yields cells; a table goes through FromTable,
 * which also records its origin, while split text keeps the default one. A flavour's fault is
 * noted in a Refusals that lives for the one call and is read only once the plain text has failed
 * too.
 */
#include "windows/grid/clipboard_block.h"

#include "clipboard/gnumeric_table.h"
#include "clipboard/html_table.h"
#include "clipboard/table_cells.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/unread_refusal.h"
#include "windows/qt_text.h"

#include <QMimeData>

#include <cstddef>
#include <optional>
#include <string_view>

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

// The length of the text in UTF-8, counted without writing it.
std::size_t Utf8Size(const QString &text) {
    std::size_t bytes = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // A surrogate pair is four bytes, two for each of its halves.
        bytes += unit < 0x80 ? 1U : unit < 0x800 || c.isSurrogate() ? 2U : 3U;
    }
    return bytes;
}

// The refusal of each flavour that gave no block, the first kept.
class Refusals {
  public:
    void add(clipboard::TableFault fault, std::size_t bytes) {
        // NoTable is no reason to tell: skipping it leaves the place free for a later real fault.
        // If Gnumeric's flavour and the HTML both have one, Gnumeric's is told.
        if (!first_ && fault != clipboard::TableFault::NoTable) {
            first_ = UnreadRefusal(fault, bytes);
        }
    }

    const std::optional<QString> &first() const { return first_; }

  private:
    std::optional<QString> first_;
};

} // namespace

PasteBlock BlockFromClipboard(const QMimeData &data, model::NumberFormat format) {
    static const QString kGnumeric = QStringLiteral("application/x-gnumeric");
    using clipboard::kMostFlavourBytes;
    using clipboard::TableFault;
    Refusals refusals;
    if (data.hasFormat(kGnumeric)) {
        const QByteArray xml = data.data(kGnumeric);
        const clipboard::TableReading reading = clipboard::ReadGnumericTable(
            std::string_view(xml.constData(), static_cast<std::size_t>(xml.size())), format);
        if (reading.table) {
            return FromTable(*reading.table);
        }
        refusals.add(reading.fault, static_cast<std::size_t>(xml.size()));
    }
    if (data.hasHtml()) {
        const QString html = data.html();
        // Measured before ToUtf8, so that a text over the limit costs no converted copy; one of
        // exactly kMostFlavourBytes is still read.
        const std::size_t bytes = Utf8Size(html);
        const clipboard::TableReading reading =
            bytes > kMostFlavourBytes
                ? clipboard::TableReading{std::nullopt, TableFault::TooManyBytes}
                : clipboard::ReadHtmlTable(ToUtf8(html), format);
        if (reading.table) {
            return FromTable(*reading.table);
        }
        refusals.add(reading.fault, bytes);
    }
    const QString text = data.text();
    if (const std::size_t bytes = Utf8Size(text); bytes > kMostFlavourBytes) {
        refusals.add(TableFault::TooManyBytes, bytes);
        return {{}, {}, refusals.first()};
    }
    CellTexts cells = SplitCellBlock(text);
    // An empty text or one of row ends alone gives no rows; with no fault noted either, the result
    // is an empty block without a refusal.
    if (cells.isEmpty()) {
        return {{}, {}, refusals.first()};
    }
    // Text that gives cells wins over the faults noted above, which are dropped.
    return {std::move(cells), {}, std::nullopt};
}

} // namespace windows
