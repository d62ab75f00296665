// The main window and the final product window from the keyboard alone: F9 for "Расчет", F10
// for the menu, Enter and Esc for "OK"; and what assistive technology learns of the table's
// cells and of the names dialog.
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/bevel_panel.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "windows/string_grid.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using windows::StringGrid;
using windows::TForm1;
using windows::TForm2;
using windows::TForm3;

namespace {

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// The window on screen and active, as the flow leaves it, so that its keys reach it.
void ShowActive(QWidget &window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Where a key goes: the open menu, else the focused control.
QWidget *KeyTarget() {
    if (QWidget *popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::focusWidget();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = KeyTarget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

// A table with its headings named, laid out for n sectors.
void NameSectors(TForm1 &form, const QStringList &names) {
    form.ApplyLayout(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        form.StringGrid3->setCell(0, i, names[i]);
        form.StringGrid2->setCell(i, 0, names[i]);
    }
}

QString CellDescription(StringGrid *grid, int column, int row) {
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    if (table == nullptr) {
        return QStringLiteral("(no table interface)");
    }
    QAccessibleInterface *cell = table->cellAt(row, column);
    return cell == nullptr ? QStringLiteral("(no cell)") : cell->text(QAccessible::Description);
}

// What a reader calls each column (or row) of a grid: the name of its header cell, as a cell
// of the column reports it; the table's description of the column follows after a slash
// where it differs. The table is asked afresh: with no screen reader's bridge active, Qt does
// not tell a table interface it built before that columns or rows went away.
QStringList Headings(StringGrid *grid, Qt::Orientation orientation) {
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(grid)));
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    const bool columns = orientation == Qt::Horizontal;
    QStringList headings;
    for (int i = 0; i < (columns ? table->columnCount() : table->rowCount()); ++i) {
        QAccessibleTableCellInterface *cell =
            (columns ? table->cellAt(0, i) : table->cellAt(i, 0))->tableCellInterface();
        const QList<QAccessibleInterface *> headers =
            columns ? cell->columnHeaderCells() : cell->rowHeaderCells();
        if (headers.size() != 1) {
            headings << QStringLiteral("(no header cell)");
            for (QAccessibleInterface *header : headers) {
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(header));
            }
            continue;
        }
        const QString name = headers.front()->text(QAccessible::Name);
        const QString described = columns ? table->columnDescription(i) : table->rowDescription(i);
        headings << (described == name ? name : name + " / " + described);
        // Qt makes a header cell anew on every request and leaves it to the caller.
        QAccessible::deleteAccessibleInterface(
            QAccessible::registerAccessibleInterface(headers.front()));
    }
    return headings;
}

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
    void f10MenusAreReadAsMenusWhileMovingBetweenThem();
    void enterAndEscPressOkInTheFinalProductWindow_data();
    void enterAndEscPressOkInTheFinalProductWindow();
    void tableCellsAreDescribedByTheirSectors_data();
    void tableCellsAreDescribedByTheirSectors();
    void cellDescriptionFollowsTheHeadingsWhenAsked();
    void tableHeadersAreTheSectorsAndFollowThem();
    void cellEditorIsNamedByItsCell_data();
    void cellEditorIsNamedByItsCell();
    void tableIsReadByTheTextTypedAfterEnter();
    void resultsHeadersNameTheirColumns();
    void namesDialogSaysItsHeadingOnce();
    void menuIsNamed();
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
    QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QCOMPARE(form.N1->activeAction(), form.N2);

    Press(Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form.StringGrid3);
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
    QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    for (const int key : moves) {
        Press(Qt::Key(key));
    }
    Press(Qt::Key_Return);

    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    const QList<int> counts{int(newTable.count()), int(closing.count()), int(help.count()),
                            int(about.count())};
    QList<int> expected{0, 0, 0, 0};
    expected[command] = 1;
    QCOMPARE(counts, expected);
}

