// The program body: the splash for its time, the four working windows created in their order
// (the count prompt comes up over the splash), then the event loop until the names dialog
// closes.
#pragma once

#include "app/count_prompt.h"

#include <chrono>

class QApplication;

namespace app {

// Runs the whole program on `application` and returns its exit code. Tests may shorten the
// splash and answer the count prompt themselves.
int RunProgram(QApplication &application, std::chrono::milliseconds splashTime,
               CountPrompt prompt = AskCount);

} // namespace app
