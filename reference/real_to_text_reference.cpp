#include "real_to_text_reference.h"

#include "model/power_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace reference {

namespace {

// The decimal form of a finite normal value: |v| is about 0.digits x 10^exponent.
struct DecimalForm {
    bool negative = false;
    int exponent = 0;
    std::string digits; // 1 to 15 digits, no trailing zero
};

// The 15-bit exponent field of an x87 extended value (bytes 8 and 9, little-endian).
int ExponentField(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return (bytes[8] | bytes[9] << 8) & 0x7FFF;
}

int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

DecimalForm ToDecimalForm(long double value) {
    DecimalForm form;
    form.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);

    // 19728 / 65536 is log10(2) to five digits: E is the decimal exponent or one above it,
    // and the loop below corrects it.
    const int e2 = std::ilogb(magnitude);
    int exponent = FloorDiv(e2 * 19728, 65536) + 1;
    long double s = 0.0L;
    for (;;) {
        s = std::nearbyint(model::ScaleByPowerOfTen(magnitude, 18 - exponent));
        while (s >= 1e18L) {
            s = s / 10.0L; // rounded to extended: s may keep a fraction until it is rounded below
            ++exponent;
        }
        if (s >= 1e17L) {
            break;
        }
        --exponent;
    }
    const auto eighteen = static_cast<std::uint64_t>(std::nearbyint(s));

    std::string digits = std::to_string(eighteen); // exactly 18 digits
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        auto i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.assign(1, '1');
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    form.exponent = exponent;
    form.digits = std::move(digits);
    return form;
}

std::string Render(const DecimalForm &form, char separator) {
    const std::string &g = form.digits;
    const int e = form.exponent;
    const int n = static_cast<int>(g.size());
    std::string text = form.negative ? "-" : "";
    if (e >= -3 && e <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += g;
    } else if (e >= 1 && e <= 15) {
        if (n > e) {
            text.append(g, 0, static_cast<std::size_t>(e));
            text += separator;
            text.append(g, static_cast<std::size_t>(e));
        } else {
            text += g;
            text.append(static_cast<std::size_t>(e - n), '0');
        }
    } else {
        text += g[0];
        if (n > 1) {
            text += separator;
            text.append(g, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

} // namespace

std::string RealToText(long double value, model::NumberFormat format) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (ExponentField(value) == 0) {
        return "0"; // zero of either sign and every subnormal value
    }
    return Render(ToDecimalForm(value), format.decimalSeparator);
}

} // namespace reference
