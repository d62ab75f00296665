// The final product window: each sector's name beside its final product, and the panel
// button "OK" that returns to the table. Its hide step empties the grid, so the results of a
// computation are shown once. Ctrl+C copies the results as a spreadsheet takes them; Enter and
// Esc press "OK", the window's only button, which as a panel button takes no focus, so the
// grid's accessible description tells a reader these keys.
//
// To the rest of the program it is a role: it takes the results of a computation in one call
// and announces "OK" and its close box; nothing outside names its controls.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace windows {

class Bevel;
class PanelButton;
class StringGrid;

// One sector's line of the results.
struct SectorResult {
    QString name;
    QString finalProduct;
};

class TForm3 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm3(QWidget *parent = nullptr);

    // The window's own colour, which Label1 shows through.
    QColor color() const;

    void setColor(const QColor &color);

    // The colours set at start-up: the window background, and the button colour of "OK".
    void ApplyRunTimeColours();

    // Shows each sector's name and final product, a row per sector, in their order; the rows
    // below the last sector are left empty. The grid's accessible description then says how many
    // sectors there are.
    void ShowResults(const QList<SectorResult> &results);

    // Empties the grid; its description is the keys alone again.
    void ClearResults();

    Bevel *const Bevel1;
    QLabel *const Label1;
    StringGrid *const StringGrid1;
    PanelButton *const Panel3;

  signals:
    // "OK": back to the table.
    void backRequested();
    // The window is being closed by its close box (or close()); it is hidden afterwards.
    void closedByUser();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void FormHide();
    // Puts the rows that carry text on the clipboard, their cells separated by tabs.
    void CopyResults();
    void Panel3MouseDown();
    void Panel3MouseUp();
    void Panel3Click();
};

} // namespace windows
