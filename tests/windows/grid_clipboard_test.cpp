#include "clipboard/table_cells.h"
#include "support/recorded_clipboard.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/paste_refusal.h"
#include "windows/grid/string_grid.h"
#include "windows/grid/unread_refusal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/try_compare.h"

using windows::BlockOrigin;
using windows::BlockSource;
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

// A copy recorded from a program of the desktop (tests/clipboard/fixtures), its flavours offered
// on the clipboard as the program offers them: .html as text/html, .xml as Gnumeric's own form,
// .txt as the plain text.
void SetRecordedClipboard(const QStringList &files) {
    auto *data = new QMimeData;
    for (const QString &name : files) {
        const std::optional<std::string> recorded =
            test_support::RecordedClipboard(name.toStdString());
        QVERIFY2(recorded, qPrintable(name));
        const QByteArray bytes = QByteArray::fromStdString(*recorded);
        if (name.endsWith(QLatin1String(".html"))) {
            data->setHtml(QString::fromUtf8(bytes));
        } else if (name.endsWith(QLatin1String(".xml"))) {
            data->setData(QStringLiteral("application/x-gnumeric"), bytes);
        } else {
            data->setText(QString::fromUtf8(bytes));
        }
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

// The task every recording holds, with the decimal comma.
const CellTexts kTask{
    {"0,125", "0,2", "0,15", "100"}, {"0,3", "0,1", "0,25", "200"}, {"0,05", "0,15", "0,2", "150"}};

// The main window laid out for n sectors, on screen with its table focused and no current
// cell, as the window flow leaves it.
void ShowTable(TForm1 &form, int n) {
    form.ApplyLayout(n);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.StringGrid1->setFocus();
    TRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
}

} // namespace

class GridClipboardTest : public QObject {
    Q_OBJECT

    // The table of 3 sectors the recorded copies are pasted into, under a decimal comma: one
    // window for them all, as showing one takes seconds under Wine.
    StringGrid *RecordingsTable();

    std::unique_ptr<TForm1> recordingsForm_;

  private slots:
    void init();

    void cleanupTestCase() { recordingsForm_.reset(); }

    void tablePastesABlockAndCopiesItBack();
    void spreadsheetBlocksPaste_data();
    void spreadsheetBlocksPaste();
    void spreadsheetBlocksThatDoNotFitTheTable_data();
    void spreadsheetBlocksThatDoNotFitTheTable();
    void pasteLargerThanTheRoomLeftChangesNothing();
    void quotedCellsCopiedAndPastedBack_data();
    void quotedCellsCopiedAndPastedBack();
    void tablesPasteAsSelected_data();
    void tablesPasteAsSelected();
    void tablesThatDoNotFitAreRefusedWithTheirCause_data();
    void tablesThatDoNotFitAreRefusedWithTheirCause();
    void hostileClipboardsAreRefusedInWords_data();
    void hostileClipboardsAreRefusedInWords();
    void unreadableTableWithTextBesideItPastesTheText();
    void pasteRunsThroughTheStepGuard();
    void pasteIsAShortcutTheGridIsNotToldOfAsAKey();
    void openEditorKeepsThePasteToItself();
    void headingsTakeNoPaste();
    void finalProductWindowCopiesItsRows();
    void finalProductWindowQuotesANameThatBeginsWithAQuote();
};

void GridClipboardTest::init() { SetClipboardText(QString()); }

StringGrid *GridClipboardTest::RecordingsTable() {
    if (!recordingsForm_) {
        recordingsForm_ = std::make_unique<TForm1>();
        recordingsForm_->SetNumberFormat([] { return model::NumberFormat{','}; });
        ShowTable(*recordingsForm_, 3);
    }
    return recordingsForm_->StringGrid1;
}

void GridClipboardTest::tablePastesABlockAndCopiesItBack() {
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
void GridClipboardTest::spreadsheetBlocksPaste_data() {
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

void GridClipboardTest::spreadsheetBlocksPaste() {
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
void GridClipboardTest::spreadsheetBlocksThatDoNotFitTheTable_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<CellTexts>("block"); // as a spreadsheet has it, which the table refuses

    // A line break typed inside B2 ("0.1", break, "0.05") comes as it is: rows of 4, 2, 3 and 4
    // cells, which pasted row by row would shift the rest of row 2 into row 3.
    QTest::newRow("Gnumeric: a line break in B2")
        << "0.1\t0.2\t0.1\t100\n0.2\t0.1\n0.05\t0.3\t200\n0.1\t0.1\t0.2\t150"
        << CellTexts{{"0.1", "0.2", "0.1", "100"},
                     {"0.2", "0.1"},
                     {"0.05", "0.3", "200"},
                     {"0.1", "0.1", "0.2", "150"}};
    // A hidden row of the selection is copied: cut to the table, it would land in row 2 and the
    // real third row would be lost.
    QTest::newRow("Calc: a hidden row in the selection")
        << "0.1\t0.2\t0.1\t100\n0.3\t0.3\t0.3\t300\n0.2\t0.1\t0.3\t200\n0.1\t0.1\t0.2\t150\n"
        << CellTexts{{"0.1", "0.2", "0.1", "100"},
                     {"0.3", "0.3", "0.3", "300"},
                     {"0.2", "0.1", "0.3", "200"},
                     {"0.1", "0.1", "0.2", "150"}};
}

void GridClipboardTest::spreadsheetBlocksThatDoNotFitTheTable() {
    QFETCH(QString, clipboard);
    QFETCH(CellTexts, block);
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *grid = form.StringGrid1;
    const CellTexts before = FillArea(*grid);
    QSignalSpy refused(&form, &TForm1::pasteRefused);

    SetClipboardText(clipboard);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), before);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), windows::PasteRefusal(block, 4, 3).value_or(QString()));
}

