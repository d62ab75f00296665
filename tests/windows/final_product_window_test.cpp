/*
 * Checks a fixed-size result window: its layout and colours, the life of the rows in its grid, and
 * the signals by which it reports back. The rows are written from outside before the window is
 * shown, survive the showing, and are emptied when it is hidden. A close also raises closedByUser,
 * while a click on the OK panel raises backRequested. Each test builds its own form, so nothing
 * carries over between them.
 */
#include "windows/Unit3.h"
#include "windows/bevel.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using windows::TForm3;

namespace {

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Puts the names and results of n sectors into the grid, as the window flow does.
void FillRows(TForm3 &form, int n) {
    // The column comes first in setCell. Row 1 gets "name 1" in column 0 and "1.5" in column 1,
    // because arg() replaces %1 and leaves the ".5" behind it.
    for (int row = 0; row < n; ++row) {
        form.StringGrid1->setCell(0, row, QString("name %1").arg(row));
        form.StringGrid1->setCell(1, row, QString("%1.5").arg(row));
    }
}

// Looks at the window's own two columns and five rows and stops at the first text found. A text
// stored outside that block does not count.
bool GridIsEmpty(const TForm3 &form) {
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 5; ++row) {
            if (!form.StringGrid1->cell(column, row).isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class FinalProductWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowAndControlsHaveTheirDesign();
    void gridIsEmptiedOnEveryHiding_data();
    void gridIsEmptiedOnEveryHiding();
    void twoSectorsFillTwoOfTheFiveRows();
    void okIsAPanelButtonThatAnnouncesTheWayBack();
    void colourIsSetFromOutside();
};

void FinalProductWindowTest::windowAndControlsHaveTheirDesign() {
    TForm3 form;
    QCOMPARE(form.windowTitle(), Text("Валовый продукт"));
    QCOMPARE(form.size(), QSize(465, 322));
    // Equal minimum and maximum sizes keep the user from resizing the window, which goes with the
    // absence of a maximize button.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.font().family(), Text("Arial"));
    QCOMPARE(form.font().pixelSize(), 19);

    QCOMPARE(form.Bevel1->geometry(), QRect(10, 10, 447, 64));
    QCOMPARE(form.Label1->geometry(), QRect(41, 31, 385, 32));
    QCOMPARE(form.Label1->text(), Text("Конечный продукт Yi"));
    QCOMPARE(form.Label1->font().family(), Text("Arial"));
    QCOMPARE(form.Label1->font().pixelSize(), 20);
    QCOMPARE(form.Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // The label paints no background of its own, so the colour given to the form shows behind its
    // text.
    QVERIFY(!form.Label1->autoFillBackground());

    windows::StringGrid &grid = *form.StringGrid1;
    QCOMPARE(grid.geometry(), QRect(145, 83, 177, 177));
    QCOMPARE(grid.colCount(), 2);
    QCOMPARE(grid.rowCount(), 5);
    QCOMPARE(grid.defaultColWidth(), 64);
    QCOMPARE(grid.defaultRowHeight(), 24);
    QVERIFY(!grid.isEditable());
    QCOMPARE(grid.frameShape(), QFrame::WinPanel);
    QCOMPARE(grid.font().pixelSize(), 19);
    QCOMPARE(grid.selectionMode(), QAbstractItemView::ContiguousSelection);

    QCOMPARE(form.Panel3->geometry(), QRect(329, 269, 125, 43));
    QCOMPARE(form.Panel3->caption(), QStringLiteral("OK"));
    QCOMPARE(form.Panel3->font().pixelSize(), 19);
}

void FinalProductWindowTest::gridIsEmptiedOnEveryHiding_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("hidden by the flow") << false;
    QTest::newRow("closed by its close box") << true;
}

void FinalProductWindowTest::gridIsEmptiedOnEveryHiding() {
    QFETCH(bool, byCloseBox);
    TForm3 form;
    QSignalSpy closed(&form, &TForm3::closedByUser);
    // The second round proves that a window already hidden once can be filled, shown and emptied
    // again. The signal count grows with it: 1 then 2 for closing, and 0 both times for a plain
    // hide.
    for (int showing = 0; showing < 2; ++showing) {
        FillRows(form, 5);
        form.show();
        // Showing must leave the rows alone, since they are filled in beforehand.
        QVERIFY(!GridIsEmpty(form));
        if (byCloseBox) {
            // close() sends the window a close event, as its close box does, whereas hide() sends
            // none. That is how the two ways of hiding can be told apart.
            form.close();
        } else {
            form.hide();
        }
        QVERIFY(form.isHidden());
        QVERIFY(GridIsEmpty(form));
        QCOMPARE(closed.size(), byCloseBox ? showing + 1 : 0);
    }
    // Only the cells of the window's two columns and five rows are its own to empty.
    form.StringGrid1->setCell(2, 0, QStringLiteral("beyond"));
    // The loop left the window hidden, and hiding a hidden widget sends no hide event. It has to
    // be shown first for the next hide to do anything.
    form.show();
    form.hide();
    QCOMPARE(form.StringGrid1->cell(2, 0), QStringLiteral("beyond"));
}

void FinalProductWindowTest::twoSectorsFillTwoOfTheFiveRows() {
    TForm3 form;
    FillRows(form, 2);
    form.show();
    QCOMPARE(form.StringGrid1->rowCount(), 5);
    QCOMPARE(form.StringGrid1->cell(0, 1), QStringLiteral("name 1"));
    QCOMPARE(form.StringGrid1->cell(1, 1), QStringLiteral("1.5"));
    // The unused rows stay in the grid as blanks. QString() compares equal to an empty text as
    // well as to a null one.
    for (int row = 2; row < 5; ++row) {
        QCOMPARE(form.StringGrid1->cell(0, row), QString());
        QCOMPARE(form.StringGrid1->cell(1, row), QString());
    }
}

void FinalProductWindowTest::okIsAPanelButtonThatAnnouncesTheWayBack() {
    TForm3 form;
    QSignalSpy back(&form, &TForm3::backRequested);
    bool pressedDuringCommand = false;
    // The bevel is read while the signal is being delivered, because the panel is lowered only for
    // that time and is flat again once mouseClick returns.
    connect(&form, &TForm3::backRequested, &form, [&] {
        pressedDuringCommand = form.Panel3->innerBevel() == windows::BevelCut::Lowered;
    });
    QTest::mouseClick(form.Panel3, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(back.size(), 1);
    QVERIFY(pressedDuringCommand);
    QCOMPARE(form.Panel3->color(), windows::kButtonColour);
    QCOMPARE(form.Panel3->innerBevel(), windows::BevelCut::None);
    // The count stays at 1, so the right button gives no command.
    QTest::mouseClick(form.Panel3, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(back.size(), 1);
}

void FinalProductWindowTest::colourIsSetFromOutside() {
    TForm3 form;
    form.setColor(windows::kWindowBackground);
    form.Panel3->setColor(windows::kButtonColour);
    QCOMPARE(form.color(), windows::kWindowBackground);
    QVERIFY(form.autoFillBackground());
    // grab() renders the form into an image without putting it on the screen. The points avoid
    // other painting: (5, 5) lies outside the bevel that starts at 10, (20, 40) lies left of the
    // label that starts at 41, and (340, 275) is 11 and 6 pixels into the panel, away from its
    // centre.
    const QImage image = form.grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), windows::kWindowBackground);
    QCOMPARE(image.pixelColor(20, 40), windows::kWindowBackground); // inside the bevel
    QCOMPARE(image.pixelColor(340, 275), windows::kButtonColour);
}

QTEST_MAIN(FinalProductWindowTest)
#include "final_product_window_test.moc"
