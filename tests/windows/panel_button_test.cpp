/*
 * Sends synthetic mouse events to a PanelButton and checks its colour, its inner bevel and how
 * often it reports a click. The helper ties the button's own mouseDown and mouseUp signals back to
 * its look slots, so a missing or late signal shows up as a wrong look. The click handler records
 * the colour at the moment it runs, which lets the tests check the order of the click and the
 * release look as well as the number of clicks. The tests share nothing but the two mouse
 * positions and build a button of their own.
 */
#include "windows/palette.h"
#include "windows/panel_button.h"

#include <QtTest>

using windows::BevelCut;
using windows::PanelButton;

namespace {

// A button wired as the windows wire theirs: the look follows mouseDown and mouseUp, and the
// look at the moment of each click is kept.
struct WiredButton {
    PanelButton button{QStringLiteral("Расчет")};
    // Its size doubles as the number of clicks received.
    QList<QColor> colourAtClick;

    // The released look is set by hand first because no mouseUp has arrived yet to set it. The
    // last handler captures this, so the object has to stay where it was built.
    WiredButton() {
        button.resize(126, 43);
        button.showReleased();
        QObject::connect(&button, &PanelButton::mouseDown, &button, &PanelButton::showPressed);
        QObject::connect(&button, &PanelButton::mouseUp, &button, &PanelButton::showReleased);
        QObject::connect(&button, &PanelButton::clicked, &button,
                         [this] { colourAtClick.append(button.color()); });
    }

    // QCOMPARE returns from the function around it without a value, which a bool function cannot
    // do, hence the lambda called on the spot. A mismatch between bevel and colour fails the test
    // there, and the colour's answer is still returned.
    bool looksPressed() const {
        const bool pressed = button.color() == windows::kPressedButtonColour;
        // Colour and inner bevel always change together.
        [&] { QCOMPARE(button.innerBevel() == BevelCut::Lowered, pressed); }();
        return pressed;
    }
};

// The button is 126 by 43 pixels, so x = 60 lies within it and x = 300 lies well past its right
// edge at the same height.
const QPoint kInside{60, 20};
const QPoint kOutside{300, 20};

} // namespace

class PanelButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void pressAndRelease_data();
    void pressAndRelease();
    void pressedLookStaysUntilPressAndReleaseOver();
    void doubleClickRunsTheCommandOnce();
    void abandonedReleaseKeepsThePressedLook();
    void takesNoFocus();
};

void PanelButtonTest::pressAndRelease_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("pressedAfter");
    QTest::newRow("left inside: click") << Qt::LeftButton << kInside << 1 << false;
    // A left press captures the mouse, so its release restores the look anywhere.
    QTest::newRow("left released outside") << Qt::LeftButton << kOutside << 0 << false;
    QTest::newRow("right inside") << Qt::RightButton << kInside << 0 << false;
    // Unlike the left button, a right or middle release outside brings no mouseUp, so the look
    // stays pressed.
    QTest::newRow("right released outside") << Qt::RightButton << kOutside << 0 << true;
    QTest::newRow("middle inside") << Qt::MiddleButton << kInside << 0 << false;
    QTest::newRow("middle released outside") << Qt::MiddleButton << kOutside << 0 << true;
}

void PanelButtonTest::pressAndRelease() {
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    QFETCH(bool, pressedAfter);
    WiredButton wired;
    QTest::mousePress(&wired.button, mouseButton, {}, kInside);
    // Checked before the release, since the press alone must turn the look on for the left, right
    // and middle buttons alike.
    QVERIFY(wired.looksPressed());
    QTest::mouseRelease(&wired.button, mouseButton, {}, releaseAt);
    QCOMPARE(wired.colourAtClick.size(), clicks);
    // The click's command runs before the release look.
    for (const QColor &colour : wired.colourAtClick) {
        QCOMPARE(colour, windows::kPressedButtonColour);
    }
    QCOMPARE(wired.looksPressed(), pressedAfter);
}

void PanelButtonTest::pressedLookStaysUntilPressAndReleaseOver() {
    WiredButton wired;
    QTest::mousePress(&wired.button, Qt::RightButton, {}, kInside);
    QTest::mouseRelease(&wired.button, Qt::RightButton, {}, kOutside);
    QVERIFY(wired.looksPressed());
    // The look is still pressed from the right button here; a whole left click has to work from
    // that state and end released.
    QTest::mouseClick(&wired.button, Qt::LeftButton, {}, kInside);
    QCOMPARE(wired.colourAtClick.size(), 1);
    QVERIFY(!wired.looksPressed());
}

void PanelButtonTest::doubleClickRunsTheCommandOnce() {
    WiredButton wired;
    // A double click arrives as press, release, double-click press, release.
    QTest::mouseClick(&wired.button, Qt::LeftButton, {}, kInside);
    QTest::mouseDClick(&wired.button, Qt::LeftButton, {}, kInside);
    QVERIFY(wired.looksPressed());
    QTest::mouseRelease(&wired.button, Qt::LeftButton, {}, kInside);
    // The second press turned the look on again, but its release sends no further click, so the
    // count stays at the 1 of the first click.
    QCOMPARE(wired.colourAtClick.size(), 1);
    QVERIFY(!wired.looksPressed());
}

void PanelButtonTest::abandonedReleaseKeepsThePressedLook() {
    WiredButton wired;
    // Connected after the recording handler, so the colour is stored first. The call is made while
    // clicked is being delivered, and it holds back the mouseUp that would follow.
    QObject::connect(&wired.button, &PanelButton::clicked, &wired.button,
                     &PanelButton::abandonRelease);
    QTest::mouseClick(&wired.button, Qt::LeftButton, {}, kInside);
    QCOMPARE(wired.colourAtClick.size(), 1);
    QVERIFY(wired.looksPressed());
    // Only that release was abandoned: a release outside restores the look.
    QTest::mousePress(&wired.button, Qt::LeftButton, {}, kInside);
    // A release outside sends no clicked, so abandonRelease is not called this time and mouseUp
    // gets through.
    QTest::mouseRelease(&wired.button, Qt::LeftButton, {}, kOutside);
    QCOMPARE(wired.colourAtClick.size(), 1);
    QVERIFY(!wired.looksPressed());
}

void PanelButtonTest::takesNoFocus() {
    PanelButton button(QStringLiteral("OK"));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.caption(), QStringLiteral("OK"));
}

QTEST_MAIN(PanelButtonTest)
#include "panel_button_test.moc"
