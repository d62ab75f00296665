#include "windows/grid/cell_delegate.h"
#include "windows/grid/paste_refusal.h"
#include "windows/grid/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "support/try_compare.h"

using windows::CellTexts;
using windows::GridClean;
using windows::StringGrid;

namespace {

// What currentCell gives when no cell is current. Cells are written as points here, with the
// column as x and the row as y.
const QPoint kNoCell{-1, -1};

// Presses the keys of a script at whatever has the focus, as a user at the keyboard would:
// "t:<text>" types the text, "Shift+<key>" presses the key with Shift, any other token names
// a key.
void Type(const QStringList &script) {
    // "Enter" stands for the main Return key. A name missing from this table fails the test in the
    // check below, and Type then returns without pressing the rest of the script.
    static const QHash<QString, Qt::Key> keys{
        {"Enter", Qt::Key_Return},
        {"F2", Qt::Key_F2},
        {"Esc", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},
        {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"PgUp", Qt::Key_PageUp},
        {"PgDn", Qt::Key_PageDown},
        {"Backspace", Qt::Key_Backspace},
    };
    for (const QString &token : script) {
        if (token.startsWith("t:")) {
            for (const QChar character : token.mid(2)) {
                // The focus is looked up again for each character because the first one may open
                // an editor: of "t:45" typed at a closed cell, 4 goes to the grid and 5 to the new
                // editor.
                QVERIFY(QApplication::focusWidget());
                // The character travels as the text of the event, with an unknown key code, so
                // Cyrillic letters take the same path as digits.
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                    QString(character), Qt::NoModifier);
            }
        } else {
            const bool shift = token.startsWith("Shift+");
            const QString name = shift ? token.mid(6) : token;
            QVERIFY2(keys.contains(name), qPrintable(token));
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), keys.value(name),
                            shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

// How the focus leaves the grid's window and comes back.
enum class FocusAway { ModalBox, OtherWindow, HiddenAndShownAgain, OtherControlAndBack };

// Shows a modal box over the active window, with a field of its own that takes the focus,
// and closes it once it is active, as a user would with Enter.
void RunModalBox() {
    QDialog box;
    new QLineEdit(&box);
    // Has to be queued before exec, which blocks in an event loop of its own; the timer fires
    // inside that loop. Waiting until the box is active makes sure that it really took the focus
    // before it closes.
    QTimer::singleShot(0, &box, [&box] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.accept();
    });
    box.exec();
}

// What comes between a paste and Ctrl+Z.
enum class AfterPaste {
    Nothing,
    MoveDown,
    EditorOpenedAndClosed,
    Typing,
    EditorsOwnUndo,
    ProgramSetsACell,
    CountsChange,
    AnotherPaste,
    RefusedPaste,
    EmptyPaste
};

// Takes its target from the caller, unlike Undo, so the paste reaches the grid itself.
void Paste(QWidget *target) { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }

// Goes to the focus widget on purpose: with the editor open, Ctrl+Z reaches the editor and undoes
// its typing; with it closed, it reaches the grid and takes back a paste.
void Undo() {
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

// The cells of a 6 × 5 area, more than a table of 4 columns and 3 rows shows, as
// "column,row=text" column by column.
QStringList CellsOf(const StringGrid &grid) {
    // The list has 30 entries in a fixed order, so two snapshots can be compared as a whole and a
    // difference names its cell.
    QStringList cells;
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            cells.append(QString("%1,%2=%3").arg(column).arg(row).arg(grid.cell(column, row)));
        }
    }
    return cells;
}

// Gives each cell of the area a text of its own and returns them.
QStringList FillCells(StringGrid &grid) {
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            // The text holds the cell's own place, for example "old 4 2", so a value written to or
            // restored in the wrong cell is noticed.
            grid.setCell(column, row, QString("old %1 %2").arg(column).arg(row));
        }
    }
    return CellsOf(grid);
}

// The cells with some of them changed, each change given as "column,row=text".
QStringList Changed(QStringList cells, const QStringList &changes) {
    for (const QString &change : changes) {
        // The place runs up to and including the first '=': "2,0==1.5e3 " gives "2,0=", and the
        // second '=' belongs to the text.
        const QString place = change.left(change.indexOf('=') + 1);
        // A change has to name a cell of the area, because the result is written to at once.
        // Changes are applied in order, so a later one for the same cell wins.
        const auto found = std::find_if(cells.begin(), cells.end(), [&place](const QString &cell) {
            return cell.startsWith(place);
        });
        *found = change;
    }
    return cells;
}

} // namespace

// These enums are stored in test data columns, which needs them known to Qt's type system.
Q_DECLARE_METATYPE(FocusAway)
Q_DECLARE_METATYPE(AfterPaste)

class StringGridTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void cellsLiveApartFromTheCounts();
    void gridCleanLeavesNoCurrentCell();
    void firstKeyAfterCleanLandsInTheFirstCell_data();
    void firstKeyAfterCleanLandsInTheFirstCell();
    void editingKeys_data();
    void editingKeys();
    void enterSelectsTheTextAndF2PutsTheCaretAtTheEnd();
    void clickOnTheCurrentCellOpensTheEditor();
    void clickOnAnotherCellMovesAndClosesTheEditor();
    void textLengthIsNotLimited();
    void countsChangeWithTheEditorClosed();
    void editorStaysOpenWhileTheFocusIsAway_data();
    void editorStaysOpenWhileTheFocusIsAway();
    void pasteWritesTheBlocksCells_data();
    void pasteWritesTheBlocksCells();
    void pasteOfARaggedOrLargeBlockChangesNothing_data();
    void pasteOfARaggedOrLargeBlockChangesNothing();
    void undoTakesBackTheLastPasteOnly_data();
    void undoTakesBackTheLastPasteOnly();
    void gridThatIsNotEditableOnlyMoves_data();
    void gridThatIsNotEditableOnlyMoves();
    void drawsSilverLinesAndTextTwoPixelsIn();
    void drawsTheStartOfALongText();

  private:
    // The grid of the paste tests: it takes the clipboard keys, has 4 columns and 3 rows, its
    // cells filled, the current cell (1, 0) and `clipboard` on the clipboard. Gives the cells
    // as they are before the paste.
    QStringList ReadyToPaste(const QString &clipboard);

    // Owns the whole widget tree. The plain pointers below are children of it through the layouts,
    // so they are valid from init until cleanup.
    std::unique_ptr<QWidget> window_;
    QWidget *panel_ = nullptr; // holds the grid and the next control, as a window's panel does
    StringGrid *grid_ = nullptr;
    QLineEdit *next_ = nullptr; // the control after the grid in the tab order
};

void StringGridTest::init() {
    window_ = std::make_unique<QWidget>();
    // Created without a parent; adding it to the window's layout makes it the window's child. The
    // same goes for the grid and the field in the panel's layout.
    panel_ = new QWidget;
    (new QHBoxLayout(window_.get()))->addWidget(panel_);
    auto *layout = new QHBoxLayout(panel_);
    grid_ = new StringGrid;
    grid_->setColCount(6);
    grid_->setRowCount(5);
    grid_->setDefaultColWidth(50);
    grid_->setEditable(true);
    // Wide enough for six columns of 50 pixels and their lines, so the columns that the tests
    // click on are in view without scrolling.
    grid_->setMinimumSize(400, 200);
    next_ = new QLineEdit;
    layout->addWidget(grid_);
    layout->addWidget(next_);
    window_->show();
    // A widget has the keyboard focus only in the active window, so the focus is given after this
    // wait; otherwise Type would find no focus widget.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    grid_->setFocus();
}

void StringGridTest::cleanup() { window_.reset(); }

QStringList StringGridTest::ReadyToPaste(const QString &clipboard) {
    grid_->setClipboardKeys(true);
    grid_->setColCount(4);
    grid_->setRowCount(3);
    // Filled after the counts were lowered, so the cells outside the 4 by 3 table get texts as
    // well.
    const QStringList before = FillCells(*grid_);
    // From column 1 and row 0 of a 4 by 3 table, 3 columns and 3 rows are left for a block.
    grid_->setCurrentCell(1, 0);
    QGuiApplication::clipboard()->setText(clipboard);
    return before;
}

void StringGridTest::cellsLiveApartFromTheCounts() {
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 5; ++row) {
            grid_->setCell(column, row, QString("%1,%2").arg(column).arg(row));
        }
    }
    grid_->setColCount(2);
    grid_->setRowCount(3);
    QCOMPARE(grid_->model()->columnCount(), 2);
    QCOMPARE(grid_->model()->rowCount(), 3);
    // Column 5 and row 4 are outside the table now, but lowering the counts must not erase them. A
    // cell out there can also be set, and reading one that was not set gives an empty text.
    QCOMPARE(grid_->cell(5, 4), QStringLiteral("5,4"));
    grid_->setCell(4, 4, QStringLiteral("outside"));
    QCOMPARE(grid_->cell(4, 4), QStringLiteral("outside"));
    QCOMPARE(grid_->cell(40, 40), QString());

    grid_->setColCount(6);
    grid_->setRowCount(5);
    // The model takes the row first and cell takes the column first, so index(3, 5) below is the
    // cell set as "5,3".
    QCOMPARE(grid_->model()->index(4, 4).data().toString(), QStringLiteral("outside"));
    QCOMPARE(grid_->model()->index(3, 5).data().toString(), QStringLiteral("5,3"));
}

