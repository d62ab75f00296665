// The About box of the menu "Справка": a modal dialog over the main window with the
// application text, the credit and the version and licence lines and the application icon,
// closed by OK.
#pragma once

#include "identity/identity.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace windows {

// The one place of the credit: the splash picture carries the same two lines. The program has
// no web page; the second line says what it is instead, its version (the release's) and licence.
inline constexpr char kAuthorCredit[] = "команда проекта «Модель Леонтьева»";
inline constexpr char kVersionAndLicence[] =
    "Версия " LEONTIEF_VERSION ", лицензия GNU GPL версии 3 или новее";

// "Автор: " and the credit, then the version and the licence, one per line.
QString AboutAdditionalText();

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
