#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/cell_block_text.h"
#include "windows/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using windows::CellTexts;
using windows::StringGrid;
using windows::TForm1;
using windows::TForm3;

namespace {

// Three rows of four texts, as a spreadsheet copies them; the texts keep their spaces and
// separators, since cells store what was typed.
const QString kBlock = QStringLiteral("0,1\t 0.2\t-3\t100\n"
                                      "a b\t\t0.3e1\t200\n"
                                      "x\t0,5 \t\t300\n");

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

void SetClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

void Copy(QWidget *target) { QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier); }

void Paste(QWidget *target) { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }

// The first cells of a grid, more than the table of 3 sectors has, row by row.
constexpr int kAreaColumns = 6;
constexpr int kAreaRows = 5;

CellTexts AreaOf(const StringGrid &grid) {
    CellTexts rows;
    for (int row = 0; row < kAreaRows; ++row) {
        QStringList texts;
        for (int column = 0; column < kAreaColumns; ++column) {
            texts.append(grid.cell(column, row));
        }
        rows.append(texts);
    }
    return rows;
}

// Gives each cell of the area a text of its own, so that a cell written or emptied shows.
CellTexts FillArea(StringGrid &grid) {
    for (int row = 0; row < kAreaRows; ++row) {
        for (int column = 0; column < kAreaColumns; ++column) {
            grid.setCell(column, row, QString("old %1 %2").arg(column).arg(row));
        }
    }
    return AreaOf(grid);
}

// The area with a block written over it from its top-left cell.
CellTexts Overwritten(CellTexts area, const CellTexts &block) {
    for (int row = 0; row < block.size(); ++row) {
        for (int column = 0; column < block[row].size(); ++column) {
            area[row][column] = block[row][column];
        }
    }
    return area;
}

// A block of rows with so many cells each.
CellTexts Block(std::initializer_list<int> cellsPerRow) {
    CellTexts rows;
    for (const int cells : cellsPerRow) {
        rows.append(QStringList(cells, QStringLiteral("1")));
    }
    return rows;
}

// The main window laid out for n sectors, on screen with its table focused and no current
// cell, as the window flow leaves it.
void ShowTable(TForm1 &form, int n) {
    form.ApplyLayout(n);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.StringGrid1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void blockTextSplits_data();
    void blockTextSplits();
    void tablePastesABlockAndCopiesItBack();
    void spreadsheetBlocksPaste_data();
    void spreadsheetBlocksPaste();
    void spreadsheetBlocksThatDoNotFitTheTable_data();
    void spreadsheetBlocksThatDoNotFitTheTable();
    void pasteLargerThanTheRoomLeftChangesNothing();
    void refusalMessages_data();
    void refusalMessages();
    void quotedCellsCopiedAndPastedBack_data();
    void quotedCellsCopiedAndPastedBack();
    void openEditorKeepsThePasteToItself();
    void headingsTakeNoPaste();
    void finalProductWindowCopiesItsRows();
    void finalProductWindowQuotesANameThatBeginsWithAQuote();
};

void ClipboardTest::init() { SetClipboardText(QString()); }

