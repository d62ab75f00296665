#include "windows/string_grid.h"

#include "windows/grid_cells.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include <limits>
#include <vector>

namespace windows {

namespace {

constexpr int kGridLineWidth = 1;
const QColor kGridLineColour{192, 192, 192};
constexpr int kTextOffset = 2; // from the cell's left and top edges

bool IsMoveKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// A key that types a character into a cell: code 32 or above, Delete excepted.
bool IsTypedCharacter(const QKeyEvent &event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front() >= QChar(0x20) && text.front() != QChar(0x7F);
}

// The cell without the grid lines at its right and bottom.
QRect CellArea(const QRect &section) {
    return section.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
}

// The cell editor: a frameless line edit with no length limit. It stays open while the focus
// is away (in a box, another window, a hidden panel) and keeps its caret and selection for
// when the focus comes back, so the next key edits the text as it was left.
class CellEditor : public QLineEdit {
  public:
    explicit CellEditor(QWidget *parent) : QLineEdit(parent) {
        setFrame(false);
        setMaxLength(std::numeric_limits<int>::max());
    }

  protected:
    void focusOutEvent(QFocusEvent *event) override {
        caret_ = cursorPosition();
        selectionStart_ = selectionStart();
        selectionLength_ = selectionLength();
        QLineEdit::focusOutEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override {
        // The line edit drops the selection on some focus changes and selects everything on
        // others; neither is an edit the user made.
        QLineEdit::focusInEvent(event);
        if (caret_ < 0) {
            return;
        }
        if (selectionStart_ < 0) {
            setCursorPosition(caret_);
        } else if (caret_ == selectionStart_) {
            setSelection(selectionStart_ + selectionLength_, -selectionLength_);
        } else {
            setSelection(selectionStart_, selectionLength_);
        }
    }

  private:
    int caret_ = -1; // -1 until the focus first leaves
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

} // namespace

// Draws the cells and runs the cell editor: a frameless line edit over the cell that writes
// every change through at once.
class StringGrid::CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(StringGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QLineEdit *openEditor() const { return editor_; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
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
                          index.data(Qt::DisplayRole).toString());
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

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem & /*option*/,
                          const QModelIndex & /*index*/) const override {
        auto *editor = new CellEditor(parent);
        connect(editor, &QLineEdit::textEdited, grid_,
                [grid = grid_, editor] { grid->commitData(editor); });
        editor_ = editor;
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        // The editor's own changes come back here through the model; setting the same text
        // again would move the caret and drop the selection.
        auto *edit = static_cast<QLineEdit *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text) {
            edit->setText(text);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex & /*index*/) const override {
        editor->setGeometry(CellArea(option.rect));
    }

  protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        auto *editor = qobject_cast<QLineEdit *>(object);
        if (editor && event->type() == QEvent::KeyPress &&
            grid_->editorKeyPress(editor, static_cast<QKeyEvent *>(event))) {
            return true;
        }
        // The item delegate closes the editor when it loses the focus; here only the grid's
        // keys, a click on another cell and a change of the counts close it.
        if (event->type() == QEvent::FocusOut) {
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    StringGrid *grid_;
    mutable QPointer<QLineEdit> editor_;
};

StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent), cells_(new GridCells(this)), delegate_(new CellDelegate(this)) {
    setModel(cells_);
    setItemDelegate(delegate_);
    setFrameStyle(QFrame::NoFrame);
    setShowGrid(false); // the delegate draws the grid lines, in silver
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setDefaultColWidth(64);
    setDefaultRowHeight(24);
    setColor(Qt::white);
}

int StringGrid::colCount() const { return cells_->columnCount(); }

// The counts change with the editor closed: its text is already in the cell, and an editor
// left over a cell that goes away would take the keys of the next one.
void StringGrid::setColCount(int count) {
    closeCellEditor();
    cells_->setColumns(count);
}

int StringGrid::rowCount() const { return cells_->rowCount(); }

void StringGrid::setRowCount(int count) {
    closeCellEditor();
    cells_->setRows(count);
}

void StringGrid::closeCellEditor() {
    if (QLineEdit *editor = cellEditor()) {
        emit delegate_->closeEditor(editor);
    }
}

QString StringGrid::cell(int column, int row) const { return cells_->text(column, row); }

void StringGrid::setCell(int column, int row, const QString &text) {
    cells_->setText(column, row, text);
}

void StringGrid::setDefaultColWidth(int width) {
    colWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width + kGridLineWidth);
}

void StringGrid::setDefaultRowHeight(int height) {
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + kGridLineWidth);
}

bool StringGrid::isEditable() const { return cells_->editable(); }

void StringGrid::setEditable(bool editable) { cells_->setEditable(editable); }

void StringGrid::setRangeSelect(bool rangeSelect) {
    setSelectionMode(rangeSelect ? QAbstractItemView::ContiguousSelection
                                 : QAbstractItemView::SingleSelection);
}

void StringGrid::setCellDescription(std::function<QString(int column, int row)> describer) {
    cells_->setDescriber(std::move(describer));
}

QColor StringGrid::color() const { return palette().color(QPalette::Base); }

