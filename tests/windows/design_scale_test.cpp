/*
 * Checks that design coordinates are multiplied by the measured text height over the recorded one
 * and rounded to whole pixels. The tables feed plain numbers into a scale, the rectangle and font
 * tests apply one to Qt types, and the last test measures real fonts to show that the factor comes
 * out as 1.
 */
#include "windows/design_scale.h"

#include <QWidget>
#include <QtTest>

using windows::DesignScale;

class DesignScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void scalesValuesToTheNearestPixel_data();
    void scalesValuesToTheNearestPixel();
    void rectanglesKeepTouchingEdges();
    void scalesControlFonts();
    void designFontsMeasureAsRecorded_data();
    void designFontsMeasureAsRecorded();
};

void DesignScaleTest::scalesValuesToTheNearestPixel_data() {
    QTest::addColumn<int>("measured");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("scaled");
    QTest::newRow("as designed") << 15 << 15 << 694 << 694;
    QTest::newRow("larger font") << 18 << 15 << 694 << 833;  // 832.8
    QTest::newRow("smaller font") << 21 << 22 << 465 << 444; // 443.86
    QTest::newRow("half rounds up") << 3 << 2 << 5 << 8;     // 7.5
    // Halves move away from zero on both sides: 5 * 3 / 2 = 7.5 gives 8 and -7.5 gives -8.
    QTest::newRow("negative half rounds down") << 3 << 2 << -5 << -8;
    QTest::newRow("negative position") << 18 << 15 << -4 << -5; // -4.8
}

void DesignScaleTest::scalesValuesToTheNearestPixel() {
    QFETCH(int, measured);
    QFETCH(int, recorded);
    QFETCH(int, value);
    QFETCH(int, scaled);
    QCOMPARE(DesignScale(measured, recorded)(value), scaled);
}

// The edges are rounded and the size is what lies between them: 414 and 540 become 442 and 576, so
// the width is 134. Rounding position and width separately could leave a gap or an overlap of a
// pixel between neighbours.
void DesignScaleTest::rectanglesKeepTouchingEdges() {
    const DesignScale scale(16, 15);
    // Two controls side by side in the design: 414 + 126 = 540 and the next at 549.
    const QRect left = scale(QRect(414, 259, 126, 43));
    QCOMPARE(left, QRect(442, 276, 134, 46)); // edges 441.6, 276.3, 576, 322.1
    const QRect touching = scale(QRect(540, 259, 9, 43));
    // QRect::right() is left + width - 1, here 575, so one is added to reach the neighbour's 576.
    QCOMPARE(touching.left(), left.right() + 1);
    QCOMPARE(DesignScale(15, 15)(QRect(-4, 26, 101, 64)), QRect(-4, 26, 101, 64));
    QCOMPARE(scale(QSize(694, 314)), QSize(740, 335));
}

void DesignScaleTest::scalesControlFonts() {
    const QFont font = DesignScale(18, 15).font(windows::PixelFont("Times New Roman", 18, true));
    QCOMPARE(font.pixelSize(), 22); // 21.6
    QVERIFY(font.bold());
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));

    QWidget control;
    DesignScale(15, 15).place(control, QRect(98, 98, 87, 47));
    QCOMPARE(control.geometry(), QRect(98, 98, 87, 47));
}

// The program's windows keep their design sizes exactly when their fonts measure as the
// design recorded; the metric-compatible fonts installed with the program do.
void DesignScaleTest::designFontsMeasureAsRecorded_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("recorded");
    QTest::newRow("main window") << "Times New Roman" << 13 << 15;
    QTest::newRow("names dialog and final product") << "Arial" << 19 << 22;
}

void DesignScaleTest::designFontsMeasureAsRecorded() {
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, recorded);
    const QFont font = windows::PixelFont(family, pixelSize);
    QCOMPARE(windows::MeasuredTextHeight(font), recorded);
    // A large value makes a small mismatch visible: a height of 16 against 15 would turn 1000 into
    // 1067.
    const DesignScale scale = DesignScale::ForFont(font, recorded);
    QCOMPARE(scale(1000), 1000);
}

QTEST_MAIN(DesignScaleTest)
#include "design_scale_test.moc"
