// The window flow as a user drives it: what each command shows, hides, copies and empties,
// from the start-up prompt to the end of the program.
#include "flow_run.h"

#include "support/recorded_clipboard.h"
#include "windows/bevel_panel.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/paste_refusal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

using flow_test::Click;
using flow_test::CloseBox;
using flow_test::FlowRun;
using flow_test::kError;
using flow_test::kTitle;
using flow_test::ShownBox;
using flow_test::Type;
using flow_test::TypeIntoCell;
using windows::StringGrid;

namespace {

const QString kCoefficientsError = QStringLiteral("Ошибка при вводе потребления/производства");
const QString kGrossOutputError = QStringLiteral("Ошибка при вводе конечного продукта");

// A table of 3 sectors, row by row: a_i0 a_i1 a_i2 x_i, with "," for the decimal separator.
// Every value and product is exact in binary, so the results are exact too.
const QStringList kTable3 = {
    "0,25",  "0,125", "0,5",  "202", //
    "0,5",   "0,25",  "0",    "400", //
    "0,125", "0,25",  "0,25", "80",  //
};
const QStringList kResults3 = {"61,5", "199", "-65,25"};

// A table of 2 sectors, row by row: a_i0 a_i1 x_i.
const QStringList kTable2 = {
    "0,5",   "0,25", "40", //
    "0,125", "0,5",  "8",  //
};
const QStringList kResults2 = {"18", "-1"};

QStringList WithSeparator(QStringList texts, QChar separator) {
    for (QString &text : texts) {
        text.replace(QLatin1Char(','), separator);
    }
    return texts;
}

// Puts a table given row by row into the cells of an n-sector table (gross output in column n).
void SetTable(StringGrid *grid, int n, const QStringList &texts) {
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column <= n; ++column) {
            grid->setCell(column, row, texts[row * (n + 1) + column]);
        }
    }
}

QList<QLineEdit *> Fields(windows::TForm2 &form) {
    return {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
}

// The fields of the names dialog that are not hidden, by number.
QList<int> ShownFields(windows::TForm2 &form) {
    QList<int> shown;
    const QList<QLineEdit *> fields = Fields(form);
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields[i]->isHidden()) {
            shown << i + 1;
        }
    }
    return shown;
}

QList<int> FirstFields(int n) {
    QList<int> fields;
    for (int i = 1; i <= n; ++i) {
        fields << i;
    }
    return fields;
}

void TypeNames(FlowRun &run, const QStringList &names) {
    const QList<QLineEdit *> fields = Fields(run.form2());
    for (int i = 0; i < names.size(); ++i) {
        Type(fields[i], names[i]);
    }
}

// The row headings, the column headings, and column `column` of the results window.
QStringList RowHeadings(FlowRun &run, int n) {
    return flow_test::Cells(*run.form1().StringGrid3, 1, n);
}

QStringList ColumnHeadings(FlowRun &run, int n) {
    QStringList texts;
    for (int i = 0; i < n; ++i) {
        texts << run.form1().StringGrid2->cell(i, 0);
    }
    return texts;
}

QStringList ResultColumn(FlowRun &run, int column, int rows = 5) {
    QStringList texts;
    for (int row = 0; row < rows; ++row) {
        texts << run.form3().StringGrid1->cell(column, row);
    }
    return texts;
}

QStringList Padded(QStringList texts, int size = 5) {
    while (texts.size() < size) {
        texts << QString();
    }
    return texts;
}

// Everything the user sees of the table: all cells of the design-size table, the headings
// and both columns of the results window.
QStringList Snapshot(FlowRun &run) {
    return flow_test::Cells(*run.form1().StringGrid1, 6, 5) + RowHeadings(run, 5) +
           ColumnHeadings(run, 5) + ResultColumn(run, 0) + ResultColumn(run, 1);
}