void ClipboardTest::blockTextSplits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellTexts>("rows");
    QTest::addColumn<QString>("joined"); // the rows joined again

    QTest::newRow("rows ended by newlines") << "a\tb\nc\td\n"
                                            << CellTexts{{"a", "b"}, {"c", "d"}} << "a\tb\nc\td\n";
    QTest::newRow("last row without its newline")
        << "a\tb\nc\td" << CellTexts{{"a", "b"}, {"c", "d"}} << "a\tb\nc\td\n";
    QTest::newRow("carriage returns before the newlines")
        << "a\tb\r\nc\td\r\n"
        << CellTexts{{"a", "b"}, {"c", "d"}} << "a\tb\nc\td\n";
    QTest::newRow("empty cells and spaces kept")
        << " 1 \t\t2\n\t\tx\n"
        << CellTexts{{" 1 ", "", "2"}, {"", "", "x"}} << " 1 \t\t2\n\t\tx\n";
    // Spreadsheets end a row whose last cell is empty with a tab: it stands for that cell.
    QTest::newRow("a tab at a row's end is an empty cell")
        << "a\t\nb\t\t\n"
        << CellTexts{{"a", ""}, {"b", "", ""}} << "a\t\nb\t\t\n";
    QTest::newRow("an empty line in the middle is a row")
        << "a\n\nb\n"
        << CellTexts{{"a"}, {""}, {"b"}} << "a\n\nb\n";
    QTest::newRow("a row end alone is no row") << "\r\n" << CellTexts{} << "";
    // A cell that holds a tab or a row end, or begins with a quote, is quoted.
    QTest::newRow("doubled quotes in a quoted cell")
        << "\"\"\"Заря\"\" и Ко\"\t12,5\n"
        << CellTexts{{"\"Заря\" и Ко", "12,5"}} << "\"\"\"Заря\"\" и Ко\"\t12,5\n";
    QTest::newRow("tabs and row ends in quoted cells")
        << "\"a\tb\"\t\"c\r\nd\"\n\"e\nf\"\tg" << CellTexts{{"a\tb", "c\r\nd"}, {"e\nf", "g"}}
        << "\"a\tb\"\t\"c\r\nd\"\n\"e\nf\"\tg\n";
    QTest::newRow("empty quoted cell, quote alone") << "\"\"\t\"\"\"\"\n"
                                                    << CellTexts{{"", "\""}} << "\t\"\"\"\"\n";
    QTest::newRow("quotes inside a cell are characters")
        << "a\"b\tc\"\"d\t\"e\"f\"\n"
        << CellTexts{{"a\"b", "c\"\"d", "e\"f"}} << "a\"b\tc\"\"d\te\"f\n";
    // A quote at a cell's start with none after it that ends the cell is a character too, as in a
    // name typed with its quotes in a text editor.
    QTest::newRow("a name typed with its quotes")
        << "\"Заря\" и Ко\n"
        << CellTexts{{"\"Заря\" и Ко"}} << "\"\"\"Заря\"\" и Ко\"\n";
    QTest::newRow("a quote that nothing closes")
        << "\"a\tb\n\"c\"\"" << CellTexts{{"\"a", "b"}, {"\"c\"\""}}
        << "\"\"\"a\"\tb\n\"\"\"c\"\"\"\"\"\n";
    QTest::newRow("no text, no row") << "" << CellTexts{} << "";
}

void ClipboardTest::blockTextSplits() {
    QFETCH(QString, text);
    QFETCH(CellTexts, rows);
    QFETCH(QString, joined);
    QCOMPARE(windows::SplitCellBlock(text), rows);
    QCOMPARE(windows::JoinCellBlock(rows), joined);
}

void ClipboardTest::tablePastesABlockAndCopiesItBack() {
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *table = form.StringGrid1;

    // With no current cell the paste lands at the top-left cell, as a typed key would.
    SetClipboardText(kBlock);
    Paste(table);
    QCOMPARE(table->currentCell(), QPoint(0, 0));
    QCOMPARE(table->cell(1, 0), QStringLiteral(" 0.2"));
    QCOMPARE(table->cell(1, 1), QString());
    QCOMPARE(table->cell(1, 2), QStringLiteral("0,5 "));
    QCOMPARE(table->cell(3, 2), QStringLiteral("300"));
    QVERIFY(!table->cellEditor());

    SetClipboardText(QString());
    Copy(table);
    QCOMPARE(ClipboardText(), kBlock);

    // A block selected with the keyboard is copied in the same form.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
    Copy(table);
    QCOMPARE(ClipboardText(), QStringLiteral("a b\t\n"));
}

