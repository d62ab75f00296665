// A menu bar that the keyboard reaches as the Alt key reaches it, and more directly.
//
// F10, from wherever the focus is in the bar's window (an open cell editor included), enters the
// bar's keyboard mode as a tap of the Alt key does and opens the first menu, its first item
// highlighted. The bar keeps the focus while a menu is open, so the arrows go from menu to menu
// (Left and Right) and through a menu's items (Up and Down), and a screen reader follows them as
// menus instead of falling back to the control the menus were opened from. Enter chooses the
// highlighted item; Esc in an open menu leaves the menus altogether rather than stopping on the
// bar, the focus going back where it was.
#pragma once

#include <QMenuBar>

class QActionEvent;

namespace windows {

class KeyboardMenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit KeyboardMenuBar(QWidget *parent = nullptr);

    // What F10 does: the keyboard mode entered, the first menu open, its first item highlighted.
    void enterKeyboardMode();

  protected:
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace windows
