// Design geometry scaled to the font a window actually gets.
//
// Each window is designed in pixels for a font whose text height the design records (15 for
// Times New Roman 13 px, 22 for Arial 19 px). When the window is built, the height of "0" in
// its font is measured; when that differs from the recorded height, every design position,
// size and control font of the window is scaled by measured / recorded. Sizes the program sets
// afterwards (grid column widths and row heights, the table layout for n sectors) are set as
// they are and never pass through the scale.
//
// A window builds one scale from its font and passes every design value through it:
//     const DesignScale scale = DesignScale::ForFont(font(), kRecordedTextHeight);
//     scale.place(*StringGrid1, kStringGrid1);      // design rectangle
//     StringGrid1->setFont(scale.font(kGridFont)); // design font
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace windows {

// The height of the text extent of "0" in `font`, in pixels. It is the height of one line of
// text, ascent and descent added before rounding up, the same for every character.
int MeasuredTextHeight(const QFont &font);

// A font of `family` whose em is `pixelSize` pixels, as the design gives its fonts.
QFont PixelFont(const QString &family, int pixelSize, bool bold = false);

// The sans face the help and splash windows are measured in: Liberation Sans, or Arial, whose
// measures it shares, where it is not installed (as on Windows), at `pixelSize` pixels.
QFont SansPixelFont(int pixelSize);

class DesignScale {
  public:
    // The scale of a design that recorded `recorded` pixels for a font measuring `measured`.
    constexpr DesignScale(int measured, int recorded) : measured_(measured), recorded_(recorded) {}

    static DesignScale ForFont(const QFont &windowFont, int recordedHeight);

    // value * measured / recorded, rounded to the nearest pixel, halves away from zero.
    int operator()(int value) const;

    QSize operator()(QSize size) const;

    // The left and top edges are scaled, and so are the right and bottom ones, so that
    // controls that touch in the design still touch.
    QRect operator()(const QRect &rect) const;

    // The font with its pixel size scaled.
    QFont font(QFont designFont) const;

    void place(QWidget &control, const QRect &design) const;

  private:
    int measured_;
    int recorded_;
};

} // namespace windows
