// RealToText on every valid 80-bit extended value: sign, 15-bit exponent and a 64-bit
// significand whose explicit leading bit matches the exponent, from ten bytes. Both decimal
// separators give the same text but for the separator; a finite value's text has at most
// 15 significant digits, reads back within half a unit of its last digit and is written
// the same way again.
#include "model/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long double ValueFrom(const std::uint8_t *data) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    const std::uint64_t leadingBit = std::uint64_t{1} << 63;
    if ((signAndExponent & 0x7FFF) == 0) {
        significand &= ~leadingBit; // zero or subnormal
    } else {
        significand |= leadingBit;
    }
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// At most 15 significant digits, and a separator only with digits after it, the last not 0.
bool DigitsRight(const std::string &text) {
    const std::string mantissa = text.substr(0, text.find('E'));
    std::size_t digits = 0;
    for (auto i = mantissa.find_first_of("123456789"); i < mantissa.size(); ++i) {
        digits += mantissa[i] != '.';
    }
    const bool fraction = mantissa.find('.') != std::string::npos;
    return digits <= 15 && !(fraction && (mantissa.ends_with('.') || mantissa.ends_with('0')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 10) {
        return 0;
    }
    const long double value = ValueFrom(data);
    std::string comma = model::RealToText(value, {','});
    const std::string point = model::RealToText(value, {'.'});
    for (char &c : comma) {
        c = c == ',' ? '.' : c;
    }
    if (comma != point) {
        std::abort();
    }
    if (!std::isnormal(value)) {
        const bool right = std::isnan(value)   ? point == "NAN"
                           : std::isinf(value) ? point == (value < 0 ? "-INF" : "INF")
                                               : point == "0";
        if (!right) {
            std::abort();
        }
        return 0;
    }
    const long double reread = model::RealFromText(point); // must not throw
    const bool plain = point.find('E') == std::string::npos;
    const bool plainRange = std::fabs(reread) >= 1e-4L && std::fabs(reread) < 1e15L;
    // Rounding to 18 digits and then to 15 may be off by just over half a unit of the 15th.
    if (!DigitsRight(point) || plain != plainRange ||
        std::fabs(reread - value) > 5.01e-15L * std::fabs(value)) {
        std::abort();
    }
    const std::string rewritten = model::RealToText(reread);
    if (rewritten != point && !(rewritten == "0" && std::fabs(value) < 2 * LDBL_MIN)) {
        std::abort();
    }
    return 0;
}
