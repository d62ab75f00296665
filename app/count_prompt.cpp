#include "app/count_prompt.h"

#include "windows/accessibility/line_edit_accessible.h"
#include "windows/button_captions.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The box is measured in dialog units of its font: a quarter of the average character width
// across, an eighth of the text height down, so it keeps its proportions with any font.
namespace geometry {
constexpr int kWidth = 180;
constexpr int kMargin = 8;
constexpr int kPromptToAnswer = 5;
constexpr int kAnswerToButtons = 15;
constexpr int kBottomMargin = 13;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
} // namespace geometry

struct DialogUnits {
    explicit DialogUnits(const QFontMetrics &metrics)
        : averageWidth(metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                       52.0),
          height(metrics.height()) {}

    int x(int units) const { return qRound(units * averageWidth / 4); }

    int y(int units) const { return qRound(units * height / 8.0); }

    double averageWidth;
    int height;
};

} // namespace

CountPromptDialog::CountPromptDialog(std::string_view initial, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Prompt(new QLabel(windows::ToQString(kCountPromptText), this)),
      Answer(new QLineEdit(windows::ToQString(initial), this)),
      OkButton(new QPushButton(windows::ToQString(windows::kOkCaption), this)),
      CancelButton(new QPushButton(windows::ToQString(windows::kCancelCaption), this)) {
    using namespace geometry;
    windows::InstallLineEditAccessible();
    setWindowTitle(windows::ToQString(kCountPromptCaption));
    setModal(true);
    const DialogUnits units(fontMetrics());
    // The prompt stays one line: the box widens for it where the font's letters are wider than
    // its average width makes them (Cyrillic letters are, in most fonts), as a wrapped "(2-5)"
    // would otherwise stand alone on a second line.
    const int promptWidth = static_cast<int>(
        std::ceil(QFontMetricsF(Prompt->font()).horizontalAdvance(Prompt->text())));
    const int textWidth = std::max(units.x(kWidth - 2 * kMargin), promptWidth);

    Prompt->setWordWrap(true);
    Prompt->setFixedWidth(textWidth);
    // The label names the line for assistive technology. A screen reader opening the box reads
    // the label as the box's text, so the box has no description that would repeat it.
    Prompt->setBuddy(Answer);
    Answer->setMaxLength(kCountAnswerMaxLength);
    Answer->setFixedWidth(textWidth);
    for (QPushButton *button : {OkButton, CancelButton}) {
        button->setFixedSize(units.x(kButtonWidth), units.y(kButtonHeight));
    }
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &CountPromptDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &CountPromptDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(units.x(kButtonGap));
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.x(kMargin), units.y(kMargin), units.x(kMargin),
                               units.y(kBottomMargin));
    layout->setSpacing(0);
    layout->addWidget(Prompt);
    layout->addSpacing(units.y(kPromptToAnswer));
    layout->addWidget(Answer);
    layout->addSpacing(units.y(kAnswerToButtons));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // On showing, a dialog hands its focus widget a Tab focus, which selects the whole line.
    Answer->setFocus();
    windows::PlaceAtEachShowing(*this);
}

CountAnswer CountPromptDialog::answer() const {
    return CountAnswer{.confirmed = result() == QDialog::Accepted,
                       .text = windows::ToUtf8(Answer->text())};
}

CountAnswer AskCount(std::string_view initial) {
    CountPromptDialog dialog(initial, QApplication::activeWindow());
    dialog.exec();
    return dialog.answer();
}

} // namespace app
