// How a string grid draws its cells and edits one: the item delegate of StringGrid and the
// line edit it opens over a cell.
//
// A cell is drawn as the program's tables show it: its text in one line, left-aligned, 2 pixels
// from its left and top edges, and a one-pixel silver grid line after it to the right and
// below. A selected cell is filled with the highlight colour, except the current cell of a
// focused grid, which is framed with a dotted line instead.
//
// The editor is a frameless line edit over the cell, with no length limit, that writes every
// change into the cell at once; assistive technology knows it by the cell's description. The focus
// going elsewhere does not close it: it keeps its caret and selection for when the focus comes
// back, and only the grid closes it.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QKeyEvent;

namespace windows {

// The grid line after each column and row, in pixels.
inline constexpr int kGridLineWidth = 1;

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

class CellDelegate : public QStyledItemDelegate {
  public:
    // A key pressed in the open editor goes to the grid first, which returns true when it has
    // handled the key; the editor gets the keys the grid leaves.
    using EditorKeys = std::function<bool(QLineEdit *editor, QKeyEvent *event)>;

    CellDelegate(QAbstractItemView *grid, EditorKeys editorKeys);

    // The editor last opened; the grid knows whether it is still open.
    QLineEdit *openEditor() const { return editor_; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

  protected:
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    void commitOpenEditor();

    EditorKeys editorKeys_;
    mutable QPointer<QLineEdit> editor_;
};

} // namespace windows
