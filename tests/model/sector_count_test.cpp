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

TEST(SectorCount, LayoutForEachCount) {
    const struct {
        int n;
        model::TableLayout want;
    } cases[] = {
        {2, {130, 130, 2, 268, 50, 50, 2, 50, 195, 3, 2, 2}},
        {3, {195, 195, 3, 333, 75, 75, 3, 75, 260, 4, 3, 3}},
        {4, {260, 260, 4, 398, 100, 100, 4, 100, 325, 5, 4, 4}},
        {5, {325, 325, 5, 463, 125, 125, 5, 125, 390, 6, 5, 5}},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        const auto got = model::LayoutFor(c.n);
        const auto &w = c.want;
        EXPECT_EQ(got.staticText3Width, w.staticText3Width);
        EXPECT_EQ(got.stringGrid2Width, w.stringGrid2Width);
        EXPECT_EQ(got.stringGrid2ColCount, w.stringGrid2ColCount);
        EXPECT_EQ(got.staticText4Left, w.staticText4Left);
        EXPECT_EQ(got.staticText2Height, w.staticText2Height);
        EXPECT_EQ(got.stringGrid3Height, w.stringGrid3Height);
        EXPECT_EQ(got.stringGrid3RowCount, w.stringGrid3RowCount);
        EXPECT_EQ(got.stringGrid1Height, w.stringGrid1Height);
        EXPECT_EQ(got.stringGrid1Width, w.stringGrid1Width);
        EXPECT_EQ(got.stringGrid1ColCount, w.stringGrid1ColCount);
        EXPECT_EQ(got.stringGrid1RowCount, w.stringGrid1RowCount);
        EXPECT_EQ(got.nameFields, w.nameFields);
    }
}

TEST(SectorCount, ANewTableEmptiesTheCoefficientsAndTheGrossOutputOfItsRows) {
    EXPECT_EQ(model::NewTableCells(3).columns, 4); // columns 0 .. 3
    EXPECT_EQ(model::NewTableCells(3).rows, 3);    // rows 0 .. 2
    EXPECT_EQ(model::NewTableCells(5).columns, 6);
    EXPECT_EQ(model::NewTableCells(5).rows, 5);
}

} // namespace