// Types the names into the first fields of the names dialog and presses its OK button.
void ConfirmNames(FlowRun &run, const QStringList &names) {
    TypeNames(run, names);
    Click(run.form2().BitBtn1);
}

} // namespace

class WindowFlowTest : public QObject {
    Q_OBJECT

  private slots:

    void initTestCase() {
        // Only the names dialog ends the program, as in the program itself.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void typicalRun_data();
    void typicalRun();
    void cancelAtStartUp();
    void refusedStartUpCount_data();
    void refusedStartUpCount();
    void nonIntegerStartUpAnswer_data();
    void nonIntegerStartUpAnswer();
    void newTableFiveToThree();
    void resultsOfASmallerTableAfterALargerOne();
    void namesSurviveEveryReturnToTheTable_data();
    void namesSurviveEveryReturnToTheTable();
    void refusedNewTableBringsTheTableBack_data();
    void refusedNewTableBringsTheTableBack();
    void failedComputationChangesNothing_data();
    void failedComputationChangesNothing();
    void refusedPasteIsReportedAndChangesNothing_data();
    void refusedPasteIsReportedAndChangesNothing();
    void failedPasteEndsInTheDefaultErrorBox();
    void pastedSpreadsheetTaskComputesItsY_data();
    void pastedSpreadsheetTaskComputesItsY();
    void exitPaths_data();
    void exitPaths();
};

void WindowFlowTest::typicalRun_data() {
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("point") << QChar('.');
}

void WindowFlowTest::typicalRun() {
    QFETCH(QChar, separator);
    FlowRun run(separator.toLatin1(), {true, "3"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();
    windows::TForm3 &form3 = run.form3();

    // The answer 3: the table laid out for 3 sectors, the names dialog with three fields.
    QCOMPARE(run.promptInitials, std::vector<std::string>{"2"});
    QCOMPARE(run.flow.SectorCountText(), "3");
    QVERIFY(form2.isVisible());
    QVERIFY(form2.Panel1->isVisible());
    QVERIFY(form1.isHidden());
    QVERIFY(form1.Panel1->isHidden());
    QVERIFY(form3.isHidden());
    QCOMPARE(ShownFields(form2), FirstFields(3));
    QCOMPARE(form1.StringGrid1->colCount(), 4);
    QCOMPARE(form1.StringGrid1->rowCount(), 3);
    QCOMPARE(form1.StringGrid2->colCount(), 3);
    QCOMPARE(form1.StringGrid3->rowCount(), 3);

    // Three names and OK: the table with the names as headings, the fields emptied and hidden.
    const QStringList names = {"Промышленность", "Сельское хозяйство", "Услуги"};
    ConfirmNames(run, names);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QVERIFY(form2.isHidden());
    QCOMPARE(ShownFields(form2), QList<int>());
    for (QLineEdit *field : Fields(form2)) {
        QCOMPARE(field->text(), QString());
    }
    QCOMPARE(RowHeadings(run, 3), names);
    QCOMPARE(ColumnHeadings(run, 3), names);

    // Twelve cells typed, then "Расчет": the results beside the names, in place of the table.
    const QStringList table = WithSeparator(kTable3, separator);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column <= 3; ++column) {
            TypeIntoCell(form1.StringGrid1, column, row, table[row * 4 + column]);
        }
    }
    const QStringList typed = flow_test::Cells(*form1.StringGrid1, 6, 5);
    Click(form1.Panel2);
    QVERIFY(form3.isVisible());
    QVERIFY(form1.isHidden());
    QCOMPARE(ResultColumn(run, 0), Padded(names));
    QCOMPARE(ResultColumn(run, 1), Padded(WithSeparator(kResults3, separator)));

    // "OK": back to the table with every number and name in place; the results are gone.
    Click(form3.Panel3);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QVERIFY(form3.isHidden());
    QCOMPARE(flow_test::Cells(*form1.StringGrid1, 6, 5), typed);
    QCOMPARE(RowHeadings(run, 3), names);
    QCOMPARE(ColumnHeadings(run, 3), names);
    QCOMPARE(ResultColumn(run, 1), Padded({}));

    // The next "Расчет" shows the names again.
    Click(form1.Panel2);
    QVERIFY(form3.isVisible());
    QCOMPARE(ResultColumn(run, 0), Padded(names));
    QCOMPARE(ResultColumn(run, 1), Padded(WithSeparator(kResults3, separator)));
    Click(form3.Panel3);

    // "Выход" ends the program.
    QCOMPARE(run.finished, 0);
    Click(form1.Panel3);
    QCOMPARE(run.finished, 1);
    QVERIFY(form1.isHidden());
    QVERIFY(form2.isHidden());
    QVERIFY(run.recorded.boxes.empty());
    QCOMPARE(run.unexpectedPrompts, 0);
}

void WindowFlowTest::cancelAtStartUp() {
    FlowRun run(',', {false, "4"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();

    QCOMPARE(run.flow.SectorCountText(), "2");
    QVERIFY(form2.isVisible());
    QVERIFY(form2.Panel1->isVisible());
    QCOMPARE(ShownFields(form2), QList<int>());
    // No layout: the design sizes stay.
    QCOMPARE(form1.StringGrid1->colCount(), 6);
    QCOMPARE(form1.StringGrid1->rowCount(), 5);
    QCOMPARE(form1.StringGrid1->geometry(), QRect(184, 96, 441, 145));
    QCOMPARE(form1.StringGrid2->colCount(), 2);
    QCOMPARE(form1.StringGrid3->rowCount(), 2);

    // With no field the OK button has the focus and Enter confirms at once; the first two
    // headings are filled from the empty fields, the others are left alone.
    for (int i = 0; i < 3; ++i) {
        form1.StringGrid3->setCell(0, i, QStringLiteral("old"));
        form1.StringGrid2->setCell(i, 0, QStringLiteral("old"));
    }
    QTest::keyClick(&form2, Qt::Key_Return);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QVERIFY(form2.isHidden());
    QCOMPARE(RowHeadings(run, 3), QStringList({"", "", "old"}));
    QCOMPARE(ColumnHeadings(run, 3), QStringList({"", "", "old"}));
    QCOMPARE(form1.StringGrid1->colCount(), 6);

    // "Расчет" reads the 2 × 2 block and the gross output in column 2, nothing else.
    SetTable(form1.StringGrid1, 2, kTable2);
    for (const QPoint cell : {QPoint(3, 0), QPoint(3, 1), QPoint(0, 2), QPoint(5, 4)}) {
        form1.StringGrid1->setCell(cell.x(), cell.y(), QStringLiteral("не число"));
    }
    Click(form1.Panel2);
    QVERIFY(run.recorded.boxes.empty());
    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 1), Padded(kResults2));
}

void WindowFlowTest::refusedStartUpCount_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("7") << "7";
    QTest::newRow("6") << "6";
    QTest::newRow("1") << "1";
    QTest::newRow("0") << "0";
    QTest::newRow("-3") << "-3";
    // 2 in its low byte: no wrap-around.
    QTest::newRow("258") << "258";
    QTest::newRow("-254") << "-254";
    QTest::newRow("$102") << "$102";
}