// Opened by F10, the menus keep the focus on the menu bar, as the Alt key would: a reader hears
// each menu the arrows move to, and never the control the menus were opened from, until the
// menus are left.
void KeyboardTest::f10MenusAreReadAsMenusWhileMovingBetweenThem() {
    TForm1 form;
    ShowActive(form);
    form.StringGrid1->setFocus();
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.MainMenu1);
    QList<QWidget *> focused;
    const QObject watching; // ends the watch with the test
    connect(qApp, &QApplication::focusChanged, &watching,
            [&focused](QWidget *, QWidget *now) { focused << now; });

    Press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QVERIFY(bar->state().focused);
    Press(Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.N3);
    QCOMPARE(form.N3->activeAction(), form.N4);
    QVERIFY(bar->state().focused);
    Press(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QVERIFY(bar->state().focused);
    QCOMPARE(focused, QList<QWidget *>{form.MainMenu1});

    Press(Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
    QVERIFY(!bar->state().focused);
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

// Each cell names its row's sector and its column's sector, the gross output column by its
// caption; a sector without a name by its number. Cells beyond the headings name what they
// can.
void KeyboardTest::tableCellsAreDescribedByTheirSectors_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("description");
    const QStringList three{Text("Промышленность"), Text("Сельское хозяйство"), Text("Транспорт")};
    QTest::newRow("coefficient") << three << 1 << 2
                                 << Text("Строка: Транспорт, столбец: Сельское хозяйство");
    QTest::newRow("diagonal") << three << 0 << 0
                              << Text("Строка: Промышленность, столбец: Промышленность");
    QTest::newRow("gross output") << three << 3 << 1
                                  << Text("Строка: Сельское хозяйство, столбец: Валовый продукт");
    QTest::newRow("unnamed sectors") << QStringList{QString(), QString()} << 1 << 0
                                     << Text("Строка: отрасль 1, столбец: отрасль 2");
}

void KeyboardTest::tableCellsAreDescribedByTheirSectors() {
    QFETCH(QStringList, names);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, description);
    TForm1 form;
    NameSectors(form, names);
    QCOMPARE(CellDescription(form.StringGrid1, column, row), description);
}

// The design-size table (after a cancelled start-up prompt) has more rows and columns than
// headings; and the description is read from the headings when it is asked for.
void KeyboardTest::cellDescriptionFollowsTheHeadingsWhenAsked() {
    TForm1 form;
    form.SetSectorNames({Text("Лес"), Text("Рыба")});
    QCOMPARE(CellDescription(form.StringGrid1, 1, 0), Text("Строка: Лес, столбец: Рыба"));
    QCOMPARE(CellDescription(form.StringGrid1, 2, 0),
             Text("Строка: Лес, столбец: Валовый продукт"));
    QCOMPARE(CellDescription(form.StringGrid1, 3, 0), Text("Строка: Лес"));
    QCOMPARE(CellDescription(form.StringGrid1, 1, 4), Text("Столбец: Рыба"));
    QCOMPARE(CellDescription(form.StringGrid1, 5, 4), QString());

    form.SetSectorNames({Text("Лес"), Text("Уголь")});
    QCOMPARE(CellDescription(form.StringGrid1, 1, 0), Text("Строка: Лес, столбец: Уголь"));
    // The heading grids' own cells are read by their texts alone.
    QCOMPARE(CellDescription(form.StringGrid2, 1, 0), QString());
}

// The table's own headers are hidden; a reader still hears them on every move to another
// column or row, so they name the sectors and the gross output as the headings do, after every
// change of the names and of the count.
void KeyboardTest::tableHeadersAreTheSectorsAndFollowThem() {
    TForm1 form;
    const QString gross = Text("Валовый продукт");
    form.ApplyLayout(3);
    form.SetSectorNames({Text("Уголь"), Text("Сталь"), Text("Хлеб")});
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("Уголь"), Text("Сталь"), Text("Хлеб"), gross}));
    QCOMPARE(Headings(form.StringGrid1, Qt::Vertical),
             (QStringList{Text("Уголь"), Text("Сталь"), Text("Хлеб")}));

    form.SetSectorNames({Text("Лес"), QString(), Text("Рыба")});
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("Лес"), Text("отрасль 2"), Text("Рыба"), gross}));

    form.ApplyLayout(2);
    form.SetSectorNames({Text("Нефть"), Text("Газ")});
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("Нефть"), Text("Газ"), gross}));
    QCOMPARE(Headings(form.StringGrid1, Qt::Vertical), (QStringList{Text("Нефть"), Text("Газ")}));

    form.ApplyLayout(4);
    form.SetSectorNames({Text("А"), Text("Б"), Text("В"), Text("Г")});
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("А"), Text("Б"), Text("В"), Text("Г"), gross}));
    QCOMPARE(Headings(form.StringGrid1, Qt::Vertical),
             (QStringList{Text("А"), Text("Б"), Text("В"), Text("Г")}));
}

// The open editor is named by its cell's description, so a reader opening it hears where it
// is and, as its value, what it holds; the next editor takes the name of its own cell. The
// caret takes its place once the editor has the focus: a reader takes a caret that moved
// before it for the focus itself, and announces nothing.
void KeyboardTest::cellEditorIsNamedByItsCell_data() {
    QTest::addColumn<QString>("key"); // a key name, or a character typed
    QTest::addColumn<QString>("value");
    QTest::newRow("F2") << "F2"
                        << "200";
    QTest::newRow("Enter") << "Enter"
                           << "200";
    QTest::newRow("typed character") << "5"
                                     << "5";
}

