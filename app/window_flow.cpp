#include "app/window_flow.h"

#include "app/error_reports.h"
#include "app/step_guard.h"
#include "model/final_product.h"
#include "model/number_text.h"
#include "model/sector_count.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/about_box.h"
#include "windows/bevel_panel.h"
#include "windows/palette.h"
#include "windows/panel_button.h"
#include "windows/qt_text.h"
#include "windows/string_grid.h"

#include <optional>
#include <variant>

namespace app {

namespace {

using windows::ToQString;
using windows::ToUtf8;

// Showing a hidden window runs its show step before it appears; a window already on screen
// is only brought to the front.
void ShowWindow(QWidget &window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

WindowFlow::WindowFlow(NumberFormatSource format, CountPrompt prompt)
    : format_(std::move(format)), prompt_(std::move(prompt)) {}

WindowFlow::~WindowFlow() = default;

template <typename Sender, typename Signal>
void WindowFlow::ConnectStep(Sender *sender, Signal signal, void (WindowFlow::*step)()) {
    connect(sender, signal, this, [this, step] { RunStep([this, step] { (this->*step)(); }); });
}

void WindowFlow::CreateWindows() {
    form2_ = std::make_unique<windows::TForm2>();
    form3_ = std::make_unique<windows::TForm3>();
    form1_ = std::make_unique<windows::TForm1>();
    form4_ = std::make_unique<windows::TForm4>();

    // A computation that fails into the default error box ends inside the click that ran it,
    // so "Расчет" keeps its pressed look until it is pressed and released again.
    connect(form1_.get(), &windows::TForm1::computeRequested, this, [this] {
        if (!RunStep([this] { Compute(); })) {
            form1_->Panel2->abandonRelease();
        }
    });
    ConnectStep(form1_.get(), &windows::TForm1::newTableRequested, &WindowFlow::NewTable);
    ConnectStep(form1_.get(), &windows::TForm1::helpRequested, &WindowFlow::Help);
    ConnectStep(form1_.get(), &windows::TForm1::aboutRequested, &WindowFlow::About);
    ConnectStep(form1_.get(), &windows::TForm1::showing, &WindowFlow::MainShowStep);
    ConnectStep(form1_.get(), &windows::TForm1::closing, &WindowFlow::MainCloseStep);
    ConnectStep(form2_.get(), &windows::TForm2::confirmed, &WindowFlow::NamesConfirmed);
    ConnectStep(form2_.get(), &windows::TForm2::closed, &WindowFlow::NamesCloseStep);
    ConnectStep(form3_.get(), &windows::TForm3::backRequested, &WindowFlow::BackToTable);
    ConnectStep(form3_.get(), &windows::TForm3::closedByUser, &WindowFlow::BackToTable);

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

void WindowFlow::StartUpSteps() {
    form3_->setColor(windows::kWindowBackground);
    form2_->setColor(windows::kWindowBackground);
    form3_->Panel3->setColor(windows::kButtonColour);
    form2_->Panel1->setColor(windows::kHeadingColour);
    try {
        form1_->Panel1->hide();
        const CountAnswer answer = AskSectorCount();
        if (const auto n = model::AcceptCount(answer.confirmed, answer.text)) {
            form1_->ApplyLayout(*n);
            form2_->ShowFields(*n);
        }
    } catch (const model::EConvertError &) {
        ShowErrorMessage(kInputErrorText);
    }
    form2_->Panel1->show();
    ShowWindow(*form2_);
}

void WindowFlow::NewTable() {
    const std::string previousCountText = sectorCountText_;
    const bool tableWasShown = !form1_->Panel1->isHidden();
    form1_->hide();
    form1_->Panel1->hide();
    const CountAnswer answer = AskSectorCount();
    std::optional<int> n;
    try {
        n = model::AcceptCount(answer.confirmed, answer.text);
    } catch (const model::EConvertError &error) {
        ShowDefaultError(error.what());
    }
    if (!n) {
        // Nothing is lost: the table comes back as it was.
        sectorCountText_ = previousCountText;
        form1_->Panel1->setVisible(tableWasShown);
        ShowWindow(*form1_);
        return;
    }
    form1_->ApplyLayout(*n);
    form2_->ShowFields(*n);
    form1_->EmptyNewTable(*n);
    ShowWindow(*form2_);
}

void WindowFlow::NamesConfirmed() {
    ShowWindow(*form1_); // its show step copies the names while the fields still hold them
    form2_->ClearFields();
    form2_->hide();
}

void WindowFlow::MainShowStep() {
    const int n = model::IntegerFromText(sectorCountText_);
    if (model::IsSectorCount(n)) {
        const bool namesEntered = form2_->isVisible();
        for (int i = 0; i < n; ++i) {
            const QString name =
                namesEntered ? form2_->SectorName(i) : form1_->StringGrid3->cell(0, i);
            form1_->StringGrid3->setCell(0, i, name);
            form1_->StringGrid2->setCell(i, 0, name);
        }
        for (int i = 0; i < n; ++i) {
            form3_->StringGrid1->setCell(0, i, form1_->StringGrid3->cell(0, i));
        }
    }
    form1_->Panel1->show();
}

void WindowFlow::Compute() {
    const int n = model::IntegerFromText(sectorCountText_);
    const windows::StringGrid &table = *form1_->StringGrid1;
    const auto result = model::ComputeFinalProduct(
        n, [&table](int column, int row) { return ToUtf8(table.cell(column, row)); }, format_());
    if (const auto *error = std::get_if<model::InputError>(&result)) {
        ShowErrorMessage(model::InputErrorMessage(*error));
        return;
    }
    const auto &texts = std::get<std::vector<std::string>>(result);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        form3_->StringGrid1->setCell(1, i, ToQString(texts[static_cast<std::size_t>(i)]));
    }
    ShowWindow(*form3_);
    form1_->hide();
}

void WindowFlow::BackToTable() {
    // The results window empties its grid as it hides; the table's show step then puts the
    // names back into its first column for the next computation.
    form3_->hide();
    ShowWindow(*form1_);
}

void WindowFlow::MainCloseStep() { form2_->close(); }

void WindowFlow::NamesCloseStep() {
    form1_->Panel1->show();
    ShowWindow(*form1_);
    emit finished();
}

void WindowFlow::Help() { form4_->ShowHelp(); }

void WindowFlow::About() { windows::ShowAboutBox(form1_.get()); }

} // namespace app
