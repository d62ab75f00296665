// RealFromText on any bytes. The first byte picks the decimal separator ("," for a comma,
// "." for anything else) and the rest is the text. An accepted text must lie close to the C
// library's reading of it, and its RealToText must read back and write the same text again;
// a refused text is quoted whole in the message.
#include "model/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] == ',' ? ',' : '.';
    std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    long double value = 0;
    try {
        value = model::RealFromText(text, {separator});
    } catch (const model::EConvertError &error) {
        // Compared as C strings: what() ends at the first NUL byte of the text.
        const std::string message = "'" + text + "' is not a valid floating point value";
        if (std::strcmp(error.what(), message.c_str()) != 0) {
            std::abort();
        }
        return 0;
    }
    if (!std::isfinite(value)) {
        std::abort();
    }
    // Away from the subnormal range every rounding is relative, so the scaled value stays
    // within a few units of the last of 64 bits of the exact one, whatever the length.
    if (std::fabs(value) >= 1e-4900L) {
        for (char &c : text) {
            c = c == separator ? '.' : c;
        }
        const long double exact = std::strtold(text.c_str(), nullptr);
        if (std::fabs(value - exact) > 1e-14L * std::fabs(exact)) {
            std::abort();
        }
    }
    const std::string written = model::RealToText(value);
    const long double reread = model::RealFromText(written); // must not throw
    const std::string rewritten = model::RealToText(reread);
    // Only a value next to the smallest normal one may read back as a subnormal, written "0".
    const bool belowNormal = rewritten == "0" && std::fabs(value) < 2 * LDBL_MIN;
    if (rewritten != written && !belowNormal) {
        std::abort();
    }
    return 0;
}
