#include "model/number_text.h"

#include "model/power_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace model {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

[[noreturn]] void FailInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailReal(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    return i;
}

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
        s = std::nearbyint(ScaleByPowerOfTen(magnitude, 18 - exponent));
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

std::int32_t IntegerFromText(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    if (i == text.size()) {
        FailInteger(text);
    }
    bool negative = false;
    bool hexadecimal = false;
    const char first = text[i];
    if (first == '-' || first == '+') {
        negative = first == '-';
        ++i;
    } else if (first == '$' || first == 'x' || first == 'X') {
        hexadecimal = true;
        ++i;
    } else if (first == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    if (i == text.size()) {
        FailInteger(text);
    }

    std::uint32_t v = 0;
    if (hexadecimal) {
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || v > 0x0FFFFFFFu) {
                FailInteger(text);
            }
            v = v * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(v); // two's complement: $80000000 .. $FFFFFFFF < 0
    }
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]) || v > 214748364u) {
            FailInteger(text);
        }
        v = v * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (v > (negative ? 2147483648u : 2147483647u)) {
        FailInteger(text);
    }
    return negative ? static_cast<std::int32_t>(0u - v) : static_cast<std::int32_t>(v);
}

long double RealFromText(std::string_view text, NumberFormat format) {
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Every digit, before and after the separator, goes into N; the product and the sum are
    // each rounded to extended, so N is exact up to 19 significant digits.
    long double n = 0.0L;
    bool mantissaRead = false;
    long long fractionDigits = 0;
    const auto readDigits = [&](long long &count) {
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            n = n * 10.0L;
            n = n + static_cast<long double>(text[i] - '0');
            ++count;
            mantissaRead = true;
        }
    };
    long long integerDigits = 0;
    readDigits(integerDigits);
    if (i < text.size() && text[i] == format.decimalSeparator) {
        ++i;
        mantissaRead = true;
        readDigits(fractionDigits);
    }
    if (!mantissaRead) {
        FailReal(text);
    }

    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // The digit that brings the exponent to 500 or more is the last one taken, so a
        // further digit is left over and fails the text below.
        for (; i < text.size() && IsDigit(text[i]) && exponent < 500; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    i = SkipBlanks(text, i);
    if (i != text.size() || std::isinf(n)) {
        FailReal(text);
    }

    long double value = ScaleByPowerOfTen(n, exponent - fractionDigits);
    if (std::isinf(value)) {
        FailReal(text);
    }
    return negative ? -value : value;
}

std::string RealToText(long double value, NumberFormat format) {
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

} // namespace model
