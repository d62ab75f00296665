// The program's colours, shared by every window, the light palette its fixed colours stand in,
// and the one way its controls take a colour of their own.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace windows {

inline const QColor kWindowBackground{199, 237, 252};
inline const QColor kHeadingColour{194, 252, 244};
inline const QColor kButtonColour{236, 213, 253};
inline const QColor kPressedButtonColour{197, 125, 249};

// The program's colours are light, chosen for dark text; a desktop's palette may give light text
// (a dark theme), or dimmer text in an inactive window, as while a box is open over it. So the
// windows and panels that take the program's colours take a light palette of the program's own
// with them: dark text, light fields and buttons, in every colour group (a window inactive
// behind a box reads as it does in front), every role of it the program's, so that a change of
// the desktop's palette while the program runs leaves it as it is. The help window and the
// boxes, which keep the desktop's own colours, keep its palette too.
QPalette LightPalette();

// Gives the widget its own colour for one role (its background, its text, its cells), the
// other colours staying as the widget has them.
inline void SetPaletteColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour) {
    QPalette colours = widget.palette();
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

} // namespace windows
