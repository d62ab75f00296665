#include "windows/about_box.h"

#include "windows/app_icon.h"
#include "windows/application_title.h"
#include "windows/button_captions.h"
#include "windows/qt_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace windows {

namespace {

constexpr int kIconSize = 48;
constexpr int kSpacing = 16;
constexpr char kTitle[] = "О программе";

} // namespace

AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner), iconLabel_(new QLabel(this)),
      applicationLabel_(new QLabel(ToQString(kApplicationTitle), this)),
      additionalLabel_(new QLabel(AboutAdditionalText(), this)), okButton_(nullptr) {
    setWindowTitle(ToQString(kTitle));
    setWindowModality(Qt::WindowModal);
    iconLabel_->setPixmap(AppIcon().pixmap(kIconSize, kIconSize));
    iconLabel_->setAlignment(Qt::AlignTop);
    QFont titleFont = applicationLabel_->font();
    titleFont.setBold(true);
    applicationLabel_->setFont(titleFont);
    // At 125 % and 150 % on Windows, where the glyphs are rounded to device pixels, the bold
    // title reaches a pixel below its line and a capital such as «А» a pixel left of the text's
    // start: a pixel to spare on those sides keeps the letters whole.
    for (QLabel *label : {applicationLabel_, additionalLabel_}) {
        label->setContentsMargins(1, 0, 0, 1);
    }
    additionalLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setText(ToQString(kOkCaption));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(applicationLabel_);
    texts->addWidget(additionalLabel_);
    texts->addStretch();
    auto *body = new QHBoxLayout;
    body->setSpacing(kSpacing);
    body->addWidget(iconLabel_);
    body->addLayout(texts);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutBox::ApplicationText() const { return applicationLabel_->text(); }

QString AboutBox::AdditionalText() const { return additionalLabel_->text(); }

QPixmap AboutBox::IconPixmap() const { return iconLabel_->pixmap(); }

void ShowAboutBox(QWidget *owner) {
    AboutBox box(owner);
    box.exec();
}

} // namespace windows
