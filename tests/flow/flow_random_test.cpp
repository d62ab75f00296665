// A bounded random walk through the whole program: random clicks, keys, texts and prompt
// answers from a seed. FLOW_RANDOM_EVENTS and FLOW_RANDOM_SEED set the length and the seed
// (2000 events from a fixed seed unless they are set); the seed is printed, so a failure can
// be replayed. Each exit starts a new run.
//
// After every event the walk checks that
// - no failure escaped, and the only error boxes are the program's own;
// - a working window is on screen until an exit command ends the run;
// - the main table's cells changed only through editing, a paste or Ctrl+Z: a paste writes
//   exactly the block written out beside its text, or nothing and brings the error box when the
//   block is ragged or does not fit from the current cell; Ctrl+Z right after a paste or an
//   accepted new table puts the cells exactly back, a refused paste being no paste;
// - the headings changed only through the names dialog;
// - every row of the final product window holds a result beside its name for the sectors of
//   the table and nothing below them, and nothing at all while it is hidden;
// - a box opened over an open cell editor leaves it open with its text and caret.
#include "flow_run.h"

#include "model/sector_count.h"
#include "windows/grid/paste_refusal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>
#include <random>

using flow_test::FlowRun;

namespace {

constexpr std::uint32_t kDefaultSeed = 20240605;
constexpr int kDefaultEvents = 2000;
constexpr int kResultRows = 5;
// Wider and taller than the design-size table, so a write outside the counts shows too.
constexpr int kWatchedColumns = 8;
constexpr int kWatchedRows = 7;
// Longer texts go in as one key event, as an input method commits them.
constexpr int kLongestTypedByKeys = 24;

enum class Action {
    // Commands.
    Compute,
    ExitButton,
    NewTable,
    Help,
    ExitMenu,
    About,
    MainCloseBox,
    NamesOk,
    NamesEnter,
    NamesCloseBox,
    ResultsOk,
    ResultsCloseBox,
    HelpCloseBox,
    // Editing and looking around.
    TableKey,
    TableText,
    TableClick,
    TableFill,
    Paste,
    Undo,
    BoxOverEditor,
    HeadingKey,
    NameText,
    ResultsKey,
};

bool IsEditing(Action action) { return action >= Action::TableKey; }

bool IsExit(Action action) {
    return action == Action::ExitButton || action == Action::ExitMenu ||
           action == Action::MainCloseBox || action == Action::NamesCloseBox;
}

const char *const kNames[] = {
    "Compute",      "ExitButton",    "NewTable",   "Help",          "ExitMenu",   "About",
    "MainCloseBox", "NamesOk",       "NamesEnter", "NamesCloseBox", "ResultsOk",  "ResultsCloseBox",
    "HelpCloseBox", "TableKey",      "TableText",  "TableClick",    "TableFill",  "Paste",
    "Undo",         "BoxOverEditor", "HeadingKey", "NameText",      "ResultsKey",
};
static_assert(std::size(kNames) == static_cast<std::size_t>(Action::ResultsKey) + 1);

const Qt::Key kKeys[] = {
    Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_F2,       Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Tab,
    Qt::Key_Backtab,  Qt::Key_Space,     Qt::Key_Insert,
};

// A clipboard text the walk pastes, with the block it must give written out by hand row by
// row, so that the walk checks a paste without the code that reads it; a ragged block, whose
// rows do not all have the same number of cells, is refused.
struct ClipboardCase {
    const char *text;
    windows::CellTexts block;
    bool ragged = false;
};

// Texts as spreadsheets and editors write them: every kind of row end, a tab at the end of a
// row, empty cells inside one, leading row ends, quoted cells, the blocks LibreOffice Calc and
// Gnumeric write (a hidden row copied, a line break inside a cell), ragged blocks and blocks
// larger than any table.
const ClipboardCase kClipboardCases[] = {
    {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
    {"0,5\t\r\n0,25\t\r\n", {{"0,5", ""}, {"0,25", ""}}},
    {"\r\n\r\n7\t8", {{"7", "8"}}},
    {"1\r2\n3\r\n4", {{"1"}, {"2"}, {"3"}, {"4"}}},
    {"a\t\tb\n", {{"a", "", "b"}}},
    {"\t\t", {{"", "", ""}}},
    {"", {}},
    {"x", {{"x"}}},
    {"\n\r\n\r", {}},
    {"2e5\t-1,5E-3\t\t0\r\n", {{"2e5", "-1,5E-3", "", "0"}}},
    {"\xD0\xB6\t\xD0\xB6\n", {{"\xD0\xB6", "\xD0\xB6"}}},
    {"\"\"\"Заря\"\" и Ко\"\t\"1\n2\"\n", {{"\"Заря\" и Ко", "1\n2"}}},
    {"0.1\t0.2\t0.1\t100\n0.2\t0.1\t0.3\t\n0.1\t0.1\t0.2\t150\n",
     {{"0.1", "0.2", "0.1", "100"}, {"0.2", "0.1", "0.3", ""}, {"0.1", "0.1", "0.2", "150"}}},
    {"0.1\t0.2\t0.1\t100\n0.3\t0.3\t0.3\t300\n0.2\t0.1\t0.3\t200\n0.1\t0.1\t0.2\t150\n",
     {{"0.1", "0.2", "0.1", "100"},
      {"0.3", "0.3", "0.3", "300"},
      {"0.2", "0.1", "0.3", "200"},
      {"0.1", "0.1", "0.2", "150"}}},
    {"1\t2\t3\t4\t5\t6\t7\n", {{"1", "2", "3", "4", "5", "6", "7"}}},
    {"0.1\t0.2\t0.1\t100\n0.2\t0.1\n0.05\t0.3\t200\n0.1\t0.1\t0.2\t150",
     {{"0.1", "0.2", "0.1", "100"},
      {"0.2", "0.1"},
      {"0.05", "0.3", "200"},
      {"0.1", "0.1", "0.2", "150"}},
     true},
    {"1\t2\t3\t4\t5\t6\t7\t8\n1\n1\n1\n1\n1\n1\n1\n",
     {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}},
     true},
    {"a\tb\nc", {{"a", "b"}, {"c"}}, true},
};

const ClipboardCase *CaseFor(const QString &text) {
    for (const ClipboardCase &known : kClipboardCases) {
        if (QString::fromUtf8(known.text) == text) {
            return &known;
        }
    }
    return nullptr;
}

class RandomUser {
  public:
    explicit RandomUser(std::uint32_t seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    bool Chance(int percent) { return Below(100) < percent; }

    template <typename T, std::size_t N> const T &Pick(const T (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }

    template <typename T> const T &Pick(const std::vector<T> &items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // A cell or name text: numbers with either separator, words, control characters, long.
    QString Text() {
        const QChar separator = Chance(50) ? QChar(',') : QChar('.');
        switch (Below(9)) {
        case 0:
            return QString::number(Below(2000) - 1000);
        case 1:
            return QString("%1%2%3").arg(Below(10)).arg(separator).arg(Below(1000));
        case 2:
            return QString("%1e%2").arg(Below(20) - 10).arg(Below(700) - 350);
        case 3: {
            static const char *const words[] = {"сто", "Отрасль №1", "x",  "1,5,5", "--1",
                                                "+",   "1e",         " 7", "7 ",    "ё"};
            return QString::fromUtf8(Pick(words));
        }
        case 4: {
            QString text;
            for (int i = Below(6); i >= 0; --i) {
                text += Chance(50) ? QChar(Below(32)) : QChar(0x7F);
            }
            return text + "1";
        }
        case 5:
            return QString(300 + Below(5000), Chance(50) ? QChar('9') : QChar(0x0436));
        case 6:
            return QString();
        case 7:
            return QString("-%1e200").arg(Below(9) + 1);
        default:
            return QString("0%1%2").arg(separator).arg(Below(100));
        }
    }

    // A number that converts with the run's separator, now and then a very large one.
    QString Number(char separator) {
        if (Chance(3)) {
            return Chance(50) ? "1e200" : "-1e200";
        }
        return QString("%1%2%3").arg(Below(3) - 1).arg(QChar(separator)).arg(Below(1000));
    }

    app::CountAnswer CountAnswer() {
        static const char *const answers[] = {"2",  "3",   "4",   "5",   "1",   "6",         "0",
                                              "-3", "258", "$3",  "0x4", " 3",  "3 ",        "abc",
                                              "",   "три", "4,0", "\t2", "5\n", "2147483648"};
        app::CountAnswer answer{Chance(85), Pick(answers)};
        if (Chance(3)) {
            answer.text = std::string(255, '4');
        }
        return answer;
    }

  private:
    std::mt19937 random_;
};

// Types a text as a user would: short texts key by key, long ones in one event.
void TypeText(QWidget *widget, const QString &text) {
    if (text.size() <= kLongestTypedByKeys) {
        flow_test::Type(widget, text);
    } else {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
    }
}

// A user brings a window to the front before using it (a click on it does), and the keyboard
// reaches only the active window. The offscreen platform keeps its focus window while that
// window is hidden, and then never tells the application that it became active again: another
// window takes the focus first, as the user's other program would.
void Activate(QWidget &window) {
    if (QApplication::activeWindow() == &window) {
        return;
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (QApplication::activeWindow() != &window) {
        {
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QCOMPARE(QApplication::activeWindow(), &window);
}

// The keyboard after the user has moved into `widget` (a click or Tab would): the focus
// widget, which is the cell editor while one is open there.
QWidget *KeyboardAt(QWidget *widget) {
    Activate(*widget->window());
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != widget && !widget->isAncestorOf(focus))) {
        widget->setFocus(Qt::TabFocusReason);
        focus = QApplication::focusWidget();
    }
    return focus != nullptr ? focus : widget;
}

// The watched cells with a block written from (left, top).
QStringList Written(QStringList cells, const windows::CellTexts &block, int left, int top) {
    for (int r = 0; r < block.size(); ++r) {
        for (int c = 0; c < block[r].size(); ++c) {
            cells[(left + c) * kWatchedRows + top + r] = block[r][c];
        }
    }
    return cells;
}

// The row headings, then the column headings, of the main table.
QStringList Headings(FlowRun &run) {
    QStringList texts = flow_test::Cells(*run.form1().StringGrid3, 1, windows::TForm2::kMaxFields);
    for (int i = 0; i < windows::TForm2::kMaxFields; ++i) {
        texts << run.form1().StringGrid2->cell(i, 0);
    }
    return texts;
}

// The window an action happens in.
QWidget &WindowOf(FlowRun &run, Action action) {
    switch (action) {
    case Action::NamesOk:
    case Action::NamesEnter:
    case Action::NamesCloseBox:
    case Action::NameText:
        return run.form2();
    case Action::ResultsOk:
    case Action::ResultsCloseBox:
    case Action::ResultsKey:
        return run.form3();
    case Action::HelpCloseBox:
        return run.form4();
    default:
        return run.form1();
    }
}

// A whole number from the environment, or the default when the variable is unset or no
// number.
template <typename Number> Number FromEnvironment(const char *name, Number fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? static_cast<Number>(value) : fallback;
}

// Why the final product window's rows are not as they must be after an event, or nothing:
// while it is shown, rows 0 .. n - 1 hold the names of the table's rows beside their results
// and the rows below them are empty; while it is hidden, every row is empty.
std::optional<QString> ResultRowsFault(FlowRun &run) {
    const windows::StringGrid &grid = *run.form3().StringGrid1;
    int filled = 0;
    if (run.form3().isVisible()) {
        filled = model::IntegerFromText(run.flow.SectorCountText());
        for (int i = 0; i < filled; ++i) {
            if (grid.cell(0, i) != run.form1().StringGrid3->cell(0, i)) {
                return QString("row %1 shows a result without its name").arg(i);
            }
            if (grid.cell(1, i).isEmpty()) {
                return QString("row %1 has no result").arg(i);
            }
        }
    }
    for (int i = filled; i < kResultRows; ++i) {
        if (!grid.cell(0, i).isEmpty() || !grid.cell(1, i).isEmpty()) {
            return QString("row %1 is not empty").arg(i);
        }
    }
    return std::nullopt;
}

// A box of the program's own; a paste's refusal is the program's own when it is the one the
// paste must bring.
bool IsProgramsOwnBox(const flow_test::ShownBox &box, const std::optional<QString> &pasteBox) {
    static const QStringList messages = {
        QStringLiteral("Ошибка ввода"), QStringLiteral("Ошибка при вводе потребления/производства"),
        QStringLiteral("Ошибка при вводе конечного продукта")};
    if (box.caption == flow_test::kError) {
        return messages.contains(box.text) || (pasteBox && box.text == *pasteBox);
    }
    return box.caption == flow_test::kTitle &&
           (box.text == "Floating point overflow." ||
            (box.text.startsWith('\'') && box.text.endsWith("' is not a valid integer value.")));
}

} // namespace

class FlowRandomTest : public QObject {
    Q_OBJECT

  private slots:

    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // Shift+Insert pastes whatever the clipboard holds: from the start, a text of the walk.
        QGuiApplication::clipboard()->setText(QString());
    }

    void randomEvents();

  private:
    std::vector<Action> Available(FlowRun &run);
    // A paste of `text` comes next: the cells it must give, the box it must bring, and the
    // cells Ctrl+Z brings back.
    void ExpectPaste(const windows::StringGrid &grid, const QString &text);
    void Perform(FlowRun &run, Action action);

    const std::uint32_t seed_ = FromEnvironment("FLOW_RANDOM_SEED", kDefaultSeed);
    const int events_ = FromEnvironment("FLOW_RANDOM_EVENTS", kDefaultEvents);
    RandomUser user_{seed_};
    std::optional<app::CountAnswer> lastAnswer_;
    // The watched cells an event must leave, when it says so (a paste, an undo).
    std::optional<QStringList> expectedCells_;
    // The watched cells before the last paste, while Ctrl+Z can still put them back.
    std::optional<QStringList> undoTo_;
    bool pasted_ = false;
    // The error box text a paste event must bring, empty when it must bring none.
    std::optional<QString> pasteBox_;
    QString editorFault_;
    int refusedPastes_ = 0;
};

void FlowRandomTest::ExpectPaste(const windows::StringGrid &grid, const QString &text) {
    const QStringList before = flow_test::Cells(grid, kWatchedColumns, kWatchedRows);
    // Nothing pasted is no paste: the cells stay, and Ctrl+Z still takes back the paste before.
    expectedCells_ = before;
    pasteBox_ = QString();
    const ClipboardCase *known = CaseFor(text);
    if (known == nullptr) {
        QFAIL(qPrintable("a paste of a text the walk has no block for: " + text.left(40)));
    }
    if (known->block.isEmpty()) {
        return;
    }
    const QPoint current = grid.currentCell();
    const int left = std::max(current.x(), 0);
    const int top = std::max(current.y(), 0);
    const int rowsLeft = grid.rowCount() - top;
    const int columnsLeft = grid.colCount() - left;
    const auto height = static_cast<int>(known->block.size());
    const auto width = static_cast<int>(known->block.front().size());
    // The walk decides that a paste is refused; the refusal's words are the grid's own.
    if (known->ragged || height > rowsLeft || width > columnsLeft) {
        pasteBox_ =
            windows::PasteRefusal(known->block, columnsLeft, rowsLeft, {}, QPoint(left, top))
                .value_or(QString());
        QVERIFY(!pasteBox_->isEmpty());
        return;
    }
    expectedCells_ = Written(before, known->block, left, top);
    undoTo_ = before;
    pasted_ = true;
}

std::vector<Action> FlowRandomTest::Available(FlowRun &run) {
    std::vector<Action> actions;
    // Exits are offered now and then only, so most runs go deep before they end.
    const bool exits = user_.Chance(30);
    const auto add = [&actions](std::initializer_list<Action> more, int weight = 1) {
        for (int i = 0; i < weight; ++i) {
            actions.insert(actions.end(), more);
        }
    };
    if (run.form1().isVisible()) {
        add({Action::Compute, Action::NewTable, Action::Help}, 3);
        add({Action::About});
        if (exits) {
            add({Action::ExitButton, Action::ExitMenu, Action::MainCloseBox});
        }
        if (run.form1().StringGrid1->isVisible()) {
            add({Action::TableKey, Action::TableText}, 10);
            add({Action::TableClick, Action::HeadingKey, Action::TableFill}, 2);
            add({Action::Paste, Action::Undo}, 2);
            add({Action::BoxOverEditor});
        }
    }
    if (run.form2().isVisible()) {
        add({Action::NamesOk, Action::NamesEnter}, 3);
        add({Action::NameText}, 6);
        if (exits) {
            add({Action::NamesCloseBox});
        }
    }
    if (run.form3().isVisible()) {
        add({Action::ResultsOk, Action::ResultsCloseBox, Action::ResultsKey}, 2);
    }
    if (run.form4().isVisible()) {
        add({Action::HelpCloseBox});
    }
    return actions;
}

void FlowRandomTest::Perform(FlowRun &run, Action action) {
    windows::TForm1 &form1 = run.form1();
    windows::TForm2 &form2 = run.form2();
    windows::TForm3 &form3 = run.form3();
    Activate(WindowOf(run, action));
    switch (action) {
    case Action::Compute:
        flow_test::Click(form1.Panel2);
        break;
    case Action::ExitButton:
        flow_test::Click(form1.Panel3);
        break;
    case Action::NewTable:
        lastAnswer_ = user_.CountAnswer();
        run.answers.push_back(*lastAnswer_);
        form1.N2->trigger();
        break;
    case Action::Help:
        form1.N4->trigger();
        break;
    case Action::ExitMenu:
        form1.N5->trigger();
        break;
    case Action::About:
        // The About box is modal: it is closed as soon as its own event loop runs.
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        form1.N6->trigger();
        break;
    case Action::MainCloseBox:
        flow_test::CloseBox(form1);
        break;
    case Action::NamesOk:
        flow_test::Click(form2.BitBtn1);
        break;
    case Action::NamesEnter:
        QTest::keyClick(KeyboardAt(&form2), Qt::Key_Return);
        break;
    case Action::NamesCloseBox:
        flow_test::CloseBox(form2);
        break;
    case Action::ResultsOk:
        flow_test::Click(form3.Panel3);
        break;
    case Action::ResultsCloseBox:
        flow_test::CloseBox(form3);
        break;
    case Action::HelpCloseBox:
        flow_test::CloseBox(run.form4());
        break;
    case Action::TableKey: {
        windows::StringGrid *grid = form1.StringGrid1;
        const Qt::KeyboardModifiers modifiers =
            user_.Chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
        const Qt::Key key = user_.Pick(kKeys);
        // Shift+Insert is the desktop's other paste key.
        if (grid->cellEditor() == nullptr &&
            QKeyEvent(QEvent::KeyPress, key, modifiers).matches(QKeySequence::Paste)) {
            ExpectPaste(*grid, QGuiApplication::clipboard()->text());
        }
        QTest::keyClick(KeyboardAt(grid), key, modifiers);
        break;
    }
    case Action::TableText:
        TypeText(KeyboardAt(form1.StringGrid1), user_.Text());
        if (user_.Chance(50)) {
            QTest::keyClick(KeyboardAt(form1.StringGrid1), Qt::Key_Return);
        }
        break;
    case Action::TableClick: {
        windows::StringGrid *grid = form1.StringGrid1;
        const QPoint at(user_.Below(grid->viewport()->width()),
                        user_.Below(grid->viewport()->height()));
        if (user_.Chance(20)) {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        }
        break;
    }
    case Action::TableFill: {
        // Every cell of the table typed with a number, so that computations can succeed.
        windows::StringGrid *grid = form1.StringGrid1;
        KeyboardAt(grid);
        for (int column = 0; column < grid->colCount(); ++column) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                flow_test::TypeIntoCell(grid, column, row, user_.Number(run.separator));
            }
        }
        break;
    }
    case Action::Paste: {
        windows::StringGrid *grid = form1.StringGrid1;
        if (QLineEdit *editor = grid->cellEditor()) {
            QTest::keyClick(editor, Qt::Key_Return); // in the open editor Ctrl+V is its own
        }
        const QString text = QString::fromUtf8(user_.Pick(kClipboardCases).text);
        QGuiApplication::clipboard()->setText(text);
        ExpectPaste(*grid, text);
        QTest::keyClick(KeyboardAt(grid), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case Action::Undo: {
        windows::StringGrid *grid = form1.StringGrid1;
        const bool editorOpen = grid->cellEditor() != nullptr;
        const QStringList before = flow_test::Cells(*grid, kWatchedColumns, kWatchedRows);
        QTest::keyClick(KeyboardAt(grid), Qt::Key_Z, Qt::ControlModifier);
        if (!editorOpen) {
            // Right after a paste it puts back what the paste changed; else it does nothing.
            expectedCells_ = undoTo_.value_or(before);
            undoTo_.reset();
        }
        break;
    }
    case Action::BoxOverEditor: {
        windows::StringGrid *grid = form1.StringGrid1;
        if (grid->cellEditor() == nullptr) {
            flow_test::Type(KeyboardAt(grid), QStringLiteral("7"));
        }
        QLineEdit *editor = grid->cellEditor();
        if (editor == nullptr) {
            break;
        }
        const QString text = editor->text();
        const int caret = editor->cursorPosition();
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        form1.N6->trigger();
        QCoreApplication::processEvents();
        Activate(form1);
        if (grid->cellEditor() != editor || editor->text() != text ||
            editor->cursorPosition() != caret) {
            editorFault_ = "the About box closed the cell editor or changed it";
        }
        break;
    }
    case Action::HeadingKey: {
        windows::StringGrid *grid = user_.Chance(50) ? form1.StringGrid2 : form1.StringGrid3;
        if (user_.Chance(50)) {
            QTest::keyClick(KeyboardAt(grid), user_.Pick(kKeys));
        } else {
            TypeText(KeyboardAt(grid), user_.Text());
        }
        break;
    }
    case Action::NameText: {
        std::vector<QLineEdit *> shown;
        for (QLineEdit *field : {form2.Edit1, form2.Edit2, form2.Edit3, form2.Edit4, form2.Edit5}) {
            if (field->isVisible()) {
                shown.push_back(field);
            }
        }
        if (!shown.empty()) {
            TypeText(KeyboardAt(user_.Pick(shown)), user_.Text());
        }
        break;
    }
    case Action::ResultsKey:
        if (user_.Chance(50)) {
            QTest::keyClick(KeyboardAt(form3.StringGrid1), user_.Pick(kKeys));
        } else {
            TypeText(KeyboardAt(form3.StringGrid1), user_.Text());
        }
        break;
    }
}

void FlowRandomTest::randomEvents() {
    std::unique_ptr<FlowRun> run;
    int runs = 0;
    int results = 0;
    int newTables = 0;
    qInfo("FLOW_RANDOM_SEED=%u FLOW_RANDOM_EVENTS=%d", seed_, events_);
    for (int event = 0; event < events_; ++event) {
        if (!run || run->finished > 0) {
            run.reset();
            undoTo_.reset();
            run = std::make_unique<FlowRun>(user_.Chance(50) ? ',' : '.', user_.CountAnswer());
            ++runs;
        }
        const std::vector<Action> actions = Available(*run);
        QVERIFY2(!actions.empty(),
                 qPrintable(QString("no window to act on at event %1").arg(event)));
        const Action action = user_.Pick(actions);
        const QString where = QString("event %1 (%2)").arg(event).arg(kNames[int(action)]);

        const QStringList before =
            flow_test::Cells(*run->form1().StringGrid1, kWatchedColumns, kWatchedRows);
        const QStringList headingsBefore = Headings(*run);
        const std::size_t boxesBefore = run->recorded.boxes.size();
        const QSize countsBefore(run->form1().StringGrid1->colCount(),
                                 run->form1().StringGrid1->rowCount());
        lastAnswer_.reset();
        expectedCells_.reset();
        pasted_ = false;
        pasteBox_.reset();
        editorFault_.clear();
        try {
            Perform(*run, action);
        } catch (const std::exception &failure) {
            QFAIL(qPrintable(where + ": escaped " + QString::fromUtf8(failure.what())));
        } catch (...) {
            QFAIL(qPrintable(where + ": an unknown failure escaped"));
        }
        // The event loop turns between two things a user does.
        QCoreApplication::processEvents();

        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where));
        QCOMPARE(run->unexpectedPrompts, 0);
        for (std::size_t i = boxesBefore; i < run->recorded.boxes.size(); ++i) {
            const flow_test::ShownBox &box = run->recorded.boxes[i];
            QVERIFY2(IsProgramsOwnBox(box, pasteBox_),
                     qPrintable(where + ": box " + box.caption + " / " + box.text.left(200)));
        }
        if (pasteBox_) {
            const std::vector<flow_test::ShownBox> shown(
                run->recorded.boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore),
                run->recorded.boxes.end());
            const std::vector<flow_test::ShownBox> expected =
                pasteBox_->isEmpty()
                    ? std::vector<flow_test::ShownBox>{}
                    : std::vector<flow_test::ShownBox>{{flow_test::kError, *pasteBox_}};
            QVERIFY2(shown == expected,
                     qPrintable(where + ": the paste's error box is not as it must be"));
            refusedPastes_ += shown.empty() ? 0 : 1;
        }
        if (IsExit(action)) {
            QVERIFY2(run->finished == 1, qPrintable(where));
        } else {
            QVERIFY2(run->finished == 0, qPrintable(where + ": ended without an exit command"));
            QVERIFY2(run->form1().isVisible() || run->form2().isVisible() ||
                         run->form3().isVisible(),
                     qPrintable(where + ": no working window on screen"));
        }

