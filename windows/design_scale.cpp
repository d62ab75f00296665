/*
 * Scales design pixels by measured over recorded text height. The int operator does the arithmetic
 * and the other methods pass their numbers through it, so all round alike. The recorded height is
 * the divisor and must not be zero.
 */
#include "windows/design_scale.h"

#include <QFontMetrics>
#include <QWidget>

namespace windows {

int MeasuredTextHeight(const QFont &font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

QFont PixelFont(const QString &family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont SansPixelFont(int pixelSize) {
    QFont font = PixelFont(QStringLiteral("Liberation Sans"), pixelSize);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    return font;
}

DesignScale DesignScale::ForFont(const QFont &windowFont, int recordedHeight) {
    return DesignScale(MeasuredTextHeight(windowFont), recordedHeight);
}

int DesignScale::operator()(int value) const {
    const long long product = static_cast<long long>(value) * measured_;
    // Half the divisor is added away from zero before the truncating division: at 11/22, 3 gives
    // (33 + 11) / 22 = 2 and -3 gives -2.
    const long long half = recorded_ / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / recorded_);
}

QSize DesignScale::operator()(QSize size) const {
    return QSize((*this)(size.width()), (*this)(size.height()));
}

QRect DesignScale::operator()(const QRect &rect) const {
    const int left = (*this)(rect.x());
    const int top = (*this)(rect.y());
    // At 18/15, x 3 and width 3 give edges 4 and 7; a width scaled alone would be 4 and overlap a
    // neighbour starting at 6.
    return QRect(left, top, (*this)(rect.x() + rect.width()) - left,
                 (*this)(rect.y() + rect.height()) - top);
}

QFont DesignScale::font(QFont designFont) const {
    // Needs a font sized in pixels: pixelSize() is -1 for one set in points.
    designFont.setPixelSize((*this)(designFont.pixelSize()));
    return designFont;
}

void DesignScale::place(QWidget &control, const QRect &design) const {
    control.setGeometry((*this)(design));
}

} // namespace windows
