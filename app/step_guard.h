// The one place where failures stop: every step of the program runs through RunStep.
//
// Qt lets no exception cross its event loop, so a step that fails must end inside its own
// handler. RunStep runs the step and turns any escaping failure into the default error box:
// a conversion error shows its whole message, another std::exception its what(), anything
// else a fixed text. Only that step ends; the program goes on.
#pragma once

#include <functional>

namespace app {

// The default error box's text for a failure that carries no message of its own.
inline constexpr char kUnknownFailureText[] = "Непредвиденная ошибка";

// True when the step ran to its end, false when it failed and was reported.
bool RunStep(const std::function<void()> &step);

} // namespace app