void StringGridTest::gridCleanLeavesNoCurrentCell() {
    // With range selection on there can be a selection to clear, besides the current cell and the
    // editor.
    grid_->setRangeSelect(true);
    grid_->setCurrentCell(1, 1);
    Type({"F2"});
    QVERIFY(grid_->cellEditor());
    GridClean(*grid_);
    QCOMPARE(grid_->currentCell(), kNoCell);
    QVERIFY(grid_->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!grid_->cellEditor());
    // Taking the focus again gives it no current cell either.
    next_->setFocus();
    // The focus has to go elsewhere first, or giving it to the grid would change nothing and the
    // check would prove nothing.
    grid_->setFocus();
    QCOMPARE(grid_->currentCell(), kNoCell);
}

void StringGridTest::firstKeyAfterCleanLandsInTheFirstCell_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<QPoint>("current");
    const QPoint first{0, 0};
    QTest::newRow("typed character") << QStringList{"t:7"} << "7" << true << first;
    QTest::newRow("typed cyrillic") << QStringList{"t:жук"} << "жук" << true << first;
    // Backspace at a closed cell empties it and leaves the editor open, while Esc below goes to
    // the first cell and opens none.
    QTest::newRow("backspace") << QStringList{"Backspace"} << "" << true << first;
    // With no current cell, a moving key goes to the first cell, whichever way it points: Down
    // does not land in row 1, nor End in the last column. The second Down moves normally, to (0,
    // 1).
    QTest::newRow("down") << QStringList{"Down"} << "a" << false << first;
    QTest::newRow("right") << QStringList{"Right"} << "a" << false << first;
    QTest::newRow("page down") << QStringList{"PgDn"} << "a" << false << first;
    QTest::newRow("end") << QStringList{"End"} << "a" << false << first;
    QTest::newRow("down twice") << QStringList{"Down", "Down"} << "a" << false << QPoint(0, 1);
    QTest::newRow("escape") << QStringList{"Esc"} << "a" << false << first;
    // Enter opens the editor with "a" selected, so b replaces it; F2 in the next row puts the
    // caret behind "a", which gives "ab".
    QTest::newRow("enter") << QStringList{"Enter", "t:b"} << "b" << true << first;
    QTest::newRow("F2") << QStringList{"F2", "t:b"} << "ab" << true << first;
    // Tab hands the focus on and picks no cell on the way.
    QTest::newRow("tab") << QStringList{"Tab"} << "a" << false << kNoCell;
}

void StringGridTest::firstKeyAfterCleanLandsInTheFirstCell() {
    QFETCH(QStringList, script);
    QFETCH(QString, firstCell);
    QFETCH(bool, editorOpen);
    QFETCH(QPoint, current);
    grid_->setCell(0, 0, QStringLiteral("a"));
    // A place far from the first cell, so that ending at (0, 0) can only come from the cleaning
    // and the script.
    grid_->setCurrentCell(3, 3);
    GridClean(*grid_);
    Type(script);
    QCOMPARE(grid_->cell(0, 0), firstCell);
    QCOMPARE(grid_->cellEditor() != nullptr, editorOpen);
    QCOMPARE(grid_->currentCell(), current);
}

void StringGridTest::editingKeys_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<QPoint>("current");
    const QPoint here{2, 2};
    QTest::newRow("typed digit replaces") << QStringList{"t:7"} << "7" << true << here;
    QTest::newRow("typed cyrillic replaces") << QStringList{"t:ж"} << "ж" << true << here;
    // The cell is read while the editor is still open, so each typed character must already have
    // been written to it.
    QTest::newRow("typing goes in at once") << QStringList{"t:4", "t:5"} << "45" << true << here;
    QTest::newRow("backspace empties") << QStringList{"Backspace"} << "" << true << here;
    QTest::newRow("enter, typing replaces") << QStringList{"Enter", "t:3"} << "3" << true << here;
    QTest::newRow("second enter closes")
        << QStringList{"Enter", "Enter"} << "12.5" << false << here;
    QTest::newRow("enter after typing closes")
        << QStringList{"t:4", "t:5", "Enter"} << "45" << false << here;
    QTest::newRow("F2 types at the end") << QStringList{"F2", "t:7"} << "12.57" << true << here;
    // The caret starts behind "12.5" at position 4; two steps left put it at 2, and x goes in
    // before the point.
    QTest::newRow("left moves the caret")
        << QStringList{"F2", "Left", "Left", "t:x"} << "12x.5" << true << here;
    // At the end of the text, Right stays in the editor and does not move on to the next cell.
    QTest::newRow("right at the end stays")
        << QStringList{"F2", "Right", "t:1"} << "12.51" << true << here;
    QTest::newRow("home and end move the caret")
        << QStringList{"F2", "Home", "t:-", "End", "t:0"} << "-12.50" << true << here;
    // Esc neither closes the editor nor brings back the old "12.5": the 9 stays and the 8 is added
    // to it.
    QTest::newRow("escape does nothing")
        << QStringList{"t:9", "Esc", "t:8"} << "98" << true << here;
    QTest::newRow("up closes and moves")
        << QStringList{"t:9", "Up"} << "9" << false << QPoint(2, 1);
    QTest::newRow("down closes and moves")
        << QStringList{"t:9", "Down"} << "9" << false << QPoint(2, 3);
    // Five rows fit on one page, so from row 2 a page up ends in row 0 and a page down in row 4.
    QTest::newRow("page up closes and moves")
        << QStringList{"F2", "PgUp"} << "12.5" << false << QPoint(2, 0);
    QTest::newRow("page down closes and moves")
        << QStringList{"F2", "PgDn"} << "12.5" << false << QPoint(2, 4);
    // The same keys that move the caret in an open editor move the current cell while it is
    // closed.
    QTest::newRow("closed: left moves the cell")
        << QStringList{"Left"} << "12.5" << false << QPoint(1, 2);
    QTest::newRow("closed: end moves the cell")
        << QStringList{"End"} << "12.5" << false << QPoint(5, 2);
    // The current cell stays at (2, 2) although the focus goes to the next control.
    QTest::newRow("tab closes and leaves") << QStringList{"t:6", "Tab"} << "6" << false << here;
}

