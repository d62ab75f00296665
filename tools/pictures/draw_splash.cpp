// Draws the splash picture: on a light blue ground, a small input–output scheme at the upper
// left (three sectors trading with one another, and the balance table they fill), the title
// in large lettering, the credit and contact lines of the About box, and a notice that the
// program comes without warranty. 599 × 356 pixels, 24-bit colour with no alpha channel, and
// the same drawn at twice the size for screens of two device pixels per pixel (splash@2x.png).
// The build draws them, so that they show the release's version, into a folder of its own
// (windows/CMakeLists.txt):
//   draw_splash <folder>
#include "identity/identity.h"
#include "windows/about_credit.h"
#include "windows/application_title.h"
#include "windows/palette.h"
#include "windows/qt_text.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QtMath>

#include <cstdio>
#include <utility>

namespace {

constexpr QSize kPicture{599, 356};
// The splash window's client area shows this much of the picture; the frame is drawn inside it.
constexpr QSize kVisible{598, 351};

const QColor kGroundTop{214, 241, 253};
const QColor kGroundBottom{186, 226, 248};
const QColor kInk{28, 52, 110};
const QColor kSoftInk{64, 92, 150};
const QColor kCell{255, 255, 255};
const QColor kSectorColours[] = {{255, 214, 140}, {160, 222, 170}, {246, 170, 170}};

// The scheme at the upper left: three sectors on a triangle, and the balance table below.
constexpr QPointF kSectorCentres[] = {{68, 34}, {28, 100}, {108, 100}};
constexpr qreal kSectorRadius = 19;
constexpr QRect kTable{146, 32, 72, 76}; // a heading row over three sectors' rows
constexpr int kTableRows = 4;
constexpr int kTableColumns = 4; // three coefficients and the gross output

// The lettering at the right and below.
constexpr QRect kTitle{222, 16, 362, 150};
constexpr QRect kFormula{18, 136, 190, 28};
constexpr int kRuleTop = 184;
constexpr QRect kCredit{24, 198, 551, 48};
constexpr QRect kNotice{24, 262, 551, 72};

QFont Font(const char *family, int pixels, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void DrawGround(QPainter &painter) {
    QLinearGradient ground(0, 0, 0, kPicture.height());
    ground.setColorAt(0, kGroundTop);
    ground.setColorAt(1, kGroundBottom);
    painter.fillRect(QRect(QPoint(), kPicture), ground);
    painter.setPen(QPen(kSoftInk, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, kVisible.width() - 2, kVisible.height() - 2));
}

// An arrow from one sector's edge to another's, bent a little so that the two directions of
// a pair of sectors run apart.
void DrawFlow(QPainter &painter, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF start = from + unit * kSectorRadius + normal * 5;
    const QPointF end = to - unit * (kSectorRadius + 2) + normal * 5;
    const QPointF bend = (start + end) / 2 + normal * 8;
    QPainterPath path(start);
    path.quadTo(bend, end);
    painter.setPen(QPen(kSoftInk, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    const QPointF tangent = end - bend;
    const QPointF head = tangent / std::hypot(tangent.x(), tangent.y());
    const QPointF side(-head.y(), head.x());
    const QPointF tip[] = {end, end - head * 7 + side * 3.5, end - head * 7 - side * 3.5};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSoftInk);
    painter.drawPolygon(tip, 3);
}

void DrawSectors(QPainter &painter) {
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            if (from != to) {
                DrawFlow(painter, kSectorCentres[from], kSectorCentres[to]);
            }
        }
    }
    painter.setFont(Font("Liberation Serif", 17, true, true));
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(kSectorColours[i]);
        painter.drawEllipse(kSectorCentres[i], kSectorRadius, kSectorRadius);
        const QRectF label(kSectorCentres[i] - QPointF(kSectorRadius, kSectorRadius),
                           QSizeF(2 * kSectorRadius, 2 * kSectorRadius));
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("x%1").arg(i + 1));
    }
}

// A heading row, then the coefficients with the diagonal marked and the gross output in the
// button colour, as in the main table.
void DrawTable(QPainter &painter) {
    const qreal cellWidth = qreal(kTable.width()) / kTableColumns;
    const qreal cellHeight = qreal(kTable.height()) / kTableRows;
    painter.setPen(QPen(kInk, 1));
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            QColor colour = kCell;
            if (row == 0) {
                colour = windows::kHeadingColour;
            } else if (column == kTableColumns - 1) {
                colour = windows::kButtonColour;
            } else if (column == row - 1) {
                colour = windows::kPressedButtonColour;
            }
            painter.setBrush(colour);
            painter.drawRect(QRectF(kTable.left() + column * cellWidth,
                                    kTable.top() + row * cellHeight, cellWidth, cellHeight));
        }
    }
    painter.setFont(Font("Liberation Serif", 13, true, true));
    painter.drawText(
        QRectF(kTable.left(), kTable.top(), cellWidth * (kTableColumns - 1), cellHeight),
        Qt::AlignCenter, QStringLiteral("A"));
    painter.drawText(QRectF(kTable.left() + cellWidth * (kTableColumns - 1), kTable.top(),
                            cellWidth, cellHeight),
                     Qt::AlignCenter, QStringLiteral("X"));
}

void DrawFormula(QPainter &painter) {
    painter.setPen(kInk);
    painter.setFont(Font("Liberation Serif", 20, false, true));
    painter.drawText(kFormula, Qt::AlignCenter, QStringLiteral("Y = (E − A) · X"));
}

// The program's title in two lines: the product's name, then the rest.
QString TitleLines() {
    QString title = windows::ToQString(windows::kApplicationTitle);
    const QString name = windows::ToQString(identity::kProductName);
    if (title.startsWith(name + QLatin1Char(' '))) {
        title[name.size()] = QLatin1Char('\n');
    }
    return title;
}

void DrawTitle(QPainter &painter) {
    painter.setPen(kInk);
    painter.setFont(Font("Liberation Serif", 31, true));
    painter.drawText(kTitle, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, TitleLines());
    painter.setFont(Font("Liberation Serif", 24, false, true));
    painter.drawText(kTitle, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("(балансовый анализ)"));
}

void DrawCredit(QPainter &painter) {
    painter.setPen(QPen(kSoftInk, 1));
    painter.drawLine(kCredit.left(), kRuleTop, kCredit.right(), kRuleTop);
    painter.setPen(kInk);
    painter.setFont(Font("Liberation Sans", 16));
    painter.drawText(kCredit, Qt::AlignLeft | Qt::AlignTop, windows::AboutAdditionalText());
}

void DrawNotice(QPainter &painter) {
    painter.setPen(kSoftInk);
    painter.setFont(Font("Liberation Sans", 13));
    painter.drawText(
        kNotice, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Программа предоставляется «как есть», без каких-либо гарантий, "
                       "явных или подразумеваемых, в том числе гарантий пригодности для "
                       "определённой цели. Автор не несёт ответственности за любой ущерб, "
                       "возникший в результате её использования."));
}

// The picture with `ratio` device pixels per pixel of the design.
QImage DrawSplash(int ratio) {
    QImage image(kPicture * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawGround(painter);
    DrawSectors(painter);
    DrawTable(painter);
    DrawFormula(painter);
    DrawTitle(painter);
    DrawCredit(painter);
    DrawNotice(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char *argv[]) {
    // Fonts need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const auto &[ratio, name] : {std::pair{1, "splash.png"}, std::pair{2, "splash@2x.png"}}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        if (!DrawSplash(ratio).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
