// The windows on a screen of two device pixels per pixel (run with QT_SCALE_FACTOR=2): they keep
// the sizes of the design in pixels of the screen, and every picture they show has twice the
// device pixels rather than being stretched.
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"
#include "windows/about_box.h"
#include "windows/grid/string_grid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class HighDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsKeepTheirDesignSizes();
    void picturesHaveTwiceThePixels();
};

void HighDensityTest::initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

void HighDensityTest::windowsKeepTheirDesignSizes() {
    windows::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.centralWidget()->size(), QSize(694, 314));
    QCOMPARE(form.StringGrid1->geometry(), QRect(184, 96, 441, 145));
    QCOMPARE(form.StringGrid1->font().pixelSize(), 17);
    const QPixmap shot = form.grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), form.size() * 2);
}

void HighDensityTest::picturesHaveTwiceThePixels() {
    windows::TForm5 splash;
    const QPixmap picture = splash.Image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(1198, 712));
    const QImage drawn(QStringLiteral(LEONTIEF_SPLASH_PICTURES "/splash@2x.png"));
    QCOMPARE(picture.toImage().convertToFormat(drawn.format()), drawn);

    windows::TForm2 names;
    const QSize glyph = names.BitBtn1->iconSize();
    QCOMPARE(names.BitBtn1->icon().pixmap(glyph, 2.0).size(), glyph * 2);

    windows::AboutBox about(nullptr);
    QCOMPARE(about.IconPixmap().devicePixelRatio(), 2.0);
    QCOMPARE(about.IconPixmap().size(), QSize(96, 96));
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
