// What a screen reader is told of each window, through Qt's accessibility interfaces: each
// control's name and role, the tables' descriptions and headers, the cells and their editor,
// the menus, the names dialog. What it is told along the program's flow, of the count prompt
// and of the error box, and how the program's line edits are read, is in
// tests/flow/screen_reader_test.
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/framed_caption.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "keys.h"
#include "support/try_compare.h"

using windows::PanelButton;
using windows::SectorResult;
using windows::StringGrid;
using windows::TForm1;
using windows::TForm2;
using windows::TForm3;

namespace {

struct Announced {
    QWidget *control;
    QAccessible::Role role;
    const char *name;
};

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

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

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsAreAnnouncedByNameAndRole();
    void panelButtonIsPressedThroughItsPressAction();
    void tablesTellTheKeysThatGoOn();
    void resultsTellHowManySectorsTheyHold();
    void f10MenusAreReadAsMenusWhileMovingBetweenThem();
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

void AccessibilityTest::controlsAreAnnouncedByNameAndRole() {
    TForm1 table;
    TForm2 names;
    TForm3 results;
    const Announced announced[] = {
        {table.StringGrid1, QAccessible::Table, "Таблица коэффициентов и валового продукта"},
        {table.StringGrid2, QAccessible::Table, "Названия отраслей по столбцам"},
        {table.StringGrid3, QAccessible::Table, "Названия отраслей по строкам"},
        {table.StaticText4, QAccessible::StaticText, "Валовый продукт Xi"},
        {table.Panel2, QAccessible::Button, "Расчет"},
        {table.Panel3, QAccessible::Button, "Выход"},
        {&names, QAccessible::Dialog, "Отрасли"},
        {names.Edit1, QAccessible::EditableText, "Название отрасли 1"},
        {names.Edit5, QAccessible::EditableText, "Название отрасли 5"},
        {names.BitBtn1, QAccessible::Button, "OK"},
        {results.StringGrid1, QAccessible::Table, "Конечный продукт по отраслям"},
        {results.Panel3, QAccessible::Button, "OK"},
    };
    for (const Announced &control : announced) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control.control);
        QVERIFY2(accessible, control.name);
        QVERIFY2(accessible->role() == control.role, control.name);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(control.name));
    }

    // A cell is read out by its text.
    table.StringGrid1->setCell(1, 0, QStringLiteral("0,25"));
    QAccessibleTableInterface *grid =
        QAccessible::queryAccessibleInterface(table.StringGrid1)->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("0,25"));
}

void AccessibilityTest::panelButtonIsPressedThroughItsPressAction() {
    TForm1 form;
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(form.Panel2)->actionInterface();
    QVERIFY(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(actions->actionNames().contains(press));

    // The command runs as after a click: the button looks pressed while it runs and
    // released after it.
    QColor colourDuringCommand;
    connect(&form, &TForm1::computeRequested, &form,
            [&] { colourDuringCommand = form.Panel2->color(); });
    QSignalSpy computed(&form, &TForm1::computeRequested);
    actions->doAction(press);
    TRY_COMPARE(computed.count(), 1);
    QCOMPARE(colourDuringCommand, windows::kPressedButtonColour);
    QCOMPARE(form.Panel2->color(), windows::kButtonColour);
    QCOMPARE(form.Panel2->innerBevel(), windows::BevelCut::None);
}

// F9, F10, Enter and Esc are otherwise told only by a tooltip, which a mouse shows, and by
// the help; each table's description ends with the keys that go on from it.
void AccessibilityTest::tablesTellTheKeysThatGoOn() {
    TForm1 table;
    TForm3 results;
    const std::pair<QWidget *, const char *> described[] = {
        {table.StringGrid1, "F9 — «Расчет», F10 — меню."},
        {results.StringGrid1, "Enter или Esc — назад к таблице."},
    };
    for (const auto &[grid, description] : described) {
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Description),
                 QString::fromUtf8(description));
    }
}

