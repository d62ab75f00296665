#include "windows/grid/cell_delegate.h"

#include "windows/grid/cell_editor.h"

#include <QPainter>

namespace windows {

namespace {

const QColor kGridLineColour{192, 192, 192};
constexpr int kTextOffset = 2; // from the cell's left and top edges

// The cell without the grid lines at its right and bottom.
QRect CellArea(const QRect &section) {
    return section.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
}

} // namespace

QString ShownCellText(const QString &text) {
    if (text.size() <= kMostShownCharacters) {
        return text;
    }
    qsizetype length = kMostShownCharacters;
    // A surrogate pair stays whole.
    if (text[length - 1].isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const QRect area = CellArea(option.rect);
    // The current cell of a focused grid is framed instead of filled.
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool filled = (option.state & QStyle::State_Selected) && !focused;
    const QPalette &colours = option.palette;
    painter->save();
    painter->fillRect(area, colours.color(filled ? QPalette::Highlight : QPalette::Base));
    painter->setClipRect(area);
    painter->setFont(option.font);
    painter->setPen(colours.color(filled ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(area.adjusted(kTextOffset, kTextOffset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      ShownCellText(index.data(Qt::DisplayRole).toString()));
    if (focused) {
        painter->setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter->setClipping(false);
    painter->fillRect(
        QRect(option.rect.right(), option.rect.top(), kGridLineWidth, option.rect.height()),
        kGridLineColour);
    painter->fillRect(
        QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), kGridLineWidth),
        kGridLineColour);
    painter->restore();
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem & /*option*/,
                                    const QModelIndex &index) const {
    auto *editor = new CellEditor(parent);
    // Named by its cell's description, the editor says where it is when it opens, and then
    // what it holds as its text; unnamed, a reader would call it only a text.
    editor->setAccessibleName(index.data(Qt::AccessibleDescriptionRole).toString());
    return editor;
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    // The editor's own changes come back here through the model; setting the same text again
    // would move the caret and drop the selection.
    auto *edit = static_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (edit->text() != text) {
        edit->setText(text);
    }
}

void CellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const {
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

void CellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex & /*index*/) const {
    editor->setGeometry(CellArea(option.rect));
}

bool CellDelegate::eventFilter(QObject * /*object*/, QEvent * /*event*/) { return false; }

} // namespace windows