void WindowFlowTest::refusedStartUpCount() {
    QFETCH(QString, answer);
    FlowRun run(',', {true, windows::ToUtf8(answer)});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();

    QCOMPARE(run.flow.SectorCountText(), windows::ToUtf8(answer));
    QVERIFY(run.recorded.boxes.empty());
    QVERIFY(form2.isVisible());
    QCOMPARE(ShownFields(form2), QList<int>());
    QCOMPARE(form1.StringGrid1->colCount(), 6);
    QCOMPARE(form1.StringGrid1->rowCount(), 5);

    // After OK no heading is filled, nor the names column of the results window.
    const QStringList old = {"old", "old", "old"};
    for (int i = 0; i < 3; ++i) {
        form1.StringGrid3->setCell(0, i, old[i]);
        form1.StringGrid2->setCell(i, 0, old[i]);
        run.form3().StringGrid1->setCell(0, i, old[i]);
    }
    Click(form2.BitBtn1);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QCOMPARE(RowHeadings(run, 3), old);
    QCOMPARE(ColumnHeadings(run, 3), old);
    QCOMPARE(ResultColumn(run, 0, 3), old);

    // "Расчет" refuses the count with the coefficients message, whatever the cells hold.
    SetTable(form1.StringGrid1, 2, kTable2);
    const QStringList before = flow_test::Cells(*form1.StringGrid1, 6, 5);
    Click(form1.Panel2);
    QCOMPARE(run.recorded.boxes, (std::vector<ShownBox>{{kError, kCoefficientsError}}));
    QVERIFY(form1.isVisible());
    QVERIFY(run.form3().isHidden());
    QCOMPARE(flow_test::Cells(*form1.StringGrid1, 6, 5), before);
}

