// RealToText written step by step as the rules read: nearbyint for every rounding, the 18
// digits as a string, the 15-digit rounding as a carry along that string. It is slow and
// kept only to check the fast RealToText of the model, which must give the same text for
// every value.
#pragma once

#include "model/number_text.h"

#include <string>

namespace reference {

std::string RealToText(long double value, model::NumberFormat format = {});

} // namespace reference
