// The splash window: borderless, centred, the picture at its own size and exactly as drawn,
// and the timer that stops itself on its first tick.
#include "windows/Unit5.h"
#include "windows/app_icon.h"
#include "windows/design_scale.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/try_compare.h"

using namespace std::chrono_literals;

class SplashWindowTest : public QObject {
    Q_OBJECT

  private slots:

    // Start-up shows the splash and the icon without decoding an image file: no image format
    // plugin comes into the process. First of the cases, before any picture file is read here.
    void noImagePluginAtStartUp() {
        windows::TForm5 splash;
        splash.show();
        // Every image of the icon, as the X11 platform takes them for the window's icon.
        const QIcon icon = windows::AppIcon();
        for (const QSize &size : icon.availableSizes()) {
            QVERIFY(!icon.pixmap(size).isNull());
        }
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), "an image format plugin is loaded");
    }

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

    // The picture on screen is the generator's, pixel for pixel: in the label and in a
    // screenshot of the window, which shows its top-left part.
    void pictureAsDrawn() {
        const QImage drawn(QStringLiteral(LEONTIEF_SPLASH_PICTURES "/splash.png"));
        QVERIFY(!drawn.isNull());
        windows::TForm5 splash;
        QCOMPARE(splash.Image1->pixmap().toImage().convertToFormat(drawn.format()), drawn);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QImage shot = splash.grab().toImage().convertToFormat(drawn.format());
        const QRect shown = shot.rect().intersected(drawn.rect());
        QCOMPARE(shot.copy(shown), drawn.copy(shown));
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
        TRY_VERIFY(!splash.Timer1->isActive());
        QCOMPARE(ticks.count(), 1);
        QTest::qWait(50);
        QCOMPARE(ticks.count(), 1);
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
