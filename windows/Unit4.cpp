#include "windows/Unit4.h"

#include "windows/app_icon.h"
#include "windows/qt_text.h"

#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace windows {

namespace {

namespace geometry {
constexpr QSize kClient{660, 404};
constexpr QRect kRichEdit1{10, 10, 641, 385};
constexpr int kRecordedTextHeight = 16;
constexpr int kFontPixels = 14;
constexpr int kRichEditFontPixels = 17;
// The rich text box's own tab stops, every half inch, on which the matrices of the text line up.
constexpr int kTabStop = 48;
} // namespace geometry

constexpr char kCaption[] = "Справка";
// A sans face with the widths of the design's sans fonts; Qt falls back when it is missing.
constexpr char kFontFamily[] = "Liberation Sans";

QFont DesignFont(int pixels) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// The text file ends each line with a line feed; the last one closes the final empty line and
// opens no further line of its own.
QString HelpText() {
    QFile file(QStringLiteral(":/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      RichEdit1(new QPlainTextEdit(this)) {
    setWindowTitle(ToQString(kCaption));
    setWindowIcon(AppIcon());
    setFont(DesignFont(geometry::kFontPixels));
    setFixedSize(geometry::kClient);

    RichEdit1->setGeometry(geometry::kRichEdit1);
    RichEdit1->setFont(DesignFont(geometry::kRichEditFontPixels));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setTabStopDistance(geometry::kTabStop);
    RichEdit1->setPlainText(HelpText());
    RichEdit1->setReadOnly(true);
    // Read-only still lets the keys move the caret and scroll, as in an ordinary text box.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TForm4::ShowHelp() {
    show();
    raise();
    activateWindow();
    RichEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm4::showEvent(QShowEvent *event) {
    if (!centred_) {
        centred_ = true;
        QRect placed(QPoint(), size());
        placed.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        move(placed.topLeft());
    }
    QWidget::showEvent(event);
}

} // namespace windows
