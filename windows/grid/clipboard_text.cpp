#include "windows/grid/clipboard_text.h"

#include <optional>
#include <vector>

namespace windows {

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kQuote = QLatin1Char('"');

bool IsRowEnd(QChar character) {
    return character == QLatin1Char('\r') || character == QLatin1Char('\n');
}

// Where the text goes on after the row end at `at`: CR LF is one row end.
qsizetype PastRowEnd(const QString &text, qsizetype at) {
    const bool crLf =
        text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n');
    return at + (crLf ? 2 : 1);
}

struct QuotedCell {
    QString text;
    qsizetype end; // just after the closing quote
};

// Whether a quoted cell read on from each place of the text finds its closing quote, worked out
// once from the end of the text backwards: a cell that opens a quote nothing closes is then
// known at once, and no such cell makes the reading go on to the end of the text again.
std::vector<bool> ClosingQuoteAhead(const QString &text) {
    const qsizetype size = text.size();
    std::vector<bool> ahead(static_cast<std::size_t>(size) + 2, false);
    const auto at = [&ahead](qsizetype i) { return ahead[static_cast<std::size_t>(i)]; };
    for (qsizetype i = size - 1; i >= 0; --i) {
        bool closes = at(i + 1);
        if (text[i] == kQuote) {
            if (i + 1 < size && text[i + 1] == kQuote) {
                closes = at(i + 2);
            } else if (i + 1 == size || text[i + 1] == kTab || IsRowEnd(text[i + 1])) {
                closes = true;
            }
        }
        ahead[static_cast<std::size_t>(i)] = closes;
    }
    return ahead;
}

// The quoted cell whose opening quote is at `at`, or nothing when no quote closes it.
std::optional<QuotedCell> ReadQuotedCell(const QString &text, qsizetype at,
                                         const std::vector<bool> &closingQuoteAhead) {
    if (!closingQuoteAhead[static_cast<std::size_t>(at + 1)]) {
        return std::nullopt;
    }
    QString cell;
    qsizetype i = at + 1;
    while (i < text.size()) {
        if (text[i] != kQuote) {
            cell += text[i++];
        } else if (i + 1 < text.size() && text[i + 1] == kQuote) {
            cell += kQuote;
            i += 2;
        } else if (i + 1 == text.size() || text[i + 1] == kTab || IsRowEnd(text[i + 1])) {
            return QuotedCell{cell, i + 1};
        } else {
            cell += text[i++];
        }
    }
    return std::nullopt;
}

bool NeedsQuotes(const QString &cell) {
    return cell.startsWith(kQuote) || cell.contains(kTab) || cell.contains(QLatin1Char('\n')) ||
           cell.contains(QLatin1Char('\r'));
}

QString ForClipboard(QString cell) {
    if (!NeedsQuotes(cell)) {
        return cell;
    }
    // Doubled before the outer quotes are added, or those would be doubled too.
    cell.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + cell + kQuote;
}

} // namespace

CellTexts SplitCellBlock(const QString &text) {
    const std::vector<bool> closingQuoteAhead = ClosingQuoteAhead(text);
    CellTexts block;
    QStringList row;
    qsizetype i = 0;
    while (i < text.size()) {
        if (block.isEmpty() && row.isEmpty() && IsRowEnd(text[i])) {
            i = PastRowEnd(text, i); // a leading empty row
            continue;
        }
        const std::optional<QuotedCell> quoted =
            text[i] == kQuote ? ReadQuotedCell(text, i, closingQuoteAhead) : std::nullopt;
        if (quoted) {
            row.append(quoted->text);
            i = quoted->end;
        } else {
            qsizetype end = i;
            while (end < text.size() && text[end] != kTab && !IsRowEnd(text[end])) {
                ++end;
            }
            row.append(text.mid(i, end - i));
            i = end;
        }
        if (i == text.size()) {
            break;
        }
        if (text[i] == kTab) {
            ++i;
            if (i == text.size()) {
                row.append(QString()); // the cell after a tab that ends the text
            }
            continue;
        }
        i = PastRowEnd(text, i);
        block.append(row);
        row.clear();
    }
    if (!row.isEmpty()) {
        block.append(row);
    }
    return block;
}

QString JoinCellBlock(const CellTexts &rows) {
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype j = 0; j < row.size(); ++j) {
            if (j > 0) {
                text += kTab;
            }
            text += ForClipboard(row[j]);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace windows