// The results grid has five rows whatever the count, and a reader counts them: its
// description says how many sectors the results are for, and goes back to the keys alone when
// they are taken away.
void AccessibilityTest::resultsTellHowManySectorsTheyHold() {
    TForm3 results;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(results.StringGrid1);
    const QString keys = QStringLiteral("Enter или Esc — назад к таблице.");
    const std::pair<int, const char *> counted[] = {
        {2, "Отраслей: 2. "}, {3, "Отраслей: 3. "}, {5, "Отраслей: 5. "}};
    for (const auto &[count, told] : counted) {
        results.ShowResults(QList<SectorResult>(count, {QStringLiteral("А"), QStringLiteral("1")}));
        QCOMPARE(grid->text(QAccessible::Description), QString::fromUtf8(told) + keys);
        QCOMPARE(grid->tableInterface()->rowCount(), 5);
    }
    results.ClearResults();
    QCOMPARE(grid->text(QAccessible::Description), keys);
}

// Opened by F10, the menus keep the focus on the menu bar, as the Alt key would: a reader hears
// each menu the arrows move to, and never the control the menus were opened from, until the
// menus are left.
void AccessibilityTest::f10MenusAreReadAsMenusWhileMovingBetweenThem() {
    TForm1 form;
    ShowActive(form);
    form.StringGrid1->setFocus();
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.MainMenu1);
    QList<QWidget *> focused;
    const QObject watching; // ends the watch with the test
    connect(qApp, &QApplication::focusChanged, &watching,
            [&focused](QWidget *, QWidget *now) { focused << now; });

    Press(Qt::Key_F10);
    TRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QVERIFY(bar->state().focused);
    Press(Qt::Key_Right);
    TRY_COMPARE(QApplication::activePopupWidget(), form.N3);
    QCOMPARE(form.N3->activeAction(), form.N4);
    QVERIFY(bar->state().focused);
    Press(Qt::Key_Left);
    TRY_COMPARE(QApplication::activePopupWidget(), form.N1);
    QVERIFY(bar->state().focused);
    QCOMPARE(focused, QList<QWidget *>{form.MainMenu1});

    Press(Qt::Key_Escape);
    TRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    TRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
    QVERIFY(!bar->state().focused);
}

// Each cell names its row's sector and its column's sector, the gross output column by its
// caption; a sector without a name by its number. Cells beyond the headings name what they
// can.
void AccessibilityTest::tableCellsAreDescribedByTheirSectors_data() {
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

void AccessibilityTest::tableCellsAreDescribedByTheirSectors() {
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
void AccessibilityTest::cellDescriptionFollowsTheHeadingsWhenAsked() {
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
void AccessibilityTest::tableHeadersAreTheSectorsAndFollowThem() {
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
void AccessibilityTest::cellEditorIsNamedByItsCell_data() {
    QTest::addColumn<QString>("key"); // a key name, or a character typed
    QTest::addColumn<QString>("value");
    QTest::newRow("F2") << "F2"
                        << "200";
    QTest::newRow("Enter") << "Enter"
                           << "200";
    QTest::newRow("typed character") << "5"
                                     << "5";
}

void AccessibilityTest::cellEditorIsNamedByItsCell() {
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
void AccessibilityTest::tableIsReadByTheTextTypedAfterEnter() {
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

void AccessibilityTest::resultsHeadersNameTheirColumns() {
    TForm3 form;
    QCOMPARE(Headings(form.StringGrid1, Qt::Horizontal),
             (QStringList{Text("Отрасль"), Text("Конечный продукт")}));
}

// The heading is static text, which a reader says as the dialog's text when it comes up; a
// description would say it again.
void AccessibilityTest::namesDialogSaysItsHeadingOnce() {
    TForm2 names;
    const QString heading = Text("Введите наименование отраслей");
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(names.Label1);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), heading);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&names);
    QCOMPARE(window->text(QAccessible::Name), Text("Отрасли"));
    QCOMPARE(window->text(QAccessible::Description), QString());
}

void AccessibilityTest::menuIsNamed() {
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
