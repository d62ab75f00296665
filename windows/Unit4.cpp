#include "windows/Unit4.h"

#include "windows/design_scale.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QFile>
#include <QPlainTextEdit>

namespace windows {

namespace {

namespace geometry {
constexpr int kRecordedTextHeight = 16;
constexpr QSize kClient{660, 404};
constexpr QRect kRichEdit1{10, 10, 641, 385};
// The rich text box's own tab stops, every half inch, on which the matrices of the text line up.
constexpr int kTabStop = 48;
} // namespace geometry

constexpr char kCaption[] = "Справка";
constexpr char kTextName[] = "Текст справки"; // for assistive technology
// The sans face (SansPixelFont) is as wide as the design's, measuring 16 px at 14 px like the
// design's font.
constexpr int kFontPixels = 14;
constexpr int kRichEditFontPixels = 17;

// The text file ends each line with a line feed; the last one closes the final empty line and
// opens no further line of its own.
QString HelpText() {
    QFile file(QStringLiteral(":/help.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : QWidget(parent, FixedWindowFlags()), RichEdit1(new QPlainTextEdit(this)) {
    setWindowTitle(ToQString(kCaption));
    setFont(SansPixelFont(kFontPixels));
    const DesignScale scale = DesignScale::ForFont(font(), geometry::kRecordedTextHeight);
    setFixedSize(scale(geometry::kClient));
    PlaceAtEachShowing(*this);

    scale.place(*RichEdit1, geometry::kRichEdit1);
    RichEdit1->setFont(scale.font(SansPixelFont(kRichEditFontPixels)));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setTabStopDistance(scale(geometry::kTabStop));
    RichEdit1->setPlainText(HelpText());
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(ToQString(kTextName));
    // Read-only still lets the keys move the caret and scroll, as in an ordinary text box.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TForm4::ShowHelp() {
    // A window system may refuse to raise a window on request (a Wayland compositor asked while
    // no window has the focus, as just after a menu closed), but every one puts a window it maps
    // in front with the keyboard: the open help window behind another is mapped anew.
    if (isVisible() && !isActiveWindow()) {
        hide();
    }
    ShowInFront(*this);
    RichEdit1->setFocus(Qt::OtherFocusReason);
}

} // namespace windows