void GridClipboardTest::pasteLargerThanTheRoomLeftChangesNothing() {
    TForm1 form;
    ShowTable(form, 3); // 4 columns, 3 rows
    StringGrid *table = form.StringGrid1;
    table->setCurrentCell(2, 1);
    QSignalSpy refused(&form, &TForm1::pasteRefused);

    SetClipboardText(kBlock);
    Paste(table);
    QCOMPARE(AreaOf(*table), CellTexts(kAreaRows, QStringList(kAreaColumns)));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(),
             windows::PasteRefusal(CellTexts(3, QStringList(4)), 2, 2, {}, QPoint(2, 1))
                 .value_or(QString()));
    QCOMPARE(table->currentCell(), QPoint(2, 1));
    QCOMPARE(table->selectedTexts(), CellTexts{{QString()}});
}

// A cell spreadsheets would not read back as it is goes on the clipboard quoted, so that they
// take it for one cell, and pasted back it is the same text again.
void GridClipboardTest::quotedCellsCopiedAndPastedBack_data() {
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

void GridClipboardTest::quotedCellsCopiedAndPastedBack() {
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

// Copies recorded from the desktop's programs land as selected, under a decimal comma: every
// row and column, exact values, numbers of the document's language; Ctrl+Z takes each back. The
// plain text beside them would have pasted otherwise: rounded, trimmed, or down one column.
void GridClipboardTest::tablesPasteAsSelected_data() {
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<CellTexts>("table");

    CellTexts edges = kTask;
    edges[0][3] = edges[1][3] = QString();
    edges[2] = QStringList(4);
    CellTexts merged = kTask;
    merged[2][1] = QString();
    CellTexts thousands = kTask;
    thousands[0][3] = "1000";
    thousands[1][3] = "2000";
    thousands[2][3] = "1500";
    CellTexts excel = thousands;
    excel[2][3] = QString();
    QTest::newRow("Calc: the cell shown as 0,1 pastes its 0,125")
        << QStringList{"calc-ru-task.html", "calc-ru-task.txt"} << kTask;
    QTest::newRow("Calc: the empty edge empties the table's cells")
        << QStringList{"calc-ru-edges.html", "calc-ru-edges.txt"} << edges;
    QTest::newRow("Calc: merged cells spread") << QStringList{"calc-ru-merged.html"} << merged;
    QTest::newRow("Calc (English): 1,000 is a thousand")
        << QStringList{"calc-en-thousands.html"} << thousands;
    QTest::newRow("Gnumeric: its own form before its trimmed HTML and text")
        << QStringList{"gnumeric-ru-edges.xml", "gnumeric-ru-edges.html", "gnumeric-ru-edges.txt"}
        << edges;
    QTest::newRow("Writer: a whole table")
        << QStringList{"writer-ru-table.html", "writer-ru-table.txt"} << kTask;
    QTest::newRow("Writer: one row across")
        << QStringList{"writer-ru-row.html", "writer-ru-row.txt"} << CellTexts{kTask[0]};
    QTest::newRow("Excel: values, and Windows' header")
        << QStringList{"excel-ru-edges.html"} << excel;
}

void GridClipboardTest::tablesPasteAsSelected() {
    QFETCH(QStringList, recorded);
    QFETCH(CellTexts, table);
    StringGrid *grid = RecordingsTable();
    const CellTexts before = FillArea(*grid);
    grid->setCurrentCell(0, 0);

    SetRecordedClipboard(recorded);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), Overwritten(before, table));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(AreaOf(*grid), before);
}

