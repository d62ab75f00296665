#include "windows/Unit2.h"

#include "model/sector_count.h"
#include "windows/accessibility/accessible_factory.h"
#include "windows/accessibility/line_edit_accessible.h"
#include "windows/bevel.h"
#include "windows/bevel_panel.h"
#include "windows/button_captions.h"
#include "windows/design_scale.h"
#include "windows/palette.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace windows {

namespace {

namespace geometry {
constexpr int kRecordedTextHeight = 22;
constexpr QSize kClient{511, 295};
constexpr QRect kBevel1{10, 10, 488, 64};
constexpr QRect kLabel1{41, 31, 416, 32};
constexpr QRect kPanel1{10, 83, 488, 156};
// Edit1 … Edit5 inside Panel1: two rows of two, the fifth centred under them.
static_assert(TForm2::kMaxFields == model::kMaxSectors,
              "a field for each sector of the largest table");
constexpr std::array<QRect, TForm2::kMaxFields> kEdits{{
    {31, 10, 157, 25},
    {290, 10, 156, 25},
    {31, 52, 157, 25},
    {290, 52, 156, 25},
    {155, 93, 157, 25},
}};
constexpr QRect kBitBtn1{393, 248, 97, 33};
constexpr int kGlyph = 18;
} // namespace geometry

constexpr char kCaption[] = "Отрасли";
constexpr char kLabel1Text[] = "Введите наименование отраслей";
constexpr char kFontFamily[] = "Arial";
constexpr int kFontPixels = 19;
const QColor kGlyphGreen{0, 128, 0};
// What assistive technology calls field i (from 1).
constexpr char kFieldName[] = "Название отрасли %1";

// The OK button's glyph: a green check mark on a clear ground, `size` pixels square on the
// screen, drawn for screens of one and of two device pixels per pixel so that it stays sharp
// on both.
QIcon CheckMarkIcon(int size) {
    QIcon icon;
    for (const int ratio : {1, 2}) {
        QPixmap pixmap(size * ratio, size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kGlyphGreen, size / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF points[] = {
            {size * 0.18, size * 0.52}, {size * 0.42, size * 0.76}, {size * 0.84, size * 0.24}};
        painter.drawPolyline(points, 3);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, FixedWindowFlags()), Bevel1(new Bevel(this)),
      Label1(new QLabel(ToQString(kLabel1Text), this)), Panel1(new BevelPanel(this)),
      Edit1(new QLineEdit(Panel1)), Edit2(new QLineEdit(Panel1)), Edit3(new QLineEdit(Panel1)),
      Edit4(new QLineEdit(Panel1)), Edit5(new QLineEdit(Panel1)),
      BitBtn1(new QPushButton(ToQString(kOkCaption), this)) {
    // A dialog to assistive technology, which otherwise meets it as a bare window and does not
    // announce it as one when it comes up.
    InstallAccessibleInterface<TForm2, AccessibleWithRole<QAccessible::Dialog>>();
    InstallLineEditAccessible();
    setWindowTitle(ToQString(kCaption));
    setFont(PixelFont(ToQString(kFontFamily), kFontPixels));
    // The window takes the program's colours, and its light palette with them.
    setPalette(LightPalette());
    setAutoFillBackground(true);
    const DesignScale scale = DesignScale::ForFont(font(), geometry::kRecordedTextHeight);
    setFixedSize(scale(geometry::kClient));
    PlaceAtEachShowing(*this);

    scale.place(*Bevel1, geometry::kBevel1);
    scale.place(*Label1, geometry::kLabel1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scale.place(*Panel1, geometry::kPanel1);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        scale.place(*fields_[i], geometry::kEdits[i]);
        fields_[i]->setAccessibleName(ToQString(kFieldName).arg(i + 1));
        // Names are taken as typed; an edit box would cut them at 32,767 characters.
        fields_[i]->setMaxLength(std::numeric_limits<int>::max());
        fields_[i]->hide();
    }
    scale.place(*BitBtn1, geometry::kBitBtn1);
    BitBtn1->setIcon(CheckMarkIcon(scale(geometry::kGlyph)));
    BitBtn1->setIconSize(scale(QSize(geometry::kGlyph, geometry::kGlyph)));
    BitBtn1->setDefault(true);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit5);
    setTabOrder(Edit5, Edit4);
    setTabOrder(Edit4, BitBtn1);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

QColor TForm2::color() const { return palette().color(QPalette::Window); }

void TForm2::setColor(const QColor &color) { SetPaletteColour(*this, QPalette::Window, color); }

void TForm2::ApplyRunTimeColours() {
    setColor(kWindowBackground);
    Panel1->setColor(kHeadingColour);
}

void TForm2::ShowFieldPanel() { Panel1->show(); }

void TForm2::ShowFields(int n) {
    for (QLineEdit *field : FirstFields(n)) {
        field->show();
    }
}

void TForm2::ClearFields() {
    for (QLineEdit *field : fields_) {
        if (field == focusWidget()) {
            focusStartsOver_ = true;
        }
        field->hide();
        field->clear();
    }
}

std::span<QLineEdit *const> TForm2::FirstFields(int n) const {
    return std::span(fields_).first(static_cast<std::size_t>(std::clamp(n, 0, kMaxFields)));
}

QStringList TForm2::Names(int n) const {
    QStringList names;
    for (const QLineEdit *field : FirstFields(n)) {
        names << field->text();
    }
    return names;
}

// The OK button is the window's default button: Enter anywhere in it confirms. Esc, with no
// cancel button, does nothing.
void TForm2::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focus goes back to the control that last had it; with none, to the first control in
// the tab order that can take it: the first visible field, else the OK button.
void TForm2::showEvent(QShowEvent *event) {
    if (focusStartsOver_) {
        focusStartsOver_ = false;
        const auto visible = std::find_if(fields_.begin(), fields_.end(),
                                          [](QLineEdit *field) { return !field->isHidden(); });
        if (visible != fields_.end()) {
            (*visible)->setFocus(Qt::TabFocusReason);
        } else {
            BitBtn1->setFocus(Qt::TabFocusReason);
        }
    }
    QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TForm2::BitBtn1Click() { emit confirmed(); }

void TForm2::FormClose() { emit closed(); }

} // namespace windows
