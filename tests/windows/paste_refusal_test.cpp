// Which blocks a paste refuses, and the words of each refusal, with no window. The other tests
// compare a refusal with PasteRefusal; its words are written out here alone.
#include "windows/grid/paste_refusal.h"

#include <QtTest>

#include <initializer_list>

using windows::BlockOrigin;
using windows::BlockSource;
using windows::CellTexts;

// Stands outside the unnamed namespace, where the macro has to be, and lets a BlockOrigin be
// stored in a test data column.
Q_DECLARE_METATYPE(BlockOrigin)

namespace {

// A block of rows with so many cells each.
CellTexts Block(std::initializer_list<int> cellsPerRow) {
    // Block({4, 2}) gives a row of four cells and a row of two, and Block({}) gives no rows. The
    // text is the same throughout, because the expected messages speak of counts alone.
    CellTexts rows;
    for (const int cells : cellsPerRow) {
        rows.append(QStringList(cells, QStringLiteral("1")));
    }
    return rows;
}

} // namespace

class PasteRefusalTest : public QObject {
    Q_OBJECT

  private slots:
    void refusalMessages_data();
    void refusalMessages();
    void tableRefusalsNameTheirCause_data();
    void tableRefusalsNameTheirCause();
};

void PasteRefusalTest::refusalMessages_data() {
    QTest::addColumn<CellTexts>("block");
    QTest::addColumn<int>("columns"); // left from the current cell to the table's edges
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message"); // empty when the block can be pasted

    QTest::newRow("fits exactly") << Block({4, 4, 4}) << 4 << 3 << QString();
    QTest::newRow("fits with room to spare") << Block({2}) << 6 << 5 << QString();
    // A block without rows is not an error: no refusal is expected even with a single cell of
    // room.
    QTest::newRow("no rows") << Block({}) << 1 << 1 << QString();

    // Rows and columns are named in words; where a spreadsheet's way of copying is the likely
    // cause, the message says it.
    const QString ragged = QStringLiteral(
        "Вставляемый текст — не прямоугольный блок: в строке %1 — %2, в строке 1 — %3. Так "
        "бывает, когда в ячейке электронной таблицы есть перенос строки: он делит её строку на "
        "две.");
    // Rows 2 and 3 both differ from the 4 cells of row 1, and the message names row 2. The first
    // arg fills %1 with the row number, then the pair fills %2 and %3 with the odd row's count and
    // row 1's.
    QTest::newRow("ragged: the first row that differs from row 1")
        << Block({4, 2, 3, 4}) << 6 << 5 << ragged.arg(2).arg("2 ячейки", "4 ячейки");
    QTest::newRow("ragged: 1 cell")
        << Block({2, 2, 1}) << 6 << 5 << ragged.arg(3).arg("1 ячейка", "2 ячейки");
    // From here the rows walk through the Russian plural forms: 1 and 21 take one form, 2 to 4 and
    // 22 another, 5, 11, 12, 14 and 111 the third.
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
    // The last digit is 1, yet the form is that of 11, so the last two digits have to be looked
    // at.
    QTest::newRow("ragged: 111 cells")
        << Block({1, 111}) << 6 << 5 << ragged.arg(2).arg("111 ячеек", "1 ячейка");
    // Seven cells exceed the 6 columns left and row 2 has a single cell, so both refusals would
    // apply; the ragged one comes first.
    QTest::newRow("ragged and too large: ragged is told")
        << Block({7, 1}) << 6 << 5 << ragged.arg(2).arg("1 ячейка", "7 ячеек");

    // The words give rows before columns, for the block (%1, %2) and for the room (%3, %4), while
    // the data rows give the room as columns, then rows.
    const QString large =
        QStringLiteral("Блок (%1, %2) не помещается: от текущей ячейки до края таблицы %3 и %4.");
    const QString hiddenRow =
        QStringLiteral(" Так бывает, когда электронная таблица копирует и скрытую строку.");
    // Four rows meet room for three and the width fits, so the excess is exactly one row and the
    // hint about a hidden row is added.
    QTest::newRow("one row too tall: a hidden row")
        << Block({4, 4, 4, 4}) << 4 << 3
        << large.arg("4 строки", "4 столбца", "3 строки", "4 столбца") + hiddenRow;
    QTest::newRow("one row too tall, narrower than the room: a hidden row")
        << Block({1, 1, 1}) << 3 << 2
        << large.arg("3 строки", "1 столбец", "2 строки", "3 столбца") + hiddenRow;
    // Two rows over the room is more than one hidden row would explain, so the hint is left out.
    QTest::newRow("two rows too tall")
        << Block({4, 4, 4, 4, 4}) << 4 << 3
        << large.arg("5 строк", "4 столбца", "3 строки", "4 столбца");
    // The height is over by one row here too, but 5 columns do not fit into 4, and the hint needs
    // a width that fits.
    QTest::newRow("one row too tall and too wide")
        << Block({5, 5, 5, 5}) << 4 << 3
        << large.arg("4 строки", "5 столбцов", "3 строки", "4 столбца");
    QTest::newRow("too wide") << Block({2}) << 1 << 1
                              << large.arg("1 строка", "2 столбца", "1 строка", "1 столбец");
    // This row and those below check the plural forms of rows and columns, on the block's side and
    // on the room's.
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

void PasteRefusalTest::refusalMessages() {
    QFETCH(CellTexts, block);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, message);
    // A block that fits gives no refusal, which value_or turns into the empty string that the data
    // uses for it. The origin is left to its default, under which the hidden-row hint is expected.
    QCOMPARE(windows::PasteRefusal(block, columns, rows).value_or(QString()), message);
}

