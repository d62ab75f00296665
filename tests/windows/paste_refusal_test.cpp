// Which blocks a paste refuses, and the words of each refusal, with no window. The other tests
// compare a refusal with PasteRefusal; its words are written out here alone.
#include "windows/grid/paste_refusal.h"

#include <QRegularExpression>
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

// A message as written here, "~" standing for the no-break space.
QString Words(const char *text) {
    return QString::fromUtf8(text).replace(QLatin1Char('~'), QChar(0x00A0));
}

constexpr BlockOrigin kText{BlockSource::Text, false};
constexpr BlockOrigin kPage{BlockSource::Document, false};
constexpr BlockOrigin kMergedPage{BlockSource::Document, true};
constexpr BlockOrigin kSpreadsheet{BlockSource::Spreadsheet, false};
constexpr BlockOrigin kMergedSpreadsheet{BlockSource::Spreadsheet, true};

} // namespace

class PasteRefusalTest : public QObject {
    Q_OBJECT

  private slots:
    void refusalNamesTheSizesAndACauseThatFits_data();
    void refusalNamesTheSizesAndACauseThatFits();

    void noLineBreakPartsACountOrADash_data() { refusalNamesTheSizesAndACauseThatFits_data(); }

    void noLineBreakPartsACountOrADash();
};

