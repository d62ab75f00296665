// Bevels: the one-pixel 3-D frames of the program's panels, and the frame-shaped bevel that
// outlines a window's heading.
#pragma once

#include <QWidget>

class QPainter;

namespace windows {

enum class BevelCut { None, Lowered, Raised };

// Draws a one-pixel frame just inside `area` and shrinks `area` by it: a raised frame is
// light at the top and left and shadowed at the bottom and right, a lowered one the reverse.
// BevelCut::None draws nothing and leaves `area` as it is.
void DrawBevelFrame(QPainter &painter, QRect &area, BevelCut cut);

// An etched rectangle (a shadow line with a light line beside it), drawn over whatever lies
// beneath: it has no background of its own.
class Bevel : public QWidget {
    Q_OBJECT

  public:
    explicit Bevel(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace windows
