// The two ways the program reports an error.
//
// The error message box shows the program's own error texts: captioned "Error", with the error
// icon. The default error box reports a failure that no step caught: captioned with the
// application title, with the stop icon, showing the failure's message with a period appended
// when its last character sorts after "." (so "'x' is not a valid integer value" ends with a
// period, while a message already ending in ".", "!" or ")" is left alone).
//
// Both are modal boxes with one "OK" button, each about one window of the program: the one a
// step names, else the active window. The box is that window's own (its transient child), so a
// window system that places boxes itself (a Wayland compositor) puts it over that window, and
// keeps it in front of it. Tests replace how a box is shown through SetBoxPresenter, to read the
// box instead of waiting for a person to press "OK".
#pragma once

#include "app/error_dialog.h"
#include "windows/application_title.h"

#include <QString>

class QWidget;

#include <functional>
#include <string>
#include <string_view>

namespace app {

inline constexpr char kErrorCaption[] = "Error";

// The message with a period appended when its last character sorts after ".". Texts are UTF-8:
// every character beyond ASCII sorts after ".", and so does the last byte of its encoding,
// which is what is compared (as an unsigned byte). An empty message stays empty.
std::string WithFinalPeriod(std::string_view message);

// Shows a built box. The default runs it modally, centred on the screen, until "OK".
using BoxPresenter = std::function<void(ErrorDialog &box)>;

// Replaces the presenter (an empty one restores the default) and returns the one before.
BoxPresenter SetBoxPresenter(BoxPresenter presenter);

// `where`, unless empty, is the box's accessible description, which a reader hears after the
// message: the table cell a computation stopped at. The box looks the same either way. `about`
// is the window the box is about; with none, the active window.
void ShowErrorMessage(std::string_view text, const QString &where = {}, QWidget *about = nullptr);

void ShowDefaultError(std::string_view message, QWidget *about = nullptr);

} // namespace app
