// The program natively on a Wayland compositor, GNOME's (mutter, headless, started by
// wayland_session.sh), driven only through the compositor: keys and the pointer through its
// remote desktop interface on the session bus, as a student's keyboard and mouse, so that each
// reaches the window the compositor gives it.
//
// It checks that every window the program brings up takes the keys typed (the count prompt,
// the names dialog, the table, the error box, the results, the help window), that a click on the
// table while an error box is open leaves the keyboard with the box, and that a second
// «Справка» brings the open help window, left behind the table, to the front with the keyboard.
//
// Wayland tells a client nothing of where its windows are. The table is found by the pointer:
// moved over the screen point by point, the program is told where the pointer is in any of its
// windows and over which control; the pointer stays at the first point over the table that no
// other window covers, and the click goes there. (The compositor accelerates the pointer's
// moves, so a point is found by the program's own word, never computed.)
#include "app/error_dialog.h"
#include "app/program.h"
#include "support/key_script.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/bevel_panel.h"
#include "windows/framed_caption.h"
#include "windows/grid/string_grid.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using key_script::Active;
using key_script::KeyScript;
using key_script::Modal;

constexpr char kService[] = "org.gnome.Mutter.RemoteDesktop";
constexpr char kSessionInterface[] = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr QSize kScreen{1280, 800}; // the virtual monitor wayland_session.sh asks for
constexpr int kLeftButton = 272;    // BTN_LEFT
constexpr int kProbeStep = 40;

// X keysyms, as the compositor takes them.
constexpr unsigned kReturn = 0xff0d;
constexpr unsigned kTab = 0xff09;
constexpr unsigned kBackSpace = 0xff08;
constexpr unsigned kLeft = 0xff51;
constexpr unsigned kRight = 0xff53;
constexpr unsigned kDown = 0xff54;
constexpr unsigned kF9 = 0xffc6;
constexpr unsigned kF10 = 0xffc7;
constexpr unsigned kShift = 0xffe1;
constexpr unsigned kMarker = 0xffc9; // F12, which the program has no use for
constexpr Qt::Key kMarkerKey = Qt::Key_F12;

// The compositor's remote desktop session: keys by keysym, the pointer moved by steps from the
// screen's top-left corner, where a long move up and left leaves it.
class Compositor {
  public:
    Compositor() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QElapsedTimer waiting;
        waiting.start();
        while (!bus.interface()->isServiceRegistered(QString::fromLatin1(kService))) {
            if (waiting.hasExpired(30000)) {
                qFatal("the compositor's remote desktop did not come up");
            }
            QTest::qWait(50);
        }
        QDBusInterface desktop(QString::fromLatin1(kService),
                               QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               QString::fromLatin1(kService), bus);
        const QDBusReply<QDBusObjectPath> session = desktop.call(QStringLiteral("CreateSession"));
        if (!session.isValid()) {
            qFatal("no remote desktop session: %s", qPrintable(session.error().message()));
        }
        session_.emplace(QString::fromLatin1(kService), session.value().path(),
                         QString::fromLatin1(kSessionInterface), bus);
        Call(QStringLiteral("Start"));
        // The compositor makes its virtual keyboard at the first key, which is lost.
        Key(kShift);
    }

    void Key(unsigned keysym) {
        Call(QStringLiteral("NotifyKeyboardKeysym"), keysym, true);
        Call(QStringLiteral("NotifyKeyboardKeysym"), keysym, false);
    }

    void Type(const QString &text) {
        for (const QChar character : text) {
            Key(character.unicode());
        }
    }

    // To the point (x, y) of the screen.
    void PointTo(QPoint point) {
        Call(QStringLiteral("NotifyPointerMotionRelative"), -4.0 * kScreen.width(),
             -4.0 * kScreen.height());
        Call(QStringLiteral("NotifyPointerMotionRelative"), double(point.x()), double(point.y()));
    }

    void MoveBy(QPoint distance) {
        Call(QStringLiteral("NotifyPointerMotionRelative"), double(distance.x()),
             double(distance.y()));
    }

    void Click() {
        Call(QStringLiteral("NotifyPointerButton"), kLeftButton, true);
        Call(QStringLiteral("NotifyPointerButton"), kLeftButton, false);
    }

  private:
    template <typename... Arguments> void Call(const QString &method, Arguments... arguments) {
        const QDBusMessage reply = session_->call(method, QVariant::fromValue(arguments)...);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qFatal("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        }
    }

    std::optional<QDBusInterface> session_;
};

