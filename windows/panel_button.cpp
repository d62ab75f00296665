/*
 * Draws a captioned bevelled panel and turns its mouse events into the three signals. A left press
 * arms the click, and a left release that finds it armed and inside the panel goes through
 * releaseClick(), the path click() takes too, so both end alike. The look is held in color_ and
 * innerBevel_, whose setters only ask for a repaint; paintEvent reads them when it comes.
 */
#include "windows/panel_button.h"

#include "windows/accessibility/accessible_factory.h"
#include "windows/palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace windows {

namespace {

// The panel as a push button: its caption is its name and its press action clicks it. The
// click is queued, as a push button's is, so a command that opens a modal box does not hold
// up the request that pressed it.
class PanelButtonAccessible : public QAccessibleWidget {
  public:
    explicit PanelButtonAccessible(PanelButton *button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        // A name given with setAccessibleName() wins; the caption only fills an empty one.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->caption();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == pressAction()) {
            // The button is the call's context object, so a click still queued when the button is
            // destroyed is dropped.
            QMetaObject::invokeMethod(button(), &PanelButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    // The cast holds because the constructor accepts nothing but a PanelButton.
    PanelButton *button() const { return static_cast<PanelButton *>(widget()); }
};

} // namespace

// The face colour is copied from the palette once, so a later palette change does not reach it;
// the caption's colour is read at each paint.
PanelButton::PanelButton(const QString &caption, QWidget *parent)
    : QWidget(parent), caption_(caption), color_(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::NoFocus);
    InstallAccessibleInterface<PanelButton, PanelButtonAccessible>();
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

void PanelButton::click() {
    emit mouseDown(Qt::LeftButton);
    releaseClick();
}

void PanelButton::releaseClick() {
    // Cleared first, so an abandonRelease() called outside a click cannot swallow this mouseUp.
    releaseAbandoned_ = false;
    emit clicked();
    if (releaseAbandoned_) {
        releaseAbandoned_ = false;
        return;
    }
    emit mouseUp(Qt::LeftButton);
}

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
        // The second press of a double click arrives here, not in mousePressEvent; disarmed, its
        // release gives mouseUp alone.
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
    const bool armed = clickArmed_ && inside;
    // Disarmed before the command runs, as a modal box there handles further events before
    // releaseClick() returns.
    clickArmed_ = false;
    if (armed) {
        releaseClick();
    } else {
        emit mouseUp(event->button());
    }
}

} // namespace windows
