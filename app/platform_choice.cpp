/*
 * Proposes a platform only when the user has named none and an X display is set.
 */
#include "app/platform_choice.h"

namespace app {

std::optional<std::string> PreferredPlatform(std::string_view userChoice,
                                             std::string_view xDisplay) {
    if (!userChoice.empty() || xDisplay.empty()) {
        return std::nullopt;
    }
    return std::string(kPreferredPlatforms);
}

} // namespace app