Compositor *compositor = nullptr;

// What the program is told of the keys and the pointer: the marker key that follows the keys
// a step waits on, and the last place of the pointer in one of its windows.
class Seen : public QObject {
  public:
    Seen() { qApp->installEventFilter(this); }

    int markers = 0;
    QWidget *pointerWindow = nullptr;
    QPoint pointerInWindow;
    QPoint pointerGlobal; // in Qt's global coordinates of the window and its menus

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease ||
             type == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent *>(event)->key() == kMarkerKey) {
            markers += type == QEvent::KeyRelease ? 1 : 0;
            return true;
        }
        if (type == QEvent::MouseMove && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            pointerWindow = widget->window();
            pointerInWindow = static_cast<QMouseEvent *>(event)->scenePosition().toPoint();
            pointerGlobal = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        }
        return false;
    }
};

Seen *seen = nullptr;
KeyScript *script = nullptr;

// Serves the program's events until the marker key pressed after everything sent so far has
// come, which the compositor sends after all of it; false when it does not come (the keyboard
// is with no window of the program that takes keys).
bool Delivered(int patience = 10000) {
    const KeyScript::Pause pause(script);
    const int before = seen->markers;
    compositor->Key(kMarker);
    QElapsedTimer waiting;
    waiting.start();
    while (seen->markers == before) {
        if (waiting.hasExpired(patience)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Leaves the pointer at a point of the screen where it is over the table and over `target` in
// it, none of the program's other windows over it; found by moving the pointer over the
// screen, from the top-left. False when there is none.
bool PointAtTable(windows::TForm1 &table, const std::function<bool(QWidget *)> &target) {
    for (int y = kProbeStep / 2; y < kScreen.height(); y += kProbeStep) {
        for (int x = kProbeStep / 2; x < kScreen.width(); x += kProbeStep) {
            seen->pointerWindow = nullptr;
            compositor->PointTo({x, y});
            if (!Delivered()) {
                return false;
            }
            if (seen->pointerWindow == &table) {
                QWidget *under = table.childAt(seen->pointerInWindow);
                if (under != nullptr && target(under)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Moves the pointer onto `target`, in Qt's global coordinates of the window it is over and of
// that window's menus, by the program's word of where it is after each move: the compositor
// accelerates a move, so each goes half the way left. False when the program loses sight of
// the pointer.
bool Steer(QPoint target) {
    constexpr int kMoves = 60;
    for (int move = 0; move < kMoves; ++move) {
        if (seen->pointerWindow == nullptr) {
            return false;
        }
        const QPoint off = target - seen->pointerGlobal;
        if (off.manhattanLength() <= 2) {
            return true;
        }
        const auto half = [](int distance) {
            return std::abs(distance) < 2 ? distance : distance / 2;
        };
        seen->pointerWindow = nullptr;
        compositor->MoveBy({half(off.x()), half(off.y())});
        if (!Delivered()) {
            return false;
        }
    }
    return false;
}

// Serves the program's events until `holds`, for up to `patience` milliseconds.
bool WaitFor(const std::function<bool()> &holds, int patience = 10000) {
    const KeyScript::Pause pause(script);
    QElapsedTimer waiting;
    waiting.start();
    while (!holds()) {
        if (waiting.hasExpired(patience)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// On the table's panel or a caption: no button, menu or cell that a click would act on.
bool Inert(QWidget *widget) {
    return qobject_cast<windows::BevelPanel *>(widget) != nullptr ||
           qobject_cast<windows::FramedCaption *>(widget) != nullptr;
}

} // namespace

class WaylandCycleTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowTakesTheKeyboard();
};

void WaylandCycleTest::everyWindowTakesTheKeyboard() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    Compositor desktop;
    compositor = &desktop;
    Seen seenByTheProgram;
    seen = &seenByTheProgram;

    windows::TForm1 *table = nullptr;
    const auto check = [&](bool holds, const QString &what) { script->Check(holds, what); };
    // The table is kept once found: a step polled while another waits inside its keys must
    // not lose it.
    const auto tableHasFocus = [&] {
        if (auto *active = Active<windows::TForm1>()) {
            table = active;
        }
        return Active<windows::TForm1>() != nullptr &&
               QApplication::activeModalWidget() == nullptr &&
               QApplication::activePopupWidget() == nullptr &&
               table->isAncestorOf(QApplication::focusWidget());
    };
    const auto helpHasFocus = [] {
        auto *help = Active<windows::TForm4>();
        return help != nullptr && QApplication::focusWidget() == help->RichEdit1;
    };
    // The pointer over a point of the table to click on, found while no box blocks the table
    // (the program is told nothing of the pointer over a blocked window).
    const auto pointAtTable = [&] {
        check(PointAtTable(*table, Inert), "a point of the table to click on");
    };
    // A click that brings the table in front of the help window. The help window may take the
    // keyboard back once more just after: Qt asks the compositor to activate a window it shows
    // through a token the compositor hands out later, and the activation can come after a
    // click the user made meanwhile. The click is made again then, as a user would.
    const auto clickTable = [&] {
        const auto helpActive = [] { return Active<windows::TForm4>() != nullptr; };
        for (int click = 0; click < 3; ++click) {
            pointAtTable();
            compositor->Click();
            if (WaitFor([] { return Active<windows::TForm1>() != nullptr; }) &&
                !WaitFor(helpActive, 1000)) {
                return;
            }
        }
    };
    // The windows the keyboard went to, in order, from the click on the table on.
    QList<QWindow *> focusAfterClick;
    QObject focusWatch;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &focusWatch,
                     [&](QWindow *window) { focusAfterClick.append(window); });
    bool boxKeepsKeyboard = false;
    // «Справка» chosen with the mouse, in the menu bar and then in its menu, as a student does:
    // the menu closes, and no window of the program has the keyboard for a moment.
    const auto helpByMouse = [&] {
        pointAtTable();
        QMenuBar *bar = table->MainMenu1;
        const QRect menu = bar->actionGeometry(table->N3->menuAction());
        check(Steer(bar->mapToGlobal(menu.center())), "the pointer on the menu «Справка»");
        compositor->Click();
        check(WaitFor([&] { return QApplication::activePopupWidget() == table->N3; }),
              "the menu «Справка» open");
        const QRect entry = table->N3->actionGeometry(table->N4);
        check(Steer(table->N3->mapToGlobal(entry.center())), "the pointer on «Справка»");
        compositor->Click();
    };
    const auto helpMenuKeys = [&] {
        compositor->Key(kF10);
        compositor->Key(kRight);
        compositor->Key(kReturn);
    };

    KeyScript keys({
        {"the start-up count prompt",
         [] {
             auto *prompt = Modal<app::CountPromptDialog>();
             return prompt != nullptr && QApplication::focusWidget() == prompt->Answer;
         },
         [&] {
             compositor->Type(QStringLiteral("2"));
             compositor->Key(kReturn);
         }},
        {"the names dialog, two fields for the two sectors typed",
         [] {
             auto *names = Active<windows::TForm2>();
             return names != nullptr && QApplication::focusWidget() == names->Edit1 &&
                    names->Edit2->isVisible() && !names->Edit3->isVisible();
         },
         [&] {
             compositor->Type(QStringLiteral("Steel"));
             compositor->Key(kTab);
             compositor->Type(QStringLiteral("Coal"));
             compositor->Key(kReturn);
         }},
        {"the table, with a mistyped gross output", tableHasFocus,
         [&] {
             check(table->SectorNames() ==
                       QStringList{QStringLiteral("Steel"), QStringLiteral("Coal")},
                   "the names typed");
             // Found from the top-left, the point is near the table's top-left corner, clear of
             // the box that will come up over the table's middle; the pointer waits there.
             pointAtTable();
             for (const char *text : {"0.1", "0.2", "100"}) {
                 compositor->Type(QString::fromLatin1(text));
                 compositor->Key(kReturn);
                 compositor->Key(kRight);
             }
             compositor->Key(kDown);
             compositor->Key(kLeft);
             compositor->Key(kLeft);
             compositor->Key(kLeft);
             for (const char *text : {"0.3", "0.4"}) {
                 compositor->Type(QString::fromLatin1(text));
                 compositor->Key(kReturn);
                 compositor->Key(kRight);
             }
             compositor->Type(QStringLiteral("2x0"));
             compositor->Key(kF9);
         }},
        {"the error box",
         [] {
             auto *box = Modal<app::ErrorDialog>();
             return box != nullptr && QApplication::focusWidget() == box->OkButton;
         },
         [&] {
             focusAfterClick.clear();
             const QPointer<app::ErrorDialog> box = Modal<app::ErrorDialog>();
             check(box->parentWidget() == table, "the box is the table's");
             compositor->Click();
             // The keyboard is the box's once the click has been handled: the marker key
             // reaches it, or the box has taken the keyboard back from the table clicked.
             QElapsedTimer waiting;
             waiting.start();
             bool markerCame = false;
             while (box && !waiting.hasExpired(10000)) {
                 markerCame = markerCame || Delivered(500);
                 if (!box) {
                     break;
                 }
                 const bool withBox = QGuiApplication::focusWindow() == box->windowHandle();
                 if (withBox && (markerCame || focusAfterClick.contains(table->windowHandle()))) {
                     boxKeepsKeyboard = true;
                     break;
                 }
             }
             check(box, "the box open after the click on the table");
             check(boxKeepsKeyboard, "the box has the keyboard after the click on the table");
             compositor->Key(kReturn);
         }},
        {"the table again, the editor of the mistyped cell open",
         [&] {
             return tableHasFocus() && table->StringGrid1->cellEditor() != nullptr &&
                    QApplication::focusWidget() == table->StringGrid1->cellEditor();
         },
         [&] {
             check(table->StringGrid1->cellEditor()->text() == QStringLiteral("2x0"),
                   "the mistyped text still in the editor");
             compositor->Key(kBackSpace);
             compositor->Key(kBackSpace);
             compositor->Type(QStringLiteral("00"));
             compositor->Key(kReturn);
             compositor->Key(kF9);
         }},
        {"the results",
         [] {
             auto *results = Active<windows::TForm3>();
             return results != nullptr && results->isAncestorOf(QApplication::focusWidget());
         },
         [&] {
             auto *results = Active<windows::TForm3>();
             check(results->StringGrid1->cell(1, 0) == QStringLiteral("50") &&
                       results->StringGrid1->cell(1, 1) == QStringLiteral("90"),
                   "the results of the numbers typed");
             compositor->Key(kReturn);
         }},
        {"the table after the results", tableHasFocus, helpMenuKeys},
        {"the help window", helpHasFocus, clickTable},
        {"the table in front of the help window", tableHasFocus, helpByMouse},
        {"the help window in front again", helpHasFocus, clickTable},
        {"the table, to the exit", tableHasFocus,
         [&] {
             compositor->Key(kF10);
             compositor->Key(kDown);
             compositor->Key(kReturn);
         }},
    });
    script = &keys;

    // The splash for its whole time, as a student sees it: the prompt comes over a splash that
    // has long been on screen with the keyboard.
    const int exitCode = app::RunProgram(*qApp, windows::kSplashInterval, app::AskCount);
    script = nullptr;

    QCOMPARE(exitCode, 0);
    QVERIFY2(keys.Done(), "the program ended before the script");
    QVERIFY2(keys.failures.isEmpty(), qPrintable(keys.failures.join(QLatin1Char('\n'))));
    QVERIFY(boxKeepsKeyboard);
}

QTEST_MAIN(WaylandCycleTest)
#include "wayland_cycle_test.moc"