// One case a row: the block, where it is pasted (the room left from the current cell, the
// current cell itself) and where it came from; the message, empty when the block is pasted.
// The main table of n sectors has n + 1 columns and n rows.
void PasteRefusalTest::refusalNamesTheSizesAndACauseThatFits_data() {
    QTest::addColumn<CellTexts>("block");
    QTest::addColumn<int>("columns"); // left from the current cell to the table's edges
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<BlockOrigin>("origin");
    QTest::addColumn<QString>("message");
    const QPoint first(0, 0);

    QTest::newRow("fits exactly") << Block({4, 4, 4}) << 4 << 3 << first << kText << QString();
    QTest::newRow("fits with room to spare")
        << Block({2}) << 6 << 5 << QPoint(1, 1) << kText << QString();
    QTest::newRow("no rows") << Block({}) << 1 << 1 << first << kText << QString();
    QTest::newRow("a table with merged cells that fits")
        << Block({4, 4, 4}) << 4 << 3 << first << kMergedPage << QString();

    // Ragged: the first row whose count differs from the first row's, shorter or longer, both
    // counts in their forms; the cause by the source.
    const char *tabOrBreak = " Возможно, в одной из этих строк пропущен или лишний знак табуляции "
                             "либо значение разорвано переносом строки.";
    const auto raggedText = [&](const char *counts) {
        return Words("Вставляемый текст~— не прямоугольный блок: ") + Words(counts) +
               Words(tabOrBreak);
    };
    QTest::newRow("text, ragged: the first row that differs from row 1")
        << Block({4, 2, 3, 4}) << 6 << 5 << first << kText
        << raggedText("строка~2 короче первой (в ней 2~ячейки, а в первой 4~ячейки).");
    QTest::newRow("text, ragged: 1 cell")
        << Block({2, 2, 1}) << 6 << 5 << first << kText
        << raggedText("строка~3 короче первой (в ней 1~ячейка, а в первой 2~ячейки).");
    QTest::newRow("text, ragged: 5 cells")
        << Block({1, 5}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 5~ячеек, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 11 cells")
        << Block({1, 11}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 11~ячеек, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 12 cells")
        << Block({1, 12}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 12~ячеек, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 14 cells")
        << Block({1, 14}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 14~ячеек, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 21 cells")
        << Block({1, 21}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 21~ячейка, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 22 cells")
        << Block({1, 22}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 22~ячейки, а в первой 1~ячейка).");
    QTest::newRow("text, ragged: 111 cells")
        << Block({1, 111}) << 6 << 5 << first << kText
        << raggedText("строка~2 длиннее первой (в ней 111~ячеек, а в первой 1~ячейка).");
    QTest::newRow("text, ragged and too large: ragged is told")
        << Block({7, 1}) << 6 << 5 << first << kText
        << raggedText("строка~2 короче первой (в ней 1~ячейка, а в первой 7~ячеек).");
    QTest::newRow("page, ragged: a selection cut inside a row")
        << Block({4, 5, 5}) << 4 << 3 << first << kPage
        << Words("Вставляемая таблица~— не прямоугольный блок: строка~2 длиннее первой (в ней "
                 "5~ячеек, а в первой 4~ячейки). Так бывает, когда выделение на веб-странице или "
                 "в документе начинается или кончается посреди строки таблицы.");
    QTest::newRow("page, ragged with merged cells: the merged cells")
        << Block({4, 3}) << 4 << 3 << first << kMergedPage
        << Words("Вставляемая таблица~— не прямоугольный блок: строка~2 короче первой (в ней "
                 "3~ячейки, а в первой 4~ячейки). В ней есть объединённые ячейки: разъедините их "
                 "перед копированием.");
    QTest::newRow("spreadsheet, ragged: no cause to tell")
        << Block({4, 3}) << 4 << 3 << first << kSpreadsheet
        << Words("Вставляемая таблица~— не прямоугольный блок: строка~2 короче первой (в ней "
                 "3~ячейки, а в первой 4~ячейки).");

    // Too large, from the table's first cell: the block's size and the table's; the block
    // copied with its headings where it is no more than a row and a column too large, with a
    // spreadsheet's hidden row where it is a row too tall and could come from one, from a
    // table of more sectors always; and how the count of sectors is set.
    const char *command = " Число отраслей задаёт команда «Файл → Новая таблица».";
    const auto tooLarge = [&](const char *sizes, const char *causes) {
        return Words("Блок не помещается в таблицу: в нём ") + Words(sizes) +
               Words(" Возможно, он скопирован ") + Words(causes) + Words(command);
    };
    const char *allThree = "вместе с заголовками, со скрытой строкой электронной таблицы или из "
                           "таблицы с большим числом отраслей.";
    const char *headingsOrLarger = "вместе с заголовками или из таблицы с большим числом отраслей.";
    const char *larger = "из таблицы с большим числом отраслей.";
    QTest::newRow("text, a 3 × 3 block in a table of 2 sectors")
        << Block({3, 3, 3}) << 3 << 2 << first << kText
        << tooLarge("3~строки и 3~столбца, а в таблице~— 2~строки и 3~столбца.", allThree);
    QTest::newRow("spreadsheet, a row too tall")
        << Block({4, 4, 4, 4}) << 4 << 3 << first << kSpreadsheet
        << tooLarge("4~строки и 4~столбца, а в таблице~— 3~строки и 4~столбца.", allThree);
    QTest::newRow("spreadsheet, a row too tall and narrower than the table")
        << Block({1, 1, 1}) << 3 << 2 << first << kSpreadsheet
        << tooLarge("3~строки и 1~столбец, а в таблице~— 2~строки и 3~столбца.", allThree);
    QTest::newRow("page, a row too tall: no hidden row")
        << Block({4, 4, 4, 4}) << 4 << 3 << first << kPage
        << tooLarge("4~строки и 4~столбца, а в таблице~— 3~строки и 4~столбца.", headingsOrLarger);
    QTest::newRow("spreadsheet, a row and a column too many: headings")
        << Block({5, 5, 5, 5}) << 4 << 3 << first << kSpreadsheet
        << tooLarge("4~строки и 5~столбцов, а в таблице~— 3~строки и 4~столбца.", allThree);
    QTest::newRow("text, a column too many")
        << Block({2}) << 1 << 1 << first << kText
        << tooLarge("1~строка и 2~столбца, а в таблице~— 1~строка и 1~столбец.", headingsOrLarger);
    QTest::newRow("text, two rows too many: a larger table")
        << Block({4, 4, 4, 4, 4}) << 4 << 3 << first << kText
        << tooLarge("5~строк и 4~столбца, а в таблице~— 3~строки и 4~столбца.", larger);
    QTest::newRow("text, 6 rows and columns in 5")
        << Block({6, 6, 6, 6, 6, 6}) << 5 << 5 << first << kText
        << tooLarge("6~строк и 6~столбцов, а в таблице~— 5~строк и 5~столбцов.", allThree);
    QTest::newRow("text, 13 columns in 12")
        << Block({13}) << 12 << 11 << first << kText
        << tooLarge("1~строка и 13~столбцов, а в таблице~— 11~строк и 12~столбцов.",
                    headingsOrLarger);
    QTest::newRow("text, 23 columns in 22")
        << Block({23}) << 22 << 21 << first << kText
        << tooLarge("1~строка и 23~столбца, а в таблице~— 21~строка и 22~столбца.",
                    headingsOrLarger);
    QTest::newRow("text, 22 columns in 21")
        << Block({22}) << 21 << 14 << first << kText
        << tooLarge("1~строка и 22~столбца, а в таблице~— 14~строк и 21~столбец.",
                    headingsOrLarger);
    QTest::newRow("spreadsheet with merged cells, a row too tall: the merged cells")
        << Block({4, 4, 4, 4}) << 4 << 3 << first << kMergedSpreadsheet
        << tooLarge("4~строки и 4~столбца, а в таблице~— 3~строки и 4~столбца. В нём есть "
                    "объединённые ячейки: каждая занимает здесь столько ячеек, сколько "
                    "объединяет.",
                    allThree);
    QTest::newRow("page with merged cells, too wide: the merged cells")
        << Block({5, 5}) << 4 << 3 << first << kMergedPage
        << tooLarge("2~строки и 5~столбцов, а в таблице~— 3~строки и 4~столбца. В нём есть "
                    "объединённые ячейки: каждая занимает здесь столько ячеек, сколько "
                    "объединяет.",
                    headingsOrLarger);

    // Too large from the current cell but not for the table: where it fits from.
    const auto fitsFrom = [&](const char *sizes, const char *where) {
        return Words("Блок не помещается в таблицу: в нём ") + Words(sizes) +
               Words(" Он поместится, если начать вставку с ячейки ") + Words(where) + Words(".");
    };
    QTest::newRow("a 3 × 3 block a row too low in a table of 3 sectors")
        << Block({3, 3, 3}) << 4 << 2 << QPoint(0, 1) << kSpreadsheet
        << fitsFrom("3~строки и 3~столбца, а от текущей ячейки до края таблицы~— 2~строки "
                    "и 4~столбца.",
                    "выше");
    QTest::newRow("a block a column too far right")
        << Block({3, 3}) << 2 << 3 << QPoint(2, 0) << kText
        << fitsFrom("2~строки и 3~столбца, а от текущей ячейки до края таблицы~— 3~строки "
                    "и 2~столбца.",
                    "левее");
    QTest::newRow("the whole table's block from its second cell down")
        << Block({4, 4, 4}) << 2 << 2 << QPoint(2, 1) << kPage
        << fitsFrom("3~строки и 4~столбца, а от текущей ячейки до края таблицы~— 2~строки "
                    "и 2~столбца.",
                    "выше и левее");
    QTest::newRow("merged cells that would fit further left")
        << Block({4, 4, 4}) << 3 << 3 << QPoint(1, 0) << kMergedSpreadsheet
        << fitsFrom("3~строки и 4~столбца, а от текущей ячейки до края таблицы~— 3~строки "
                    "и 3~столбца. В нём есть объединённые ячейки: каждая занимает здесь столько "
                    "ячеек, сколько объединяет.",
                    "левее");

    // Too large for the whole table, pasted elsewhere: the table's own size too.
    QTest::newRow("a block larger than the table, from its second row")
        << Block({4, 4, 4, 4}) << 4 << 2 << QPoint(0, 1) << kSpreadsheet
        << tooLarge("4~строки и 4~столбца, а от текущей ячейки до края таблицы~— 2~строки "
                    "и 4~столбца. Блок больше всей таблицы: в ней 3~строки и 4~столбца.",
                    allThree);
}

void PasteRefusalTest::refusalNamesTheSizesAndACauseThatFits() {
    QFETCH(CellTexts, block);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, cell);
    QFETCH(BlockOrigin, origin);
    QFETCH(QString, message);
    QCOMPARE(windows::PasteRefusal(block, columns, rows, origin, cell).value_or(QString()),
             message);
}

// The error box breaks its lines at spaces: a count and its word after it («3 столбца»), a
// row's word and its number («строка 2»), and a dash and the word before it are bound by a
// no-break space, so the box never leaves «3» at a line's end and «столбца» on the next, nor
// begins a line with a dash.
void PasteRefusalTest::noLineBreakPartsACountOrADash() {
    QFETCH(CellTexts, block);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, cell);
    QFETCH(BlockOrigin, origin);
    QString refusal = windows::PasteRefusal(block, columns, rows, origin, cell).value_or(QString());
    // The pattern's blank matches the no-break space too: those are marked first.
    refusal.replace(QChar(0x00A0), QLatin1Char('~'));
    static const QRegularExpression parted(
        QStringLiteral(R"(\d\s(ячей|строк|столб)|(ячей|строк|столб)\p{L}*\s\d|\s—)"));
    const QRegularExpressionMatch match = parted.match(refusal);
    QVERIFY2(!match.hasMatch(), qPrintable(match.captured() + QStringLiteral(" in ") + refusal));
}

// Runs without a GUI application, which is enough since texts and counts are all that is handled.
QTEST_GUILESS_MAIN(PasteRefusalTest)
#include "paste_refusal_test.moc"
