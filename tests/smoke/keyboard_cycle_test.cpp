// The whole cycle with the keyboard alone, on a real X server (run under xvfb-run on the xcb
// platform): the program runs as it does for a user, with its real count prompt and error
// boxes, and a script presses keys through the X server (XTest), never using the mouse: each
// key reaches the window the server gives it, the one with the input focus, and only through
// it the control that has Qt's focus, as a keyboard's keys do.
// Along the way it checks what a screen reader is told: the prompt's line, the names dialog,
// the description of the current table cell, the error box as an alert described by its cell.
#include "app/count_prompt.h"
#include "app/decimal_separator.h"
#include "app/error_dialog.h"
#include "app/program.h"
#include "support/key_script.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "x_keyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using key_script::Active;
using key_script::KeyScript;
using key_script::Modal;

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

x_keys::XKeyboard *keyboard = nullptr;

x_keys::Keysym KeysymOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Backspace:
        return x_keys::kBackSpace;
    case Qt::Key_Tab:
        return x_keys::kTab;
    case Qt::Key_Return:
        return x_keys::kReturn;
    case Qt::Key_Escape:
        return x_keys::kEscape;
    case Qt::Key_Left:
        return x_keys::kLeft;
    case Qt::Key_Right:
        return x_keys::kRight;
    case Qt::Key_Down:
        return x_keys::kDown;
    case Qt::Key_F9:
        return x_keys::kF9;
    case Qt::Key_F10:
        return x_keys::kF10;
    default:
        qFatal("no keysym for key %d", key);
    }
}

void Press(Qt::Key key) { keyboard->Press(KeysymOf(key)); }

// Each character as one key press, as a keyboard with the right layout types it.
void Type(const QString &text) { keyboard->Type(text); }

// The keys sent so far have reached the program and been handled: a last key, one the program
// has no use for, is pressed after them, and the program's events are served until it comes
// (the server delivers keys in order). It is taken out before any window sees it.
class Delivery : public QObject {
  public:
    static constexpr Qt::Key kMarker = Qt::Key_F20;

    Delivery() { qApp->installEventFilter(this); }

