// Draws the application icon: a small balance table in the program's colours, one image per
// size, 24-bit colour with no alpha channel. The images are committed in resources/; remake
// them after a change with
//   cmake --build <build dir> --target draw_icon
//   <build dir>/tools/pictures/draw_icon resources
#include "identity/identity.h"
#include "windows/palette.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

// The palette of the windows, with a darker ink for the lines so the table still reads at 16 px.
using windows::kButtonColour;
using windows::kHeadingColour;
using windows::kPressedButtonColour;
using windows::kWindowBackground;
const QColor kCell{255, 255, 255};
const QColor kInk{40, 62, 120};

constexpr int kGridCells = 4; // a heading row and column around three rows of three

// One row or column of headings, then a table whose diagonal (the sectors' own consumption) is
// marked and whose last column (the gross output) takes the button colour.
QColor CellColour(int column, int row) {
    if (column == 0 || row == 0) {
        return (column == 0 && row == 0) ? kWindowBackground : kHeadingColour;
    }
    if (column == kGridCells - 1) {
        return kButtonColour;
    }
    if (column == row) {
        return kPressedButtonColour;
    }
    return kCell;
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kWindowBackground);
    const int step = (size - 1) / kGridCells; // cell plus one line
    const int table = step * kGridCells + 1;
    const int origin = (size - table) / 2;
    QPainter painter(&image);
    painter.fillRect(origin, origin, table, table, kInk);
    for (int row = 0; row < kGridCells; ++row) {
        for (int column = 0; column < kGridCells; ++column) {
            painter.fillRect(origin + column * step + 1, origin + row * step + 1, step - 1,
                             step - 1, CellColour(column, row));
        }
    }
    // From 32 px on, a thicker rule under the headings, as the heading grids sit apart.
    if (size >= 32) {
        const int rule = size / 32;
        painter.fillRect(origin, origin + step - rule + 1, table, rule, kInk);
        painter.fillRect(origin + step - rule + 1, origin, rule, table, kInk);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char *argv[]) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const int size : identity::kIconSizes) {
        const QString path = QStringLiteral("%1/icon-%2.png").arg(folder).arg(size);
        if (!DrawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
