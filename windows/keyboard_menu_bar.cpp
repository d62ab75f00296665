#include "windows/keyboard_menu_bar.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace windows {

KeyboardMenuBar::KeyboardMenuBar(QWidget *parent) : QMenuBar(parent) {
    // A window-wide key: it reaches the bar from any control of its window.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &KeyboardMenuBar::enterKeyboardMode);
}

// The Alt key's tap is the one way into the bar's keyboard mode Qt offers: the bar takes the
// focus, and leaving the menus gives it back to the control it came from (eventFilter: Esc).
void KeyboardMenuBar::enterKeyboardMode() {
    QKeyEvent altPressed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window(), &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &altReleased);
    const QList<QAction *> menus = actions();
    if (menus.isEmpty()) {
        return;
    }
    setActiveAction(menus.first());
    if (QMenu *menu = QMenu::menuInAction(menus.first()); menu && !menu->actions().isEmpty()) {
        menu->setActiveAction(menu->actions().first());
    }
}

// Each menu of the bar is watched for Esc.
void KeyboardMenuBar::actionEvent(QActionEvent *event) {
    QMenuBar::actionEvent(event);
    QMenu *menu = QMenu::menuInAction(event->action());
    if (menu == nullptr) {
        return;
    }
    if (event->type() == QEvent::ActionAdded) {
        menu->installEventFilter(this);
    } else if (event->type() == QEvent::ActionRemoved) {
        menu->removeEventFilter(this);
    }
}

// Esc in an open menu closes it, and the same Esc takes the bar out of its keyboard mode, which
// gives the focus back.
bool KeyboardMenuBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (auto *menu = qobject_cast<QMenu *>(watched);
            menu != nullptr && actions().contains(menu->menuAction())) {
            menu->hide();
            QCoreApplication::sendEvent(this, event);
            return true;
        }
    }
    return QMenuBar::eventFilter(watched, event);
}

} // namespace windows
