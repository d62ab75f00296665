// The splash window: borderless, centred, the picture at its own size, and the timer that
// stops itself on its first tick.
#include "windows/Unit5.h"
#include "windows/design_scale.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

class SplashWindowTest : public QObject {
    Q_OBJECT

  private slots:

    void windowAndPicture() {
        windows::TForm5 splash;
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        const windows::DesignScale scale = windows::DesignScale::ForFont(splash.font(), 13);
        QCOMPARE(splash.size(), scale(QSize(598, 351)));
        QCOMPARE(splash.Image1->geometry(), scale(QRect(0, 0, 601, 353)));
        QCOMPARE(splash.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!splash.Image1->hasScaledContents());
        const QImage picture = splash.Image1->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(599, 356));
        QVERIFY(!picture.hasAlphaChannel());
    }

    void centredOnTheDesktop() {
        windows::TForm5 splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.frameGeometry().center(),
                 QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void timerRunsFromCreation() {
        windows::TForm5 splash;
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->intervalAsDuration(), 5000ms);
    }

    void firstTickDisablesTheTimer() {
        windows::TForm5 splash(10ms);
        QSignalSpy ticks(splash.Timer1, &QTimer::timeout);
        QTRY_VERIFY(!splash.Timer1->isActive());
        QCOMPARE(ticks.count(), 1);
        QTest::qWait(50);
        QCOMPARE(ticks.count(), 1);
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