    void Await() {
        const int before = markers_;
        keyboard->Press(x_keys::kF20);
        QElapsedTimer waiting;
        waiting.start();
        while (markers_ == before) {
            if (waiting.hasExpired(10000)) {
                qFatal("the keys did not reach the program: the X server's focus is elsewhere");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease ||
             type == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent *>(event)->key() == kMarker) {
            markers_ += type == QEvent::KeyRelease ? 1 : 0;
            return true;
        }
        return false;
    }

  private:
    int markers_ = 0;
};

Delivery *delivery = nullptr;

// Waits until the keys pressed so far have been handled, before looking at what they did.
void Delivered() { delivery->Await(); }

QString Name(QObject *object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class KeyboardCycleTest : public QObject {
    Q_OBJECT

  private slots:
    void wholeCycleWithKeysOnly();
};

void KeyboardCycleTest::wholeCycleWithKeysOnly() {
    QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
    x_keys::XKeyboard xKeyboard;
    keyboard = &xKeyboard;
    Delivery keysDelivered;
    delivery = &keysDelivered;
    // The numbers are typed with the separator of the regional settings, as the help says.
    const QString point(QChar::fromLatin1(app::RegionalDecimalSeparator()));
    const auto number = [&](const char *whole, const char *fraction) {
        return QString::fromLatin1(whole) + point + QString::fromLatin1(fraction);
    };
    const QString industry = Text("Промышленность");
    const QString farming = Text("Сельское хозяйство");
    // The cell typed wrong, described as the table describes it (the windows tier checks the
    // words).
    const QPoint farmingGrossOutput(2, 1);

    windows::TForm1 *table = nullptr;
    KeyScript *script = nullptr;
    const auto check = [&](bool holds, const QString &what) { script->Check(holds, what); };
    const auto tableHasFocus = [&] {
        table = Active<windows::TForm1>();
        return table != nullptr && QApplication::activeModalWidget() == nullptr &&
               QApplication::activePopupWidget() == nullptr &&
               table->isAncestorOf(QApplication::focusWidget());
    };
    const auto fileMenuOpen = [&] {
        return table != nullptr && QApplication::activePopupWidget() == table->N1 &&
               table->N1->activeAction() != nullptr;
    };

    KeyScript keys({
        {"the start-up count prompt",
         [] {
             auto *prompt = Modal<app::CountPromptDialog>();
             return prompt != nullptr && QApplication::focusWidget() == prompt->Answer;
         },
         [&] {
             auto *prompt = Modal<app::CountPromptDialog>();
             check(Name(prompt->Answer) == prompt->Prompt->text(),
                   "the line named by the question");
             Type(QStringLiteral("2"));
             Press(Qt::Key_Return);
         }},
        {"the names dialog",
         [] {
             auto *names = Active<windows::TForm2>();
             return names != nullptr && QApplication::focusWidget() == names->Edit1;
         },
         [&] {
             auto *names = Active<windows::TForm2>();
             check(QAccessible::queryAccessibleInterface(names)
                       ->text(QAccessible::Description)
                       .isEmpty(),
                   "the dialog not described again by its heading, which a reader says");
             Type(industry);
             Press(Qt::Key_Tab);
             Type(farming);
             Press(Qt::Key_Return);
         }},
        {"the table, with a mistyped gross output", tableHasFocus,
         [&] {
             check(QApplication::focusWidget() == table->StringGrid1, "the table has the focus");
             // Each number opens the cell's editor and Enter closes it; the arrows move on. The
             // table is then read by the number typed.
             Type(number("0", "1"));
             Press(Qt::Key_Return);
             Delivered();
             check(QAccessible::queryAccessibleInterface(table->StringGrid1)
                           ->text(QAccessible::Name) == number("0", "1"),
                   "the table read by the number typed");
             Press(Qt::Key_Right);
             Type(number("0", "2"));
             Press(Qt::Key_Return);
             Press(Qt::Key_Right);
             Type(QStringLiteral("100"));
             Press(Qt::Key_Return);
             Press(Qt::Key_Down);
             Press(Qt::Key_Left);
             Press(Qt::Key_Left);
             Type(number("0", "3"));
             Press(Qt::Key_Return);
             Press(Qt::Key_Right);
             Type(number("0", "4"));
             Press(Qt::Key_Return);
             Press(Qt::Key_Right);
             Delivered();
             const QPoint current = table->StringGrid1->currentCell();
             QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table->StringGrid1)
                                              ->tableInterface()
                                              ->cellAt(current.y(), current.x());
             check(cell->text(QAccessible::Description) ==
                       table->CellDescription(farmingGrossOutput.x(), farmingGrossOutput.y()),
                   "the current cell described by its sectors: " +
                       cell->text(QAccessible::Description));
             // "Расчет" with the editor still open: the text typed so far counts.
             Type(QStringLiteral("2x0"));
             Press(Qt::Key_F9);
         }},
        {"the error box",
         [] {
             auto *box = Modal<app::ErrorDialog>();
             return box != nullptr && QApplication::focusWidget() == box->OkButton;
         },
         [&] {
             auto *box = Modal<app::ErrorDialog>();
             check(QAccessible::queryAccessibleInterface(box)->role() == QAccessible::AlertMessage,
                   "the box is an alert");
             check(QAccessible::queryAccessibleInterface(box->Text)->role() ==
                           QAccessible::StaticText &&
                       Name(box->Text) == box->message() && !box->message().isEmpty(),
                   "the message read as static text");
             const QString where =
                 QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
             check(where == table->CellDescription(farmingGrossOutput.x(), farmingGrossOutput.y()),
                   "the box described by the cell that stopped the computation: " + where);
             check(table->Panel2->color() == windows::kPressedButtonColour,
                   "\"Расчет\" looks pressed while its message is open");
             check(QApplication::focusWidget() == box->OkButton, "the focus on OK");
             Press(Qt::Key_Return);
         }},
        {"the table again, the editor of the mistyped cell open",
         [&] {
             return tableHasFocus() && table->StringGrid1->cellEditor() != nullptr &&
                    QApplication::focusWidget() == table->StringGrid1->cellEditor();
         },
         [&] {
             check(table->Panel2->color() == windows::kButtonColour,
                   "\"Расчет\" released after its message");
             check(table->StringGrid1->currentCell() == QPoint(2, 1) &&
                       table->StringGrid1->cellEditor()->text() == QStringLiteral("2x0") &&
                       table->StringGrid1->cellEditor()->cursorPosition() == 3,
                   "the mistyped text still in the open editor, the caret after it");
             // The box left the editor open: the keys mend the text rather than replace it.
             Press(Qt::Key_Backspace);
             Press(Qt::Key_Backspace);
             Type(QStringLiteral("00"));
             Press(Qt::Key_Return);
             Press(Qt::Key_F9);
         }},
        {"the results",
         [] {
             auto *results = Active<windows::TForm3>();
             return results != nullptr && results->isAncestorOf(QApplication::focusWidget());
         },
         [&] {
             auto *results = Active<windows::TForm3>();
             const QStringList shown{
                 results->StringGrid1->cell(0, 0), results->StringGrid1->cell(1, 0),
                 results->StringGrid1->cell(0, 1), results->StringGrid1->cell(1, 1)};
             check(shown ==
                       QStringList{industry, QStringLiteral("50"), farming, QStringLiteral("90")},
                   "the results beside the names: " + shown.join(QLatin1Char('|')));
             check(table->isHidden(), "the table window hidden");
             Press(Qt::Key_Return);
         }},
        {"the table after the results", tableHasFocus,
         [&] {
             check(table->StringGrid1->cell(2, 1) == QStringLiteral("200"), "the numbers kept");
             Press(Qt::Key_F10);
         }},
        {"the file menu, left with Esc", fileMenuOpen,
         [&] {
             check(table->N1->activeAction() == table->N2, "\"Новая таблица\" highlighted");
             Press(Qt::Key_Escape);
         }},
        {"the focus back in the table",
         [&] { return tableHasFocus() && QApplication::focusWidget() == table->StringGrid1; },
         [&] { Press(Qt::Key_F10); }},
        {"the file menu, to a new table", fileMenuOpen, [&] { Press(Qt::Key_Return); }},
        {"the new-table prompt",
         [] {
             auto *prompt = Modal<app::CountPromptDialog>();
             return prompt != nullptr && QApplication::focusWidget() == prompt->Answer;
         },
         [&] { Press(Qt::Key_Escape); }},
        {"the table after the cancelled prompt", tableHasFocus,
         [&] {
             check(table->StringGrid1->cell(2, 1) == QStringLiteral("200"), "the table as it was");
             Press(Qt::Key_F10);
         }},
        {"the file menu, to the exit", fileMenuOpen,
         [&] {
             Press(Qt::Key_Down);
             Delivered();
             check(table->N1->activeAction() == table->N5, "\"Выход\" highlighted");
             Press(Qt::Key_Return);
         }},
    });
    script = &keys;
    // The names' letters get keys of their own before the program reads the keyboard map.
    xKeyboard.BindCharacters(industry + farming);
    xKeyboard.Bind({x_keys::kF20});

    const int exitCode = app::RunProgram(*qApp, std::chrono::milliseconds(1), app::AskCount);

    QCOMPARE(exitCode, 0);
    QVERIFY2(keys.Done(), "the program ended before the script");
    QVERIFY2(keys.failures.isEmpty(), qPrintable(keys.failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(KeyboardCycleTest)
#include "keyboard_cycle_test.moc"
