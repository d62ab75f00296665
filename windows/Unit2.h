// The names dialog: one name field per sector and the OK button. It is modeless and is the
// program's main window in the platform's sense (the flow ends the program when it closes).
// Its commands are announced as signals; the flow decides what they do.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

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

    // Makes Edit1 … Edit<n> visible, in increasing number.
    void ShowFields(int n);

    // Hides and empties Edit1 … Edit5 in turn, each hidden before it is emptied.
    void ClearFields();

    // The name of sector `index` (0 … 4): the text of field index + 1 exactly as typed.
    QString SectorName(int index) const;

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

    std::array<QLineEdit *, kMaxFields> fields_;
    // Set while the window has no control to return the focus to: before its first showing,
    // and after the field that had the focus was hidden.
    bool focusStartsOver_ = true;
};

} // namespace windows
