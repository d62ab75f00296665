/*
 * Turns clipboard text into rows of cells and back, working at row ends and tabs.
 */
#include "windows/cell_block_text.h"

#include <QRegularExpression>

namespace windows {

CellTexts SplitCellBlock(const QString &text) {
    // CR LF must come first, or the pair would count as two row ends.
    static const QRegularExpression rowEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList rows = text.split(rowEnd);
    if (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))) {
        rows.removeLast(); // the empty text after the last row end
    }
    CellTexts block;
    for (const QString &row : rows) {
        // Empty text splits into one empty row, which is skipped here, so the block stays empty.
        if (block.isEmpty() && row.isEmpty()) {
            continue;
        }
        block.append(row.split(QLatin1Char('\t')));
    }
    return block;
}

QString JoinCellBlock(const CellTexts &rows) {
    QString text;
    for (const QStringList &row : rows) {
        text += row.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace windows
