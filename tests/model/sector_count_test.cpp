#include "model/sector_count.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

namespace {

using model::AcceptCount;

TEST(SectorCount, AcceptsTwoToFiveAndRefusesTheRest) {
    const struct {
        bool confirmed;
        std::string_view answer;
        std::optional<int> want;
    } cases[] = {
        {true, "2", 2},
        {true, "3", 3},
        {true, "4", 4},
        {true, "5", 5},
        {true, " 05", 5},
        {true, "$3", 3},
        {true, "1", std::nullopt},
        {true, "6", std::nullopt},
        {true, "0", std::nullopt},
        {true, "-3", std::nullopt},
        {true, "258", std::nullopt},
        {false, "3", std::nullopt}, // Cancel refuses whatever was typed
        {false, "word", std::nullopt},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(AcceptCount(c.confirmed, c.answer), c.want);
    }
}

TEST(SectorCount, AnAnswerThatIsNoIntegerIsAConversionFailure) {
    for (const std::string_view answer : {"три", "", "3,0", "3 "}) {
        SCOPED_TRACE(answer);
        EXPECT_THROW(AcceptCount(true, answer), model::EConvertError);
    }
}

TEST(SectorCount, TheTableHasTheCoefficientsThenTheGrossOutputOfEachSectorsRow) {
    EXPECT_EQ(model::ShapeFor(3).columns, 4); // columns 0 .. 3
    EXPECT_EQ(model::ShapeFor(3).rows, 3);    // rows 0 .. 2
    EXPECT_EQ(model::ShapeFor(5).columns, 6);
    EXPECT_EQ(model::ShapeFor(5).rows, 5);
    EXPECT_EQ(model::ShapeFor(3).grossOutputColumn, 3);
    EXPECT_EQ(model::ShapeFor(5).grossOutputColumn, 5);
}

} // namespace
