#include "windows/cell_block_text.h"

namespace windows {

CellTexts SplitCellBlock(const QString &text) {
    QString rows = text;
    rows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (rows.endsWith(QLatin1Char('\n'))) {
        rows.chop(1);
    }
    CellTexts block;
    if (text.isEmpty()) {
        return block;
    }
    for (const QString &row : rows.split(QLatin1Char('\n'))) {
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