void StringGrid::setColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

QColor StringGrid::fontColor() const { return palette().color(QPalette::Text); }

void StringGrid::setFontColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

void StringGrid::setSingleBorder(bool single) {
    setFrameStyle(single ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
}

QPoint StringGrid::currentCell() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

void StringGrid::setCurrentCell(int column, int row) {
    selectionModel()->setCurrentIndex(cells_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect);
}

QLineEdit *StringGrid::cellEditor() const {
    return state() == QAbstractItemView::EditingState ? delegate_->openEditor() : nullptr;
}

void StringGrid::setClipboardKeys(bool enabled) { clipboardKeys_ = enabled; }

CellTexts StringGrid::selectedTexts() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return {};
    }
    QRect block;
    for (const QModelIndex &index : selected) {
        block |= QRect(index.column(), index.row(), 1, 1);
    }
    CellTexts rows;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList texts;
        for (int column = block.left(); column <= block.right(); ++column) {
            texts.append(cell(column, row));
        }
        rows.append(texts);
    }
    return rows;
}

void StringGrid::pasteTexts(int column, int row, const CellTexts &block) {
    if (block.isEmpty()) {
        return;
    }
    if (const std::optional<QString> refusal =
            PasteRefusal(block, colCount() - column, rowCount() - row)) {
        emit pasteRefused(*refusal);
        return;
    }
    std::vector<PlacedText> written;
    for (int i = 0; i < block.size(); ++i) {
        for (int j = 0; j < block[i].size(); ++j) {
            written.push_back({column + j, row + i, block[i][j]});
        }
    }
    cells_->setBlock(written);
    const PlacedText &last = written.back();
    selectionModel()->setCurrentIndex(cells_->index(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(cells_->index(row, column), cells_->index(last.row, last.column)),
        QItemSelectionModel::ClearAndSelect);
}

bool StringGrid::clipboardKeyPress(QKeyEvent *event) {
    if (!clipboardKeys_) {
        return false;
    }
    if (event->matches(QKeySequence::Copy)) {
        const CellTexts block = selectedTexts();
        if (!block.isEmpty()) {
            QGuiApplication::clipboard()->setText(JoinCellBlock(block));
        }
        return true;
    }
    if (event->matches(QKeySequence::Paste) && isEditable()) {
        const QPoint current = currentCell();
        pasteTexts(current.x(), current.y(), SplitCellBlock(QGuiApplication::clipboard()->text()));
        return true;
    }
    if (event->matches(QKeySequence::Undo) && isEditable()) {
        cells_->takeBackBlock();
        return true;
    }
    return false;
}

QLineEdit *StringGrid::openEditor(EditorStart start) {
    if (!edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr)) {
        return nullptr;
    }
    QLineEdit *editor = delegate_->openEditor();
    if (start == EditorStart::CaretAtEnd) {
        editor->end(false);
    } else {
        editor->selectAll();
    }
    return editor;
}

bool StringGrid::makeFirstCellCurrentIfNone() {
    if (currentIndex().isValid()) {
        return false;
    }
    setCurrentCell(0, 0);
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    // Keys that reach the grid with its editor open are those the editor has no use for.
    if (state() == QAbstractItemView::EditingState || key == Qt::Key_Tab ||
        key == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_F2) {
        if (!isEditable()) {
            event->ignore();
            return;
        }
        makeFirstCellCurrentIfNone();
        openEditor(EditorStart::CaretAtEnd);
        return;
    }
    const bool landed = makeFirstCellCurrentIfNone();
    if (clipboardKeyPress(event)) {
        return;
    }
    if (IsMoveKey(key)) {
        if (!landed) {
            QTableView::keyPressEvent(event);
        }
        return;
    }
    if (!isEditable()) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        openEditor(EditorStart::TextSelected);
    } else if (key == Qt::Key_Backspace || IsTypedCharacter(*event)) {
        if (QLineEdit *editor = openEditor(EditorStart::TextSelected)) {
            QCoreApplication::sendEvent(editor, event);
        }
    } else {
        event->ignore();
    }
}

bool StringGrid::editorKeyPress(QLineEdit *editor, QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit delegate_->closeEditor(editor);
        return true;
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        emit delegate_->closeEditor(editor);
        QTableView::keyPressEvent(event);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        emit delegate_->closeEditor(editor);
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex before = currentIndex();
    const QModelIndex hit = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (isEditable() && hit.isValid() && hit == before &&
        state() != QAbstractItemView::EditingState) {
        openEditor(EditorStart::TextSelected);
    }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void StringGrid::focusInEvent(QFocusEvent *event) {
    // An editor left open while the focus was elsewhere takes the keys again.
    if (QLineEdit *editor = cellEditor()) {
        editor->setFocus(event->reason());
        return;
    }
    // The item view makes its first cell current on taking the focus; a cleaned grid keeps
    // no current cell until a key or a click gives it one.
    const bool clean = !currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (clean && currentIndex().isValid()) {
        selectionModel()->clearCurrentIndex();
    }
}

void GridClean(StringGrid &grid) { grid.selectionModel()->clear(); }

} // namespace windows
