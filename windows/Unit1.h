// The main window: the balance table with its row and column headings, the captions around
// them, the panel buttons "Расчет" and "Выход", and the menu.
//
// The window does its own part of each command and announces the rest as a signal for the
// window flow: computing, a new table, help, About, and the show and close steps. Building it
// runs its creation step (the grids cleaned, the run-time colours set); the start-up steps
// that follow are the flow's, run by whoever builds the window once it exists.
//
// To the rest of the program it is a role: the sector names of its headings, whether its
// table is shown, the cell texts a computation reads, the layout for n sectors. Nothing
// outside names its controls; they stay public under their design names for the tests.
//
// The whole window works from the keyboard: F9 presses "Расчет" from wherever the focus is
// (the panel buttons themselves take no focus), and F10 enters the menu bar as the Alt key
// does and opens the menu "Файл", whose items the arrows move through (Left and Right from
// menu to menu), Enter chooses and Esc leaves, the focus going back where it was (the menu
// bar's keyboard mode, keyboard_menu_bar.h). What a screen reader hears of the table, its rows,
// columns and cells, is told in table_reading.h.
#pragma once

#include "model/sector_count.h"
#include "windows/grid/grid_vocabulary.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace windows {

// The sizes and counts of the table's headings, captions and grid for n sectors, in the order
// the window applies them. One grid column spans 65 pixels and one grid row 25 in these sizes,
// and they are set as they are, never through the design scale.
struct TableLayout {
    int staticText3Width; // "Потребление Aij" spans the coefficient columns
    int stringGrid2Width; // column headings
    int stringGrid2ColCount;
    int staticText4Left;   // "Валовый продукт Xi" stands right of the coefficients
    int staticText2Height; // "Произ- водство" spans the rows
    int stringGrid3Height; // row headings
    int stringGrid3RowCount;
    int stringGrid1Height; // the table: n coefficient columns and the gross output column
    int stringGrid1Width;
    int stringGrid1ColCount;
    int stringGrid1RowCount;

    bool operator==(const TableLayout &) const = default;
};

// The layout for a count n in 2 .. 5: the table takes the shape of ShapeFor(n), its headings
// and captions follow its coefficient columns and rows.
constexpr TableLayout LayoutFor(int n) {
    constexpr int column = 65;
    constexpr int row = 25;
    // "Валовый продукт Xi" stands right of the coefficient columns: its left edge is this
    // plus their width.
    constexpr int grossOutputCaptionLeft = 138;
    const model::TableShape table = model::ShapeFor(n);
    return TableLayout{
        .staticText3Width = column * n,
        .stringGrid2Width = column * n,
        .stringGrid2ColCount = n,
        .staticText4Left = grossOutputCaptionLeft + column * n,
        .staticText2Height = row * n,
        .stringGrid3Height = row * n,
        .stringGrid3RowCount = n,
        .stringGrid1Height = row * table.rows,
        .stringGrid1Width = column * table.columns,
        .stringGrid1ColCount = table.columns,
        .stringGrid1RowCount = table.rows,
    };
}

class BevelPanel;
class FramedCaption;
class PanelButton;
class StringGrid;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget *parent = nullptr);

    // Applies LayoutFor(n), for a table of n sectors (2 … 5): from here on the window's
    // sector count is n.
    void ApplyLayout(int n);

    // The window's sector count: the last layout's, or the two sectors the design's headings
    // show before the first.
    int SectorCount() const { return sectorCount_; }

    // Empties the table's cells for the window's sector count, column by column.
    void EmptyNewTable();

    // The names of the window's sectors as their headings show them.
    QStringList SectorNames() const;

    // Puts each name into its sector's row heading and then its column heading, in turn. The
    // two headings always hold the same names; they are read back from the row headings.
    void SetSectorNames(const QStringList &names);

    // Whether the table panel, with every control of the window, is on screen. Each time it
    // is shown after being hidden the table takes the focus.
    bool IsTableShown() const;

    void SetTableShown(bool shown);

    // The text of the table's cell (column, row) as typed so far, also while its editor is
    // open: column j < n holds a_ij, column n the gross output x_i.
    QString TableCell(int column, int row) const;

    // What a reader hears of the table's cell (column, row) besides its text: its row's and
    // column's sector ("Строка: Сталь, столбец: Валовый продукт"), by the headings as they
    // are now (table_reading.h).
    QString CellDescription(int column, int row) const;

    // The number format of the user's regional settings as it stands now, asked for at each
    // paste into the table, whose numbers the paste writes in it; "." until set.
    void SetNumberFormat(NumberFormatSource format);

    // The guard a paste into the table runs through, as every step of the program does.
    void SetStepGuard(StepGuard guard);

    // "Расчет" keeps its pressed look after a computation that failed into the default error
    // box, until it is pressed and released again.
    void KeepComputePressed();

    QMenuBar *const MainMenu1;
    QMenu *const N1; // "Файл"
    QAction *const N2;
    QAction *const N5;
    QMenu *const N3; // "Справка"
    QAction *const N4;
    QAction *const N6;
    BevelPanel *const Panel1;
    StringGrid *const StringGrid1;
    FramedCaption *const StaticText1;
    FramedCaption *const StaticText2;
    StringGrid *const StringGrid3;
    StringGrid *const StringGrid2;
    FramedCaption *const StaticText3;
    FramedCaption *const StaticText4;
    PanelButton *const Panel2;
    PanelButton *const Panel3;

  signals:
    void computeRequested();  // "Расчет"
    void newTableRequested(); // "Новая таблица"
    void helpRequested();     // "Справка"
    void aboutRequested();    // "О программе"
    // The show step: the window passes from hidden to shown and is not on screen yet.
    void showing();
    // The close step: the window is being closed, by "Выход", its close box or the flow.
    void closing();
    // A paste into the table was refused and changed nothing; the message says why
    // (paste_refusal.h).
    void pasteRefused(const QString &message);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void Panel2MouseDown();
    void Panel2MouseUp();
    void Panel2Click();
    void Panel3MouseDown();
    void Panel3MouseUp();
    void Panel3Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    // F9: "Расчет" as a click runs it, while the button is on screen.
    void ComputeKeyPress();

    int sectorCount_;
};

} // namespace windows
