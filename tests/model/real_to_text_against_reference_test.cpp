// The fast RealToText of the model against the reference, the plain transcription of the
// rules: the same text for every value, under either separator. The random values change
// from run to run; the seed is printed so that a failure replays with REAL_TO_TEXT_SEED.
#include "real_to_text_reference.h"
#include "real_to_text_samples.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Enough for every kind of sample to come up tens of thousands of times, in well under a
// second of an optimised build.
constexpr int kRandomValues = 300000;

// Reports the first few values whose texts differ and counts them all.
class Comparison {
  public:
    // replay: what brings the same values back, added to each report.
    explicit Comparison(std::string replay) : replay_(std::move(replay)) {}

    void Check(long double value) {
        for (const char separator : {'.', ','}) {
            const std::string fast = model::RealToText(value, {separator});
            const std::string slow = reference::RealToText(value, {separator});
            if (fast != slow && ++differences_ <= 5) {
                ADD_FAILURE() << "value " << reference::Bits(value) << " separator '" << separator
                              << "': \"" << fast << "\", the reference \"" << slow << "\""
                              << replay_;
            }
        }
    }

    int Differences() const { return differences_; }

  private:
    std::string replay_;
    int differences_ = 0;
};

TEST(RealToTextAgainstReference, RandomValuesOfEveryKind) {
    const std::uint64_t seed = reference::SeedOfThisRun();
    std::printf("REAL_TO_TEXT_SEED=%llu\n", static_cast<unsigned long long>(seed));
    RecordProperty("REAL_TO_TEXT_SEED", std::to_string(seed));
    reference::RealToTextSamples samples(seed);
    Comparison comparison(" (REAL_TO_TEXT_SEED=" + std::to_string(seed) + ")");
    for (int i = 0; i < kRandomValues; ++i) {
        comparison.Check(samples.Next());
    }
    EXPECT_EQ(comparison.Differences(), 0);
}

TEST(RealToTextAgainstReference, EveryPowerOfTenAndItsNeighbours) {
    Comparison comparison("");
    for (const long double value : reference::PowersOfTenAndNeighbours()) {
        comparison.Check(value);
    }
    EXPECT_EQ(comparison.Differences(), 0);
}

} // namespace
