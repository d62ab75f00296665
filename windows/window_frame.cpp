/*
 * A one-shot event filter, installed before a window is first shown, moves it as its show event
 * arrives.
 */
#include "windows/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace windows {

namespace {

// Watches for the first show event, which comes before the window is mapped, places the
// window and then removes itself.
class FirstShowingCentring : public QObject {
  public:
    // The window owns the filter, so one never shown still frees it.
    explicit FirstShowingCentring(QWidget &window) : QObject(&window) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            QRect placed(QPoint(), window->frameGeometry().size());
            // An 800x600 frame in a 1920x1040 area at the origin lands at (560, 220).
            placed.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
            window->move(placed.topLeft());
            // Deferred, since this object's own method is still running.
            deleteLater();
            window->removeEventFilter(this);
        }
        // The window must still receive its show event.
        return false;
    }
};

} // namespace

Qt::WindowFlags FixedWindowFlags() {
    // CustomizeWindowHint drops the default buttons, so leaving out the maximise hint matters.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void CentreOnFirstShowing(QWidget &window) {
    window.installEventFilter(new FirstShowingCentring(window));
}

void ShowInFront(QWidget &window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace windows
