/*
 * Both kinds of report build an ErrorDialog on the stack and hand it to the current presenter,
 * which the whole program shares. The box is destroyed once the presenter returns, so a presenter
 * must not keep the reference.
 */
#include "app/error_reports.h"

#include "windows/qt_text.h"

#include <QApplication>

#include <utility>

namespace app {

namespace {

void PresentModally(ErrorDialog &box) { box.exec(); }

BoxPresenter &Presenter() {
    static BoxPresenter presenter = PresentModally;
    return presenter;
}

void Show(std::string_view caption, std::string_view text, const QString &where, QWidget *about) {
    ErrorDialog box(windows::ToQString(caption), windows::ToQString(text),
                    about != nullptr ? about : QApplication::activeWindow());
    if (!where.isEmpty()) {
        box.setAccessibleDescription(where);
    }
    Presenter()(box);
}

} // namespace

std::string WithFinalPeriod(std::string_view message) {
    std::string text(message);
    // A signed comparison would make bytes from 0x80 up negative and deny Cyrillic endings their
    // period.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

BoxPresenter SetBoxPresenter(BoxPresenter presenter) {
    // Calling an empty std::function throws, so one is never stored.
    if (!presenter) {
        presenter = PresentModally;
    }
    return std::exchange(Presenter(), std::move(presenter));
}

void ShowErrorMessage(std::string_view text, const QString &where, QWidget *about) {
    Show(kErrorCaption, text, where, about);
}

void ShowDefaultError(std::string_view message, QWidget *about) {
    Show(windows::kApplicationTitle, WithFinalPeriod(message), {}, about);
}

} // namespace app
