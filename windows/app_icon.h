// The application icon: one icon with the 16, 32, 48, 64, 96 and 128 px images drawn for the
// program (the larger ones for screens of two device pixels per pixel), shown in the title bar
// of every working window, on the task bar and in the About box.
#pragma once

#include <QIcon>

namespace windows {

QIcon AppIcon();

} // namespace windows
