// The window flow: what each command shows, hides, copies and empties.
//
// The flow owns the program-wide state, the sector count text and the four working windows,
// and runs one step per command, each through RunStep so that a failure ends that step only.
// The grids are the data store: names, coefficients, gross outputs and results live only as
// cell texts, and the sector count text is converted again at every use.
//
// The flow speaks to each window through its role (the main window's sector names and table,
// the names dialog's fields, the final product window's results), never to its controls. Data
// moves in one named step: confirmed names go once from the names dialog to the table's
// headings, and "Расчет" gives the final product window the names and the results together.
//
// Where the steps would lose the user's work or leave no window on screen, the flow keeps it:
// - the names survive a computation: they live in the table's headings, and every computation
//   takes them from there;
// - a refused or failed new-table prompt puts the sector count text back and brings the main
//   window back as it was, its table panel shown or hidden as before;
// - the final product window's close box acts as its "OK";
// - a count outside 2 .. 5 lays out nothing and copies no name, and "Расчет" reports it as the
//   computation's own input error.
//
// Every step reads the sector count text with the model's rule (model::ReadCountAnswer) and
// says, where it reads it, what it reports of a text that is no integer.
#pragma once

#include "app/count_prompt.h"
#include "model/sector_count.h"
#include "windows/grid/grid_vocabulary.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

namespace windows {
class TForm1;
class TForm2;
class TForm3;
class TForm4;
} // namespace windows

namespace app {

inline constexpr char kInputErrorText[] = "Ошибка ввода";

class WindowFlow : public QObject {
    Q_OBJECT

  public:
    explicit WindowFlow(windows::NumberFormatSource format, CountPrompt prompt = AskCount);
    ~WindowFlow() override;

    // Creates the names dialog, the final product window, the main window and the help
    // window, in that order. The main window's creation ends with the start-up steps: the
    // count prompt, then the names dialog on screen.
    void CreateWindows();

    windows::TForm1 *MainWindow() const { return mainWindow_.get(); }

    windows::TForm2 *NamesDialog() const { return namesDialog_.get(); }

    windows::TForm3 *ResultsWindow() const { return resultsWindow_.get(); }

    windows::TForm4 *HelpWindow() const { return helpWindow_.get(); }

    const std::string &SectorCountText() const { return sectorCountText_; }

  signals:
    // The names dialog has closed: the program ends.
    void finished();

  private:
    void StartUpSteps();
    void NewTable();
    void NamesConfirmed();
    void MainShowStep();
    void Compute();
    void BackToTable();
    void MainCloseStep();
    // The table's reason for refusing a paste, shown as the program's own error texts are.
    void PasteRefused(const QString &message);
    void NamesCloseStep();
    void Help();
    void About();

    // The answer of the count prompt opened with "2"; the sector count text keeps an answer
    // confirmed with OK.
    CountAnswer AskSectorCount();

    // What the sector count text means now: it holds a confirmed answer, or the initial one.
    model::CountReading ReadCountText() const;
    // Connects a window's command to a step run through the guard.
    template <typename Sender, typename Signal>
    void ConnectStep(Sender *sender, Signal signal, void (WindowFlow::*step)());

    windows::NumberFormatSource format_;
    CountPrompt prompt_;
    std::string sectorCountText_;
    // The windows in the order start-up creates them: the names dialog first, as the window
    // that ends the program, then the final product window, the main window (whose creation
    // ends with the start-up steps, which use the two before it) and the help window. They are
    // destroyed in the reverse order, so no window outlives one made before it.
    std::unique_ptr<windows::TForm2> namesDialog_;
    std::unique_ptr<windows::TForm3> resultsWindow_;
    std::unique_ptr<windows::TForm1> mainWindow_;
    std::unique_ptr<windows::TForm4> helpWindow_;
};

} // namespace app
