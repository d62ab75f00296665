// The windowing platform the program asks Qt for on Linux.
//
// The program places its windows: each is centred on its first showing and comes back where
// it was, and a box stands over the window it is about. X11 lets a program do so; Wayland gives
// a client no positions at all. So where an X display is there (on X11, and on a Wayland
// desktop through its XWayland) the program takes Qt's xcb platform, falling back on wayland
// when that display cannot be reached. A platform the user has chosen (QT_QPA_PLATFORM) is
// left alone, and with no X display Qt chooses as it always does. (platform_choice_unix.cpp,
// platform_choice_win.cpp: Windows has one platform, and nothing is chosen there.)
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr char kPreferredPlatforms[] = "xcb;wayland";

// What QT_QPA_PLATFORM is set to, given the user's own setting of it and the X display
// (DISPLAY), each empty when unset; nothing when it is left as it is.
std::optional<std::string> PreferredPlatform(std::string_view userChoice,
                                             std::string_view xDisplay);

// Sets the preferred platform in the environment, before the application object is built.
void PreferPlatform();

} // namespace app