void WindowFlowTest::nonIntegerStartUpAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("word") << "abc";
    QTest::newRow("empty line") << "";
    QTest::newRow("Cyrillic") << "три";
    QTest::newRow("decimal") << "3,0";
    QTest::newRow("trailing blank") << "3 ";
    QTest::newRow("beyond 32 bits") << "4294967298";
}

void WindowFlowTest::nonIntegerStartUpAnswer() {
    QFETCH(QString, answer);
    FlowRun run(',', {true, windows::ToUtf8(answer)});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();

    QCOMPARE(run.recorded.boxes, (std::vector<ShownBox>{{kError, QStringLiteral("Ошибка ввода")}}));
    QCOMPARE(run.flow.SectorCountText(), windows::ToUtf8(answer));
    QVERIFY(form2.isVisible());
    QVERIFY(form2.Panel1->isVisible());
    QCOMPARE(ShownFields(form2), QList<int>());

    // OK: the show step fails on the count text; the window comes up without its table.
    Click(form2.BitBtn1);
    const ShownBox showFailure{kTitle, "'" + answer + "' is not a valid integer value."};
    QCOMPARE(run.recorded.boxes.size(), std::size_t{2});
    QCOMPARE(run.recorded.boxes[1], showFailure);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isHidden());
    QVERIFY(form2.isHidden());

    // A cancelled "Новая таблица" brings the window back as it was: the table still hidden.
    run.answers.push_back({false, "2"});
    form1.N2->trigger();
    QCOMPARE(run.flow.SectorCountText(), windows::ToUtf8(answer));
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isHidden());
    QCOMPARE(run.recorded.boxes.size(), std::size_t{3});
    QCOMPARE(run.recorded.boxes[2], showFailure);

    // The menu still works, and "Новая таблица" starts over.
    run.answers.push_back({true, "3"});
    form1.N2->trigger();
    QCOMPARE(run.flow.SectorCountText(), "3");
    QVERIFY(form1.isHidden());
    QVERIFY(form2.isVisible());
    QCOMPARE(ShownFields(form2), FirstFields(3));
    const QStringList names = {"A", "B", "C"};
    ConfirmNames(run, names);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QCOMPARE(RowHeadings(run, 3), names);
    QCOMPARE(run.recorded.boxes.size(), std::size_t{3});
}

