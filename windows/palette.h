// The program's colours, shared by every window, and the one way its controls take a colour
// of their own.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace windows {

inline const QColor kWindowBackground{199, 237, 252};
inline const QColor kHeadingColour{194, 252, 244};
inline const QColor kButtonColour{236, 213, 253};
inline const QColor kPressedButtonColour{197, 125, 249};

// Gives the widget its own colour for one role (its background, its text, its cells), the
// other colours staying as the widget has them.
inline void SetPaletteColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette colours = widget.palette();
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

} // namespace windows
