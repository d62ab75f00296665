// The power-of-ten factors are derived again here with exact integer arithmetic, so a wrong
// typed constant cannot pass.
#include "model/power_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// 10^power as little-endian 32-bit limbs.
std::vector<std::uint32_t> ExactPowerOfTen(int power) {
    std::vector<std::uint32_t> limbs{1};
    for (int p = 0; p < power; ++p) {
        std::uint64_t carry = 0;
        for (auto &limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    return limbs;
}

bool Bit(const std::vector<std::uint32_t> &limbs, long long index) {
    return index >= 0 && (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1;
}

// The extended value nearest to 10^power: the top 64 bits, rounded to nearest, ties to even.
long double NearestExtended(int power) {
    const auto limbs = ExactPowerOfTen(power);
    long long bits = 32 * static_cast<long long>(limbs.size());
    while (!Bit(limbs, bits - 1)) {
        --bits;
    }
    const long long shift = bits - 64; // weight of the significand's lowest bit
    std::uint64_t significand = 0;
    for (long long i = bits - 1; i >= shift; --i) {
        significand = significand << 1 | (Bit(limbs, i) ? 1 : 0);
    }
    bool sticky = false;
    for (long long i = shift - 2; i >= 0 && !sticky; --i) {
        sticky = Bit(limbs, i);
    }
    const bool half = Bit(limbs, shift - 1);
    long double value = std::ldexp(static_cast<long double>(significand), static_cast<int>(shift));
    if (half && (sticky || (significand & 1))) {
        // Rounding up; the next value above the significand is one unit of the lowest bit.
        value += std::ldexp(1.0L, static_cast<int>(shift));
    }
    return value;
}

TEST(PowerOfTen, FactorsAreTheNearestExtendedValues) {
    for (int p = 0; p < 32; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(model::kSmallPowers[p], NearestExtended(p));
    }
    for (int j = 0; j < 16; ++j) {
        SCOPED_TRACE(32 * j);
        EXPECT_EQ(model::kMediumPowers[j], NearestExtended(32 * j));
    }
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(512 * j);
        EXPECT_EQ(model::kLargePowers[j], NearestExtended(512 * j));
    }
}

TEST(PowerOfTen, FactorsUpTo10To27AreExact) {
    for (int p = 0; p <= 27; ++p) {
        SCOPED_TRACE(p);
        const long double factor = model::kSmallPowers[p];
        EXPECT_EQ(std::fmod(factor, 10.0L), p == 0 ? 1.0L : 0.0L);
        EXPECT_EQ(model::kSmallPowers[p + 1], factor * 10.0L);
    }
}

TEST(PowerOfTen, ScaleAppliesSmallThenMediumThenLargeFactor) {
    using model::ScaleByPowerOfTen;
    EXPECT_EQ(ScaleByPowerOfTen(3.0L, 0), 3.0L);
    EXPECT_EQ(ScaleByPowerOfTen(3.0L, 2), 300.0L);
    EXPECT_EQ(ScaleByPowerOfTen(300.0L, -2), 3.0L);
    // 1e600 = ((1 x 10^24) x 10^64) x 10^512, rounded after each factor.
    const long double stepwise =
        (1.0L * model::kSmallPowers[24] * model::kMediumPowers[2]) * model::kLargePowers[1];
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, 600), stepwise);
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -600),
              1.0L / model::kSmallPowers[24] / model::kMediumPowers[2] / model::kLargePowers[1]);
    EXPECT_EQ(ScaleByPowerOfTen(5.0L, -5119), 0.0L);
    EXPECT_FALSE(std::signbit(ScaleByPowerOfTen(-5.0L, -5120)));
    EXPECT_EQ(ScaleByPowerOfTen(-5.0L, -5120), 0.0L);
}

} // namespace