void WindowFlowTest::newTableFiveToThree() {
    FlowRun run(',', {true, "5"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();
    ConfirmNames(run, {"a", "b", "c", "d", "e"});
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            form1.StringGrid1->setCell(column, row, QString("%1%2").arg(column).arg(row));
        }
    }

    run.answers.push_back({true, "3"});
    form1.N2->trigger();
    QCOMPARE(run.promptInitials, (std::vector<std::string>{"2", "2"}));
    QCOMPARE(run.flow.SectorCountText(), "3");
    QVERIFY(form1.isHidden());
    QVERIFY(form1.Panel1->isHidden());
    QVERIFY(form2.isVisible());
    QCOMPARE(ShownFields(form2), FirstFields(3));
    for (QLineEdit *field : Fields(form2)) {
        QCOMPARE(field->text(), QString());
    }
    QCOMPARE(form1.StringGrid1->colCount(), 4);
    QCOMPARE(form1.StringGrid1->rowCount(), 3);
    QCOMPARE(form1.StringGrid1->geometry(), QRect(184, 96, 260, 75));
    QCOMPARE(form1.StringGrid2->colCount(), 3);
    QCOMPARE(form1.StringGrid3->rowCount(), 3);
    // Exactly columns 0 to 3 of rows 0 to 2 are emptied.
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            const bool emptied = column <= 3 && row <= 2;
            QCOMPARE(form1.StringGrid1->cell(column, row),
                     emptied ? QString() : QString("%1%2").arg(column).arg(row));
        }
    }

    // The new names replace the old headings of the smaller table.
    const QStringList names = {"x", "y", "z"};
    ConfirmNames(run, names);
    QCOMPARE(RowHeadings(run, 3), names);
    QCOMPARE(ColumnHeadings(run, 3), names);
    QVERIFY(run.recorded.boxes.empty());
}

// The results window shows the rows of the table computed last and nothing below them, also
// after a larger table was computed before.
void WindowFlowTest::resultsOfASmallerTableAfterALargerOne() {
    FlowRun run(',', {true, "5"});
    windows::TForm1 &form1 = run.form1();
    ConfirmNames(run, {"a", "b", "c", "d", "e"});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            form1.StringGrid1->setCell(column, row, column == 5 ? "1" : "0");
        }
    }
    Click(form1.Panel2);
    QCOMPARE(ResultColumn(run, 0), QStringList({"a", "b", "c", "d", "e"}));
    Click(run.form3().Panel3);

    run.answers.push_back({true, "3"});
    form1.N2->trigger();
    const QStringList names = {"x", "y", "z"};
    ConfirmNames(run, names);
    SetTable(form1.StringGrid1, 3, kTable3);
    Click(form1.Panel2);

    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 0), Padded(names));
    QCOMPARE(ResultColumn(run, 1), Padded(kResults3));
    QVERIFY(run.recorded.boxes.empty());
}

void WindowFlowTest::namesSurviveEveryReturnToTheTable_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("OK") << false;
    QTest::newRow("close box acting as OK") << true;
}