// A table read from the clipboard's HTML or Gnumeric's form says where it came from, and the
// refusal names the cause that fits: merged cells, a page's selection cut inside a row; a
// hidden row only where a spreadsheet could have copied one.
void PasteRefusalTest::tableRefusalsNameTheirCause_data() {
    QTest::addColumn<CellTexts>("block");
    QTest::addColumn<BlockOrigin>("origin");
    QTest::addColumn<QString>("message"); // with 4 columns and 3 rows left

    // The second value tells whether the table has merged cells.
    const BlockOrigin page{BlockSource::Document, false};
    const BlockOrigin mergedPage{BlockSource::Document, true};
    const BlockOrigin spreadsheet{BlockSource::Spreadsheet, false};
    const BlockOrigin mergedSpreadsheet{BlockSource::Spreadsheet, true};
    const QString ragged = QStringLiteral(
        "Вставляемая таблица — не прямоугольный блок: в строке %1 — %2, в строке 1 — %3. ");
    const QString cutSelection =
        QStringLiteral("Так бывает, когда выделение на веб-странице или в документе начинается "
                       "или кончается посреди строки таблицы.");
    const QString mergedRagged =
        QStringLiteral("В ней есть объединённые ячейки: разъедините их перед копированием.");
    QTest::newRow("a page's selection cut inside a row")
        << Block({4, 5, 5}) << page << ragged.arg(2).arg("5 ячеек", "4 ячейки") + cutSelection;
    // Merged cells take precedence over the cut selection as the cause, although this table comes
    // from a document as well.
    QTest::newRow("ragged with merged cells")
        << Block({4, 3}) << mergedPage << ragged.arg(2).arg("3 ячейки", "4 ячейки") + mergedRagged;

    const QString large =
        QStringLiteral("Блок (%1, %2) не помещается: от текущей ячейки до края таблицы 3 строки "
                       "и 4 столбца.");
    const QString merged = QStringLiteral(" В нём есть объединённые ячейки: каждая занимает "
                                          "здесь столько клеток, сколько объединяет.");
    const QString hiddenRow =
        QStringLiteral(" Так бывает, когда электронная таблица копирует и скрытую строку.");
    // The same shape as in the next row, 4 rows into 3, but a page has no hidden row to copy, so
    // no cause is added.
    QTest::newRow("one row too tall from a page: no hidden row")
        << Block({4, 4, 4, 4}) << page << large.arg("4 строки", "4 столбца");
    QTest::newRow("one row too tall from a spreadsheet: a hidden row")
        << Block({4, 4, 4, 4}) << spreadsheet << large.arg("4 строки", "4 столбца") + hiddenRow;
    // One row too many from a spreadsheet would suggest a hidden row; the merged cells are named
    // in its place, not beside it.
    QTest::newRow("one row too tall with merged cells: the merged cells")
        << Block({4, 4, 4, 4}) << mergedSpreadsheet << large.arg("4 строки", "4 столбца") + merged;
    QTest::newRow("too wide with merged cells")
        << Block({5, 5}) << mergedPage << large.arg("2 строки", "5 столбцов") + merged;
    // Merged cells are no ground for refusal by themselves.
    QTest::newRow("a table that fits") << Block({4, 4, 4}) << mergedPage << QString();
}

void PasteRefusalTest::tableRefusalsNameTheirCause() {
    QFETCH(CellTexts, block);
    QFETCH(BlockOrigin, origin);
    QFETCH(QString, message);
    // The room is fixed at 4 columns and 3 rows, which is why the expected text above has those
    // numbers written in.
    QCOMPARE(windows::PasteRefusal(block, 4, 3, origin).value_or(QString()), message);
}

// Runs without a GUI application, which is enough since texts and counts are all that is handled.
QTEST_GUILESS_MAIN(PasteRefusalTest)
#include "paste_refusal_test.moc"