void KeyboardTest::cellEditorIsNamedByItsCell() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    TForm1 form;
    NameSectors(form, {Text("Уголь"), Text("Сталь")});
    form.StringGrid1->setCell(2, 1, QStringLiteral("200"));
    form.StringGrid1->setCell(0, 0, QStringLiteral("0,1"));
    ShowActive(form);
    form.StringGrid1->setFocus();
    form.StringGrid1->setCurrentCell(2, 1);
    QList<int> caretAfterFocus;
    const QObject watching; // ends the watch with the test
    connect(qApp, &QApplication::focusChanged, &watching,
            [&caretAfterFocus, &watching](QWidget *, QWidget *now) {
                if (auto *focused = qobject_cast<QLineEdit *>(now)) {
                    connect(focused, &QLineEdit::cursorPositionChanged, &watching,
                            [&caretAfterFocus](int, int caret) { caretAfterFocus << caret; });
                }
            });
    if (key == QLatin1String("F2")) {
        Press(Qt::Key_F2);
    } else if (key == QLatin1String("Enter")) {
        Press(Qt::Key_Return);
    } else {
        QTest::keyClicks(form.StringGrid1, key);
    }
    QLineEdit *editor = form.StringGrid1->cellEditor();
    QVERIFY(editor != nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editor);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), Text("Строка: Сталь, столбец: Валовый продукт"));
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QVERIFY(!caretAfterFocus.isEmpty());
    QCOMPARE(caretAfterFocus.last(), int(value.size()));

    Press(Qt::Key_Up);
    Press(Qt::Key_Home);
    Press(Qt::Key_F2);
    editor = form.StringGrid1->cellEditor();
    QVERIFY(editor != nullptr);
    accessible = QAccessible::queryAccessibleInterface(editor);
    QCOMPARE(accessible->text(QAccessible::Name), Text("Строка: Уголь, столбец: Уголь"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("0,1"));
}

// Enter closes the editor and the focus comes back to the table, which a reader then says
// again, after every cell: by the text just typed and the key that goes on, at most half of
// what it says when it comes to the table from elsewhere. The table reads as always once the
// focus has left it.
void KeyboardTest::tableIsReadByTheTextTypedAfterEnter() {
    TForm1 form;
    NameSectors(form, {Text("Уголь"), Text("Сталь")});
    ShowActive(form);
    form.StringGrid1->setFocus();
    form.StringGrid1->setCurrentCell(0, 0);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form.StringGrid1);
    const QString name = table->text(QAccessible::Name);
    const QString description = table->text(QAccessible::Description);
    QCOMPARE(name, Text("Таблица коэффициентов и валового продукта"));
    QCOMPARE(description, Text("F9 — «Расчет», F10 — меню."));

    for (const char typed : {'0', ',', '1'}) {
        QTest::keyClick(QApplication::focusWidget(), typed);
    }
    Press(Qt::Key_Return);
    QCOMPARE(form.StringGrid1->cellEditor(), nullptr);
    QCOMPARE(QApplication::focusWidget(), form.StringGrid1);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("0,1"));
    QCOMPARE(table->text(QAccessible::Description), Text("F9 — «Расчет»."));
    const qsizetype typed =
        table->text(QAccessible::Name).size() + table->text(QAccessible::Description).size();
    QVERIFY2(2 * typed <= name.size() + description.size(), qPrintable(QString::number(typed)));

    // Moving in the table changes nothing a reader hears of the table; F2 opens the next cell.
    Press(Qt::Key_Down);
    Press(Qt::Key_F2);
    QVERIFY(form.StringGrid1->cellEditor() != nullptr);
    QTest::keyClicks(form.StringGrid1->cellEditor(), QStringLiteral("1000"));
    Press(Qt::Key_Enter);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("1000"));

    Press(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != form.StringGrid1);
    QCOMPARE(table->text(QAccessible::Name), name);
    QCOMPARE(table->text(QAccessible::Description), description);
}

void KeyboardTest::resultsHeadersNameTheirColumns() {
    TForm3 form;
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("Отрасль"), Text("Конечный продукт")}));
}

// The heading is static text, which a reader says as the dialog's text when it comes up; a
// description would say it again.
void KeyboardTest::namesDialogSaysItsHeadingOnce() {
    TForm2 names;
    const QString heading = Text("Введите наименование отраслей");
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(names.Label1);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), heading);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&names);
    QCOMPARE(window->text(QAccessible::Name), Text("Отрасли"));
    QCOMPARE(window->text(QAccessible::Description), QString());
}

void KeyboardTest::menuIsNamed() {
    TForm1 form;
    const std::pair<QObject *, const char *> named[] = {
        {form.N1, "Файл"},
        {form.N3, "Справка"},
    };
    for (const auto &[menu, name] : named) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY2(accessible != nullptr, name);
        QCOMPARE(accessible->text(QAccessible::Name), Text(name));
    }
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.MainMenu1);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->text(QAccessible::Name), Text("Главное меню"));
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
        items << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(items, (QStringList{Text("Файл"), Text("Справка")}));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