void WindowFlowTest::namesSurviveEveryReturnToTheTable() {
    QFETCH(bool, closeBox);
    FlowRun run(',', {true, "2"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm3 &form3 = run.form3();
    const QStringList names = {"Сталь", "Хлеб"};
    ConfirmNames(run, names);
    SetTable(form1.StringGrid1, 2, kTable2);
    const QStringList table = flow_test::Cells(*form1.StringGrid1, 6, 5);

    for (int round = 0; round < 3; ++round) {
        Click(form1.Panel2);
        QVERIFY(form3.isVisible());
        QVERIFY(form1.isHidden());
        QCOMPARE(ResultColumn(run, 0), Padded(names));
        QCOMPARE(ResultColumn(run, 1), Padded(kResults2));

        if (closeBox) {
            CloseBox(form3);
        } else {
            Click(form3.Panel3);
        }
        QVERIFY(form3.isHidden());
        QVERIFY(form1.isVisible());
        QVERIFY(form1.Panel1->isVisible());
        QCOMPARE(RowHeadings(run, 2), names);
        QCOMPARE(ColumnHeadings(run, 2), names);
        QCOMPARE(ResultColumn(run, 1), Padded({}));
        QCOMPARE(flow_test::Cells(*form1.StringGrid1, 6, 5), table);
    }
    QVERIFY(run.recorded.boxes.empty());
    QCOMPARE(run.finished, 0);
}

void WindowFlowTest::refusedNewTableBringsTheTableBack_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message"); // of the default error box, if one is shown
    QTest::newRow("Cancel") << false << "3"
                            << "";
    QTest::newRow("refused 9") << true << "9"
                               << "";
    QTest::newRow("refused 1") << true << "1"
                               << "";
    QTest::newRow("refused 258") << true << "258"
                                 << "";
    QTest::newRow("non-integer") << true << "три"
                                 << "'три' is not a valid integer value.";
    QTest::newRow("empty line") << true << ""
                                << "'' is not a valid integer value.";
    // A NUL pasted into the answer is part of the text: the whole answer is quoted.
    const QString withNul = QStringLiteral("3") + QChar(u'\0') + QStringLiteral("x");
    QTest::newRow("NUL inside") << true << withNul
                                << "'" + withNul + "' is not a valid integer value.";
}

void WindowFlowTest::refusedNewTableBringsTheTableBack() {
    QFETCH(bool, confirmed);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    FlowRun run(',', {true, "4"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();
    const QStringList names = {"Уголь", "Нефть", "Газ", "Лес"};
    ConfirmNames(run, names);
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            form1.StringGrid1->setCell(column, row, QString("0,%1%2").arg(column).arg(row));
        }
    }
    const QStringList before = Snapshot(run);

    run.answers.push_back({confirmed, windows::ToUtf8(answer)});
    form1.N2->trigger();
    QCOMPARE(run.promptInitials.size(), std::size_t{2});
    std::vector<ShownBox> boxes;
    if (!message.isEmpty()) {
        boxes.push_back({kTitle, message});
    }
    QCOMPARE(run.recorded.boxes, boxes);
    QCOMPARE(run.flow.SectorCountText(), "4");
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QVERIFY(form2.isHidden());
    QCOMPARE(ShownFields(form2), QList<int>());
    QVERIFY(run.form3().isHidden());
    QCOMPARE(Snapshot(run), before);
    QCOMPARE(form1.StringGrid1->colCount(), 5);
    QCOMPARE(form1.StringGrid1->rowCount(), 4);

    // The table works as before.
    Click(form1.Panel2);
    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 0), Padded(names));
    QCOMPARE(run.recorded.boxes, boxes);
}

void WindowFlowTest::failedComputationChangesNothing_data() {
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    const auto with = [](std::initializer_list<std::pair<int, QString>> changes) {
        QStringList table = kTable3;
        for (const auto &[index, text] : changes) {
            table[index] = text;
        }
        return table;
    };
    // Indexes into the table row by row: a_ij at 4·i + j, x_i at 4·i + 3.
    QTest::newRow("coefficient no number") << with({{5, "abc"}}) << kError << kCoefficientsError;
    QTest::newRow("coefficient empty") << with({{0, ""}}) << kError << kCoefficientsError;
    QTest::newRow("coefficient other separator")
        << with({{8, "0.125"}}) << kError << kCoefficientsError;
    QTest::newRow("coefficient beyond the double range")
        << with({{2, "1e309"}}) << kError << kCoefficientsError;
    QTest::newRow("coefficient before gross output")
        << with({{3, "x"}, {10, "y"}}) << kError << kCoefficientsError;
    QTest::newRow("gross output no number") << with({{7, "x"}}) << kError << kGrossOutputError;
    QTest::newRow("gross output Cyrillic") << with({{11, "сто"}}) << kError << kGrossOutputError;
    QTest::newRow("gross output beyond the double range")
        << with({{3, "-2e308"}}) << kError << kGrossOutputError;
    // (1 + 1e200) · 1e200 is an extended value beyond the double range.
    QTest::newRow("product overflow")
        << with({{0, "-1e200"}, {3, "1e200"}}) << kTitle << "Floating point overflow.";
    // 1.5e308 + 1.5e308: each product is a double, their sum is not.
    QTest::newRow("sum overflow")
        << with({{0, "-0,5"}, {1, "-1,5"}, {2, "0"}, {3, "1e308"}, {7, "1e308"}, {11, "0"}})
        << kTitle << "Floating point overflow.";
}

