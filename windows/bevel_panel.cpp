/*
 * Paints a panel as two nested one-pixel frames around a fill of its stored colour.
 */
#include "windows/bevel_panel.h"

#include "windows/bevel.h"

#include <QPainter>

namespace windows {

BevelPanel::BevelPanel(QWidget *parent)
    : QWidget(parent), color_(palette().color(QPalette::Button)) {}

void BevelPanel::setColor(const QColor &color) {
    color_ = color;
    update();
}

void BevelPanel::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    QRect area = rect();
    // Each call shrinks area by a pixel per side: 100 by 50 leaves 96 by 46 to fill.
    DrawBevelFrame(painter, area, BevelCut::Lowered);
    DrawBevelFrame(painter, area, BevelCut::Raised);
    painter.fillRect(area, color_);
}

} // namespace windows
