/*
 * Builds a light palette from one table of roles, each with a normal and a disabled colour. A
 * single loop writes the normal colour to both the active and inactive groups and the other to the
 * disabled group. Each call builds a fresh palette and keeps no state.
 */
#include "windows/palette.h"

namespace windows {

namespace {

// The roles and their colours: those of the classic light desktop the program's colours were
// chosen on; the disabled group greys the texts.
struct RoleColour {
    QPalette::ColorRole role;
    QColor colour;
    // WindowText, Text and ButtonText go from black to grey 120, and Base from white to the face
    // colour 240, so a disabled field blends into its window.
    QColor disabled;
};

} // namespace

QPalette LightPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor face(240, 240, 240);
    const QColor grey(120, 120, 120);
    const RoleColour roles[] = {
        {QPalette::WindowText, black, grey},
        {QPalette::Button, face, face},
        {QPalette::Light, white, white},
        {QPalette::Midlight, QColor(227, 227, 227), QColor(227, 227, 227)},
        {QPalette::Dark, QColor(160, 160, 160), QColor(160, 160, 160)},
        {QPalette::Mid, QColor(160, 160, 160), QColor(160, 160, 160)},
        {QPalette::Text, black, grey},
        {QPalette::BrightText, white, white},
        {QPalette::ButtonText, black, grey},
        {QPalette::Base, white, face},
        {QPalette::Window, face, face},
        {QPalette::Shadow, QColor(105, 105, 105), QColor(105, 105, 105)},
        {QPalette::Highlight, QColor(0, 120, 215), QColor(0, 120, 215)},
        {QPalette::HighlightedText, white, white},
        {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
        {QPalette::AlternateBase, QColor(233, 231, 227), QColor(247, 247, 247)},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, black, black},
        {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
    };
    QPalette palette;
    for (const RoleColour &entry : roles) {
        // An explicit set marks the role as this palette's own, so a widget given the palette
        // keeps it over an inherited colour.
        palette.setColor(QPalette::Active, entry.role, entry.colour);
        palette.setColor(QPalette::Inactive, entry.role, entry.colour);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
    return palette;
}

} // namespace windows