void WindowFlowTest::failedComputationChangesNothing() {
    QFETCH(QStringList, table);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    FlowRun run(',', {true, "3"});
    windows::TForm1 &form1 = run.form1();
    ConfirmNames(run, {"Первая", "Вторая", "Третья"});
    SetTable(form1.StringGrid1, 3, table);
    form1.StringGrid1->setCell(5, 4, QStringLiteral("out of sight"));
    const QStringList before = Snapshot(run);

    Click(form1.Panel2);
    QCOMPARE(run.recorded.boxes, (std::vector<ShownBox>{{caption, message}}));
    QCOMPARE(Snapshot(run), before);
    QVERIFY(form1.isVisible());
    QVERIFY(form1.Panel1->isVisible());
    QVERIFY(run.form3().isHidden());
    QCOMPARE(run.flow.SectorCountText(), "3");

    // Once the cells are mended the same table computes.
    SetTable(form1.StringGrid1, 3, kTable3);
    Click(form1.Panel2);
    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 1), Padded(kResults3));
    QCOMPARE(run.recorded.boxes.size(), std::size_t{1});
}

void WindowFlowTest::refusedPasteIsReportedAndChangesNothing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message"); // the grid's own, for the 4 × 3 table from its corner
    // Gnumeric with a line break inside B2; Calc with a hidden row in the selection.
    for (const auto &[tag, clipboard] :
         {std::pair{"ragged", "0.1\t0.2\t0.1\t100\n0.2\t0.1\n0.05\t0.3\t200\n0.1\t0.1\t0.2\t150"},
          std::pair{"too large", "0.1\t0.2\t0.1\t100\n0.3\t0.3\t0.3\t300\n0.2\t0.1\t0.3\t200\n0."
                                 "1\t0.1\t0.2\t150\n"}}) {
        const QString text = QString::fromUtf8(clipboard);
        QTest::newRow(tag) << text
                           << windows::PasteRefusal(windows::SplitCellBlock(text), 4, 3).value();
    }
}

// The table's reason for refusing a paste comes in the error message box; the table keeps its
// cells, Ctrl+Z still takes back the paste before, and the table computes as it did.
void WindowFlowTest::refusedPasteIsReportedAndChangesNothing() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    FlowRun run(',', {true, "3"});
    windows::TForm1 &form1 = run.form1();
    StringGrid *table = form1.StringGrid1;
    ConfirmNames(run, {"Первая", "Вторая", "Третья"});
    SetTable(table, 3, kTable3);
    table->setCurrentCell(3, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(table->cell(3, 0), QStringLiteral("999"));
    const QStringList before = Snapshot(run);

    table->setCurrentCell(0, 0);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(run.recorded.boxes, (std::vector<ShownBox>{{kError, message}}));
    QCOMPARE(Snapshot(run), before);

    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table->cell(3, 0), kTable3[3]);
    Click(form1.Panel2);
    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 1), Padded(kResults3));
    QCOMPARE(run.recorded.boxes.size(), std::size_t{1});
}

