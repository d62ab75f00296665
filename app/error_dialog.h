// The program's modal error box: an error icon beside the message and one "OK" button.
//
// The message is word-wrapped at half the screen width, a word longer than that being broken
// where it must. Enter and Esc both press "OK", as does the close box; the box is centred on
// the screen and makes no sound.
//
// When it closes, the window that was active before it is active again, so the keys go on
// where they were whatever the desktop does about the focus.
//
// Assistive technology meets it as an alert: the box has the alert role and announces itself
// as one when it shows, and the message is its static text, so a screen reader reads it out.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace app {

class ErrorDialog : public QDialog {
    Q_OBJECT

  public:
    ErrorDialog(const QString &caption, const QString &message, QWidget *parent = nullptr);

    QString message() const { return message_; }

    QLabel *const Icon;
    QWidget *const Text; // the wrapped message; static text named by the message
    QPushButton *const OkButton;

    // Esc and the close box press "OK", as Enter does.
    void reject() override;

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    QString message_;
    QPointer<QWidget> activeBefore_;
};

} // namespace app
