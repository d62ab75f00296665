#include "model/number_text.h"

#include "model/power_of_ten.h"

#include <array>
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

// The two decimal digits of each number from 0 to 99, so that digits are written in pairs.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

char *WritePair(char *out, unsigned value) {
    std::memcpy(out, &kDigitPairs[2 * value], 2);
    return out + 2;
}

// The 15-bit exponent field of an x87 extended value (bytes 8 and 9, little-endian).
int ExponentField(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return (bytes[8] | bytes[9] << 8) & 0x7FFF;
}

constexpr int kExponentBias = 16383;

// A non-negative integral extended value below 2^64 as an integer, straight from its
// significand: a cast would switch the x87 rounding mode to truncation and back.
std::uint64_t IntegerOf(long double integral) {
    unsigned char bytes[sizeof integral];
    std::memcpy(bytes, &integral, sizeof integral);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    return significand >> (kExponentBias + 63 - ExponentField(integral));
}

// The decimal form of a finite normal value: |v| is about 0.digits x 10^exponent.
struct DecimalForm {
    int exponent = 0;
    int count = 0;   // 1 to 15
    char digits[15]; // no trailing zero
};

// The 18-digit integer S and its decimal exponent. rint rounds as nearbyint does in the
// default rounding mode, to nearest with ties to even, without saving and restoring the
// floating-point environment around each call.
std::uint64_t EighteenDigits(long double magnitude, int &exponent) {
    // 19728 / 65536 is log10(2) to five digits: E is the decimal exponent or one above it,
    // and the loop below corrects it. The shift is a floor for negative e2 too.
    const int e2 = ExponentField(magnitude) - kExponentBias;
    exponent = ((e2 * 19728) >> 16) + 1;
    for (;;) {
        // Here -5120 < 18 - E < 5120, and the intermediate results of the scaling move
        // monotonically towards the final one of about 10^18: none overflows or underflows.
        long double s = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
        if (s >= 1e18L) {
            do {
                s = s / 10.0L; // rounded to extended: s may keep a fraction until rounded below
                ++exponent;
            } while (s >= 1e18L);
            return IntegerOf(std::rint(s)); // s >= 10^17 after dividing a value >= 10^18
        }
        if (s >= 1e17L) {
            return IntegerOf(s);
        }
        --exponent;
    }
}

DecimalForm ToDecimalForm(long double magnitude) {
    DecimalForm form;
    const std::uint64_t eighteen = EighteenDigits(magnitude, form.exponent);

    // Half up on the 16th digit; fifteen nines carry into 10^15, which is the digit 1 one
    // decimal place higher.
    std::uint64_t fifteen = eighteen / 1000;
    if (eighteen % 1000 >= 500 && ++fifteen == 1'000'000'000'000'000) {
        fifteen = 100'000'000'000'000;
        ++form.exponent;
    }
    const auto high = static_cast<unsigned>(fifteen / 100'000'000); // 7 digits
    const auto low = static_cast<unsigned>(fifteen % 100'000'000);  // 8 digits
    char *out = form.digits;
    *out++ = static_cast<char>('0' + high / 1'000'000);
    out = WritePair(out, high / 10'000 % 100);
    out = WritePair(out, high / 100 % 100);
    out = WritePair(out, high % 100);
    out = WritePair(out, low / 1'000'000);
    out = WritePair(out, low / 10'000 % 100);
    out = WritePair(out, low / 100 % 100);
    WritePair(out, low % 100);
    form.count = 15;
    while (form.digits[form.count - 1] == '0') {
        --form.count; // the first digit is never 0
    }
    return form;
}

char *WriteZeros(char *out, int count) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

char *WriteDigits(char *out, const char *digits, int count) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

// The decimal exponent of the scientific form, |power| below 10^4.
char *WritePower(char *out, int power) {
    if (power < 0) {
        *out++ = '-';
        power = -power;
    }
    const auto p = static_cast<unsigned>(power);
    if (p < 10) {
        *out++ = static_cast<char>('0' + p);
    } else if (p < 100) {
        out = WritePair(out, p);
    } else if (p < 1000) {
        *out++ = static_cast<char>('0' + p / 100);
        out = WritePair(out, p % 100);
    } else {
        out = WritePair(out, p / 100);
        out = WritePair(out, p % 100);
    }
    return out;
}

// Built in a buffer on the stack and copied into the string once. The longest text is
// "-0." and three zeros and 15 digits, or the scientific form with 15 digits and "E-4951".
std::string Render(bool negative, const DecimalForm &form, char separator) {
    char text[32];
    char *out = text;
    const int e = form.exponent;
    const int n = form.count;
    if (negative) {
        *out++ = '-';
    }
    if (e >= -3 && e <= 0) {
        *out++ = '0';
        *out++ = separator;
        out = WriteZeros(out, -e);
        out = WriteDigits(out, form.digits, n);
    } else if (e >= 1 && e <= 15) {
        if (n > e) {
            out = WriteDigits(out, form.digits, e);
            *out++ = separator;
            out = WriteDigits(out, form.digits + e, n - e);
        } else {
            out = WriteDigits(out, form.digits, n);
            out = WriteZeros(out, e - n);
        }
    } else {
        *out++ = form.digits[0];
        if (n > 1) {
            *out++ = separator;
            out = WriteDigits(out, form.digits + 1, n - 1);
        }
        *out++ = 'E';
        out = WritePower(out, e - 1);
    }
    return std::string(text, out);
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
    const auto readDigits = [&] {
        long long count = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            n = n * 10.0L;
            n = n + static_cast<long double>(text[i] - '0');
            ++count;
            mantissaRead = true;
        }
        return count;
    };
    readDigits();
    long long fractionDigits = 0;
    if (i < text.size() && text[i] == format.decimalSeparator) {
        ++i;
        mantissaRead = true;
        fractionDigits = readDigits();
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
    return Render(std::signbit(value), ToDecimalForm(std::fabs(value)), format.decimalSeparator);
}

} // namespace model