// A paste is a step as every other: a failure inside it ends in the default error box, the table
// keeps its cells and the program goes on, the next paste pasting.
void WindowFlowTest::failedPasteEndsInTheDefaultErrorBox() {
    FlowRun run(',', {true, "3"});
    windows::TForm1 &form1 = run.form1();
    StringGrid *table = form1.StringGrid1;
    ConfirmNames(run, {"Первая", "Вторая", "Третья"});
    SetTable(table, 3, kTable3);
    const QStringList before = Snapshot(run);
    form1.SetNumberFormat([]() -> model::NumberFormat { throw std::runtime_error("no format"); });

    table->setCurrentCell(0, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(run.recorded.boxes, (std::vector<ShownBox>{{kTitle, QStringLiteral("no format.")}}));
    QCOMPARE(Snapshot(run), before);

    form1.SetNumberFormat([] { return model::NumberFormat{','}; });
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(table->cell(1, 0), QStringLiteral("2"));
    QCOMPARE(run.recorded.boxes.size(), std::size_t{1});
}

// A task copied from Calc, its first cell shown rounded to 0,1 (0.1), pastes its exact values
// in the user's separator, whatever the separator of the Calc that copied it, and "Расчет" gives
// the task's Y = 25, 112,5, 85: the flow gives the table the user's number format.
void WindowFlowTest::pastedSpreadsheetTaskComputesItsY_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("English Calc, decimal comma") << ',' << "calc-en-task.html";
    QTest::newRow("Russian Calc, decimal point") << '.' << "calc-ru-task.html";
}

void WindowFlowTest::pastedSpreadsheetTaskComputesItsY() {
    QFETCH(char, separator);
    QFETCH(QString, recorded);
    FlowRun run(separator, {true, "3"});
    windows::TForm1 &form1 = run.form1();
    ConfirmNames(run, {"Первая", "Вторая", "Третья"});
    const std::optional<std::string> bytes =
        test_support::RecordedClipboard(recorded.toStdString());
    QVERIFY(bytes);
    auto *data = new QMimeData;
    data->setHtml(QString::fromStdString(*bytes));
    QGuiApplication::clipboard()->setMimeData(data);
    form1.StringGrid1->setCurrentCell(0, 0);
    QTest::keyClick(form1.StringGrid1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form1.TableCell(0, 0), WithSeparator({"0,125"}, QLatin1Char(separator)).front());
    Click(form1.Panel2);
    QVERIFY(run.form3().isVisible());
    QCOMPARE(ResultColumn(run, 1),
             Padded(WithSeparator({"25", "112,5", "85"}, QLatin1Char(separator))));
    QVERIFY(run.recorded.boxes.empty());
}

void WindowFlowTest::exitPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Выход") << "panel";
    QTest::newRow("menu Выход") << "menu";
    QTest::newRow("main window close box") << "main close box";
    QTest::newRow("names dialog close box at start-up") << "names close box";
    QTest::newRow("names dialog close box after a new table") << "names close box later";
}

void WindowFlowTest::exitPaths() {
    QFETCH(QString, path);
    FlowRun run(',', {true, "2"});
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();

    if (path == "names close box") {
        CloseBox(form2);
        QCOMPARE(run.finished, 1);
        QVERIFY(form2.isHidden());
        // The main window comes up with its table for the instant before the program ends.
        QVERIFY(form1.isVisible());
        QVERIFY(form1.Panel1->isVisible());
        QVERIFY(run.recorded.boxes.empty());
        return;
    }

    ConfirmNames(run, {"a", "b"});
    if (path == "names close box later") {
        run.answers.push_back({true, "3"});
        form1.N2->trigger();
        QVERIFY(form2.isVisible());
        QCOMPARE(run.finished, 0);
        CloseBox(form2);
        QCOMPARE(run.finished, 1);
        QVERIFY(form2.isHidden());
        QVERIFY(run.recorded.boxes.empty());
        return;
    }

    QCOMPARE(run.finished, 0);
    if (path == "panel") {
        Click(form1.Panel3);
    } else if (path == "menu") {
        form1.N5->trigger();
    } else {
        CloseBox(form1);
    }
    QCOMPARE(run.finished, 1);
    QVERIFY(form1.isHidden());
    QVERIFY(form2.isHidden());
    QVERIFY(run.recorded.boxes.empty());
}

QTEST_MAIN(WindowFlowTest)
#include "window_flow_test.moc"
