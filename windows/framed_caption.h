// A static caption: its text word-wrapped in its box, each line centred, from the top down,
// on a background of its own colour inside a flat one-pixel frame. The box keeps the size it
// is given, whatever the text.
#pragma once

#include <QLabel>

namespace windows {

class FramedCaption : public QLabel {
    Q_OBJECT

  public:
    explicit FramedCaption(const QString &text, QWidget *parent = nullptr);

    QColor color() const;

    void setColor(const QColor &color);
};

} // namespace windows