void StringGridTest::editingKeys() {
    QFETCH(QStringList, script);
    QFETCH(QString, text);
    QFETCH(bool, editorOpen);
    QFETCH(QPoint, current);
    grid_->setCell(2, 2, QStringLiteral("12.5"));
    grid_->setCurrentCell(2, 2);
    Type(script);
    QCOMPARE(grid_->cell(2, 2), text);
    QCOMPARE(grid_->cellEditor() != nullptr, editorOpen);
    QCOMPARE(grid_->currentCell(), current);
    // endsWith compares the last entry of the list, so the focus is expected on the next control
    // only for a script whose last key is Tab.
    QCOMPARE(QApplication::focusWidget() == next_, script.endsWith("Tab"));
}

void StringGridTest::enterSelectsTheTextAndF2PutsTheCaretAtTheEnd() {
    grid_->setCell(1, 1, QStringLiteral("0,25"));
    grid_->setCurrentCell(1, 1);
    Type({"Enter"});
    QLineEdit *editor = grid_->cellEditor();
    QVERIFY(editor);
    QCOMPARE(editor->selectedText(), QStringLiteral("0,25"));
    // The editor leaves out the last pixel column and row of the cell's rectangle, where the grid
    // lines are drawn.
    QCOMPARE(editor->geometry(), grid_->visualRect(grid_->currentIndex()).adjusted(0, 0, -1, -1));
    Type({"Enter", "F2"});
    // Enter closed the editor and F2 opened one, so the pointer is fetched again; the earlier one
    // may no longer be valid. Position 4 below is the end of "0,25".
    editor = grid_->cellEditor();
    QVERIFY(editor);
    QVERIFY(!editor->hasSelectedText());
    QCOMPARE(editor->cursorPosition(), 4);
}

void StringGridTest::clickOnTheCurrentCellOpensTheEditor() {
    grid_->setCell(3, 1, QStringLiteral("x"));
    // Turns column and row round for the model and gives a point in the viewport's coordinates,
    // which is why the clicks go to the viewport and not to the grid.
    const auto centre = [this](int column, int row) {
        return grid_->visualRect(grid_->model()->index(row, column)).center();
    };
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, centre(3, 1));
    QCOMPARE(grid_->currentCell(), QPoint(3, 1));
    // The first click makes the cell current and no more. The second, on the cell that is now
    // current, opens the editor with the text selected, as Enter does.
    QVERIFY(!grid_->cellEditor());
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, centre(3, 1));
    QVERIFY(grid_->cellEditor());
    QCOMPARE(grid_->cellEditor()->selectedText(), QStringLiteral("x"));
}

void StringGridTest::clickOnAnotherCellMovesAndClosesTheEditor() {
    grid_->setCurrentCell(0, 0);
    Type({"t:15"});
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                      grid_->visualRect(grid_->model()->index(4, 2)).center());
    QVERIFY(!grid_->cellEditor());
    // The click was at row 4, column 2 of the model, which is (2, 4) here.
    QCOMPARE(grid_->currentCell(), QPoint(2, 4));
    QCOMPARE(grid_->cell(0, 0), QStringLiteral("15"));
}

void StringGridTest::countsChangeWithTheEditorClosed() {
    grid_->setCurrentCell(4, 4);
    Type({"t:12"});
    // The cell being edited, (4, 4), drops out of the table with this call. The editor has to
    // close, and the typed 12 has to stay in the cell.
    grid_->setColCount(3);
    grid_->setRowCount(3);
    QVERIFY(!grid_->cellEditor());
    QCOMPARE(grid_->cell(4, 4), QStringLiteral("12"));
    grid_->setCurrentCell(1, 1);
    // Typing in a cell that is still inside shows that closing the editor this way leaves the grid
    // ready for another one.
    Type({"t:7"});
    QVERIFY(grid_->cellEditor());
    QCOMPARE(grid_->cell(1, 1), QStringLiteral("7"));
}

