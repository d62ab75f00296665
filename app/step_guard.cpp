/*
 * Runs a step and picks the error box's text by the type of what it throws; handlers are tried in
 * order, so the catch-all stands last.
 */
#include "app/step_guard.h"

#include "app/error_reports.h"
#include "model/number_text.h"

#include <exception>

namespace app {

bool RunStep(const std::function<void()> &step) {
    try {
        step();
        return true;
    } catch (const model::EConvertError &failure) {
        ShowDefaultError(failure.message());
    } catch (const std::exception &failure) {
        ShowDefaultError(failure.what());
    } catch (...) {
        ShowDefaultError(kUnknownFailureText);
    }
    return false;
}

} // namespace app
