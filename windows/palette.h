// The program's colours, shared by every window.
#pragma once

#include <QColor>

namespace windows {

inline const QColor kWindowBackground{199, 237, 252};
inline const QColor kHeadingColour{194, 252, 244};
inline const QColor kButtonColour{236, 213, 253};
inline const QColor kPressedButtonColour{197, 125, 249};

} // namespace windows
