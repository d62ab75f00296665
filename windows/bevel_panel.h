// A panel that holds other controls: a lowered outer bevel with a raised inner one, one pixel
// each, around a surface of its own colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace windows {

class BevelPanel : public QWidget {
    Q_OBJECT

  public:
    // Starts in the button-face colour of the palette.
    explicit BevelPanel(QWidget *parent = nullptr);

    QColor color() const { return color_; }

    void setColor(const QColor &color);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor color_;
};

} // namespace windows