// What LibreOffice Calc 7.4 and Gnumeric 1.12 put on the clipboard for a block of a table
// of 3 sectors, byte for byte, and the cells a paste of it at the top-left cell must give.
// Gnumeric leaves a hidden row out, so its text for such a block is that of the plain one.
void ClipboardTest::spreadsheetBlocksPaste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<CellTexts>("table");

    const CellTexts table{
        {"0.1", "0.2", "0.1", "100"}, {"0.2", "0.1", "0.3", "200"}, {"0.1", "0.1", "0.2", "150"}};
    QTest::newRow("Calc: a 3 × 4 block")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\t0.3\t200\n0.1\t0.1\t0.2\t150\n"
        << table;
    QTest::newRow("Gnumeric: a 3 × 4 block")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\t0.3\t200\n0.1\t0.1\t0.2\t150" << table;

    // An empty cell at a row's end empties the table's cell: x2 must not keep its old value.
    CellTexts noX2 = table;
    noX2[1][3] = QString();
    QTest::newRow("Calc: the last cell of row 2 empty")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\t0.3\t\n0.1\t0.1\t0.2\t150\n"
        << noX2;
    QTest::newRow("Gnumeric: the last cell of row 2 empty")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\t0.3\t\n0.1\t0.1\t0.2\t150" << noX2;

    CellTexts spaceInB2 = table;
    spaceInB2[1][1] = QStringLiteral("0.1 0.05");
    QTest::newRow("Calc: a line break in B2 copied as a space")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1 0.05\t0.3\t200\n0.1\t0.1\t0.2\t150\n"
        << spaceInB2;

    // Numbers come as the spreadsheet shows them, thousands separators and all.
    QTest::newRow("Calc (ru): thousands separated by U+00A0")
        << QString::fromUtf8("0,1\t0,2\t0,1\t1\u00A0000\n0,2\t0,1\t0,3\t2\u00A0000\n"
                             "0,1\t0,1\t0,2\t1\u00A0500\n")
        << CellTexts{{"0,1", "0,2", "0,1", QString::fromUtf8("1\u00A0000")},
                     {"0,2", "0,1", "0,3", QString::fromUtf8("2\u00A0000")},
                     {"0,1", "0,1", "0,2", QString::fromUtf8("1\u00A0500")}};
    QTest::newRow("Gnumeric (ru): thousands separated by U+202F")
        << QString::fromUtf8("0,1\t0,2\t0,1\t1\u202F000\n0,2\t0,1\t0,3\t2\u202F000\n"
                             "0,1\t0,1\t0,2\t1\u202F500")
        << CellTexts{{"0,1", "0,2", "0,1", QString::fromUtf8("1\u202F000")},
                     {"0,2", "0,1", "0,3", QString::fromUtf8("2\u202F000")},
                     {"0,1", "0,1", "0,2", QString::fromUtf8("1\u202F500")}};
}

void ClipboardTest::spreadsheetBlocksPaste() {
    QFETCH(QString, clipboard);
    QFETCH(CellTexts, table);
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *grid = form.StringGrid1;
    const CellTexts before = FillArea(*grid);

    SetClipboardText(clipboard);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), Overwritten(before, table));
}

// Texts the spreadsheets write that no table of 3 sectors can take from its top-left cell: the
// paste changes no cell and the table announces why, for the error message box.
void ClipboardTest::spreadsheetBlocksThatDoNotFitTheTable_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    // A line break typed inside B2 ("0.1", break, "0.05") comes as it is: rows of 4, 2, 3 and 4
    // cells, which pasted row by row would shift the rest of row 2 into row 3.
    QTest::newRow("Gnumeric: a line break in B2")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\n0.05\t0.3\t200\n0.1\t0.1\t0.2\t150"
        << *windows::PasteRefusal(Block({4, 2, 3, 4}), 4, 3);
    // A hidden row of the selection is copied: cut to the table, it would land in row 2 and the
    // real third row would be lost.
    QTest::newRow("Calc: a hidden row in the selection")
        << "0.1\t0.2\t0.1\t100\n0.3\t0.3\t0.3\t300\n0.2\t0.1\t0.3\t200\n0.1\t0.1\t0.2\t150\n"
        << *windows::PasteRefusal(Block({4, 4, 4, 4}), 4, 3);
}

void ClipboardTest::spreadsheetBlocksThatDoNotFitTheTable() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *grid = form.StringGrid1;
    const CellTexts before = FillArea(*grid);
    QSignalSpy refused(&form, &TForm1::pasteRefused);

    SetClipboardText(clipboard);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), before);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), message);
}

void ClipboardTest::pasteLargerThanTheRoomLeftChangesNothing() {
    TForm1 form;
    ShowTable(form, 3); // 4 columns, 3 rows
    StringGrid *table = form.StringGrid1;
    table->setCurrentCell(2, 1);
    QSignalSpy refused(&form, &TForm1::pasteRefused);

    SetClipboardText(kBlock);
    Paste(table);
    QCOMPARE(AreaOf(*table), CellTexts(kAreaRows, QStringList(kAreaColumns)));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), *windows::PasteRefusal(Block({4, 4, 4}), 2, 2));
    QCOMPARE(table->currentCell(), QPoint(2, 1));
    QCOMPARE(table->selectedTexts(), CellTexts{{QString()}});
}