        if (run->finished == 0) {
            const std::optional<QString> fault = ResultRowsFault(*run);
            QVERIFY2(!fault, qPrintable(where + ": final product window: " + fault.value_or("")));
        }
        if (action == Action::Compute && run->form3().isVisible()) {
            ++results;
        }
        QVERIFY2(editorFault_.isEmpty(), qPrintable(where + ": " + editorFault_));
        const QStringList now =
            flow_test::Cells(*run->form1().StringGrid1, kWatchedColumns, kWatchedRows);
        if (expectedCells_) {
            for (int i = 0; i < now.size(); ++i) {
                QVERIFY2(now[i] == (*expectedCells_)[i],
                         qPrintable(QString("%1: cell (%2, %3) is not as the paste or undo left it")
                                        .arg(where)
                                        .arg(i / kWatchedRows)
                                        .arg(i % kWatchedRows)));
            }
        }
        // Ctrl+Z takes back a paste only until a cell or the table's size changes.
        const QSize countsAfter(run->form1().StringGrid1->colCount(),
                                run->form1().StringGrid1->rowCount());
        if (!pasted_ && (now != before || countsAfter != countsBefore)) {
            undoTo_.reset();
        }
        if (IsEditing(action)) {
            continue;
        }
        // Only names confirmed in the names dialog change the headings.
        if (&WindowOf(*run, action) != &run->form2()) {
            QVERIFY2(Headings(*run) == headingsBefore,
                     qPrintable(where + ": the headings changed"));
        }
        // A command changes no cell, except a new table accepted with a count: it empties its
        // block and leaves every other cell alone.
        std::optional<int> emptied;
        if (lastAnswer_) {
            const model::CountReading count =
                model::ReadCountAnswer(lastAnswer_->confirmed, lastAnswer_->text);
            if (count.kind == model::CountReading::Kind::Count) {
                emptied = count.value;
            }
        }
        if (emptied) {
            ++newTables;
        }
        const QStringList after =
            flow_test::Cells(*run->form1().StringGrid1, kWatchedColumns, kWatchedRows);
        for (int column = 0; column < kWatchedColumns; ++column) {
            for (int row = 0; row < kWatchedRows; ++row) {
                const int i = column * kWatchedRows + row;
                const bool inBlock = emptied && column <= *emptied && row < *emptied;
                const QString expected = inBlock ? QString() : before[i];
                QVERIFY2(after[i] == expected,
                         qPrintable(
                             QString("%1: cell (%2, %3) changed").arg(where).arg(column).arg(row)));
            }
        }
    }
    qInfo("%d events in %d runs: %d results shown, %d new tables, %d pastes refused", events_, runs,
          results, newTables, refusedPastes_);
}

QTEST_MAIN(FlowRandomTest)
#include "flow_random_test.moc"
