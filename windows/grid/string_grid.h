// A grid of text cells, with its columns, rows and editing as the program's tables have them.
//
// Cell texts are kept per (column, row) apart from the counts (grid_cells.h): a cell never set
// reads as empty, a cell outside the counts can still be read and written, and cells that fall
// outside when the counts shrink keep their texts and show them again when the counts grow.
// Columns are `defaultColWidth` pixels wide and rows `defaultRowHeight` high, each followed by
// the grid line; the cells are drawn, and the editor made, by the grid's delegate
// (cell_delegate.h). There are no fixed cells and no headers on screen; assistive technology
// reads the hidden headers' names (setHeaderNames).
//
// Keyboard and mouse (the editing rules apply to an editable grid only):
// - A typed character (code 32 or above) or Backspace opens the cell editor over the current
//   cell with its text selected, and goes into it, so it replaces the text. Enter opens the
//   editor with the text selected and a second Enter closes it; F2 opens it with the caret at
//   the end; a click on the current cell opens it.
// - Every change in the editor is written into the cell at once, so the cell reads the text
//   as typed so far while the editor is open.
// - Up, Down, Page Up, Page Down and a click on another cell move to that cell and close the
//   editor; Left, Right, Home and End move the caret inside the open editor and the current
//   cell when it is closed; Esc does nothing; the text has no length limit; Tab closes the
//   editor and moves the focus on to the next control.
// - Nothing else closes the editor but a change of the counts. The focus going elsewhere (a
//   message box, another window, the window losing the focus, its panel hidden for a while,
//   another control) leaves it open with its text, caret and selection; when the grid takes
//   the focus again the editor has it, so the next key edits the text and does not replace it.
// - With no current cell (after GridClean), any key other than Tab and F2 first makes cell
//   (0, 0) current, so a moving key lands there and a typed character goes there. F2 then
//   makes (0, 0) current too and opens its editor with the caret at the end.
// - A grid that is not editable only moves its current cell.
// - With its clipboard keys on, the grid copies the selected block on Ctrl+C (as
//   clipboard_text.h writes it) and, when editable, pastes the clipboard's block at the current
//   cell on Ctrl+V or Shift+Insert (the block clipboard_block.h reads, its numbers in the number
//   format the grid is given) and takes the last paste back on Ctrl+Z (grid_cells.h). The paste
//   is the grid's shortcut, not a key it handles: the key press never reaches the grid, so a
//   screen reader, which hears of key presses, is not led to announce a paste the grid refused.
//   These keys follow the rule of the first key after GridClean too; in the open editor they are
//   the editor's own.
//
// Pasting a block at a cell writes it rightwards and downwards, each text as it is (an empty
// one empties its cell), and changes no other cell; the cells written become the selection,
// the current cell staying where it was. A block with no row changes nothing, and so does a
// block that paste_refusal.h refuses: the grid announces why (pasteRefused), and what Ctrl+Z
// would take back stays as it was. A clipboard with nothing the paste can read is refused so
// too (clipboard_block.h), and so is a paste that ran out of memory reading it. The paste is a
// step of the program: it runs through the step guard the grid is given (setStepGuard), which
// ends any other failure inside it, as every other step's.
#pragma once

#include "windows/grid/grid_vocabulary.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QLineEdit;

namespace windows {

class GridCells;

class StringGrid : public QTableView {
    Q_OBJECT

  public:
    // A 5 × 5 grid of 64 × 24 pixel cells on white, with no border, not editable, selecting
    // one cell at a time.
    explicit StringGrid(QWidget *parent = nullptr);

    int colCount() const;

    void setColCount(int count);

    int rowCount() const;

    void setRowCount(int count);

    QString cell(int column, int row) const;

    void setCell(int column, int row, const QString &text);

    // The width of a column and the height of a row, not counting the grid line after them.
    int defaultColWidth() const { return colWidth_; }

    void setDefaultColWidth(int width);

    int defaultRowHeight() const { return rowHeight_; }

    void setDefaultRowHeight(int height);

    bool isEditable() const;

    void setEditable(bool editable);

    // Lets the mouse and Shift with the moving keys select a rectangle of cells.
    void setRangeSelect(bool rangeSelect);

    // What assistive technology reads of a cell besides its text, asked for each time it is
    // read; none by default.
    void setCellDescription(std::function<QString(int column, int row)> describer);

    // What assistive technology calls a column (Qt::Horizontal) or a row (Qt::Vertical), asked
    // for each time it is read; an empty name leaves its number, the default.
    void setHeaderNames(std::function<QString(Qt::Orientation orientation, int section)> namer);

    // What assistive technology reads of the grid when Enter closes its editor and the focus
    // comes back: the text just typed in place of the grid's name, and this description in
    // place of its own, until the focus leaves the grid. A reader says them after every cell
    // typed in. Empty, the default, the grid reads as always.
    void setTypedTextDescription(const QString &description);

    // The colour of the cells and of the area beside them.
    QColor color() const;

    void setColor(const QColor &color);

    QColor fontColor() const;

    void setFontColor(const QColor &color);

    // A sunken two-pixel border around the grid, or none.
    void setSingleBorder(bool single);

    // The current cell as (column, row), (-1, -1) when there is none.
    QPoint currentCell() const;

    void setCurrentCell(int column, int row);

    // The open cell editor, or nullptr when it is closed.
    QLineEdit *cellEditor() const;

    // Ctrl+C, Ctrl+V (Shift+Insert) and Ctrl+Z with the clipboard; off until turned on.
    void setClipboardKeys(bool enabled);

    // The format a paste writes a table's numbers in, asked for at each paste; "." until set.
    void setNumberFormat(NumberFormatSource format);

    // The guard each paste runs through; with none, the paste runs unguarded.
    void setStepGuard(StepGuard guard);

    // The texts of the smallest rectangle holding the selected cells, row by row; empty when
    // nothing is selected.
    CellTexts selectedTexts() const;

    // Pastes the block at (column, row) as Ctrl+V does there.
    void pasteBlock(int column, int row, const PasteBlock &block);

  signals:
    // A paste was refused and changed nothing; the message says why, for the program's error
    // message box.
    void pasteRefused(const QString &message);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    enum class EditorStart { TextSelected, CaretAtEnd };

    // Opens the editor over the current cell; nullptr when the cell cannot be edited.
    QLineEdit *openEditor(EditorStart start);
    bool makeFirstCellCurrentIfNone();
    void closeCellEditor();
    // A key pressed in the open editor that the editor does not keep; true when handled.
    bool editorKeyPress(QLineEdit &editor, QKeyEvent *event);
    // Ctrl+C, Ctrl+Z, or Ctrl+V that no shortcut took, with the clipboard keys on; true when
    // handled.
    bool clipboardKeyPress(QKeyEvent *event);
    // The paste shortcut: the clipboard's block at the current cell.
    void pasteFromClipboard();
    void enablePaste();
    // Reads the grid by the text typed, as setTypedTextDescription says, or as always.
    void readAsTyped(const QString &text);
    void readAsAlways();

    GridCells *cells_;
    int colWidth_ = 0;
    int rowHeight_ = 0;
    bool clipboardKeys_ = false;
    QAction *pasteAction_;
    NumberFormatSource numberFormat_;
    StepGuard stepGuard_;
    QString typedTextDescription_;
    // The grid's own name and description while it is read by the text typed.
    std::optional<std::pair<QString, QString>> ownReading_;
};

// Leaves the grid with no current cell and nothing drawn selected or framed.
void GridClean(StringGrid &grid);

} // namespace windows
