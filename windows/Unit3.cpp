#include "windows/Unit3.h"

#include "model/sector_count.h"
#include "windows/bevel.h"
#include "windows/button_captions.h"
#include "windows/design_scale.h"
#include "windows/grid/clipboard_text.h"
#include "windows/grid/string_grid.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>

#include <array>

namespace windows {

namespace {

namespace geometry {
constexpr int kRecordedTextHeight = 22;
constexpr QSize kClient{465, 322};
constexpr QRect kBevel1{10, 10, 447, 64};
constexpr QRect kLabel1{41, 31, 385, 32};
constexpr QRect kStringGrid1{145, 83, 177, 177};
constexpr QRect kPanel3{329, 269, 125, 43};
} // namespace geometry

// The grid: a name column and a final product column, a row for each sector the largest table
// has, whatever the count.
constexpr int kNameColumn = 0;
constexpr int kFinalProductColumn = 1;
constexpr int kColumns = 2;
constexpr int kRows = 5;
static_assert(kRows == model::kMaxSectors, "a row for each sector of the largest table");
constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 24;

constexpr char kCaption[] = "Валовый продукт";
constexpr char kLabel1Text[] = "Конечный продукт Yi";
constexpr char kFontFamily[] = "Arial";
constexpr int kFontPixels = 19;
constexpr int kLabel1FontPixels = 20;
// What assistive technology calls the grid and its two columns.
constexpr char kGridName[] = "Конечный продукт по отраслям";
constexpr std::array<const char *, kColumns> kColumnNames{"Отрасль", "Конечный продукт"};
// The keys that press "OK", which takes no focus and so is never read on its own.
constexpr char kGridDescription[] = "Enter или Esc — назад к таблице.";
// Said before the keys while results are shown: a reader counts the grid's five rows, not
// the sectors in them.
constexpr char kSectorCount[] = "Отраслей: %1. ";

} // namespace

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, FixedWindowFlags()), Bevel1(new Bevel(this)),
      Label1(new QLabel(ToQString(kLabel1Text), this)), StringGrid1(new StringGrid(this)),
      Panel3(new PanelButton(ToQString(kOkCaption), this)) {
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
    Label1->setFont(scale.font(PixelFont(ToQString(kFontFamily), kLabel1FontPixels)));
    scale.place(*StringGrid1, geometry::kStringGrid1);
    StringGrid1->setSingleBorder(true);
    StringGrid1->setColCount(kColumns);
    StringGrid1->setRowCount(kRows);
    StringGrid1->setDefaultColWidth(kColumnWidth);
    StringGrid1->setDefaultRowHeight(kRowHeight);
    StringGrid1->setRangeSelect(true);
    StringGrid1->setAccessibleName(ToQString(kGridName));
    StringGrid1->setAccessibleDescription(ToQString(kGridDescription));
    StringGrid1->setHeaderNames([](Qt::Orientation orientation, int section) {
        return orientation == Qt::Horizontal && section >= 0 && section < kColumns
                   ? ToQString(kColumnNames[static_cast<std::size_t>(section)])
                   : QString();
    });
    scale.place(*Panel3, geometry::kPanel3);

    connect(Panel3, &PanelButton::mouseDown, this, &TForm3::Panel3MouseDown);
    connect(Panel3, &PanelButton::mouseUp, this, &TForm3::Panel3MouseUp);
    connect(Panel3, &PanelButton::clicked, this, &TForm3::Panel3Click);
}

QColor TForm3::color() const { return palette().color(QPalette::Window); }

void TForm3::setColor(const QColor &color) { SetPaletteColour(*this, QPalette::Window, color); }

void TForm3::ApplyRunTimeColours() {
    setColor(kWindowBackground);
    Panel3->setColor(kButtonColour);
}

void TForm3::ShowResults(const QList<SectorResult> &results) {
    for (int row = 0; row < kRows; ++row) {
        const SectorResult result = results.value(row);
        StringGrid1->setCell(kNameColumn, row, result.name);
        StringGrid1->setCell(kFinalProductColumn, row, result.finalProduct);
    }
    const QString keys = ToQString(kGridDescription);
    StringGrid1->setAccessibleDescription(
        results.isEmpty() ? keys : ToQString(kSectorCount).arg(results.size()) + keys);
}

void TForm3::ClearResults() { ShowResults({}); }

// The grid passes on the keys it has no use for, Ctrl+C, Enter and Esc among them. A held key
// presses "OK" once: its repeats would reach the window that comes back.
void TForm3::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyResults();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (!event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
            Panel3->click();
        }
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TForm3::hideEvent(QHideEvent *event) {
    // Minimising hides the window from the platform's side only; that is no hiding here.
    if (!event->spontaneous()) {
        FormHide();
    }
    QWidget::hideEvent(event);
}

void TForm3::closeEvent(QCloseEvent *event) {
    emit closedByUser();
    event->accept();
}

void TForm3::FormHide() { ClearResults(); }

void TForm3::CopyResults() {
    CellTexts rows;
    for (int row = 0; row < kRows; ++row) {
        QStringList texts;
        for (int column = 0; column < kColumns; ++column) {
            texts << StringGrid1->cell(column, row);
        }
        if (!texts.join(QString()).isEmpty()) {
            rows.append(texts);
        }
    }
    if (!rows.isEmpty()) {
        QGuiApplication::clipboard()->setText(JoinCellBlock(rows));
    }
}

void TForm3::Panel3MouseDown() { Panel3->showPressed(); }

void TForm3::Panel3MouseUp() { Panel3->showReleased(); }

void TForm3::Panel3Click() { emit backRequested(); }

} // namespace windows
