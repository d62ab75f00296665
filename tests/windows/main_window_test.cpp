/*
 * Checks the main window TForm1 from its fixed design to its behaviour: geometry, fonts, colours
 * and menus first, then the layout for each table size, typing and focus, and the signals by which
 * it announces commands. The tests reach the controls through the form's public members and build
 * a new form each time, so they start from the design state. Sizes for a count n come from
 * windows::LayoutFor, which is checked against written-out values; ApplyLayout is then checked
 * against LayoutFor. Signals are caught with QSignalSpy, which has to be connected before the
 * action it counts.
 */
#include "windows/Unit1.h"
#include "windows/bevel_panel.h"
#include "windows/framed_caption.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using windows::StringGrid;
using windows::TForm1;

namespace {

// The font colour expected of StringGrid1, the one grid whose text colour is checked here.
const QColor kPurple{128, 0, 128};

// A control with its expected rectangle in the coordinates of its parent. The name goes into the
// failure message, since the loop uses one check for all controls.
struct Placed {
    const char *name;
    QWidget *control;
    QRect design;
};

// Reads a literal as UTF-8, which the Russian captions need.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Presses and releases the left button 20 pixels in from the panel's top left corner, a point well
// inside both buttons, which are 43 pixels high and at least 125 wide.
void ClickPanel(QWidget *panel) { QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20)); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowAndControlsHaveTheirDesign();
    void gridsHaveTheirDesign();
    void menuHasItsItems();
    void creationCleansTheGridsAndSetsTheColours();
    void firstCharacterTypedLandsInTheTopLeftCell();
    void layoutOfEachCount();
    void layoutForN_data();
    void layoutForN();
    void newTableEmptiesOnlyItsCells();
    void tabCyclesTheThreeGrids();
    void tableTakesTheFocusWhenItsPanelIsShownAgain();
    void commandsAreAnnounced();
    void exitClosesTheWindowThroughItsCloseStep_data();
    void exitClosesTheWindowThroughItsCloseStep();
    void showStepRunsOnEachShowingFromHidden();
};

// Compares the window with its design before any layout for a count is applied.
void MainWindowTest::windowAndControlsHaveTheirDesign() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), Text("Модель Леонтьева многоотраслевой экономики"));
    // The size is that of the central widget, so the menu bar and the frame do not enter into it.
    QCOMPARE(form.centralWidget()->size(), QSize(694, 314));
    form.show();
    // Equal limits mean that the user cannot resize the window; this goes with the missing
    // maximize button checked next.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.font().family(), Text("Times New Roman"));
    QCOMPARE(form.font().pixelSize(), 13);

    const Placed placed[] = {
        {"Panel1", form.Panel1, {0, 8, 695, 312}},
        {"StringGrid1", form.StringGrid1, {184, 96, 441, 145}},
        {"StaticText1", form.StaticText1, {-4, 26, 101, 64}},
        {"StaticText2", form.StaticText2, {-4, 96, 94, 65}},
        {"StringGrid3", form.StringGrid3, {98, 98, 87, 47}},
        {"StringGrid2", form.StringGrid2, {110, 64, 125, 25}},
        {"StaticText3", form.StaticText3, {108, 18, 125, 47}},
        {"StaticText4", form.StaticText4, {587, 18, 85, 62}},
        {"Panel2", form.Panel2, {414, 259, 126, 43}},
        {"Panel3", form.Panel3, {549, 259, 125, 43}},
    };
    for (const Placed &control : placed) {
        QVERIFY2(control.control->geometry() == control.design, control.name);
        // Apart from Panel1 itself, the controls are direct children of Panel1, so their
        // rectangles count from its corner and hiding it takes all of them off the screen.
        QVERIFY2(control.control == form.Panel1 || control.control->parent() == form.Panel1,
                 control.name);
    }

    // The space after the hyphen in "Произ- водство" is part of the text: it gives word wrap a
    // place to break, so wrapping is checked along with the captions.
    const std::pair<windows::FramedCaption *, const char *> captions[] = {
        {form.StaticText1, "Отрасль"},
        {form.StaticText2, "Произ- водство"},
        {form.StaticText3, "Потребление Aij"},
        {form.StaticText4, "Валовый продукт Xi"},
    };
    for (const auto &[caption, text] : captions) {
        QCOMPARE(caption->text(), Text(text));
        QVERIFY(caption->wordWrap());
        QCOMPARE(caption->font().pixelSize(), 18);
        QVERIFY(caption->font().bold());
    }
    QCOMPARE(form.Panel2->caption(), Text("Расчет"));
    QCOMPARE(form.Panel3->caption(), Text("Выход"));
    for (windows::PanelButton *button : {form.Panel2, form.Panel3}) {
        QCOMPARE(button->font().pixelSize(), 18);
        QVERIFY(button->font().bold());
    }
}

