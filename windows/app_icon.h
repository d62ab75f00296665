// The application icon: one icon with an image drawn for the program in each of its sizes
// (identity::kIconSizes; the larger ones for screens of two device pixels per pixel), shown in
// the title bar of every working window, on the task bar and in the About box.
#pragma once

#include <QIcon>

namespace windows {

QIcon AppIcon();

} // namespace windows
