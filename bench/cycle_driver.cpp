// The program as shipped, with a scripted user who goes once through its whole cycle: the
// splash, the count prompt (answers 3), the names dialog, the table, "Расчет", the results,
// "OK" back to the table and "Выход". It ends with the program's own exit code, or 3 when the
// cycle went astray. For the peak memory figure of the start-up benchmark.
//
//   cycle_driver [splash milliseconds]   (5000, the shipped time, by default)
//
// The user acts through the windows' own controls, with key and mouse events, each step once
// its window is on screen and has had time to paint.
#include "app/count_prompt.h"
#include "app/decimal_separator.h"
#include "app/error_dialog.h"
#include "app/program.h"
#include "model/number_text.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"
#include "windows/bevel_panel.h"
#include "windows/grid/string_grid.h"
#include "windows/panel_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kCount = 3;
// How long a window is on screen before the user acts on it.
constexpr int kSettleMilliseconds = 250;
constexpr int kPollMilliseconds = 20;
constexpr int kCycleTimeoutMilliseconds = 60'000;

const std::array<QString, kCount> kNames{QStringLiteral("Промышленность"),
                                         QStringLiteral("Сельское хозяйство"),
                                         QStringLiteral("Услуги")};
// Coefficients a_ij (column j, row i), then the gross outputs in column n.
const std::array<std::array<const char *, kCount + 1>, kCount> kTable{{
    {"0.2", "0.1", "0.3", "100"},
    {"0.1", "0.3", "0.2", "200"},
    {"0.3", "0.2", "0.1", "150"},
}};

[[noreturn]] void Fail(const char *what) {
    std::fprintf(stderr, "cycle_driver: %s\n", what);
    std::exit(3);
}

bool OnScreen(const QWidget *widget) {
    return widget->isVisible() && widget->windowHandle() != nullptr &&
           widget->windowHandle()->isExposed();
}

template <typename Window> Window *Shown() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && OnScreen(window)) {
            return window;
        }
    }
    return nullptr;
}

void PressKey(QWidget *target, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void Type(QWidget *target, const QString &text) {
    for (const QChar character : text) {
        PressKey(target, character.unicode(), QString(character));
    }
}

void Click(QWidget *target) {
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// Types a cell's text as a user does: the first character opens the editor over the current
// cell, the rest go into it, Enter closes it.
void TypeCell(windows::StringGrid &grid, int column, int row, const QString &text) {
    grid.setCurrentCell(column, row);
    PressKey(&grid, text.front().unicode(), text.left(1));
    QLineEdit *editor = grid.cellEditor();
    if (editor == nullptr) {
        Fail("the table's cell editor did not open");
    }
    Type(editor, text.mid(1));
    PressKey(editor, Qt::Key_Return);
}

void AnswerPrompt() {
    auto *prompt = Shown<app::CountPromptDialog>();
    Type(prompt->Answer, QString::number(kCount)); // the selected "2" is replaced
    prompt->OkButton->click();
}

void EnterNames() {
    auto *names = Shown<windows::TForm2>();
    const std::array<QLineEdit *, kCount> fields{names->Edit1, names->Edit2, names->Edit3};
    for (int i = 0; i < kCount; ++i) {
        Type(fields[static_cast<std::size_t>(i)], kNames[static_cast<std::size_t>(i)]);
    }
    names->BitBtn1->click();
}

void FillTableAndCompute() {
    auto *table = Shown<windows::TForm1>();
    const QChar separator = QChar::fromLatin1(app::RegionalDecimalSeparator());
    for (std::size_t row = 0; row < kTable.size(); ++row) {
        for (std::size_t column = 0; column < kTable[row].size(); ++column) {
            QString text = QString::fromLatin1(kTable[row][column]);
            TypeCell(*table->StringGrid1, static_cast<int>(column), static_cast<int>(row),
                     text.replace(u'.', separator));
        }
    }
    Click(table->Panel2);
}

void ReadResultsAndGoBack() {
    auto *results = Shown<windows::TForm3>();
    for (int row = 0; row < kCount; ++row) {
        const QString line = results->StringGrid1->cell(0, row) + QStringLiteral(": ") +
                             results->StringGrid1->cell(1, row);
        std::fprintf(stderr, "cycle_driver: %s\n", line.toUtf8().constData());
    }
    if (results->StringGrid1->cell(1, 0).isEmpty()) {
        Fail("the results window shows no final product");
    }
    Click(results->Panel3);
}

void Exit() { Click(Shown<windows::TForm1>()->Panel3); }

// One step of the cycle: its window on screen, then the user's action.
struct Step {
    const char *name;
    std::function<bool()> ready;
    std::function<void()> act;
};

// Plays the steps in turn, each once it has been ready for the settle time.
class ScriptedUser : public QObject {
  public:
    explicit ScriptedUser(std::vector<Step> steps) : steps_(std::move(steps)) {
        connect(&poll_, &QTimer::timeout, this, &ScriptedUser::Poll);
        poll_.start(kPollMilliseconds);
        QTimer::singleShot(kCycleTimeoutMilliseconds, this,
                           [this] { Fail(next_ < steps_.size() ? steps_[next_].name : "exit"); });
    }

  private:
    void Poll() {
        if (auto *error = Shown<app::ErrorDialog>()) {
            std::fprintf(stderr, "cycle_driver: error box: %s\n",
                         error->message().toUtf8().constData());
            Fail("the cycle met an error box");
        }
        if (next_ >= steps_.size()) {
            return;
        }
        if (!steps_[next_].ready()) {
            readyFor_.invalidate();
            return;
        }
        if (!readyFor_.isValid()) {
            readyFor_.start();
        } else if (readyFor_.elapsed() >= kSettleMilliseconds) {
            readyFor_.invalidate();
            steps_[next_++].act();
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer poll_;
    QElapsedTimer readyFor_;
};

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    const std::chrono::milliseconds splashTime =
        argc > 1 ? std::chrono::milliseconds(std::atoi(argv[1])) : windows::kSplashInterval;

    const auto tableOnScreen = [] {
        const auto *table = Shown<windows::TForm1>();
        return table != nullptr && table->Panel1->isVisible() &&
               Shown<windows::TForm2>() == nullptr && Shown<windows::TForm3>() == nullptr;
    };
    ScriptedUser user(std::vector<Step>{
        {"count prompt", [] { return Shown<app::CountPromptDialog>() != nullptr; }, AnswerPrompt},
        {"names dialog", [] { return Shown<windows::TForm2>() != nullptr; }, EnterNames},
        {"table", tableOnScreen, FillTableAndCompute},
        {"results", [] { return Shown<windows::TForm3>() != nullptr; }, ReadResultsAndGoBack},
        {"table again", tableOnScreen, Exit},
    });
    return app::RunProgram(application, splashTime);
}
