#include "app/window_flow.h"

#include "app/error_reports.h"
#include "app/step_guard.h"
#include "model/final_product.h"
#include "model/number_text.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/about_box.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <variant>

namespace app {

namespace {

using windows::ShowInFront;
using windows::ToQString;
using windows::ToUtf8;
using Kind = model::CountReading::Kind;

QList<windows::SectorResult> SectorResults(const QStringList &names,
                                           const std::vector<std::string> &finalProducts) {
    QList<windows::SectorResult> results;
    for (std::size_t i = 0; i < finalProducts.size(); ++i) {
        results.append({names.value(static_cast<qsizetype>(i)), ToQString(finalProducts[i])});
    }
    return results;
}

} // namespace

WindowFlow::WindowFlow(windows::NumberFormatSource format, CountPrompt prompt)
    : format_(std::move(format)), prompt_(std::move(prompt)) {}

WindowFlow::~WindowFlow() = default;

template <typename Sender, typename Signal>
void WindowFlow::ConnectStep(Sender *sender, Signal signal, void (WindowFlow::*step)()) {
    connect(sender, signal, this, [this, step] { RunStep([this, step] { (this->*step)(); }); });
}

void WindowFlow::CreateWindows() {
    namesDialog_ = std::make_unique<windows::TForm2>();
    resultsWindow_ = std::make_unique<windows::TForm3>();
    mainWindow_ = std::make_unique<windows::TForm1>();
    helpWindow_ = std::make_unique<windows::TForm4>();
    mainWindow_->SetNumberFormat(format_);
    // A paste into the table is a step too: the table runs it through the same guard.
    mainWindow_->SetStepGuard(RunStep);

    // A computation that fails into the default error box ends inside the click that ran it,
    // so "Расчет" keeps its pressed look until it is pressed and released again.
    connect(mainWindow_.get(), &windows::TForm1::computeRequested, this, [this] {
        if (!RunStep([this] { Compute(); })) {
            mainWindow_->KeepComputePressed();
        }
    });
    ConnectStep(mainWindow_.get(), &windows::TForm1::newTableRequested, &WindowFlow::NewTable);
    ConnectStep(mainWindow_.get(), &windows::TForm1::helpRequested, &WindowFlow::Help);
    ConnectStep(mainWindow_.get(), &windows::TForm1::aboutRequested, &WindowFlow::About);
    ConnectStep(mainWindow_.get(), &windows::TForm1::showing, &WindowFlow::MainShowStep);
    ConnectStep(mainWindow_.get(), &windows::TForm1::closing, &WindowFlow::MainCloseStep);
    connect(
        mainWindow_.get(), &windows::TForm1::pasteRefused, this,
        [this](const QString &message) { RunStep([this, &message] { PasteRefused(message); }); });
    ConnectStep(namesDialog_.get(), &windows::TForm2::confirmed, &WindowFlow::NamesConfirmed);
    ConnectStep(namesDialog_.get(), &windows::TForm2::closed, &WindowFlow::NamesCloseStep);
    ConnectStep(resultsWindow_.get(), &windows::TForm3::backRequested, &WindowFlow::BackToTable);
    ConnectStep(resultsWindow_.get(), &windows::TForm3::closedByUser, &WindowFlow::BackToTable);

    RunStep([this] { StartUpSteps(); });
}

CountAnswer WindowFlow::AskSectorCount() {
    sectorCountText_ = std::string(model::kInitialCountText);
    CountAnswer answer = prompt_(sectorCountText_);
    if (answer.confirmed) {
        sectorCountText_ = answer.text;
    }
    return answer;
}

model::CountReading WindowFlow::ReadCountText() const {
    return model::ReadCountAnswer(true, sectorCountText_);
}

void WindowFlow::StartUpSteps() {
    resultsWindow_->ApplyRunTimeColours();
    namesDialog_->ApplyRunTimeColours();
    mainWindow_->SetTableShown(false);
    const CountAnswer answer = AskSectorCount();
    const model::CountReading count = model::ReadCountAnswer(answer.confirmed, answer.text);
    if (count.kind == Kind::Count) {
        mainWindow_->ApplyLayout(count.value);
        namesDialog_->ShowFields(count.value);
    } else if (count.kind == Kind::NotAnInteger) {
        ShowErrorMessage(kInputErrorText);
    }
    // The names dialog opens whatever the answer, with no field after any but a count.
    namesDialog_->ShowFieldPanel();
    ShowInFront(*namesDialog_);
}

void WindowFlow::NewTable() {
    const std::string previousCountText = sectorCountText_;
    const bool tableWasShown = mainWindow_->IsTableShown();
    mainWindow_->hide();
    mainWindow_->SetTableShown(false);
    const CountAnswer answer = AskSectorCount();
    const model::CountReading count = model::ReadCountAnswer(answer.confirmed, answer.text);
    if (count.kind != Kind::Count) {
        // An answer that is no integer is told with the conversion's message ("'x' is not a
        // valid integer value."); a refused one is not told.
        if (count.kind == Kind::NotAnInteger) {
            ShowDefaultError(count.message);
        }
        // Nothing is lost: the table comes back as it was.
        sectorCountText_ = previousCountText;
        mainWindow_->SetTableShown(tableWasShown);
        ShowInFront(*mainWindow_);
        return;
    }
    mainWindow_->ApplyLayout(count.value);
    namesDialog_->ShowFields(count.value);
    mainWindow_->EmptyNewTable();
    ShowInFront(*namesDialog_);
}

void WindowFlow::NamesConfirmed() {
    // A count text that is no integer is reported by the main window's show step, which
    // follows.
    if (const model::CountReading count = ReadCountText(); count.kind == Kind::Count) {
        mainWindow_->SetSectorNames(namesDialog_->Names(count.value));
    }
    ShowInFront(*mainWindow_);
    // Emptied while still on screen, the fields would be read out as text being deleted.
    namesDialog_->hide();
    namesDialog_->ClearFields();
}

void WindowFlow::MainShowStep() {
    // A count text that is no integer fails the step into the default error box, with the
    // conversion's message; the table panel keeps its state.
    if (const model::CountReading count = ReadCountText(); count.kind == Kind::NotAnInteger) {
        throw model::EConvertError(count.message);
    }
    mainWindow_->SetTableShown(true);
}

void WindowFlow::Compute() {
    // A count text that is no integer fails the step as in the show step; a count outside
    // 2 .. 5 goes to the computation, which refuses it.
    const model::CountReading count = ReadCountText();
    if (count.kind == Kind::NotAnInteger) {
        throw model::EConvertError(count.message);
    }
    const windows::TForm1 &table = *mainWindow_;
    const auto result = model::ComputeFinalProduct(
        count.value, [&table](int column, int row) { return ToUtf8(table.TableCell(column, row)); },
        format_());
    if (const auto *error = std::get_if<model::InputError>(&result)) {
        // The message names only the column's kind; a reader also hears the cell.
        const QString where =
            error->cell ? table.CellDescription(error->cell->column, error->cell->row) : QString();
        ShowErrorMessage(model::InputErrorMessage(error->kind), where, mainWindow_.get());
        return;
    }
    resultsWindow_->ShowResults(
        SectorResults(mainWindow_->SectorNames(), std::get<std::vector<std::string>>(result)));
    ShowInFront(*resultsWindow_);
    mainWindow_->hide();
}

void WindowFlow::BackToTable() {
    ShowInFront(*mainWindow_);
    resultsWindow_->hide(); // its hide step empties its grid
}

void WindowFlow::MainCloseStep() { namesDialog_->close(); }

void WindowFlow::NamesCloseStep() {
    mainWindow_->SetTableShown(true);
    ShowInFront(*mainWindow_);
    emit finished();
}

void WindowFlow::PasteRefused(const QString &message) {
    ShowErrorMessage(ToUtf8(message), {}, mainWindow_.get());
}

void WindowFlow::Help() { helpWindow_->ShowHelp(); }

void WindowFlow::About() { windows::ShowAboutBox(mainWindow_.get()); }

} // namespace app
