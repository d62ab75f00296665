// A whole run of the window flow under test: the count prompt answered from a script, every
// error box recorded instead of shown, the decimal separator of the run's settings, and the ways a
// user reaches the windows (clicks, typed keys, close boxes).
#pragma once

#include "app/count_prompt.h"
#include "app/error_dialog.h"
#include "app/error_reports.h"
#include "app/window_flow.h"
#include "model/number_text.h"
#include "support/recorded_boxes.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/grid/string_grid.h"
#include "windows/panel_button.h"
#include "windows/qt_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <deque>
#include <string>
#include <vector>

namespace flow_test {

inline const QString kTitle = windows::ToQString(windows::kApplicationTitle);
inline const QString kError = windows::ToQString(app::kErrorCaption);

// One program run from the creation of its windows: the start-up prompt is answered with
// `startUp`, every later prompt with the next answer of `answers`. A prompt with no answer
// left is cancelled and counted as unexpected.
class FlowRun {
  public:
    FlowRun(char decimalSeparator, app::CountAnswer startUp)
        : separator(decimalSeparator), flow([this] { return model::NumberFormat{separator}; },
                                            [this](std::string_view initial) {
                                                promptInitials.emplace_back(initial);
                                                // The real prompt is modal: its own event loop runs
                                                // while it is open.
                                                QCoreApplication::processEvents();
                                                if (answers.empty()) {
                                                    ++unexpectedPrompts;
                                                    return app::CountAnswer{};
                                                }
                                                app::CountAnswer answer = answers.front();
                                                answers.pop_front();
                                                return answer;
                                            }) {
        answers.push_back(std::move(startUp));
        QObject::connect(&flow, &app::WindowFlow::finished, &flow, [this] { ++finished; });
        flow.CreateWindows();
    }

    windows::TForm1 &form1() const { return *flow.MainWindow(); }

    windows::TForm2 &form2() const { return *flow.NamesDialog(); }

    windows::TForm3 &form3() const { return *flow.ResultsWindow(); }

    windows::TForm4 &form4() const { return *flow.HelpWindow(); }

    // The answers the prompt opened with, one per prompt.
    std::vector<std::string> promptInitials;
    std::deque<app::CountAnswer> answers;
    int unexpectedPrompts = 0;
    int finished = 0;
    RecordedBoxes recorded;
    char separator; // the decimal separator of the run's regional settings
    app::WindowFlow flow;
};

inline void Click(windows::PanelButton *panel) {
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
}

inline void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// The window's close box: the platform asks the window to close.
inline void CloseBox(QWidget &window) { window.windowHandle()->close(); }

// Each character as one key press with its text, as a keyboard with the right layout types it.
inline void Type(QWidget *widget, const QString &text) {
    // With no widget QTest would type into whatever has the focus.
    QVERIFY(widget != nullptr);
    for (const QChar character : text) {
        const ushort code = character.toUpper().unicode();
        const auto key = code < 0x80 ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

// Types the text into a cell of an editable grid: the first character opens the editor over
// the cell, the rest go into the editor, and Enter closes it.
inline void TypeIntoCell(windows::StringGrid *grid, int column, int row, const QString &text) {
    grid->setCurrentCell(column, row);
    if (text.isEmpty()) {
        QTest::keyClick(grid, Qt::Key_Backspace);
    } else {
        Type(grid, text.left(1));
        Type(grid->cellEditor(), text.mid(1));
    }
    QTest::keyClick(grid->cellEditor(), Qt::Key_Return);
}

// The texts of a grid's first columns × rows cells, column by column.
inline QStringList Cells(const windows::StringGrid &grid, int columns, int rows) {
    QStringList texts;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            texts << grid.cell(column, row);
        }
    }
    return texts;
}

} // namespace flow_test
