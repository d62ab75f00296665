#include "windows/panel_button.h"

#include "windows/palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace windows {

PanelButton::PanelButton(const QString &caption, QWidget *parent)
    : QWidget(parent), caption_(caption), color_(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::NoFocus);
}

void PanelButton::setColor(const QColor &color) {
    color_ = color;
    update();
}

void PanelButton::setInnerBevel(BevelCut cut) {
    innerBevel_ = cut;
    update();
}

void PanelButton::showPressed() {
    setColor(kPressedButtonColour);
    setInnerBevel(BevelCut::Lowered);
}

void PanelButton::showReleased() {
    setColor(kButtonColour);
    setInnerBevel(BevelCut::None);
}

void PanelButton::abandonRelease() { releaseAbandoned_ = true; }

void PanelButton::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    QRect area = rect();
    DrawBevelFrame(painter, area, BevelCut::Raised);
    DrawBevelFrame(painter, area, innerBevel_);
    painter.fillRect(area, color_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void PanelButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        clickArmed_ = true;
    }
    emit mouseDown(event->button());
}

void PanelButton::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        clickArmed_ = false;
    }
    emit mouseDown(event->button());
}

void PanelButton::mouseReleaseEvent(QMouseEvent *event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        if (inside) {
            emit mouseUp(event->button());
        }
        return;
    }
    const bool click = clickArmed_ && inside;
    clickArmed_ = false;
    releaseAbandoned_ = false;
    if (click) {
        emit clicked();
        if (releaseAbandoned_) {
            releaseAbandoned_ = false;
            return;
        }
    }
    emit mouseUp(event->button());
}

} // namespace windows