void ClipboardTest::refusalMessages_data() {
    QTest::addColumn<CellTexts>("block");
    QTest::addColumn<int>("columns"); // left from the current cell to the table's edges
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message"); // empty when the block can be pasted

    QTest::newRow("fits exactly") << Block({4, 4, 4}) << 4 << 3 << QString();
    QTest::newRow("fits with room to spare") << Block({2}) << 6 << 5 << QString();
    QTest::newRow("no rows") << Block({}) << 1 << 1 << QString();

    // Rows and columns are named in words; where a spreadsheet's way of copying is the likely
    // cause, the message says it.
    const QString ragged = QStringLiteral(
        "Вставляемый текст — не прямоугольный блок: в строке %1 — %2, в строке 1 — %3. Так "
        "бывает, когда в ячейке электронной таблицы есть перенос строки: он делит её строку на "
        "две.");
    QTest::newRow("ragged: the first row that differs from row 1")
        << Block({4, 2, 3, 4}) << 6 << 5 << ragged.arg(2).arg("2 ячейки", "4 ячейки");
    QTest::newRow("ragged: 1 cell")
        << Block({2, 2, 1}) << 6 << 5 << ragged.arg(3).arg("1 ячейка", "2 ячейки");
    QTest::newRow("ragged: 5 cells")
        << Block({1, 5}) << 6 << 5 << ragged.arg(2).arg("5 ячеек", "1 ячейка");
    QTest::newRow("ragged: 11 cells")
        << Block({1, 11}) << 6 << 5 << ragged.arg(2).arg("11 ячеек", "1 ячейка");
    QTest::newRow("ragged: 12 cells")
        << Block({1, 12}) << 6 << 5 << ragged.arg(2).arg("12 ячеек", "1 ячейка");
    QTest::newRow("ragged: 14 cells")
        << Block({1, 14}) << 6 << 5 << ragged.arg(2).arg("14 ячеек", "1 ячейка");
    QTest::newRow("ragged: 21 cells")
        << Block({1, 21}) << 6 << 5 << ragged.arg(2).arg("21 ячейка", "1 ячейка");
    QTest::newRow("ragged: 22 cells")
        << Block({1, 22}) << 6 << 5 << ragged.arg(2).arg("22 ячейки", "1 ячейка");
    QTest::newRow("ragged: 111 cells")
        << Block({1, 111}) << 6 << 5 << ragged.arg(2).arg("111 ячеек", "1 ячейка");
    QTest::newRow("ragged and too large: ragged is told")
        << Block({7, 1}) << 6 << 5 << ragged.arg(2).arg("1 ячейка", "7 ячеек");

    const QString large =
        QStringLiteral("Блок (%1, %2) не помещается: от текущей ячейки до края таблицы %3 и %4.");
    const QString hiddenRow =
        QStringLiteral(" Так бывает, когда электронная таблица копирует и скрытую строку.");
    QTest::newRow("one row too tall: a hidden row")
        << Block({4, 4, 4, 4}) << 4 << 3
        << large.arg("4 строки", "4 столбца", "3 строки", "4 столбца") + hiddenRow;
    QTest::newRow("one row too tall, narrower than the room: a hidden row")
        << Block({1, 1, 1}) << 3 << 2
        << large.arg("3 строки", "1 столбец", "2 строки", "3 столбца") + hiddenRow;
    QTest::newRow("two rows too tall")
        << Block({4, 4, 4, 4, 4}) << 4 << 3
        << large.arg("5 строк", "4 столбца", "3 строки", "4 столбца");
    QTest::newRow("one row too tall and too wide")
        << Block({5, 5, 5, 5}) << 4 << 3
        << large.arg("4 строки", "5 столбцов", "3 строки", "4 столбца");
    QTest::newRow("too wide") << Block({2}) << 1 << 1
                              << large.arg("1 строка", "2 столбца", "1 строка", "1 столбец");
    QTest::newRow("5 rows, 5 columns left")
        << Block({6, 6, 6, 6, 6, 6}) << 5 << 5
        << large.arg("6 строк", "6 столбцов", "5 строк", "5 столбцов");
    QTest::newRow("2 rows, 2 columns left")
        << Block({3}) << 2 << 2 << large.arg("1 строка", "3 столбца", "2 строки", "2 столбца");
    QTest::newRow("11 rows, 12 columns left")
        << Block({13}) << 12 << 11
        << large.arg("1 строка", "13 столбцов", "11 строк", "12 столбцов");
    QTest::newRow("21 rows, 22 columns left")
        << Block({23}) << 22 << 21
        << large.arg("1 строка", "23 столбца", "21 строка", "22 столбца");
    QTest::newRow("14 rows, 21 columns left")
        << Block({22}) << 21 << 14 << large.arg("1 строка", "22 столбца", "14 строк", "21 столбец");
}

