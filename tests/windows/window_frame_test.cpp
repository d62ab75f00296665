// The frame every window of the program shares: where it is placed at each showing, that it
// keeps its size, and that an open modal box keeps the keyboard.
#include "windows/window_frame.h"

#include "support/try_compare.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using windows::PlaceAtEachShowing;

class WindowFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void centredFirstThenWhereItWasHidden();
    void maximiseIsUndone();
    void keyboardGoesBackToTheOpenModalBox();
};

namespace {

class FixedWindow : public QWidget {
  public:
    FixedWindow() : QWidget(nullptr, windows::FixedWindowFlags()) {
        setFixedSize(300, 200);
        PlaceAtEachShowing(*this);
    }
};

} // namespace

void WindowFrameTest::centredFirstThenWhereItWasHidden() {
    FixedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    // Moved by the user (the window system tells Qt where the window went), hidden and shown
    // by the program: it comes back there, at the same size.
    window.windowHandle()->setPosition(40, 70);
    TRY_COMPARE(window.geometry().topLeft(), QPoint(40, 70));
    for (int round = 0; round < 3; ++round) {
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), QRect(40, 70, 300, 200));
    }
}

void WindowFrameTest::maximiseIsUndone() {
    FixedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    window.setWindowState(Qt::WindowMaximized);
    TRY_VERIFY(!window.isMaximized());
    QCOMPARE(window.geometry(), before);
}

// The window behind an open modal box is activated, as a click on it does on Wayland: the box
// takes the keyboard back.
void WindowFrameTest::keyboardGoesBackToTheOpenModalBox() {
    windows::KeepKeyboardOnModalBoxes();
    FixedWindow table;
    table.show();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QDialog box(&table);
    box.setModal(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    table.windowHandle()->requestActivate();
    TRY_COMPARE(QGuiApplication::focusWindow(), box.windowHandle());

    // A window the box opened above itself keeps the keyboard.
    QDialog above(&box);
    above.setModal(true);
    above.show();
    QVERIFY(QTest::qWaitForWindowActive(&above));
    QTest::qWait(50);
    QCOMPARE(QGuiApplication::focusWindow(), above.windowHandle());
}

QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
