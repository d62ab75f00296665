// The windowing platform the program asks for: X11 wherever an X display is there, unless the
// user has chosen one.
#include "app/platform_choice.h"

#include <QtTest>

// Checks the choice as a pure function of two strings: Qt runs preferred() once for each row of
// preferred_data(), and an empty string stands for a value that is not set.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void preferred_data();
    void preferred();
};

void PlatformChoiceTest::preferred_data() {
    QTest::addColumn<QString>("userChoice");
    QTest::addColumn<QString>("xDisplay");
    QTest::addColumn<QString>("platform"); // empty: left as it is
    // Taken from the constant itself, so the rows check when the list is asked for, not what it
    // holds.
    const QString x11First = QString::fromLatin1(app::kPreferredPlatforms);
    QTest::newRow("X11 desktop") << QString() << QStringLiteral(":0") << x11First;
    QTest::newRow("Wayland desktop with XWayland") << QString() << QStringLiteral(":1") << x11First;
    QTest::newRow("Wayland desktop without XWayland") << QString() << QString() << QString();
    // The same inputs as the row above: without an X display the two desktops give one answer.
    QTest::newRow("no display") << QString() << QString() << QString();
    QTest::newRow("the user's wayland")
        << QStringLiteral("wayland") << QStringLiteral(":1") << QString();
    QTest::newRow("the user's offscreen")
        << QStringLiteral("offscreen") << QStringLiteral(":0") << QString();
    QTest::newRow("the user's xcb without a display")
        << QStringLiteral("xcb") << QString() << QString();
    QTest::newRow("remote X display") << QString() << QStringLiteral("host:10.0") << x11First;
}

void PlatformChoiceTest::preferred() {
    QFETCH(QString, userChoice);
    QFETCH(QString, xDisplay);
    QFETCH(QString, platform);
    const std::optional<std::string> chosen =
        app::PreferredPlatform(userChoice.toStdString(), xDisplay.toStdString());
    // An engaged but empty result fails here, true against false, so "left as it is" must be
    // nullopt.
    QCOMPARE(chosen.has_value(), !platform.isEmpty());
    if (chosen) {
        QCOMPARE(QString::fromStdString(*chosen), platform);
    }
}

// No application object is created, so the test itself needs no display.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
