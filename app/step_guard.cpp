#include "app/step_guard.h"

#include "app/error_boxes.h"

#include <exception>

namespace app {

void RunStep(const std::function<void()> &step) {
    try {
        step();
    } catch (const std::exception &failure) {
        ShowDefaultError(failure.what());
    } catch (...) {
        ShowDefaultError(kUnknownFailureText);
    }
}

} // namespace app
