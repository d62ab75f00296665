#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/framed_caption.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "windows/string_grid.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using windows::PanelButton;
using windows::SectorResult;
using windows::TForm1;
using windows::TForm2;
using windows::TForm3;

namespace {

struct Announced {
    QWidget *control;
    QAccessible::Role role;
    const char *name;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsAreAnnouncedByNameAndRole();
    void panelButtonIsPressedThroughItsPressAction();
    void tablesTellTheKeysThatGoOn();
    void resultsTellHowManySectorsTheyHold();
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
    QTRY_COMPARE(computed.count(), 1);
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
