// The main window and the final product window from the keyboard alone: F9 for "Расчет", F10
// for the menu, Enter and Esc for "OK". What a screen reader is told of them is in
// accessibility_test.
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/bevel_panel.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include "keys.h"
#include "support/try_compare.h"

using windows::StringGrid;
using windows::TForm1;
using windows::TForm2;
using windows::TForm3;

namespace {

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void f9RunsComputeFromAnyGrid_data();
    void f9RunsComputeFromAnyGrid();
    void f9KeepsThePressedLookOfAFailureTheFlowReported();
    void f9DoesNothingWithTheTablePanelHidden();
    void computeButtonNamesItsKeyAndTakesNoFocus();
    void f10OpensTheFileMenuAndEscGivesTheFocusBack();
    void f10MenuChoosesWithEnterAndMovesWithTheArrows_data();
    void f10MenuChoosesWithEnterAndMovesWithTheArrows();
    void enterAndEscPressOkInTheFinalProductWindow_data();
    void enterAndEscPressOkInTheFinalProductWindow();
};

// From the table, the headings, and the table's open cell editor (whose text so far is already
// in the cell): the command runs once, with the button looking pressed, and the release look
// comes back after it.
void KeyboardTest::f9RunsComputeFromAnyGrid_data() {
    QTest::addColumn<int>("grid"); // 1, 3, 2: StringGrid1, 3, 2; 0: StringGrid1's editor
    QTest::newRow("table") << 1;
    QTest::newRow("row names") << 3;
    QTest::newRow("column names") << 2;
    QTest::newRow("open cell editor") << 0;
}

void KeyboardTest::f9RunsComputeFromAnyGrid() {
    QFETCH(int, grid);
    TForm1 form;
    ShowActive(form);
    StringGrid *const grids[] = {form.StringGrid1, form.StringGrid1, form.StringGrid2,
                                 form.StringGrid3};
    grids[grid]->setFocus();
    if (grid == 0) {
        for (const QChar character : QStringLiteral("0,2")) {
            QTest::keyClick(KeyTarget(), character.toLatin1());
        }
        QVERIFY(form.StringGrid1->cellEditor() != nullptr);
    }
    QColor colourDuringCommand;
    QString cellDuringCommand;
    connect(&form, &TForm1::computeRequested, &form, [&] {
        colourDuringCommand = form.Panel2->color();
        cellDuringCommand = form.StringGrid1->cell(0, 0);
    });
    QSignalSpy computed(&form, &TForm1::computeRequested);

    Press(Qt::Key_F9);

    QCOMPARE(computed.count(), 1);
    QCOMPARE(colourDuringCommand, windows::kPressedButtonColour);
    QCOMPARE(form.Panel2->color(), windows::kButtonColour);
    QCOMPARE(form.Panel2->innerBevel(), windows::BevelCut::None);
    if (grid == 0) {
        QCOMPARE(cellDuringCommand, QStringLiteral("0,2"));
        QVERIFY(form.StringGrid1->cellEditor() != nullptr); // the key leaves the editor open
    }
}

// The flow abandons the release of a command that failed into the default error box; the key
// leaves the button pressed-looking then, as a click does.
void KeyboardTest::f9KeepsThePressedLookOfAFailureTheFlowReported() {
    TForm1 form;
    ShowActive(form);
    form.StringGrid1->setFocus();
    connect(&form, &TForm1::computeRequested, form.Panel2, &windows::PanelButton::abandonRelease);
    Press(Qt::Key_F9);
    QCOMPARE(form.Panel2->color(), windows::kPressedButtonColour);
    QCOMPARE(form.Panel2->innerBevel(), windows::BevelCut::Lowered);
}

// While a count prompt and the names are in progress the table panel, and "Расчет" with it,
// is off the screen: there is nothing to press.
void KeyboardTest::f9DoesNothingWithTheTablePanelHidden() {
    TForm1 form;
    ShowActive(form);
    form.Panel1->hide();
    form.setFocus();
    QSignalSpy computed(&form, &TForm1::computeRequested);
    Press(Qt::Key_F9);
    QCOMPARE(computed.count(), 0);
    QCOMPARE(form.Panel2->color(), windows::kButtonColour);
}

void KeyboardTest::computeButtonNamesItsKeyAndTakesNoFocus() {
    TForm1 form;
    QCOMPARE(form.Panel2->toolTip(), Text("Расчет (F9)"));
    QCOMPARE(form.Panel3->toolTip(), QString());
    QCOMPARE(form.Panel2->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.Panel3->focusPolicy(), Qt::NoFocus);
}

void KeyboardTest::f10OpensTheFileMenuAndEscGivesTheFocusBack() {
    TForm1 form;
    ShowActive(form);
    form.StringGrid3->setFocus();
    QSignalSpy chosen(form.MainMenu1, &QMenuBar::triggered);

    Press(Qt::Key_F10);
    TRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QCOMPARE(form.N1->activeAction(), form.N2);

    Press(Qt::Key_Escape);
    TRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    TRY_COMPARE(QApplication::focusWidget(), form.StringGrid3);
    QCOMPARE(chosen.count(), 0);
}

// Down moves within "Файл", Right goes on to "Справка"; Enter chooses the highlighted item.
void KeyboardTest::f10MenuChoosesWithEnterAndMovesWithTheArrows_data() {
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("command"); // which signal the chosen item gives
    QTest::newRow("Новая таблица") << QList<int>{} << 0;
    QTest::newRow("Выход") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("Справка") << QList<int>{Qt::Key_Right} << 2;
    QTest::newRow("О программе") << QList<int>{Qt::Key_Right, Qt::Key_Down} << 3;
}

void KeyboardTest::f10MenuChoosesWithEnterAndMovesWithTheArrows() {
    QFETCH(QList<int>, moves);
    QFETCH(int, command);
    TForm1 form;
    ShowActive(form);
    form.StringGrid1->setFocus();
    QSignalSpy newTable(&form, &TForm1::newTableRequested);
    QSignalSpy closing(&form, &TForm1::closing);
    QSignalSpy help(&form, &TForm1::helpRequested);
    QSignalSpy about(&form, &TForm1::aboutRequested);
    // About opens a modal box in the program; here it only has to be announced.

    Press(Qt::Key_F10);
    TRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    for (const int key : moves) {
        Press(Qt::Key(key));
    }
    Press(Qt::Key_Return);

    TRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    const QList<int> counts{int(newTable.count()), int(closing.count()), int(help.count()),
                            int(about.count())};
    QList<int> expected{0, 0, 0, 0};
    expected[command] = 1;
    QCOMPARE(counts, expected);
}

// The grid has no use for Enter and Esc; the window presses its only button with them, once
// for a key held down.
void KeyboardTest::enterAndEscPressOkInTheFinalProductWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<int>("presses");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("repeat of a held Enter")
        << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
}

void KeyboardTest::enterAndEscPressOkInTheFinalProductWindow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeated);
    QFETCH(int, presses);
    TForm3 form;
    ShowActive(form);
    form.StringGrid1->setFocus();
    QSignalSpy back(&form, &TForm3::backRequested);
    QSignalSpy pressedLook(form.Panel3, &windows::PanelButton::mouseDown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), repeated);
    QApplication::sendEvent(form.StringGrid1, &press);
    QCOMPARE(back.count(), presses);
    QCOMPARE(pressedLook.count(), presses);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
