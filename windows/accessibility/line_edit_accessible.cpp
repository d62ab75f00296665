// A copy of QAccessibleLineEdit, the interface Qt gives a QLineEdit, as Qt 6.4.2 has it in
// src/widgets/accessible/simplewidgets.cpp (Debian's qt6-base 6.4.2+dfsg, on both platforms).
// Qt keeps that class inside its widgets library (simplewidgets_p.h, not exported), so it cannot
// be derived from to change its one answer, the text-attribute run (attributes() below; the
// header says why). Apart from that answer the copy differs only where Qt reaches into the line
// edit's private parts or checks what the program's line edits never have:
// - characterRect measures from the caret's rectangle, where Qt asks the edit's private line
//   control for the caret's x;
// - setText sets the text as it is, where Qt first asks the edit's validator (the program's
//   edits have none);
// - selection gives 0 .. 0 when nothing is selected, where Qt gives -1 .. -1.
// tests/windows/qt_line_edit_accessible_test pins Qt's own answer; once it fails, the Qt the
// program is built with answers with the whole run itself, and this copy can go.
#include "windows/accessibility/line_edit_accessible.h"

#include "windows/accessibility/accessible_factory.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace windows {

namespace {

// The line control's caret rectangle starts this many pixels left of the caret.
constexpr int kCaretRectangleLead = 5;

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value) {
            // A password is read as stars, one for each character, unless nothing is shown.
            const QLineEdit::EchoMode echo = edit()->echoMode();
            if (echo == QLineEdit::Normal) {
                text = edit()->text();
            } else if (echo != QLineEdit::NoEcho) {
                text = QString(edit()->text().size(), QLatin1Char('*'));
            }
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(kind);
        }
        if (text.isEmpty() && kind == QAccessible::Description) {
            text = edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text kind, const QString &text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        edit()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface.

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText()) {
            return;
        }
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }

    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) {
            return {};
        }
        return shownText().mid(startOffset, endOffset - startOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override {
        if (hidden(startOffset, endOffset)) {
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType,
                                                          startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override {
        if (hidden(startOffset, endOffset)) {
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset,
                                                         endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override {
        if (hidden(startOffset, endOffset)) {
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset,
                                                      endOffset);
    }

    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    // A line edit has no attributes of its own; the one run of none covers the whole text.
    QString attributes(int /*offset*/, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The character's place on the screen, measured from the caret's: the edit shows its text
    // in one line, scrolled so that the caret is in sight.
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->text();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + kCaretRectangleLead +
                      metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const QRect rectangle(edit()->mapToGlobal(QPoint(x, edit()->textMargins().top())),
                              QSize(metrics.horizontalAdvance(character), metrics.height()));
        return rectangle;
    }

    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The editable text interface.

    void deleteText(int startOffset, int endOffset) override {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

  private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // The text as the edit shows it: nothing of a password, the text of anything else.
    QString shownText() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }

    // A password's words are not read out.
    bool hidden(int *startOffset, int *endOffset) const {
        if (edit()->echoMode() == QLineEdit::Normal) {
            return false;
        }
        *startOffset = *endOffset = -1;
        return true;
    }

    // -2 stands for the caret.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

} // namespace

void InstallLineEditAccessible() { InstallAccessibleInterface<QLineEdit, LineEditAccessible>(); }

} // namespace windows
