// The program's title: the name of its task-bar entry, the main window's caption, the splash
// window's title (it has no title bar, but the task bar shows it), the caption of the default
// error box and the application text of the About box.
#pragma once

namespace windows {

inline constexpr char kApplicationTitle[] = "Модель Леонтьева многоотраслевой экономики";

} // namespace windows
