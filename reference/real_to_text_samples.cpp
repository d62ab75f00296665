/*
 * Builds the long double inputs on which the two RealToText versions are compared, either drawn
 * from a seeded generator or enumerated around the powers of ten. The random recipes share one
 * generator, so a value depends on the seed and on the draws made before it. Some recipes assemble
 * bit patterns directly, while others write a decimal text and let model::RealFromText read it.
 */
#include "real_to_text_samples.h"

#include "model/number_text.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace reference {

namespace {

constexpr int kExponentBias = 16383;

// The significand fills bytes 0 to 7 and the sign with the exponent bytes 8 and 9, the
// little-endian x87 layout; padding bytes stay zero.
long double FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A step of nextafterl, as many times as asked, towards +INF or towards zero.
long double Step(long double value, int steps) {
    const long double toward = steps > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
    for (int i = 0; i < std::abs(steps); ++i) {
        value = std::nextafterl(value, toward);
    }
    return value;
}

} // namespace

std::uint64_t SeedOfThisRun() {
    if (const char *text = std::getenv("REAL_TO_TEXT_SEED")) {
        // Base 0 takes the radix from the prefix, so a leading 0 without x means octal: "010" is
        // seed 8.
        return std::strtoull(text, nullptr, 0);
    }
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

RealToTextSamples::RealToTextSamples(std::uint64_t seed) : random_(seed) {}

long double RealToTextSamples::Next() {
    // The first call takes case 0 and the seventh takes it again. Adding or reordering cases
    // changes what a known seed replays.
    switch (kind_++ % 6) {
    case 0:
        // The biased exponent runs from 1 to 32766, which leaves out 0 (zeros, subnormals) and
        // 32767 (infinities, NaNs).
        return Normal(1 - kExponentBias, kExponentBias);
    case 1:
        return Normal(-83, 82);
    case 2:
        return FromDecimalText();
    case 3:
        return NearPowerOfTen();
    case 4:
        return AnyPattern();
    default:
        return AnyDouble();
    }
}

int RealToTextSamples::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// 2^e2 <= |value| < 2^(e2 + 1) with e2 from lowestExponent to highestExponent.
long double RealToTextSamples::Normal(int lowestExponent, int highestExponent) {
    const int e2 = Uniform(lowestExponent, highestExponent);
    const auto sign = static_cast<std::uint16_t>(Uniform(0, 1) << 15);
    // Bit 63 is the explicit integer bit of the format; a nonzero exponent without it would make
    // an unnormal.
    const std::uint64_t significand = random_() | std::uint64_t{1} << 63;
    return FromBits(static_cast<std::uint16_t>(sign | (e2 + kExponentBias)), significand);
}

long double RealToTextSamples::FromDecimalText() {
    std::string digits;
    const auto addDigits = [&](int count) {
        for (int i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + Uniform(0, 9));
        }
    };
    switch (Uniform(0, 2)) {
    case 0:
        addDigits(Uniform(1, 21));
        break;
    case 1:
        // A nonzero first digit makes the 5 appended below the 16th significant digit; after a
        // leading zero it would be only the 15th.
        digits += static_cast<char>('1' + Uniform(0, 8));
        addDigits(14);
        digits += '5';
        digits.append(static_cast<std::size_t>(Uniform(0, 3)), '0');
        break;
    default:
        // When the next digit is 5 or more, the 15-digit rounding carries through all the nines
        // and raises the decimal exponent.
        digits.assign(15, '9');
        addDigits(Uniform(1, 3));
        break;
    }
    const model::NumberFormat format{Uniform(0, 1) == 0 ? '.' : ','};
    std::string text = Uniform(0, 1) == 0 ? "" : "-";
    // Both ends are included, so either side of the separator may be empty, as in ".25" or "25.".
    const auto point = static_cast<std::size_t>(Uniform(0, static_cast<int>(digits.size())));
    text += digits.substr(0, point);
    text += format.decimalSeparator;
    text += digits.substr(point);
    // Mostly the exponents of the program's numbers; now and then anywhere the extended range
    // reaches without overflow (21 digits times 10^4910 stay below its largest value).
    const int exponent = Uniform(0, 3) == 0 ? Uniform(-4970, 4910) : Uniform(-40, 40);
    text += 'e' + std::to_string(exponent);
    return model::RealFromText(text, format);
}

long double RealToTextSamples::NearPowerOfTen() {
    const long double power = model::RealFromText("1e" + std::to_string(Uniform(-4951, 4932)));
    // The sign is applied after stepping, because Step moves down towards zero and so expects a
    // positive value.
    const long double value = Step(power, Uniform(-2, 2));
    return Uniform(0, 1) == 0 ? value : -value;
}

long double RealToTextSamples::AnyPattern() {
    return FromBits(static_cast<std::uint16_t>(random_()), random_());
}

long double RealToTextSamples::AnyDouble() {
    return static_cast<long double>(std::bit_cast<double>(random_()));
}

std::vector<long double> PowersOfTenAndNeighbours() {
    std::vector<long double> values;
    // 9884 exponents, five step counts and two signs give 98840 values.
    for (int k = -4951; k <= 4932; ++k) {
        const long double power = model::RealFromText("1e" + std::to_string(k));
        for (int steps = -2; steps <= 2; ++steps) {
            values.push_back(Step(power, steps));
            values.push_back(-Step(power, steps));
        }
    }
    return values;
}

// For example, 1.0 gives "3FFF:8000000000000000".
std::string Bits(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", bytes[8] | bytes[9] << 8,
                  static_cast<unsigned long long>(significand));
    return text;
}

} // namespace reference
