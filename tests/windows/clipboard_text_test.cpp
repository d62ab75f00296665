// The clipboard's text of a block of cells, read and written, with no window.
#include "windows/grid/clipboard_text.h"

#include <QtTest>

using windows::CellTexts;

class ClipboardTextTest : public QObject {
    Q_OBJECT

  private slots:
    void blockTextSplits_data();
    void blockTextSplits();
    void unclosedQuotesAreReadOnce();
};

void ClipboardTextTest::blockTextSplits_data() {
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

void ClipboardTextTest::blockTextSplits() {
    QFETCH(QString, text);
    QFETCH(CellTexts, rows);
    QFETCH(QString, joined);
    QCOMPARE(windows::SplitCellBlock(text), rows);
    QCOMPARE(windows::JoinCellBlock(rows), joined);
}

// Cells that each open a quote nothing closes are read as any other cell, in one reading of the
// text: looking for the closing quote again from each of them cost the square of their count
// (30,000 such cells took 4 seconds, 100,000 took 40; the 300,000 here, 900 KB, would take the
// old reading most of an hour).
void ClipboardTextTest::unclosedQuotesAreReadOnce() {
    constexpr qsizetype kCells = 300'000;
    const CellTexts block = windows::SplitCellBlock(QStringLiteral("\"a\t").repeated(kCells));
    QCOMPARE(block.size(), 1);
    QCOMPARE(block[0].size(), kCells + 1);
    QCOMPARE(block[0].count(QStringLiteral("\"a")), kCells);
    QCOMPARE(block[0].back(), QString());
}

QTEST_GUILESS_MAIN(ClipboardTextTest)
#include "clipboard_text_test.moc"
