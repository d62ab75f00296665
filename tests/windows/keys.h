// The keys as a user presses them: the window on screen and active, each key sent where the
// keyboard sends it.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtTest>

// The window on screen and active, as the flow leaves it, so that its keys reach it.
inline void ShowActive(QWidget &window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Where a key goes: the open menu, else the focused control.
inline QWidget *KeyTarget() {
    if (QWidget *popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::focusWidget();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = KeyTarget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}
