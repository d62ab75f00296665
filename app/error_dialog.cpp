/*
 * Shows a modal box whose size follows from its message. The text is broken into lines once, at
 * construction; the fixed size this gives feeds the grid, and painting only draws the stored
 * lines. Esc and the close box are routed into a click of the button, so they end in accept as
 * well. Showing remembers the window that was active and announces the alert, and hiding gives the
 * activation back to that window.
 */
#include "app/error_dialog.h"

#include "windows/accessibility/accessible_factory.h"
#include "windows/button_captions.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kMargin = 16;
constexpr int kSpacing = 12;
constexpr int kButtonWidth = 75;

class WrappedText;

// The box is an alert to assistive technology, and its message a static text; both are
// installed before the first box or message is built.
void InstallAccessibleInterfaces();

// A message laid out once, wrapped within a given width: at word boundaries, and inside a
// word only when the word alone is wider than the line.
class WrappedText : public QWidget {
    Q_OBJECT

  public:
    WrappedText(const QString &text, int wrapWidth, QWidget *parent) : QWidget(parent) {
        InstallAccessibleInterfaces();
        setAccessibleName(text);
        QString lines = text;
        // QTextLayout does not start a new line at a newline character, only at the line
        // separator. The accessible name keeps the text as it was passed.
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout_.setText(lines);
        layout_.setFont(font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        qreal top = 0;
        qreal widest = 0;
        layout_.beginLayout();
        // A line's height and natural width are known only once its width is set, so the order
        // inside the loop matters. createLine returns an invalid line when the text is used up.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(wrapWidth);
            line.setPosition(QPointF(0, top));
            top += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout_.endLayout();
        // Rounded up so that no fraction of a glyph is cut off: 120.3 by 35.2 becomes 121 by 36.
        // The widest line counts, not the wrap width, so a short message makes a narrow box.
        size_ = QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(top)));
        setFixedSize(size_);
    }

    QSize sizeHint() const override { return size_; }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // The colour follows the palette at each paint, while the font and the line breaks stay as
        // they were at construction.
        painter.setPen(palette().color(QPalette::WindowText));
        layout_.draw(&painter, QPointF(0, 0));
    }

  private:
    QTextLayout layout_;
    QSize size_;
};

// The box as an alert and its message as static text; a label would wrap the message
// differently, so the painted text gets a label's role instead.
void InstallAccessibleInterfaces() {
    windows::InstallAccessibleInterface<ErrorDialog,
                                        windows::AccessibleWithRole<QAccessible::AlertMessage>>();
    windows::InstallAccessibleInterface<WrappedText,
                                        windows::AccessibleWithRole<QAccessible::StaticText>>();
}

// A limit in pixels for the message alone: 960 on a screen 1920 wide.
int HalfScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width() / 2; }

} // namespace

ErrorDialog::ErrorDialog(const QString &caption, const QString &message, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Icon(new QLabel(this)), Text(new WrappedText(message, HalfScreenWidth(), this)),
      OkButton(new QPushButton(windows::ToQString(windows::kOkCaption), this)), message_(message) {
    setWindowTitle(caption);
    setModal(true);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(iconSize, iconSize));
    OkButton->setDefault(true);
    OkButton->setMinimumWidth(kButtonWidth);
    connect(OkButton, &QPushButton::clicked, this, &ErrorDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setHorizontalSpacing(kSpacing);
    layout->setVerticalSpacing(kSpacing);
    layout->addWidget(Icon, 0, 0, Qt::AlignTop);
    layout->addWidget(Text, 0, 1, Qt::AlignVCenter);
    // Spans both columns, so the button is centred under the icon and the message together.
    layout->addWidget(OkButton, 1, 0, 1, 2, Qt::AlignHCenter);
    // Holds the box at its layout's size hint, so the user cannot resize it and the lines never
    // need breaking again.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    OkButton->setFocus();
    windows::PlaceAtEachShowing(*this);
}

// The click reaches accept through the connection made in the constructor, so the result is
// Accepted here too. A disabled button ignores click(), which would leave the box open.
void ErrorDialog::reject() { OkButton->click(); }

void ErrorDialog::showEvent(QShowEvent *event) {
    // Read before the base handler runs. The box must not record itself, or hiding it would try to
    // activate the box being hidden.
    if (QApplication::activeWindow() != this) {
        activeBefore_ = QApplication::activeWindow();
    }
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ErrorDialog::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    // The pointer is null when that window was destroyed while the box was up.
    if (activeBefore_ && activeBefore_->isVisible()) {
        activeBefore_->activateWindow();
    }
    activeBefore_ = nullptr;
}

} // namespace app

#include "error_dialog.moc"
