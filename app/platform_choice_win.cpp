#include "app/platform_choice.h"

namespace app {

// Windows has one platform; a DISPLAY that Wine passes on names no platform of its Qt.
void PreferPlatform() {}

} // namespace app