void ClipboardTest::refusalMessages() {
    QFETCH(CellTexts, block);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, message);
    QCOMPARE(windows::PasteRefusal(block, columns, rows).value_or(QString()), message);
}

// A cell spreadsheets would not read back as it is goes on the clipboard quoted, so that they
// take it for one cell, and pasted back it is the same text again.
void ClipboardTest::quotedCellsCopiedAndPastedBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");

    QTest::newRow("a name beginning with a quote") << "\"Заря\" и Ко"
                                                   << "\"\"\"Заря\"\" и Ко\"\n";
    QTest::newRow("a quote alone") << "\""
                                   << "\"\"\"\"\n";
    QTest::newRow("a tab") << "a\tb"
                           << "\"a\tb\"\n";
    QTest::newRow("a line break") << "0.1\n0.05"
                                  << "\"0.1\n0.05\"\n";
    QTest::newRow("a carriage return") << "0.1\r0.05"
                                       << "\"0.1\r0.05\"\n";
    QTest::newRow("quotes after the start: as it is") << "Ко \"Заря\""
                                                      << "Ко \"Заря\"\n";
}

void ClipboardTest::quotedCellsCopiedAndPastedBack() {
    QFETCH(QString, text);
    QFETCH(QString, copied);
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *table = form.StringGrid1;
    table->setCell(0, 0, text);
    table->setCurrentCell(0, 0);

    Copy(table);
    QCOMPARE(ClipboardText(), copied);
    table->setCurrentCell(1, 1);
    Paste(table);
    CellTexts area(kAreaRows, QStringList(kAreaColumns));
    area[0][0] = text;
    area[1][1] = text;
    QCOMPARE(AreaOf(*table), area);
}

void ClipboardTest::openEditorKeepsThePasteToItself() {
    TForm1 form;
    ShowTable(form, 2);
    StringGrid *table = form.StringGrid1;
    table->setCurrentCell(1, 0);
    table->setCell(1, 0, QStringLiteral("0,"));
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit *editor = table->cellEditor();
    QVERIFY(editor);

    SetClipboardText(QStringLiteral("25"));
    Paste(editor);
    QCOMPARE(table->cell(1, 0), QStringLiteral("0,25"));
    QCOMPARE(table->cell(2, 0), QString());
    QCOMPARE(table->cellEditor(), editor);
}

void ClipboardTest::headingsTakeNoPaste() {
    TForm1 form;
    ShowTable(form, 2);
    SetClipboardText(QStringLiteral("a\tb\n"));
    for (StringGrid *headings : {form.StringGrid2, form.StringGrid3}) {
        headings->setFocus();
        Paste(headings);
        QCOMPARE(headings->cell(0, 0), QString());
    }
}

void ClipboardTest::finalProductWindowCopiesItsRows() {
    TForm3 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Three sectors, the second of them named with the empty text.
    const CellTexts rows{{"Промышленность", "12,5"}, {"", "-0,25"}, {"Услуги", "0"}};
    for (int row = 0; row < rows.size(); ++row) {
        form.StringGrid1->setCell(0, row, rows[row][0]);
        form.StringGrid1->setCell(1, row, rows[row][1]);
    }
    form.StringGrid1->setCurrentCell(1, 2);

    Copy(form.StringGrid1);
    QCOMPARE(ClipboardText(), windows::JoinCellBlock(rows));
    QCOMPARE(ClipboardText(), QStringLiteral("Промышленность\t12,5\n\t-0,25\nУслуги\t0\n"));
}

// A spreadsheet reading a name that begins with a quote as it is guesses other separators and
// splits every name; quoted, the name is one cell.
void ClipboardTest::finalProductWindowQuotesANameThatBeginsWithAQuote() {
    TForm3 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.StringGrid1->setCell(0, 0, QStringLiteral("\"Заря\" и Ко"));
    form.StringGrid1->setCell(1, 0, QStringLiteral("35"));
    form.StringGrid1->setCell(0, 1, QStringLiteral("Ко \"Восход\""));
    form.StringGrid1->setCell(1, 1, QStringLiteral("115"));
    form.StringGrid1->setCurrentCell(1, 1);

    Copy(form.StringGrid1);
    QCOMPARE(ClipboardText(), QStringLiteral("\"\"\"Заря\"\" и Ко\"\t35\nКо \"Восход\"\t115\n"));
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
