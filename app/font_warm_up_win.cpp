#include "app/font_warm_up.h"

namespace app {

FontWarmUp::FontWarmUp() = default;

} // namespace app
