// The program's modal error box: an error icon beside the message and one "OK" button.
//
// The message is word-wrapped at half the screen width, a word longer than that being broken
// where it must. Enter and Esc both press "OK", as does the close box; the box is centred on
// the screen and makes no sound.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

class ErrorDialog : public QDialog {
    Q_OBJECT

  public:
    ErrorDialog(const QString &caption, const QString &message, QWidget *parent = nullptr);

    QString message() const { return m_message; }

    QLabel *const Icon;
    QWidget *const Text; // the wrapped message; its accessible name is the message
    QPushButton *const OkButton;

    // Esc and the close box press "OK", as Enter does.
    void reject() override;

  private:
    QString m_message;
};

} // namespace app
