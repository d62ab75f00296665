#include "windows/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace windows {

namespace {

// Places the window at each showing the program asks for: centred on the first, afterwards
// where it was when the program last hid it, also where the user moved it. The place is taken
// from the window itself at each hiding: a window manager that reparents its windows into
// frames (mutter, as GNOME has it) leaves a withdrawn window's own corner where its frame was,
// and Qt would ask for that corner at the next showing, one title bar higher each time. The
// window's own geometry put back gives the window system the place of the window itself,
// whatever its frame.
class Placement : public QObject {
  public:
    explicit Placement(QWidget &window) : QObject(&window) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMaximized()) {
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            return false;
        }
        // Minimising and restoring are the window system's own hiding and showing (spontaneous
        // events); the place is the window system's then.
        if (event->spontaneous()) {
            return false;
        }
        if (event->type() == QEvent::Hide) {
            // The show event comes before the window is mapped, the hide event right after it is
            // withdrawn and before the window system answers: the geometry is still the
            // window's own.
            place_ = window->geometry();
        } else if (event->type() == QEvent::Show) {
            if (place_) {
                window->setGeometry(QRect(place_->topLeft(), window->size()));
            } else {
                QRect placed(QPoint(), window->frameGeometry().size());
                placed.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
                window->move(placed.topLeft());
            }
        }
        return false;
    }

  private:
    std::optional<QRect> place_;
};

} // namespace

Qt::WindowFlags FixedWindowFlags() {
    // CustomizeWindowHint drops the default buttons, so leaving out the maximise hint matters.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void PlaceAtEachShowing(QWidget &window) { window.installEventFilter(new Placement(window)); }

void KeepKeyboardOnModalBoxes() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *focused) {
        QWindow *box = QGuiApplication::modalWindow();
        if (focused == nullptr || box == nullptr || !box->isVisible()) {
            return;
        }
        // The box itself, and what it opened above it, keep the keyboard.
        for (const QWindow *above = focused; above != nullptr; above = above->transientParent()) {
            if (above == box) {
                return;
            }
        }
        // After the activation that is being handled, not inside it.
        QTimer::singleShot(0, box, [box] {
            box->raise();
            box->requestActivate();
        });
    });
}

void ShowInFront(QWidget &window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace windows
