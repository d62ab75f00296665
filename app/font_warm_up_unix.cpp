/*
 * Runs fontconfig's initialisation on a new thread, which Wait joins.
 */
#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace app {

FontWarmUp::FontWarmUp() : start_([] { FcInit(); }) {}

} // namespace app
