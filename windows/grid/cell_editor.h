// The line edit a string grid opens over a cell: frameless, with no length limit. The focus
// going elsewhere does not close it (the grid alone does, string_grid.h), and it keeps its
// caret and selection for when the focus comes back.
#pragma once

#include <QLineEdit>

namespace windows {

class CellEditor : public QLineEdit {
  public:
    explicit CellEditor(QWidget *parent);

  protected:
    void focusOutEvent(QFocusEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

  private:
    int caret_ = -1; // -1 until the focus first leaves
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

} // namespace windows
