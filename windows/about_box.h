// The About box of the menu "Справка": a modal dialog over the main window with the
// application text, the credit and the version and licence lines and the application icon,
// closed by OK.
#pragma once

#include "windows/about_credit.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace windows {

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    // The box is modal to its owner only, so a help window left open elsewhere stays usable.
    explicit AboutBox(QWidget *owner);

    QString ApplicationText() const;
    QString AdditionalText() const;
    QPixmap IconPixmap() const;

    QPushButton *OkButton() const { return okButton_; }

  private:
    QLabel *iconLabel_;
    QLabel *applicationLabel_;
    QLabel *additionalLabel_;
    QPushButton *okButton_;
};

// The About command: shows the box over the owner and returns when it is closed.
void ShowAboutBox(QWidget *owner);

} // namespace windows
