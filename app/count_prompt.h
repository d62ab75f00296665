// The count prompt: how many sectors the next table has.
//
// A modal input box captioned "Отрасли экономики", with the prompt "Введите, пожалуйста,
// количество отраслей (2-5)" on one line above one edit line of at most 255 characters: the box
// widens for the prompt where the font's letters are wider than their average width makes them.
// It is the active window's own box, placed as AskCount says. The line opens with the initial
// answer selected, so typing replaces it. "OK" is the default button (Enter); "Cancel", Esc and
// the close box cancel.
//
// The window flow asks through a CountPrompt, so tests can answer without a dialog; AskCount is
// the real one.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

struct CountAnswer {
    bool confirmed = false; // "OK" rather than "Cancel", Esc or the close box
    std::string text;       // the edit line as it stood when the prompt closed
};

using CountPrompt = std::function<CountAnswer(std::string_view initial)>;

inline constexpr char kCountPromptCaption[] = "Отрасли экономики";
inline constexpr char kCountPromptText[] = "Введите, пожалуйста, количество отраслей (2-5)";
inline constexpr int kCountAnswerMaxLength = 255;

class CountPromptDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CountPromptDialog(std::string_view initial, QWidget *parent = nullptr);

    CountAnswer answer() const;

    QLabel *const Prompt;
    QLineEdit *const Answer;
    QPushButton *const OkButton;
    QPushButton *const CancelButton;
};

// Shows the count prompt modally, centred on the screen, and returns its answer. The prompt is
// the active window's own (the splash's at start-up), so a window system that places boxes
// itself puts it over that window.
CountAnswer AskCount(std::string_view initial);

} // namespace app