void StringGridTest::editorStaysOpenWhileTheFocusIsAway_data() {
    QTest::addColumn<FocusAway>("away");
    QTest::addColumn<QStringList>("caretKeys"); // after typing "0,5" into the cell
    QTest::addColumn<QString>("afterBackspace");
    const QList<std::pair<const char *, FocusAway>> ways{
        {"modal box", FocusAway::ModalBox},
        {"other window", FocusAway::OtherWindow},
        {"hidden and shown again", FocusAway::HiddenAndShownAgain},
        {"other control and back", FocusAway::OtherControlAndBack}};
    // Four ways with three caret states give twelve rows. The text is "0,5" in all of them, and
    // what Backspace removes shows where the caret or selection was.
    for (const auto &[name, away] : ways) {
        QTest::addRow("%s, caret at the end", name) << away << QStringList{} << "0,";
        // One step left puts the caret between the comma and the 5, so Backspace removes the
        // comma.
        QTest::addRow("%s, caret moved", name) << away << QStringList{"Left"} << "05";
        // Home and two shifted steps select "0,", which Backspace removes as a whole.
        QTest::addRow("%s, selection", name)
            << away << QStringList{"Home", "Shift+Right", "Shift+Right"} << "5";
    }
}

// A box, another window, a hidden table or another control takes the focus from the open
// editor; when the focus comes back, the editor is still open as it was, so the next key edits
// the text.
void StringGridTest::editorStaysOpenWhileTheFocusIsAway() {
    QFETCH(FocusAway, away);
    QFETCH(QStringList, caretKeys);
    QFETCH(QString, afterBackspace);
    grid_->setCell(2, 2, QStringLiteral("12.5"));
    grid_->setCurrentCell(2, 2);
    Type(QStringList{"t:0,5"} + caretKeys);
    const QPointer<QLineEdit> editor = grid_->cellEditor();
    QVERIFY(editor);
    const int caret = editor->cursorPosition();
    const QString selected = editor->selectedText();

    switch (away) {
    case FocusAway::ModalBox:
        RunModalBox();
        break;
    case FocusAway::OtherWindow: {
        QWidget other;
        new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(QApplication::focusWidget() != editor);
        break;
    }
    case FocusAway::HiddenAndShownAgain:
        // As a new table that is cancelled: the window and its panel are hidden while a
        // prompt is up, then the panel gives the focus to the grid as it comes back.
        window_->hide();
        panel_->hide();
        RunModalBox();
        panel_->show();
        grid_->setFocus();
        window_->show();
        break;
    case FocusAway::OtherControlAndBack:
        next_->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(next_, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    QVERIFY2(editor, "the editor was closed");
    QCOMPARE(grid_->cellEditor(), editor.data());
    TRY_COMPARE(QApplication::focusWidget(), editor.data());
    QCOMPARE(editor->text(), QStringLiteral("0,5"));
    QCOMPARE(editor->cursorPosition(), caret);
    QCOMPARE(editor->selectedText(), selected);
    Type({"Backspace"});
    QCOMPARE(grid_->cell(2, 2), afterBackspace);
    QCOMPARE(grid_->cellEditor(), editor.data());
}

void StringGridTest::pasteWritesTheBlocksCells_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("written"); // "column,row=text", pasted at (1, 0)

    QTest::newRow("LF row ends") << "a\tb\nc\td\n"
                                 << QStringList{"1,0=a", "2,0=b", "1,1=c", "2,1=d"};
    QTest::newRow("CR LF row ends") << "a\tb\r\nc\td\r\n"
                                    << QStringList{"1,0=a", "2,0=b", "1,1=c", "2,1=d"};
    QTest::newRow("lone CR row ends")
        << "a\tb\rc\td\r" << QStringList{"1,0=a", "2,0=b", "1,1=c", "2,1=d"};
    QTest::newRow("mixed row ends") << "a\r\nb\rc\n" << QStringList{"1,0=a", "1,1=b", "1,2=c"};
    // CR LF is one row end, but LF CR is two, so there is an empty row between a and b, and its
    // one empty cell overwrites (1, 1).
    QTest::newRow("LF then CR are two row ends")
        << "a\n\rb" << QStringList{"1,0=a", "1,1=", "1,2=b"};
    QTest::newRow("a row end at the very end adds no row") << "a\r\n" << QStringList{"1,0=a"};
    // The first LF ends the row of a. The second ends another row, which has one empty cell, so
    // (1, 1) is emptied.
    QTest::newRow("a second row end at the end is an empty row") << "a\n\n"
                                                                 << QStringList{"1,0=a", "1,1="};
    // Two tabs separate three cells, which just fill the three columns left. The empty ones are
    // written too and clear what was there.
    QTest::newRow("two tabs at a row's end: two empty cells")
        << "a\t\t\n"
        << QStringList{"1,0=a", "2,0=", "3,0="};
    QTest::newRow("a lone tab: two empty cells") << "\t" << QStringList{"1,0=", "2,0="};
    // An empty row is skipped only at the start; here CR LF, LF and CR are three of them before
    // the first cell.
    QTest::newRow("leading row ends are skipped") << "\r\n\n\ra\tb\n"
                                                  << QStringList{"1,0=a", "2,0=b"};
    QTest::newRow("only row ends: nothing") << "\n\r\n\r" << QStringList{};
    QTest::newRow("empty text: nothing") << "" << QStringList{};
    QTest::newRow("exactly the room left")
        << "a\tb\tc\nd\te\tf\ng\th\ti" << QStringList{"1,0=a", "2,0=b", "3,0=c", "1,1=d", "2,1=e",
                                                      "3,1=f", "1,2=g", "2,2=h", "3,2=i"};
    // Within quotes, a tab or a row end belongs to the cell, CR LF is kept as it is, and a doubled
    // quote stands for one: """e""" is read as "e" with its quotes.
    QTest::newRow("quoted cells hold tabs, row ends and quotes")
        << "\"a\tb\"\t\"c\r\nd\"\t\"\"\"e\"\"\"\n"
        << QStringList{"1,0=a\tb", "2,0=c\r\nd", "3,0=\"e\""};
    // Nothing is trimmed and a leading '=' is plain text. The expected "2,0==1.5e3 " has the
    // separator first and then the cell's own sign.
    QTest::newRow("spaces and signs kept")
        << " 0,5 \t=1.5e3 " << QStringList{"1,0= 0,5 ", "2,0==1.5e3 "};
}

// A paste writes the cells its block really has and no other; Ctrl+Z puts them all back, and
// a second Ctrl+Z has nothing left to take back.
void StringGridTest::pasteWritesTheBlocksCells() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, written);
    const QStringList before = ReadyToPaste(clipboard);

    Paste(grid_);
    // Compares the whole area, so a cell changed beside the block fails the test as surely as a
    // wrong text in it.
    QCOMPARE(CellsOf(*grid_), Changed(before, written));
    QVERIFY(!grid_->cellEditor());
    Undo();
    QCOMPARE(CellsOf(*grid_), before);
    Undo();
    QCOMPARE(CellsOf(*grid_), before);
}