void GridClipboardTest::tablesThatDoNotFitAreRefusedWithTheirCause_data() {
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("message");

    const CellTexts cut{{"0.125", "0.2", "0.15", "100"},
                        {"Agriculture", "0.3", "0.1", "0.25", "200"},
                        {"Services", "0.05", "0.15", "0.2", "1,500"}};
    QTest::newRow("Chromium: a selection cut inside the page's rows")
        << QStringList{"chromium-ru-page-en-numbers.html", "chromium-ru-page-en-numbers.txt"}
        << QPoint(0, 0) << windows::PasteRefusal(cut, 4, 3, {BlockSource::Document, false}).value();
    QTest::newRow("Calc: merged cells that do not fit")
        << QStringList{"calc-ru-merged.html"} << QPoint(1, 0)
        << windows::PasteRefusal(kTask, 3, 3, {BlockSource::Spreadsheet, true}, QPoint(1, 0))
               .value();
}

void GridClipboardTest::tablesThatDoNotFitAreRefusedWithTheirCause() {
    QFETCH(QStringList, recorded);
    QFETCH(QPoint, at);
    QFETCH(QString, message);
    StringGrid *grid = RecordingsTable();
    const CellTexts before = FillArea(*grid);
    grid->setCurrentCell(at.x(), at.y());
    QSignalSpy refused(recordingsForm_.get(), &TForm1::pasteRefused);

    SetRecordedClipboard(recorded);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), before);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), message);
}

// The bytes of a crafted fixture.
QByteArray Crafted(const QString &name) {
    return QByteArray::fromStdString(
        test_support::RecordedClipboard(name.toStdString()).value_or(std::string()));
}

// Flavours no program of the desktop writes, put on the clipboard alone, as any program may: the
// paste changes nothing and says why, at once, and the table is as it was.
void GridClipboardTest::hostileClipboardsAreRefusedInWords_data() {
    using clipboard::TableFault;
    QTest::addColumn<QString>("flavour");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QString gnumeric = QStringLiteral("application/x-gnumeric");
    const QString html = QStringLiteral("text/html");
    const QString text = QStringLiteral("text/plain");
    const auto refusal = [](TableFault fault, qsizetype bytes = 0) {
        return windows::UnreadRefusal(fault, static_cast<std::size_t>(bytes));
    };
    // Before, this aborted the program: its count of cells wrapped.
    QTest::newRow("Gnumeric: a size whose count of cells wraps")
        << gnumeric << Crafted("crafted-gnumeric-size-wrap.xml")
        << refusal(TableFault::TooManyCells);
    QTest::newRow("Gnumeric: entities") << gnumeric << Crafted("crafted-gnumeric-entities.xml")
                                        << refusal(TableFault::DocumentType);
    const QByteArray tooLong(3 << 20, 'a');
    QTest::newRow("Gnumeric: three megabytes")
        << gnumeric << tooLong << refusal(TableFault::TooManyBytes, tooLong.size());
    QTest::newRow("HTML: three megabytes")
        << html << tooLong << refusal(TableFault::TooManyBytes, tooLong.size());
    QTest::newRow("text: three megabytes")
        << text << tooLong << refusal(TableFault::TooManyBytes, tooLong.size());
    QTest::newRow("HTML: nested deeper than the parser reads")
        << html
        << "<table><tr><td>" + QByteArray("<div>").repeated(300) +
               "1</td></tr><tr><td>2</td></tr></table>"
        << refusal(TableFault::Cut);
    QByteArray attributes = "<table><tr><td";
    for (int i = 0; i < 1000; ++i) {
        attributes += " a" + QByteArray::number(i);
    }
    QTest::newRow("HTML: a cell of many attributes")
        << html << attributes + ">1</table>" << refusal(TableFault::ManyAttributes);
}

