// Values to compare the fast RealToText with the reference on, from one seed. Together they
// reach every path of the conversion: both text forms, the 15-digit carry, the scaled value
// that lands on 10^18 and is divided by ten, the decimal exponent guessed one too high, and
// the values that are no number at all.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace reference {

// The seed of this run: REAL_TO_TEXT_SEED when it is set (decimal or 0x hexadecimal), a fresh
// random one otherwise. Print it: it is all a failure needs to replay.
std::uint64_t SeedOfThisRun();

// Draws values of six kinds in turn:
//   - normal extended values of any sign and exponent, the significand at random;
//   - the same between 2^-83 and 2^83, about 10^-25 to 10^25, where the program's values live;
//   - values read by RealFromText from random decimal texts, with either separator: random
//     digits, 16 digits ending in 5 (a 15-digit halfway point, often a few zeros after it)
//     and fifteen nines followed by more digits;
//   - powers of ten read from "1e<k>" and their neighbours up to two steps away;
//   - ten random bytes, so zeros, subnormals, pseudo-denormals, unnormals, infinities,
//     pseudo-infinities and NaNs of every payload;
//   - random 64-bit patterns read as a double and widened.
class RealToTextSamples {
  public:
    explicit RealToTextSamples(std::uint64_t seed);

    long double Next();

  private:
    long double Normal(int lowestExponent, int highestExponent);
    long double FromDecimalText();
    long double NearPowerOfTen();
    long double AnyPattern();
    long double AnyDouble();
    int Uniform(int low, int high);

    std::mt19937_64 random_;
    unsigned kind_ = 0;
};

// Every power of ten from 10^-4951 to 10^4932 as RealFromText reads "1e<k>", each with its
// neighbours up to two steps away on either side, all of both signs.
std::vector<long double> PowersOfTenAndNeighbours();

// The ten bytes of an extended value as sign-exponent:significand in hexadecimal, which
// names every pattern, the odd ones too.
std::string Bits(long double value);

} // namespace reference
