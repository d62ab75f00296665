#include "windows/Unit1.h"

#include "model/sector_count.h"
#include "windows/application_title.h"
#include "windows/bevel_panel.h"
#include "windows/design_scale.h"
#include "windows/framed_caption.h"
#include "windows/grid/string_grid.h"
#include "windows/keyboard_menu_bar.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "windows/qt_text.h"
#include "windows/table_reading.h"
#include "windows/window_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

namespace windows {

namespace {

namespace geometry {
constexpr int kRecordedTextHeight = 15;
constexpr QSize kClient{694, 314};
constexpr QRect kPanel1{0, 8, 695, 312};
// The controls inside Panel1.
constexpr QRect kStringGrid1{184, 96, 441, 145};
constexpr QRect kStaticText1{-4, 26, 101, 64};
constexpr QRect kStaticText2{-4, 96, 94, 65};
constexpr QRect kStringGrid3{98, 98, 87, 47};
constexpr QRect kStringGrid2{110, 64, 125, 25};
constexpr QRect kStaticText3{108, 18, 125, 47};
constexpr QRect kStaticText4{587, 18, 85, 62};
constexpr QRect kPanel2{414, 259, 126, 43};
constexpr QRect kPanel3{549, 259, 125, 43};
} // namespace geometry

// The design's grids: counts and cell sizes (never scaled).
struct GridDesign {
    int columns;
    int rows;
    int columnWidth;
    int rowHeight;
};

// The design's table has the largest shape; its headings show two sectors, which are the
// window's sector count until the first layout.
constexpr GridDesign kTable{6, 5, 50, 24};
constexpr GridDesign kRowNames{1, 2, 64, 24};
// The column headings' row holds a whole line of their 15-pixel font (17 pixels) below the
// cells' 2-pixel text offset, and a pixel to spare for the rounding of the glyphs at 125 % to
// 200 %; the 15 pixels it was drawn with left the names' feet on its grid line at 100 % and
// cut them at any larger scaling. It still fits the grid's 25 pixels.
constexpr GridDesign kColumnNames{2, 1, 64, 20};
static_assert(kTable.columns == model::ShapeFor(model::kMaxSectors).columns &&
                  kTable.rows == model::ShapeFor(model::kMaxSectors).rows,
              "the design's table has the largest shape");
static_assert(kRowNames.rows == kColumnNames.columns && model::IsSectorCount(kColumnNames.columns),
              "the design's headings show one count of sectors");

constexpr char kFontFamily[] = "Times New Roman";
constexpr int kWindowFontPixels = 13;
constexpr int kTableFontPixels = 17;
constexpr int kNamesFontPixels = 15;
constexpr int kCaptionFontPixels = 18; // bold, as are the panel buttons
const QColor kTableTextColour{128, 0, 128};

// What assistive technology calls the headings' grids (the table's words are table_reading.h's);
// the captions and buttons are named by their texts.
constexpr char kColumnNamesName[] = "Названия отраслей по столбцам";
constexpr char kRowNamesName[] = "Названия отраслей по строкам";
constexpr char kMenuBarName[] = "Главное меню";
constexpr char kComputeToolTip[] = "Расчет (F9)";

QFont DesignFont(int pixels, bool bold = false) {
    return PixelFont(ToQString(kFontFamily), pixels, bold);
}

// The window's menu bar, with its keyboard mode (F10, Esc).
QMenuBar *InstallMenuBar(QMainWindow &window) {
    auto *bar = new KeyboardMenuBar;
    window.setMenuBar(bar);
    return bar;
}

void SetUpGrid(StringGrid &grid, const GridDesign &design) {
    grid.setColCount(design.columns);
    grid.setRowCount(design.rows);
    grid.setDefaultColWidth(design.columnWidth);
    grid.setDefaultRowHeight(design.rowHeight);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, FixedWindowFlags()), MainMenu1(InstallMenuBar(*this)),
      N1(MainMenu1->addMenu(ToQString("Файл"))), N2(N1->addAction(ToQString("Новая таблица"))),
      N5(N1->addAction(ToQString("Выход"))), N3(MainMenu1->addMenu(ToQString("Справка"))),
      N4(N3->addAction(ToQString("Справка"))), N6(N3->addAction(ToQString("О программе"))),
      Panel1(new BevelPanel), StringGrid1(new StringGrid(Panel1)),
      StaticText1(new FramedCaption(ToQString("Отрасль"), Panel1)),
      StaticText2(new FramedCaption(ToQString("Произ- водство"), Panel1)),
      StringGrid3(new StringGrid(Panel1)), StringGrid2(new StringGrid(Panel1)),
      StaticText3(new FramedCaption(ToQString("Потребление Aij"), Panel1)),
      StaticText4(new FramedCaption(ToQString("Валовый продукт Xi"), Panel1)),
      Panel2(new PanelButton(ToQString("Расчет"), Panel1)),
      Panel3(new PanelButton(ToQString("Выход"), Panel1)), sectorCount_(kColumnNames.columns) {
    setWindowTitle(ToQString(kApplicationTitle));
    setFont(DesignFont(kWindowFontPixels));
    // The menu keeps the desktop's menu font, as menus do, rather than the window's.
    MainMenu1->setFont(QApplication::font(MainMenu1));
    // A menu is read out by its accessible name, which its title does not set.
    MainMenu1->setAccessibleName(ToQString(kMenuBarName));
    for (QMenu *menu : {N1, N3}) {
        menu->setAccessibleName(menu->title());
    }
    const DesignScale scale = DesignScale::ForFont(font(), geometry::kRecordedTextHeight);

    // The client area below the menu has a fixed size; Panel1 reaches a little past it.
    auto *client = new QWidget;
    client->setFixedSize(scale(geometry::kClient));
    Panel1->setParent(client);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PlaceAtEachShowing(*this);

    // The table panel takes the program's colours, and its light palette with them, for every
    // control in it; the window around it and its menu keep the desktop's.
    Panel1->setPalette(LightPalette());
    scale.place(*Panel1, geometry::kPanel1);
    scale.place(*StringGrid1, geometry::kStringGrid1);
    scale.place(*StaticText1, geometry::kStaticText1);
    scale.place(*StaticText2, geometry::kStaticText2);
    scale.place(*StringGrid3, geometry::kStringGrid3);
    scale.place(*StringGrid2, geometry::kStringGrid2);
    scale.place(*StaticText3, geometry::kStaticText3);
    scale.place(*StaticText4, geometry::kStaticText4);
    scale.place(*Panel2, geometry::kPanel2);
    scale.place(*Panel3, geometry::kPanel3);

    SetUpGrid(*StringGrid1, kTable);
    StringGrid1->setFont(scale.font(DesignFont(kTableFontPixels)));
    StringGrid1->setFontColor(kTableTextColour);
    StringGrid1->setRangeSelect(true);
    StringGrid1->setEditable(true);
    StringGrid1->setClipboardKeys(true);
    connect(StringGrid1, &StringGrid::pasteRefused, this, &TForm1::pasteRefused);
    SetUpTableReading(*StringGrid1, *StringGrid3, [this] { return sectorCount_; });

    SetUpGrid(*StringGrid3, kRowNames);
    StringGrid3->setFont(scale.font(DesignFont(kNamesFontPixels)));
    StringGrid3->setRangeSelect(true);
    StringGrid3->setAccessibleName(ToQString(kRowNamesName));

    SetUpGrid(*StringGrid2, kColumnNames);
    StringGrid2->setFont(scale.font(DesignFont(kNamesFontPixels)));
    StringGrid2->setAccessibleName(ToQString(kColumnNamesName));
    for (StringGrid *headings : {StringGrid3, StringGrid2}) {
        headings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        headings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    for (FramedCaption *caption : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        caption->setFont(scale.font(DesignFont(kCaptionFontPixels, true)));
    }
    for (PanelButton *button : {Panel2, Panel3}) {
        button->setFont(scale.font(DesignFont(kCaptionFontPixels, true)));
    }
    Panel2->setToolTip(ToQString(kComputeToolTip));

    // Only the grids take the focus, in this order.
    setTabOrder(StringGrid1, StringGrid3);
    setTabOrder(StringGrid3, StringGrid2);
    Panel1->installEventFilter(this);

    connect(Panel2, &PanelButton::mouseDown, this, &TForm1::Panel2MouseDown);
    connect(Panel2, &PanelButton::mouseUp, this, &TForm1::Panel2MouseUp);
    connect(Panel2, &PanelButton::clicked, this, &TForm1::Panel2Click);
    connect(Panel3, &PanelButton::mouseDown, this, &TForm1::Panel3MouseDown);
    connect(Panel3, &PanelButton::mouseUp, this, &TForm1::Panel3MouseUp);
    connect(Panel3, &PanelButton::clicked, this, &TForm1::Panel3Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    // Window-wide keys: they reach the window from any grid, the open cell editor included.
    auto *computeKey = new QAction(this);
    computeKey->setShortcut(Qt::Key_F9);
    addAction(computeKey);
    connect(computeKey, &QAction::triggered, this, &TForm1::ComputeKeyPress);

    FormCreate();
}

void TForm1::ApplyLayout(int n) {
    const TableLayout layout = LayoutFor(n);
    StaticText3->resize(layout.staticText3Width, StaticText3->height());
    StringGrid2->resize(layout.stringGrid2Width, StringGrid2->height());
    StringGrid2->setColCount(layout.stringGrid2ColCount);
    StaticText4->move(layout.staticText4Left, StaticText4->y());
    StaticText2->resize(StaticText2->width(), layout.staticText2Height);
    StringGrid3->resize(StringGrid3->width(), layout.stringGrid3Height);
    StringGrid3->setRowCount(layout.stringGrid3RowCount);
    StringGrid1->resize(layout.stringGrid1Width, layout.stringGrid1Height);
    StringGrid1->setColCount(layout.stringGrid1ColCount);
    StringGrid1->setRowCount(layout.stringGrid1RowCount);
    sectorCount_ = n;
}

void TForm1::EmptyNewTable() {
    const model::TableShape table = model::ShapeFor(sectorCount_);
    for (int column = 0; column < table.columns; ++column) {
        for (int row = 0; row < table.rows; ++row) {
            StringGrid1->setCell(column, row, QString());
        }
    }
}

QStringList TForm1::SectorNames() const {
    QStringList names;
    for (int i = 0; i < sectorCount_; ++i) {
        names << StringGrid3->cell(0, i);
    }
    return names;
}

void TForm1::SetSectorNames(const QStringList &names) {
    for (int i = 0; i < names.size(); ++i) {
        StringGrid3->setCell(0, i, names[i]);
        StringGrid2->setCell(i, 0, names[i]);
    }
}

bool TForm1::IsTableShown() const { return !Panel1->isHidden(); }

void TForm1::SetTableShown(bool shown) { Panel1->setVisible(shown); }

QString TForm1::TableCell(int column, int row) const { return StringGrid1->cell(column, row); }

void TForm1::SetNumberFormat(NumberFormatSource format) {
    StringGrid1->setNumberFormat(std::move(format));
}

void TForm1::SetStepGuard(StepGuard guard) { StringGrid1->setStepGuard(std::move(guard)); }

void TForm1::KeepComputePressed() { Panel2->abandonRelease(); }

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // Each time the table panel is made visible after being hidden, the table takes the focus.
    if (watched == Panel1 && event->type() == QEvent::ShowToParent) {
        StringGrid1->setFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event) {
    // A window restored from the task bar was not hidden; that showing is no show step.
    if (!event->spontaneous()) {
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
}

void TForm1::FormCreate() {
    GridClean(*StringGrid3);
    GridClean(*StringGrid2);
    GridClean(*StringGrid1);
    Panel1->setColor(kWindowBackground);
    StaticText1->setColor(kHeadingColour);
    StaticText2->setColor(kHeadingColour);
    StaticText3->setColor(kHeadingColour);
    StaticText4->setColor(kHeadingColour);
    StringGrid3->setColor(kHeadingColour);
    StringGrid2->setColor(kHeadingColour);
    Panel2->setColor(kButtonColour);
    Panel3->setColor(kButtonColour);
}

void TForm1::FormShow() { emit showing(); }

void TForm1::FormClose() { emit closing(); }

void TForm1::Panel2MouseDown() { Panel2->showPressed(); }

void TForm1::Panel2MouseUp() { Panel2->showReleased(); }

void TForm1::Panel2Click() { emit computeRequested(); }

void TForm1::Panel3MouseDown() { Panel3->showPressed(); }

void TForm1::Panel3MouseUp() { Panel3->showReleased(); }

void TForm1::Panel3Click() { close(); }

void TForm1::N2Click() { emit newTableRequested(); }

void TForm1::N4Click() { emit helpRequested(); }

void TForm1::N5Click() { close(); }

void TForm1::N6Click() { emit aboutRequested(); }

// The key goes through the button's own press and release, so the button looks pressed while
// the computation runs and a failure the flow reports leaves it so, as after a click. With
// the table panel hidden there is no button to press.
void TForm1::ComputeKeyPress() {
    if (Panel2->isVisible()) {
        Panel2->click();
    }
}

QString TForm1::CellDescription(int column, int row) const {
    return TableCellDescription(*StringGrid3, sectorCount_, column, row);
}

} // namespace windows
