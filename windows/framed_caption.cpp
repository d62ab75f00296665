#include "windows/framed_caption.h"

#include "windows/palette.h"

namespace windows {

FramedCaption::FramedCaption(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A framed label would otherwise push its text down by half an "x".
    setIndent(0);
    setAutoFillBackground(true);
}

QColor FramedCaption::color() const { return palette().color(QPalette::Window); }

void FramedCaption::setColor(const QColor &color) {
    SetPaletteColour(*this, QPalette::Window, color);
}

} // namespace windows
