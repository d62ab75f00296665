// How a string grid draws its cells and which editor it puts over one: the grid's item
// delegate. The grid runs the editor's life (string_grid.h): it opens it, takes its keys, writes
// its text into the cell and closes it.
//
// A cell is drawn as the program's tables show it: its text in one line, left-aligned, 2 pixels
// from its left and top edges, and a one-pixel silver grid line after it to the right and
// below. A selected cell is filled with the highlight colour, except the current cell of a
// focused grid, which is framed with a dotted line instead. Only the start of a long text is
// drawn (ShownCellText): far more than a cell shows, and little enough that no text a cell may
// hold, a pasted one of megabytes included, overflows Qt's text layout or holds up the drawing.
//
// The editor is a CellEditor (cell_editor.h) over the cell without its grid lines; assistive
// technology knows it by the cell's description.
#pragma once

#include <QStyledItemDelegate>

namespace windows {

// The grid line after each column and row, in pixels.
inline constexpr int kGridLineWidth = 1;

// The most characters of a cell's text that are drawn.
inline constexpr qsizetype kMostShownCharacters = 1000;

// The start of the text that a cell draws: the whole text up to kMostShownCharacters, else as
// many of its first characters as leave no surrogate pair cut.
QString ShownCellText(const QString &text);

class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
    // The item delegate would close the editor on Enter, Esc, Tab and the focus going
    // elsewhere; the grid decides all of these, so the delegate watches nothing.
    bool eventFilter(QObject *object, QEvent *event) override;
};

} // namespace windows
