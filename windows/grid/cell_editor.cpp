#include "windows/grid/cell_editor.h"

#include "windows/accessibility/line_edit_accessible.h"

#include <limits>

namespace windows {

CellEditor::CellEditor(QWidget *parent) : QLineEdit(parent) {
    InstallLineEditAccessible();
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
}

void CellEditor::focusOutEvent(QFocusEvent *event) {
    caret_ = cursorPosition();
    selectionStart_ = selectionStart();
    selectionLength_ = selectionLength();
    QLineEdit::focusOutEvent(event);
}

void CellEditor::focusInEvent(QFocusEvent *event) {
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

} // namespace windows
