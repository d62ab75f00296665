// A captioned panel that acts as a push button.
//
// It reports the mouse as a panel does and leaves the look to its window's handlers, which
// call showPressed() on mouseDown and showReleased() on mouseUp, for any mouse button:
// - a press of any button over the panel gives mouseDown;
// - a left press captures the mouse, so its release gives mouseUp wherever it happens; the
//   release of a right or middle press gives mouseUp only over the panel, so one released
//   elsewhere leaves the pressed look until the next press and release over it;
// - a left press and release over the panel is a click: clicked comes first, mouseUp after
//   it, so the pressed look stays while the click's command runs (through a modal box, say).
//   The press of a double click is no click of its own: a double click clicks once.
// The panel never takes the keyboard focus, so a click leaves an open cell editor open.
//
// Assistive technology sees it as a push button named by its caption, whose press action
// runs click() once the request has returned.
//
// It is a plain QWidget, not a QAbstractButton: that class clicks after it has let the button
// up, and only the left button presses it, where this panel clicks before its release look
// and shows the pressed look for the right and middle buttons too.
#pragma once

#include "windows/bevel.h"

#include <QColor>
#include <QWidget>

namespace windows {

class PanelButton : public QWidget {
    Q_OBJECT

  public:
    // Starts in the button-face colour of the palette, raised, with no inner bevel.
    explicit PanelButton(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return caption_; }

    QColor color() const { return color_; }

    void setColor(const QColor &color);

    BevelCut innerBevel() const { return innerBevel_; }

    void setInnerBevel(BevelCut cut);

    // The pressed button colour with the inner bevel lowered.
    void showPressed();

    // The button colour with no inner bevel.
    void showReleased();

    // For a click's command that failed and was reported: the release that ran it ends
    // there, with no mouseUp, so the pressed look stays until the next press and release.
    void abandonRelease();

    // A left press and release over the panel, as the mouse gives them: mouseDown, clicked,
    // then mouseUp unless the command abandoned its release.
    void click();

  signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    // The click of a release over the panel, then its mouseUp unless abandoned.
    void releaseClick();

    QString caption_;
    QColor color_;
    BevelCut innerBevel_ = BevelCut::None;
    bool clickArmed_ = false; // a left press (not of a double click) awaits its release
    bool releaseAbandoned_ = false;
};

} // namespace windows
