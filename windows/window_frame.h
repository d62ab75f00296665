// The frame of the program's working windows: a fixed single border with the system menu, the
// close box and minimise but no maximise, centred on the desktop on its first showing only and
// afterwards shown where it was last, also where the user moved it.
#pragma once

#include <Qt>

class QWidget;

namespace windows {

Qt::WindowFlags FixedWindowFlags();

// Centres `window` on the primary screen's work area when it is first shown; each later showing
// puts it back where it was when it was last hidden, also where the user had moved it. The
// window keeps its size: a maximise the window system asks for is undone (Qt's own title bar on
// Wayland offers one whatever the window's buttons).
void PlaceAtEachShowing(QWidget &window);

// While a modal box is open, the keyboard goes back to it whenever another window of the
// program is activated, as by a click on the window behind it. Qt does so itself on X11; a
// Wayland compositor gives the keyboard to the window clicked. Set once for the program.
void KeepKeyboardOnModalBoxes();

// Shows `window` and brings it to the front with the focus: a hidden window runs its show step
// before it appears, a window already on screen is only raised and activated.
void ShowInFront(QWidget &window);

} // namespace windows
