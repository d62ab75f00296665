// The application icon: one icon with the 16, 32, 48 and 64 px images drawn for the program,
// shown in the title bar of every working window, on the task bar and in the About box.
#pragma once

#include <QIcon>

namespace windows {

QIcon AppIcon();

} // namespace windows