void GridClipboardTest::hostileClipboardsAreRefusedInWords() {
    QFETCH(QString, flavour);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    StringGrid *grid = RecordingsTable();
    const CellTexts before = FillArea(*grid);
    grid->setCurrentCell(0, 0);
    QSignalSpy refused(recordingsForm_.get(), &TForm1::pasteRefused);

    auto *data = new QMimeData;
    data->setData(flavour, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    Paste(grid);
    QCOMPARE(AreaOf(*grid), before);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(), message);
}

// A table flavour that cannot be read gives way to the text beside it, as a flavour with no table
// does.
void GridClipboardTest::unreadableTableWithTextBesideItPastesTheText() {
    StringGrid *grid = RecordingsTable();
    const CellTexts before = FillArea(*grid);
    grid->setCurrentCell(0, 0);
    QSignalSpy refused(recordingsForm_.get(), &TForm1::pasteRefused);

    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-gnumeric"),
                  Crafted("crafted-gnumeric-entities.xml"));
    data->setText(QStringLiteral("1\t2\n"));
    QGuiApplication::clipboard()->setMimeData(data);
    Paste(grid);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(AreaOf(*grid), Overwritten(before, CellTexts{{"1", "2"}}));
}

// The paste is a step of the program: it runs through the guard the window is given, which ends
// a failure inside it; the table is as it was.
void GridClipboardTest::pasteRunsThroughTheStepGuard() {
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *grid = form.StringGrid1;
    const CellTexts before = FillArea(*grid);
    QStringList failures;
    form.SetStepGuard([&failures](const std::function<void()> &step) {
        try {
            step();
            return true;
        } catch (const std::exception &failure) {
            failures.append(QString::fromUtf8(failure.what()));
            return false;
        }
    });
    form.SetNumberFormat([]() -> model::NumberFormat { throw std::runtime_error("no format"); });

    SetClipboardText(QStringLiteral("1\t2\n"));
    Paste(grid);
    QCOMPARE(failures, QStringList{"no format"});
    QCOMPARE(AreaOf(*grid), before);
}

// Counts the paste keys that reach a widget as key presses.
class PasteKeyCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A screen reader hears of the key presses the focused widget gets, and announces a paste on
// Ctrl+V whatever follows. The grid takes the paste as its shortcut, so no key press reaches
// it, refused paste or not.
void GridClipboardTest::pasteIsAShortcutTheGridIsNotToldOfAsAKey() {
    TForm1 form;
    ShowTable(form, 3);
    StringGrid *grid = form.StringGrid1;
    PasteKeyCounter keys;
    qApp->installEventFilter(&keys);
    QSignalSpy refused(&form, &TForm1::pasteRefused);

    SetClipboardText(QStringLiteral("a\tb\nc\n"));
    Paste(grid);
    QCOMPARE(refused.count(), 1);
    SetClipboardText(QStringLiteral("a\tb\n"));
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("b"));
    qApp->removeEventFilter(&keys);
    QCOMPARE(keys.count, 0);
}

void GridClipboardTest::openEditorKeepsThePasteToItself() {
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

void GridClipboardTest::headingsTakeNoPaste() {
    TForm1 form;
    ShowTable(form, 2);
    SetClipboardText(QStringLiteral("a\tb\n"));
    for (StringGrid *headings : {form.StringGrid2, form.StringGrid3}) {
        headings->setFocus();
        Paste(headings);
        QCOMPARE(headings->cell(0, 0), QString());
    }
}

void GridClipboardTest::finalProductWindowCopiesItsRows() {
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
void GridClipboardTest::finalProductWindowQuotesANameThatBeginsWithAQuote() {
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

QTEST_MAIN(GridClipboardTest)
#include "grid_clipboard_test.moc"
