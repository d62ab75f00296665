#include "windows/bevel.h"

#include <QPainter>

namespace windows {

namespace {

// The light and shadow of a 3-D edge on a button-face surface.
const QColor kBevelLight{255, 255, 255};
const QColor kBevelShadow{160, 160, 160};

} // namespace

void DrawBevelFrame(QPainter &painter, QRect &area, BevelCut cut) {
    if (cut == BevelCut::None) {
        return;
    }
    const QColor &topLeft = cut == BevelCut::Raised ? kBevelLight : kBevelShadow;
    const QColor &bottomRight = cut == BevelCut::Raised ? kBevelShadow : kBevelLight;
    // The bottom and right edges run the full length, the top and left stop one pixel short.
    painter.fillRect(QRect(area.left(), area.top(), area.width() - 1, 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height() - 1), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    area.adjust(1, 1, -1, -1);
}

Bevel::Bevel(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Bevel::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    painter.setPen(kBevelLight);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(kBevelShadow);
    painter.drawRect(rect().adjusted(0, 0, -2, -2));
}

} // namespace windows
