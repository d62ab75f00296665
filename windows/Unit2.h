// The names dialog: one name field per sector and the OK button. It is modeless and is the
// program's main window in the platform's sense (the flow ends the program when it closes).
// Its commands are announced as signals; the flow decides what they do. To the rest of the
// program it is a role: it shows fields for n sectors, gives their names and clears them;
// nothing outside names its controls. Assistive technology meets it as a dialog described by
// its heading.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

namespace windows {

class Bevel;
class BevelPanel;

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMaxFields = 5;

    explicit TForm2(QWidget *parent = nullptr);

    // The window's own colour, which Label1 shows through.
    QColor color() const;
    void setColor(const QColor &color);

    // The colours set at start-up: the window background, and the heading colour of the
    // panel that holds the fields.
    void ApplyRunTimeColours();

    // Makes the panel of the fields visible.
    void ShowFieldPanel();

    // Makes Edit1 … Edit<n> visible, in increasing number.
    void ShowFields(int n);

    // Hides and empties Edit1 … Edit5 in turn, each hidden before it is emptied.
    void ClearFields();

    // The names of the first n sectors (n at most 5): the texts of Edit1 … Edit<n> exactly as
    // typed, empty ones included, whether they are shown or not.
    QStringList Names(int n) const;

    Bevel *const Bevel1;
    QLabel *const Label1;
    BevelPanel *const Panel1;
    QLineEdit *const Edit1;
    QLineEdit *const Edit2;
    QLineEdit *const Edit3;
    QLineEdit *const Edit4;
    QLineEdit *const Edit5;
    QPushButton *const BitBtn1;

  signals:
    // The OK button or Enter.
    void confirmed();
    // The close box or a close() from the flow, before the window goes.
    void closed();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void BitBtn1Click();
    void FormClose();
    // The first n fields, all of them for n above their number and none for n below 1.
    std::span<QLineEdit *const> FirstFields(int n) const;

    // Edit1 … Edit5 in turn: declared after them, so made once they are.
    std::array<QLineEdit *, kMaxFields> fields_{Edit1, Edit2, Edit3, Edit4, Edit5};
    // Set while the window has no control to return the focus to: before its first showing,
    // and after the field that had the focus was hidden.
    bool focusStartsOver_ = true;
};

} // namespace windows
