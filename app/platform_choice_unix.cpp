/*
 * Sets QT_QPA_PLATFORM only when PreferredPlatform returns a value.
 */
#include "app/platform_choice.h"

#include <cstdlib>

namespace app {

namespace {

std::string_view Environment(const char *name) {
    const char *value = std::getenv(name);
    // getenv returns null for an unset variable, and a string_view cannot be built from null.
    return value != nullptr ? value : "";
}

} // namespace

void PreferPlatform() {
    if (const auto platform =
            PreferredPlatform(Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"))) {
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    }
}

} // namespace app