void MainWindowTest::gridsHaveTheirDesign() {
    TForm1 form;

    // One row per grid, filled by position, so the order of these members has to match the
    // initialisers below.
    struct GridDesign {
        StringGrid *grid;
        int columns, rows, columnWidth, rowHeight, fontPixels;
        bool editable;
    };

    // The grids start with the counts for n = 5: a table of 6 by 5 cells, one column more than n.
    // The heading grids still have their two cells, until ApplyLayout gives them n.
    const GridDesign grids[] = {
        {form.StringGrid1, 6, 5, 50, 24, 17, true},
        {form.StringGrid3, 1, 2, 64, 24, 15, false},
        {form.StringGrid2, 2, 1, 64, 20, 15, false},
    };
    for (const GridDesign &design : grids) {
        QCOMPARE(design.grid->colCount(), design.columns);
        QCOMPARE(design.grid->rowCount(), design.rows);
        QCOMPARE(design.grid->defaultColWidth(), design.columnWidth);
        QCOMPARE(design.grid->defaultRowHeight(), design.rowHeight);
        QCOMPARE(design.grid->font().pixelSize(), design.fontPixels);
        QCOMPARE(design.grid->isEditable(), design.editable);
        QCOMPARE(design.grid->frameShape(), QFrame::NoFrame);
    }
    QCOMPARE(form.StringGrid1->fontColor(), kPurple);
    QCOMPARE(form.StringGrid1->selectionMode(), QAbstractItemView::ContiguousSelection);
    QCOMPARE(form.StringGrid3->selectionMode(), QAbstractItemView::ContiguousSelection);
    // StringGrid2 differs from the other two grids here: it selects one cell at a time, not a
    // range.
    QCOMPARE(form.StringGrid2->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(form.StringGrid3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.StringGrid3->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Compares the actions by pointer and in order, so an item moved, added or dropped fails even
// where its text is right.
void MainWindowTest::menuHasItsItems() {
    TForm1 form;
    QCOMPARE(form.MainMenu1, form.menuBar());
    const QList<QAction *> top = form.MainMenu1->actions();
    QCOMPARE(top.size(), 2);
    // A QMenu stands in the menu bar as its menuAction(), so that is what the bar's list holds.
    QCOMPARE(top[0], form.N1->menuAction());
    QCOMPARE(top[1], form.N3->menuAction());
    QCOMPARE(form.N1->title(), Text("Файл"));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(form.N1->actions(), (QList<QAction *>{form.N2, form.N5}));
    QCOMPARE(form.N2->text(), Text("Новая таблица"));
    QCOMPARE(form.N5->text(), Text("Выход"));
    QCOMPARE(form.N3->title(), Text("Справка"));
    QCOMPARE(form.N3->actions(), (QList<QAction *>{form.N4, form.N6}));
    QCOMPARE(form.N4->text(), Text("Справка"));
    QCOMPARE(form.N6->text(), Text("О программе"));
}

void MainWindowTest::creationCleansTheGridsAndSetsTheColours() {
    TForm1 form;
    for (StringGrid *grid : {form.StringGrid1, form.StringGrid2, form.StringGrid3}) {
        // (-1, -1) stands for no current cell. A new form has neither a current cell nor a
        // selection in any of its grids, so no cell looks chosen before the user acts.
        QCOMPARE(grid->currentCell(), QPoint(-1, -1));
        QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
    }
    QCOMPARE(form.Panel1->color(), windows::kWindowBackground);
    for (windows::FramedCaption *caption :
         {form.StaticText1, form.StaticText2, form.StaticText3, form.StaticText4}) {
        QCOMPARE(caption->color(), windows::kHeadingColour);
    }
    QCOMPARE(form.StringGrid3->color(), windows::kHeadingColour);
    QCOMPARE(form.StringGrid2->color(), windows::kHeadingColour);
    QCOMPARE(form.StringGrid1->color(), QColor(Qt::white));
    QCOMPARE(form.Panel2->color(), windows::kButtonColour);
    QCOMPARE(form.Panel3->color(), windows::kButtonColour);
}

void MainWindowTest::firstCharacterTypedLandsInTheTopLeftCell() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The test sets no focus itself: showing the window has to give it to the table.
    QCOMPARE(QApplication::focusWidget(), form.StringGrid1);
    QCOMPARE(form.StringGrid1->currentCell(), QPoint(-1, -1));
    // There is no current cell yet, so the first digit has to pick the cell at column 0, row 0 by
    // itself.
    QTest::keyClick(QApplication::focusWidget(), '7');
    // The focus is asked for again, because the first digit can open a cell editor that takes it.
    QTest::keyClick(QApplication::focusWidget(), '5');
    // The cell is read with no key to finish the input, so it must already hold what has been
    // typed so far.
    QCOMPARE(form.StringGrid1->cell(0, 0), QStringLiteral("75"));
}

// The layout of each count, as the table of sizes gives it.
void MainWindowTest::layoutOfEachCount() {
    // The values follow n: 65 pixels a column and 25 a row, with one extra column in StringGrid1.
    // For n = 3 that is 3 * 65 = 195 for the heading, 4 * 65 = 260 for the table and 3 * 25 = 75
    // for the height. StaticText4 starts 30 pixels after the end of StaticText3: 108 + 195 + 30 =
    // 333. The designated initialisers have to keep the order of TableLayout's members.
    const struct {
        int n;
        windows::TableLayout want;
    } cases[] = {
        {2,
         {.staticText3Width = 130,
          .stringGrid2Width = 130,
          .stringGrid2ColCount = 2,
          .staticText4Left = 268,
          .staticText2Height = 50,
          .stringGrid3Height = 50,
          .stringGrid3RowCount = 2,
          .stringGrid1Height = 50,
          .stringGrid1Width = 195,
          .stringGrid1ColCount = 3,
          .stringGrid1RowCount = 2}},
        {3,
         {.staticText3Width = 195,
          .stringGrid2Width = 195,
          .stringGrid2ColCount = 3,
          .staticText4Left = 333,
          .staticText2Height = 75,
          .stringGrid3Height = 75,
          .stringGrid3RowCount = 3,
          .stringGrid1Height = 75,
          .stringGrid1Width = 260,
          .stringGrid1ColCount = 4,
          .stringGrid1RowCount = 3}},
        {4,
         {.staticText3Width = 260,
          .stringGrid2Width = 260,
          .stringGrid2ColCount = 4,
          .staticText4Left = 398,
          .staticText2Height = 100,
          .stringGrid3Height = 100,
          .stringGrid3RowCount = 4,
          .stringGrid1Height = 100,
          .stringGrid1Width = 325,
          .stringGrid1ColCount = 5,
          .stringGrid1RowCount = 4}},
        {5,
         {.staticText3Width = 325,
          .stringGrid2Width = 325,
          .stringGrid2ColCount = 5,
          .staticText4Left = 463,
          .staticText2Height = 125,
          .stringGrid3Height = 125,
          .stringGrid3RowCount = 5,
          .stringGrid1Height = 125,
          .stringGrid1Width = 390,
          .stringGrid1ColCount = 6,
          .stringGrid1RowCount = 5}},
    };

    for (const auto &c : cases) {
        // The structures are compared whole, so the message names the count that failed but not
        // the field.
        QVERIFY2(windows::LayoutFor(c.n) == c.want, qPrintable(QString("n = %1").arg(c.n)));
    }
}

void MainWindowTest::layoutForN_data() {
    QTest::addColumn<int>("n");
    // The counts are the same four as in layoutOfEachCount; the lowest is 2 and the highest 5.
    for (int n = 2; n <= 5; ++n) {
        QTest::addRow("n = %d", n) << n;
    }
}

void MainWindowTest::layoutForN() {
    QFETCH(int, n);
    TForm1 form;
    // A new form starts from the design sizes, so even n = 5 changes something: the table goes
    // from 441 by 145 pixels to 390 by 125.
    form.ApplyLayout(n);
    // The window takes the sizes and counts of LayoutFor(n), whose values layoutOfEachCount
    // checks; positions and the other sizes stay.
    const windows::TableLayout layout = windows::LayoutFor(n);
    // The literal numbers are the design's own, from windowAndControlsHaveTheirDesign; only the
    // members of layout may differ from them.
    QCOMPARE(form.StaticText3->geometry(), QRect(108, 18, layout.staticText3Width, 47));
    QCOMPARE(form.StringGrid2->geometry(), QRect(110, 64, layout.stringGrid2Width, 25));
    QCOMPARE(form.StringGrid2->colCount(), layout.stringGrid2ColCount);
    // A heading grid grows in one direction: StringGrid2 stays one row high and, below,
    // StringGrid3 one column wide.
    QCOMPARE(form.StringGrid2->rowCount(), 1);
    QCOMPARE(form.StaticText4->geometry(), QRect(layout.staticText4Left, 18, 85, 62));
    QCOMPARE(form.StaticText2->geometry(), QRect(-4, 96, 94, layout.staticText2Height));
    QCOMPARE(form.StringGrid3->geometry(), QRect(98, 98, 87, layout.stringGrid3Height));
    QCOMPARE(form.StringGrid3->rowCount(), layout.stringGrid3RowCount);
    QCOMPARE(form.StringGrid3->colCount(), 1);
    QCOMPARE(form.StringGrid1->geometry(),
             QRect(184, 96, layout.stringGrid1Width, layout.stringGrid1Height));
    QCOMPARE(form.StringGrid1->colCount(), layout.stringGrid1ColCount);
    QCOMPARE(form.StringGrid1->rowCount(), layout.stringGrid1RowCount);
    QCOMPARE(form.StaticText1->geometry(), QRect(-4, 26, 101, 64));
    QCOMPARE(form.Panel2->geometry(), QRect(414, 259, 126, 43));
    // Cell sizes stay, so the rows fill the grids exactly.
    QCOMPARE(form.StringGrid1->defaultColWidth(), 50);
    QCOMPARE(form.StringGrid3->defaultRowHeight(), 24);
}

void MainWindowTest::newTableEmptiesOnlyItsCells() {
    TForm1 form;
    // Starts with the largest layout, so that all 30 cells lie within the grid when they are
    // filled.
    form.ApplyLayout(5);
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            // Each cell holds its own column and row, so column 4, row 2 holds "42" and a wrong
            // cell shows in the failure.
            form.StringGrid1->setCell(column, row, QString("%1%2").arg(column).arg(row));
        }
    }
    // The grid shrinks to 4 columns and 3 rows before it is emptied. The texts outside that range
    // must outlive the shrinking, and cell() must still return them beyond the current counts.
    form.ApplyLayout(3);
    form.EmptyNewTable();
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            // For n = 3 the emptied cells are columns 0 to 3 of rows 0 to 2, 12 of the 30. Column
            // 3, row 2 is empty afterwards, while column 4, row 2 keeps "42" and column 3, row 3
            // keeps "33".
            const bool emptied = column <= 3 && row <= 2;
            QCOMPARE(form.StringGrid1->cell(column, row),
                     emptied ? QString() : QString("%1%2").arg(column).arg(row));
        }
    }
}

