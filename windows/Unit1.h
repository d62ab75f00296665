// The main window: the balance table with its row and column headings, the captions around
// them, the panel buttons "Расчет" and "Выход", and the menu.
//
// The window does its own part of each command and announces the rest as a signal for the
// window flow: computing, a new table, help, About, and the show and close steps. Building it
// runs its creation step (the grids cleaned, the run-time colours set); the start-up steps
// that follow are the flow's, run by whoever builds the window once it exists.
//
// The whole window works from the keyboard: F9 presses "Расчет" from wherever the focus is
// (the panel buttons themselves take no focus), and F10 opens the menu "Файл", whose items
// the arrows move through, Enter chooses and Esc leaves, the focus going back where it was.
// A cell of the table tells assistive technology which sectors its row and column stand for,
// as the headings show them when it is asked.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class QMenuBar;

namespace windows {

class BevelPanel;
class FramedCaption;
class PanelButton;
class StringGrid;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget *parent = nullptr);

    // Sizes and counts of the headings, captions and table for a table of n sectors (2 … 5),
    // set as they are, never through the design scale.
    void ApplyLayout(int n);

    // Empties the table's cells for n sectors, column by column.
    void EmptyNewTable(int n);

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
    // F10: the first menu opened from the menu bar, its first item highlighted.
    void MenuKeyPress();
    // What a reader says of the table's cell besides its text: its row's and column's sector.
    QString CellDescription(int column, int row) const;
};

} // namespace windows