void StringGridTest::pasteOfARaggedOrLargeBlockChangesNothing_data() {
    QTest::addColumn<QString>("clipboard"); // pasted at (1, 0), 3 columns and 3 rows left
    QTest::addColumn<CellTexts>("block");   // the block as it is read, which the grid refuses

    // The tab before the row end makes a cell: the first row has two and the second three, so the
    // block is ragged.
    QTest::newRow("a tab at a row's end is an empty cell") << "a\t\r\nb\tc\t\r\n"
                                                           << CellTexts{{"a", ""}, {"b", "c", ""}};
    QTest::newRow("empty cells inside a row") << "a\t\tb\n\tc\n"
                                              << CellTexts{{"a", "", "b"}, {"", "c"}};
    QTest::newRow("last row without its row end") << "a\tb\nc" << CellTexts{{"a", "b"}, {"c"}};
    QTest::newRow("ragged rows") << "a\nb\tc\td\n" << CellTexts{{"a"}, {"b", "c", "d"}};
    // Four columns and five rows would not fit into 3 by 3 either; the expected refusal is the one
    // for the third row's single cell.
    QTest::newRow("ragged and beyond the table's edges: ragged is told")
        << "a\tb\tc\td\n1\t2\t3\t4\nx\ny\nz\n"
        << CellTexts{{"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {"x"}, {"y"}, {"z"}};
    // The empty row counts as a row of one empty cell, against two in row 1. Only leading row ends
    // are skipped.
    QTest::newRow("an empty row in the middle") << "a\tb\n\nc\td\n"
                                                << CellTexts{{"a", "b"}, {""}, {"c", "d"}};
    QTest::newRow("one column too many") << "a\tb\tc\td\n" << CellTexts{{"a", "b", "c", "d"}};
    QTest::newRow("one row too many") << "a\nb\nc\nd" << CellTexts{{"a"}, {"b"}, {"c"}, {"d"}};
    // Three filled cells would fit, but the last tab adds a fourth, empty one.
    QTest::newRow("a trailing tab makes it too wide") << "a\tb\tc\t\n"
                                                      << CellTexts{{"a", "b", "c", ""}};
}

// A block that is not a rectangle, or does not fit between the current cell and the table's
// last column and row, changes no cell, and the grid says why. It is no paste: Ctrl+Z after it
// has nothing to take back.
void StringGridTest::pasteOfARaggedOrLargeBlockChangesNothing() {
    QFETCH(QString, clipboard);
    QFETCH(CellTexts, block);
    const QStringList before = ReadyToPaste(clipboard);
    QSignalSpy refused(grid_, &StringGrid::pasteRefused);

    Paste(grid_);
    QCOMPARE(CellsOf(*grid_), before);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(),
             windows::PasteRefusal(block, 3, 3, {}, QPoint(1, 0)).value_or(QString()));
    QCOMPARE(grid_->currentCell(), QPoint(1, 0));
    Undo();
    QCOMPARE(CellsOf(*grid_), before);
}

void StringGridTest::undoTakesBackTheLastPasteOnly_data() {
    QTest::addColumn<AfterPaste>("between");
    QTest::addColumn<QStringList>("afterUndo"); // "column,row=text" changed from before the paste
    const QStringList pasted{"1,0=a", "2,0=b", "1,1=c", "2,1=d"};
    // An empty list means that Ctrl+Z still restored everything; the rows that list the pasted
    // cells are those where the first paste can no longer be taken back.
    QTest::newRow("nothing") << AfterPaste::Nothing << QStringList{};
    QTest::newRow("a move") << AfterPaste::MoveDown << QStringList{};
    QTest::newRow("editor opened and closed") << AfterPaste::EditorOpenedAndClosed << QStringList{};
    // The typed 7 comes after "1,0=a" in the list and replaces it. Ctrl+Z must not take back a
    // paste once the user has edited a cell.
    QTest::newRow("typing forgets it") << AfterPaste::Typing << pasted + QStringList{"1,0=7"};
    QTest::newRow("editor's own undo is an edit") << AfterPaste::EditorsOwnUndo << pasted;
    // Cell (5, 4) is outside the 4 by 3 table and was not pasted to, yet setting it is enough to
    // forget the paste.
    QTest::newRow("program setting a cell forgets it")
        << AfterPaste::ProgramSetsACell << pasted + QStringList{"5,4=z"};
    QTest::newRow("counts changing forget it") << AfterPaste::CountsChange << pasted;
    QTest::newRow("another paste takes its place") << AfterPaste::AnotherPaste << pasted;
    QTest::newRow("a refused paste is no paste") << AfterPaste::RefusedPaste << QStringList{};
    QTest::newRow("an empty clipboard is no paste") << AfterPaste::EmptyPaste << QStringList{};
}

void StringGridTest::undoTakesBackTheLastPasteOnly() {
    QFETCH(AfterPaste, between);
    QFETCH(QStringList, afterUndo);
    const QStringList before = ReadyToPaste(QStringLiteral("a\tb\nc\td\n"));
    Paste(grid_);

    switch (between) {
    case AfterPaste::Nothing:
        break;
    case AfterPaste::MoveDown:
        Type({"Down"});
        break;
    case AfterPaste::EditorOpenedAndClosed:
        Type({"F2", "Enter"});
        break;
    case AfterPaste::Typing:
        Type({"t:7", "Enter"});
        break;
    case AfterPaste::EditorsOwnUndo:
        Type({"F2", "t:x"});
        // The editor has the focus and takes this Ctrl+Z, turning "ax" back into "a". The cell
        // looks as it did after the paste, but an edit was made, so the paste is forgotten.
        Undo();
        QCOMPARE(grid_->cell(1, 0), QStringLiteral("a"));
        // Closes the editor so that the Ctrl+Z after the switch reaches the grid.
        Type({"Enter"});
        break;
    case AfterPaste::ProgramSetsACell:
        grid_->setCell(5, 4, QStringLiteral("z"));
        break;
    case AfterPaste::CountsChange:
        grid_->setColCount(5);
        // The count ends where it began, so the changes in between are what forgets the paste.
        grid_->setColCount(4);
        break;
    case AfterPaste::AnotherPaste:
        // The block e, f covers (2, 1) and (3, 1), overlapping the first paste. Undo has to bring
        // back its "c" at (2, 1), not the text from before both.
        grid_->setCurrentCell(2, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("e\tf\n"));
        Paste(grid_);
        QCOMPARE(grid_->cell(3, 1), QStringLiteral("f"));
        break;
    case AfterPaste::RefusedPaste:
        // Two cells and then one make a ragged block, which the grid refuses, so the earlier paste
        // can still be undone.
        QGuiApplication::clipboard()->setText(QStringLiteral("e\tf\ng\n"));
        Paste(grid_);
        break;
    case AfterPaste::EmptyPaste:
        QGuiApplication::clipboard()->setText(QString());
        Paste(grid_);
        break;
    }
    QVERIFY(!grid_->cellEditor());
    Undo();
    QCOMPARE(CellsOf(*grid_), Changed(before, afterUndo));
    // One step is all that is kept: a second Ctrl+Z changes nothing, whether the first had
    // something to take back or not.
    Undo();
    QCOMPARE(CellsOf(*grid_), Changed(before, afterUndo));
}

void StringGridTest::textLengthIsNotLimited() {
    grid_->setCurrentCell(0, 0);
    Type({"F2"});
    // Longer than the 32767 characters a QLineEdit accepts by default, so the grid's editor must
    // have had its limit raised.
    const QString longText(40000, QChar('7'));
    grid_->cellEditor()->insert(longText);
    QCOMPARE(grid_->cell(0, 0), longText);
}

void StringGridTest::gridThatIsNotEditableOnlyMoves_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QPoint>("current");
    QTest::newRow("typed character") << QStringList{"t:a"} << QPoint(0, 0);
    QTest::newRow("backspace") << QStringList{"Backspace"} << QPoint(0, 0);
    QTest::newRow("enter") << QStringList{"Enter", "Enter"} << QPoint(0, 0);
    // F2 does nothing at all here, so it does not even pick a first cell, while typing, Backspace
    // and Enter do.
    QTest::newRow("F2") << QStringList{"F2"} << kNoCell;
    // The first Right lands in (0, 0) and the second in (1, 0); the typed letter has no effect,
    // and Down ends in (1, 1).
    QTest::newRow("moving keys") << QStringList{"Right", "Right", "t:a", "Down"} << QPoint(1, 1);
}