void MainWindowTest::tabCyclesTheThreeGrids() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.StringGrid1);
    // The cycle goes from the table to the row headings, then the column headings and back, so
    // each key is sent to the grid reached by the one before.
    for (StringGrid *next : {form.StringGrid3, form.StringGrid2, form.StringGrid1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Tab with the cell editor open moves on as well, after closing it.
    QTest::keyClick(form.StringGrid1, Qt::Key_F2);
    QVERIFY(form.StringGrid1->cellEditor());
    // Sent to whatever has the focus now, which may be the open editor and not the grid; the next
    // control is the same as without an editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.StringGrid3);
    QVERIFY(!form.StringGrid1->cellEditor());
}

void MainWindowTest::tableTakesTheFocusWhenItsPanelIsShownAgain() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Moves the focus away from the table first, or finding it there afterwards would prove
    // nothing.
    form.StringGrid2->setFocus();
    form.Panel1->hide();
    // The window stays visible and active here, so the focus can be compared at once, without
    // waiting.
    form.Panel1->show();
    QCOMPARE(QApplication::focusWidget(), form.StringGrid1);

    // Also when the panel is shown while the window is hidden, as the show step does.
    form.StringGrid3->setFocus();
    form.hide();
    form.Panel1->hide();
    form.Panel1->show();
    form.show();
    // The offscreen platform keeps its focus window through the hiding, so it would never tell
    // the application that the window became active again: another window takes the focus
    // first, as the user's other program does while the window is hidden.
    {
        // This window is destroyed at the end of the block, so it no longer competes when the form
        // is activated again.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.StringGrid1);
}

void MainWindowTest::commandsAreAnnounced() {
    TForm1 form;
    QSignalSpy compute(&form, &TForm1::computeRequested);
    QSignalSpy newTable(&form, &TForm1::newTableRequested);
    QSignalSpy help(&form, &TForm1::helpRequested);
    QSignalSpy about(&form, &TForm1::aboutRequested);
    // The colour is taken inside the signal's handler, because the button looks pressed only while
    // the command runs; after the click it has its normal colour again.
    bool pressedDuringCompute = false;
    connect(&form, &TForm1::computeRequested, &form,
            [&] { pressedDuringCompute = form.Panel2->color() == windows::kPressedButtonColour; });
    ClickPanel(form.Panel2);
    QCOMPARE(compute.size(), 1);
    QVERIFY(pressedDuringCompute);
    QCOMPARE(form.Panel2->color(), windows::kButtonColour);
    // trigger() runs an item's command without opening the menu.
    form.N2->trigger();
    form.N4->trigger();
    form.N6->trigger();
    QCOMPARE(newTable.size(), 1);
    QCOMPARE(help.size(), 1);
    QCOMPARE(about.size(), 1);
    // Still the one from the click: the menu items must not start a computation as well.
    QCOMPARE(compute.size(), 1);
}

void MainWindowTest::exitClosesTheWindowThroughItsCloseStep_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("panel Выход") << false;
    QTest::newRow("menu Выход") << true;
}

// Both ways out have to end in the same closing signal, sent once, and leave the window hidden.
void MainWindowTest::exitClosesTheWindowThroughItsCloseStep() {
    QFETCH(bool, fromMenu);
    TForm1 form;
    form.show();
    QSignalSpy closing(&form, &TForm1::closing);
    if (fromMenu) {
        form.N5->trigger();
    } else {
        ClickPanel(form.Panel3);
        // The button gets its normal colour back even though its click has closed the window, so
        // it would not look pressed if the window were shown again.
        QCOMPARE(form.Panel3->color(), windows::kButtonColour);
    }
    QCOMPARE(closing.size(), 1);
    QVERIFY(form.isHidden());
}

// showing is sent when the window goes from hidden to visible. The second show() finds it visible
// and adds nothing; after hide() the next one counts, which makes two in all.
void MainWindowTest::showStepRunsOnEachShowingFromHidden() {
    TForm1 form;
    QSignalSpy showing(&form, &TForm1::showing);
    form.show();
    QCOMPARE(showing.size(), 1);
    form.show();
    QCOMPARE(showing.size(), 1);
    form.hide();
    form.show();
    QCOMPARE(showing.size(), 2);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
