#include "windows/grid/string_grid.h"

#include "windows/grid/cell_delegate.h"
#include "windows/grid/clipboard_block.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/grid_cells.h"
#include "windows/grid/paste_refusal.h"
#include "windows/grid/unread_refusal.h"
#include "windows/palette.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <new>
#include <optional>
#include <vector>

namespace windows {

namespace {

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

} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent), cells_(new GridCells(this)), pasteAction_(new QAction(this)) {
    setModel(cells_);
    setItemDelegate(new CellDelegate(this));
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
    // Ctrl+V and Shift+Insert, with the grid itself focused: in the open editor they are its own.
    pasteAction_->setShortcuts(QKeySequence::Paste);
    pasteAction_->setShortcutContext(Qt::WidgetShortcut);
    addAction(pasteAction_);
    connect(pasteAction_, &QAction::triggered, this, &StringGrid::pasteFromClipboard);
    enablePaste();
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
        closeEditor(editor, QAbstractItemDelegate::NoHint);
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

void StringGrid::setEditable(bool editable) {
    cells_->setEditable(editable);
    enablePaste();
}

void StringGrid::setRangeSelect(bool rangeSelect) {
    setSelectionMode(rangeSelect ? QAbstractItemView::ContiguousSelection
                                 : QAbstractItemView::SingleSelection);
}

void StringGrid::setCellDescription(std::function<QString(int column, int row)> describer) {
    cells_->setDescriber(std::move(describer));
}

void StringGrid::setHeaderNames(
    std::function<QString(Qt::Orientation orientation, int section)> namer) {
    cells_->setHeaderNamer(std::move(namer));
}

QColor StringGrid::color() const { return palette().color(QPalette::Base); }

void StringGrid::setColor(const QColor &color) { SetPaletteColour(*this, QPalette::Base, color); }

QColor StringGrid::fontColor() const { return palette().color(QPalette::Text); }

void StringGrid::setFontColor(const QColor &color) {
    SetPaletteColour(*this, QPalette::Text, color);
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

// The editor is only ever open over the current cell: moving the current cell closes it.
QLineEdit *StringGrid::cellEditor() const {
    return state() == QAbstractItemView::EditingState
               ? qobject_cast<QLineEdit *>(indexWidget(currentIndex()))
               : nullptr;
}

void StringGrid::setClipboardKeys(bool enabled) {
    clipboardKeys_ = enabled;
    enablePaste();
}

// A grid that takes no paste leaves Ctrl+V to its window, as it leaves every key it has no use
// for.
void StringGrid::enablePaste() { pasteAction_->setEnabled(clipboardKeys_ && isEditable()); }

void StringGrid::setNumberFormat(NumberFormatSource format) { numberFormat_ = std::move(format); }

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

void StringGrid::pasteBlock(int column, int row, const PasteBlock &pasted) {
    if (pasted.refusal) {
        emit pasteRefused(*pasted.refusal);
        return;
    }
    const CellTexts &block = pasted.cells;
    if (block.isEmpty()) {
        return;
    }
    if (const std::optional<QString> refusal = PasteRefusal(
            block, colCount() - column, rowCount() - row, pasted.origin, QPoint(column, row))) {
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
    // The paste reaches the grid as a key only when no shortcut took it, as when the key is
    // sent to a window that is not the active one; it pastes all the same.
    if (event->matches(QKeySequence::Paste) && pasteAction_->isEnabled()) {
        pasteFromClipboard();
        return true;
    }
    if (event->matches(QKeySequence::Undo) && isEditable()) {
        cells_->takeBackBlock();
        return true;
    }
    return false;
}

void StringGrid::setStepGuard(StepGuard guard) { stepGuard_ = std::move(guard); }

void StringGrid::pasteFromClipboard() {
    const std::function<void()> paste = [this] {
        makeFirstCellCurrentIfNone();
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        if (clipboard == nullptr) {
            return;
        }
        const QPoint current = currentCell();
        std::optional<PasteBlock> block;
        try {
            block = BlockFromClipboard(*clipboard,
                                       numberFormat_ ? numberFormat_() : model::NumberFormat{});
        } catch (const std::bad_alloc &) {
            // Nothing is written before the block is whole: the paste changed nothing.
            emit pasteRefused(OutOfMemoryRefusal());
            return;
        }
        pasteBlock(current.x(), current.y(), *block);
    };
    if (stepGuard_) {
        stepGuard_(paste);
    } else {
        paste();
    }
}

QLineEdit *StringGrid::openEditor(EditorStart start) {
    if (!edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr)) {
        return nullptr;
    }
    QLineEdit *editor = cellEditor();
    // The grid takes the editor's keys before it and the item delegate see them, and writes
    // each change into the cell at once.
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textEdited, this, [this, editor] { commitData(editor); });
    // The editor took the cell's text, and the caret with it, before it took the focus; a
    // reader takes such a caret move for the focus itself and announces nothing. Moved again
    // now, the caret follows the focus, and the reader announces the editor, its cell and its
    // text.
    editor->home(false);
    if (start == EditorStart::CaretAtEnd) {
        editor->end(false);
    } else {
        editor->selectAll();
    }
    // An empty editor has no caret to move: the reader is told of the caret where it is.
    if (editor->text().isEmpty()) {
        QAccessibleTextCursorEvent caret(editor, editor->cursorPosition());
        QAccessible::updateAccessibility(&caret);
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

bool StringGrid::eventFilter(QObject *watched, QEvent *event) {
    QLineEdit *editor = cellEditor();
    if (watched != editor || editor == nullptr) {
        return QTableView::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        return editorKeyPress(*editor, static_cast<QKeyEvent *>(event));
    }
    // Esc belongs to the editor, not to a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return false;
}

bool StringGrid::editorKeyPress(QLineEdit &editor, QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        readAsTyped(editor.text());
        closeEditor(&editor, QAbstractItemDelegate::NoHint);
        return true;
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        closeEditor(&editor, QAbstractItemDelegate::NoHint);
        QTableView::keyPressEvent(event);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        closeEditor(&editor, QAbstractItemDelegate::NoHint);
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

void StringGrid::focusOutEvent(QFocusEvent *event) {
    readAsAlways();
    QTableView::focusOutEvent(event);
}

void StringGrid::setTypedTextDescription(const QString &description) {
    typedTextDescription_ = description;
}

// Set before the focus comes back, so that the reader meets the grid so named when it takes
// the focus, and is not told of a change of the name while the grid has it.
void StringGrid::readAsTyped(const QString &text) {
    if (typedTextDescription_.isEmpty()) {
        return;
    }
    if (!ownReading_) {
        ownReading_.emplace(accessibleName(), accessibleDescription());
    }
    setAccessibleName(text);
    setAccessibleDescription(typedTextDescription_);
}

void StringGrid::readAsAlways() {
    if (!ownReading_) {
        return;
    }
    setAccessibleName(ownReading_->first);
    setAccessibleDescription(ownReading_->second);
    ownReading_.reset();
}

void GridClean(StringGrid &grid) { grid.selectionModel()->clear(); }

} // namespace windows
