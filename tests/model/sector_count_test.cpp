/*
 * Checks how the answer to the sector count question is classified, and what table shape a count
 * leads to. Each case passes ReadCountAnswer the confirmation flag and the typed text, then
 * compares the result with a reading built by the small helpers. Cancelling is decided before the
 * text matters, then whether the text is an integer, then whether it lies in 2 to 5. PrintTo sits
 * in namespace model so that GoogleTest finds it by argument-dependent lookup.
 */
#include "model/sector_count.h"

#include <gtest/gtest.h>

#include <ostream>

namespace model {

// How a failed case prints what it read.
void PrintTo(const CountReading &reading, std::ostream *out) {
    // Indexed by the numeric value of Kind, so the names must keep the order of the enumerators,
    // and a new kind needs a name here or the lookup runs past the array.
    constexpr const char *kKinds[] = {"Count", "OutOfRange", "NotAnInteger", "Cancelled"};
    *out << kKinds[static_cast<int>(reading.kind)] << " " << reading.value << " '"
         << reading.message << "'";
}

} // namespace model

namespace {

using model::CountReading;
using model::ReadCountAnswer;
using Kind = model::CountReading::Kind;

CountReading Count(int n) { return {.kind = Kind::Count, .value = n}; }

CountReading OutOfRange(int value) { return {.kind = Kind::OutOfRange, .value = value}; }

CountReading NotAnInteger(std::string message) {
    return {.kind = Kind::NotAnInteger, .message = std::move(message)};
}

const CountReading kCancelled{.kind = Kind::Cancelled};

TEST(SectorCount, AcceptsTwoToFiveAndRefusesTheRest) {
    const struct {
        bool confirmed;
        std::string_view answer;
        CountReading want;
    } cases[] = {
        {true, "2", Count(2)},
        {true, "3", Count(3)},
        {true, "4", Count(4)},
        {true, "5", Count(5)},
        {true, " 05", Count(5)},
        {true, "$3", Count(3)},
        {true, "1", OutOfRange(1)},
        {true, "6", OutOfRange(6)},
        {true, "0", OutOfRange(0)},
        {true, "-3", OutOfRange(-3)},
        {true, "258", OutOfRange(258)},
        {false, "3", kCancelled}, // Cancel refuses whatever was typed
        {false, "word", kCancelled},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(ReadCountAnswer(c.confirmed, c.answer), c.want);
    }
}

// Not a refusal: the caller decides what the user sees, and may show the conversion's message.
TEST(SectorCount, AnAnswerThatIsNoIntegerIsAConversionFailure) {
    // "3 " fails on its trailing space, although " 05" with a leading one is accepted above.
    for (const std::string_view answer : {"три", "", "3,0", "3 "}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(ReadCountAnswer(true, answer),
                  NotAnInteger("'" + std::string(answer) + "' is not a valid integer value"));
    }
}

TEST(SectorCount, TheTableHasTheCoefficientsThenTheGrossOutputOfEachSectorsRow) {
    // For n sectors, columns 0 to n - 1 hold the coefficients and column n the gross output,
    // giving n + 1 columns and n rows.
    EXPECT_EQ(model::ShapeFor(3).columns, 4); // columns 0 .. 3
    EXPECT_EQ(model::ShapeFor(3).rows, 3);    // rows 0 .. 2
    EXPECT_EQ(model::ShapeFor(5).columns, 6);
    EXPECT_EQ(model::ShapeFor(5).rows, 5);
    EXPECT_EQ(model::ShapeFor(3).grossOutputColumn, 3);
    EXPECT_EQ(model::ShapeFor(5).grossOutputColumn, 5);
}

} // namespace