void StringGridTest::gridThatIsNotEditableOnlyMoves() {
    QFETCH(QStringList, script);
    QFETCH(QPoint, current);
    grid_->setEditable(false);
    // The program can still set cells; being not editable concerns the user's keys.
    grid_->setCell(0, 0, QStringLiteral("name"));
    grid_->setCell(1, 1, QStringLiteral("name"));
    GridClean(*grid_);
    Type(script);
    QVERIFY(!grid_->cellEditor());
    QCOMPARE(grid_->currentCell(), current);
    QCOMPARE(grid_->cell(0, 0), QStringLiteral("name"));
    QCOMPARE(grid_->cell(1, 1), QStringLiteral("name"));
}

void StringGridTest::drawsSilverLinesAndTextTwoPixelsIn() {
    grid_->setDefaultColWidth(64);
    grid_->setDefaultRowHeight(24);
    grid_->setFontColor(Qt::black);
    grid_->setCell(0, 0, QStringLiteral("WWW"));
    // Leaves no current cell, so the picture shows plain cells without a mark on one of them.
    GridClean(*grid_);
    const QImage image = grid_->grab().toImage();
    const QColor silver(192, 192, 192);
    // A line is one pixel wide and follows the 64 pixels of its column: the first is at x = 64,
    // the next column covers 65 to 128, and the second line is at 129. Rows work alike, with a
    // line at y = 24 after 24 pixels.
    QCOMPARE(image.pixelColor(64, 30), silver);  // after the first column
    QCOMPARE(image.pixelColor(129, 30), silver); // after the second
    QCOMPARE(image.pixelColor(100, 24), silver); // after the first row
    // The point lies inside the empty cell (1, 1), away from the lines, where the background
    // shows.
    QCOMPARE(image.pixelColor(100, 30), QColor(Qt::white));
    // The text of cell (0, 0) starts two pixels in from its left and top edges.
    const auto inked = [&image](const QRect &area) {
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (image.pixelColor(x, y).lightness() < 128) {
                    return true;
                }
            }
        }
        return false;
    };
    // Pixel columns 0 and 1 of the cell must be free of ink, and so must rows 0 and 1 below. The
    // last area is the rest of the cell, x from 2 to 63 and y from 2 to 23, which shows that the
    // text was drawn at all.
    QVERIFY(!inked(QRect(0, 0, 2, 24)));
    QVERIFY(!inked(QRect(0, 0, 64, 2)));
    QVERIFY(inked(QRect(2, 2, 62, 22)));
}

// A cell draws the start of its text only: a pasted text of hundreds of megabytes overflowed
// Qt's text layout and ended the program. The start is whole characters: no surrogate pair cut.
void StringGridTest::drawsTheStartOfALongText() {
    const QString emoji = QString::fromUtf8("\U0001F600");
    const QString longText = QString(windows::kMostShownCharacters - 1, QLatin1Char('a')) + emoji;
    QCOMPARE(windows::ShownCellText(longText), longText.left(windows::kMostShownCharacters - 1));
    QCOMPARE(windows::ShownCellText(longText.left(10)), longText.left(10));
    const QString huge = QStringLiteral("W") + QString(8'000'000, QLatin1Char('x'));
    QCOMPARE(windows::ShownCellText(huge), huge.left(windows::kMostShownCharacters));

    grid_->setFontColor(Qt::black);
    grid_->setCell(0, 0, huge);
    GridClean(*grid_);
    const QImage image = grid_->grab().toImage();
    bool inked = false;
    for (int x = 2; x < 64; ++x) {
        for (int y = 2; y < 24; ++y) {
            inked = inked || image.pixelColor(x, y).lightness() < 128;
        }
    }
    QVERIFY(inked);
}

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
