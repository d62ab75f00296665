/*
 * Checks the final product calculation, Y = X - AX, for 2 to 5 sectors. A fake table serves cell
 * texts through an accessor and logs the reads, so the tests can check the results, the cell
 * blamed for bad input and the order of reading. Results and input errors come back as the two
 * alternatives of a variant, while overflow arrives as an exception. The last test checks the
 * narrowing from long double to double on its own.
 */
#include "model/final_product.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace model {

// How a failed case shows the error it met.
void PrintTo(const InputError &error, std::ostream *out) {
    *out << (error.kind == InputKind::Coefficients ? "coefficients" : "gross output");
    // The cell is absent when the sector count itself was refused, so only the kind is printed
    // then.
    if (error.cell) {
        *out << " at (" << error.cell->column << ", " << error.cell->row << ")";
    }
}

} // namespace model

namespace {

using model::CellPosition;
using model::ComputeFinalProduct;
using model::InputError;
using model::InputKind;
using Texts = std::vector<std::string>;

// A table of cell texts addressed (column, row), as the main table is; it records every cell
// read, in order. Cells never set read as empty text.
class Table {
  public:
    Table(std::initializer_list<std::pair<std::pair<int, int>, std::string>> cells)
        : cells_(cells.begin(), cells.end()) {}

    // Row by row: the coefficients of row i followed by its gross output.
    static Table Rows(const std::vector<std::vector<std::string>> &rows) {
        // Empty braces call the initializer-list constructor with no cells, as the class has no
        // default constructor.
        Table table{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                // The key is (column, row), so the indices swap: rows[0][2] is stored under {2,
                // 0}.
                table.cells_[{static_cast<int>(j), static_cast<int>(i)}] = rows[i][j];
            }
        }
        return table;
    }

    // The accessor holds a pointer to this table, so the table must outlive it and stay in place.
    // Reads are logged in this object, not in a copy.
    model::CellText Accessor() {
        return [this](int column, int row) {
            reads.emplace_back(column, row);
            // A lookup with find leaves the map unchanged when a cell was never set, where
            // operator[] would insert it.
            const auto found = cells_.find({column, row});
            return found == cells_.end() ? std::string() : found->second;
        };
    }

    std::vector<std::pair<int, int>> reads;

  private:
    std::map<std::pair<int, int>, std::string> cells_;
};

// The tables below are written with the comma of Russian regional settings.
class FinalProduct : public testing::Test {
  protected:
    // The table is taken by value and its log is lost on return. Tests that inspect reads
    // therefore call ComputeFinalProduct on a table of their own.
    static std::variant<Texts, InputError> Compute(int n, Table table) {
        return ComputeFinalProduct(n, table.Accessor(), model::NumberFormat{','});
    }
};

TEST_F(FinalProduct, ComputesYFromAAndX) {
    // In the first case Y1 = 100 - 0.2*100 - 0.3*200 = 20 and Y2 = 200 - 0.4*100 - 0.1*200 = 140.
    // In the diagonal case Y1 = (1 - 1)*10 - 0.5*20 = -10.
    const struct {
        const char *name;
        int n;
        std::vector<std::vector<std::string>> rows;
        Texts want;
    } cases[] = {
        {"two sectors", 2, {{"0,2", "0,3", "100"}, {"0,4", "0,1", "200"}}, {"20", "140"}},
        {"no inner consumption gives Y = X, formatted afresh",
         3,
         {{"0", "0", "0", "100,0"}, {"0", "0", "0", "2,50"}, {"0", "0", "0", "-7"}},
         {"100", "2,5", "-7"}},
        {"a diagonal coefficient of 1 cancels the own term; negative results are shown",
         2,
         {{"1", "0,5", "10"}, {"0", "0", "20"}},
         {"-10", "20"}},
        {"five sectors read the gross output from column 5",
         5,
         {{"0", "0", "0", "0", "0", "1"},
          {"0", "0", "0", "0", "0", "2"},
          {"0", "0", "0", "0", "0", "3"},
          {"0", "0", "0", "0", "0", "4"},
          {"0,5", "0", "0", "0", "0", "5"}},
         {"1", "2", "3", "4", "4,5"}},
        // Each product and sum is formed in extended: (1 + 2^-30)(1 - 2^-30) = 1 - 2^-60 is
        // exact there, so the sum with -1 keeps -2^-60 where doubles would give 0.
        {"products and sums in extended precision",
         2,
         {{"2", "-1,000000000931322574615478515625", "1"},
          {"0", "0", "0,999999999068677425384521484375"}},
         {"-8,67361737988404E-19", "0,999999999068677"}},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Compute(c.n, Table::Rows(c.rows));
        // The assertion has to come before std::get, which throws if the variant holds the other
        // alternative. A failure here ends the test, so later cases do not run.
        ASSERT_TRUE(std::holds_alternative<Texts>(result));
        EXPECT_EQ(std::get<Texts>(result), c.want);
    }
}

// The error names the column's kind, for its message, and the cell that failed, (column, row).
TEST_F(FinalProduct, ReportsTheColumnOfTheFirstBadText) {
    const std::vector<std::string> good = {"0,2", "0,3", "100"};
    const auto coefficients = [](int column, int row) {
        return InputError{InputKind::Coefficients, CellPosition{column, row}};
    };
    // With two sectors the coefficients fill columns 0 and 1, which puts the gross output in
    // column 2.
    const auto grossOutput = [](int row) {
        return InputError{InputKind::GrossOutput, CellPosition{2, row}};
    };

    // In the second case the bad "x" at (2, 0) stands in an earlier row than the empty text at (1,
    // 1), yet the latter is reported because the whole coefficient block is read first.
    const struct {
        const char *name;
        std::vector<std::vector<std::string>> rows;
        InputError want;
    } cases[] = {
        {"empty coefficient", {{"0,2", "", "100"}, good}, coefficients(1, 0)},
        {"coefficients are read before any gross output",
         {{"0,2", "0,3", "x"}, {"0,4", "", "y"}},
         coefficients(1, 1)},
        {"bad gross output", {good, {"0,4", "0,1", "abc"}}, grossOutput(1)},
        {"empty gross output", {good, {"0,4", "0,1", ""}}, grossOutput(1)},
        {"the other separator", {{"0.2", "0,3", "100"}, good}, coefficients(0, 0)},
        {"the other separator in X", {good, {"0,4", "0,1", "200.5"}}, grossOutput(1)},
        {"a coefficient beyond the double range", {{"1e500", "0", "1"}, good}, coefficients(0, 0)},
        {"a gross output beyond the double range", {good, {"0", "0", "-1e309"}}, grossOutput(1)},
        {"the first of two bad gross outputs", {{"0", "0", "x"}, {"0", "0", "y"}}, grossOutput(0)},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Compute(2, Table::Rows(c.rows));
        ASSERT_TRUE(std::holds_alternative<InputError>(result));
        EXPECT_EQ(std::get<InputError>(result), c.want);
    }
}

TEST_F(FinalProduct, ReadsEveryCellOnceInOrderAndStopsAtTheFirstFailure) {
    Table full = Table::Rows({{"0", "0", "1"}, {"0", "0", "2"}});
    ComputeFinalProduct(2, full.Accessor());
    // The coefficients go row by row, then the gross output column goes from top to bottom.
    const std::vector<std::pair<int, int>> order = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(full.reads, order);

    // The failing cell (1, 0) is itself logged, and nothing after it is.
    Table bad = Table::Rows({{"0", "q", "1"}, {"0", "0", "2"}});
    ComputeFinalProduct(2, bad.Accessor());
    EXPECT_EQ(bad.reads, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST_F(FinalProduct, CountOutsideTwoToFiveIsTheCoefficientsErrorWithoutReading) {
    // 258 is 2 modulo 256, so a count cut to one byte would pass as valid. The last value is the
    // smallest int, written as a difference because 2147483648 does not fit an int.
    for (const int n : {0, 1, 6, 7, 258, -1, -2147483647 - 1}) {
        SCOPED_TRACE(n);
        Table table = Table::Rows({{"0", "0", "1"}, {"0", "0", "2"}});
        const auto result = ComputeFinalProduct(n, table.Accessor());
        ASSERT_TRUE(std::holds_alternative<InputError>(result));
        // The outer parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(std::get<InputError>(result), (InputError{InputKind::Coefficients, {}}));
        EXPECT_TRUE(table.reads.empty());
    }
}

TEST_F(FinalProduct, AProductBeyondTheDoubleRangeOverflows) {
    // b_12 x_2 = 1e200 x 1e200 leaves the double range when the partial sum is stored.
    Table table = Table::Rows({{"0", "-1e200", "1"}, {"0", "0", "1e200"}});
    // Catching by hand lets the test check the message as well as the type. FAIL reports the case
    // where nothing is thrown.
    try {
        ComputeFinalProduct(2, table.Accessor());
        FAIL() << "no overflow";
    } catch (const model::EOverflow &error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

TEST_F(FinalProduct, ErrorMessages) {
    EXPECT_EQ(model::InputErrorMessage(InputKind::Coefficients),
              "Ошибка при вводе потребления/производства");
    EXPECT_EQ(model::InputErrorMessage(InputKind::GrossOutput),
              "Ошибка при вводе конечного продукта");
}

// The halfway point lies between the largest double and 2^1024. A tie rounds to even, which means
// up to 2^1024, so the halfway value already overflows. The literal ending in 7fe is the nearest
// value below it with a 64-bit significand, so these checks need a long double at least that wide.
TEST(StoreAsDouble, OverflowsOnlyWhenRoundingLeavesTheDoubleRange) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(model::StoreAsDouble(0x1.fffffffffffffp1023L), max);
    EXPECT_EQ(model::StoreAsDouble(0x1.fffffffffffff7fep1023L), max); // below the halfway point
    EXPECT_EQ(model::StoreAsDouble(-0x1.fffffffffffff7fep1023L), -max);
    EXPECT_THROW(model::StoreAsDouble(0x1.fffffffffffff8p1023L), model::EOverflow); // halfway
    EXPECT_THROW(model::StoreAsDouble(-0x1p1024L), model::EOverflow);
    // The smallest positive double is 2^-1074, and 2^-1080 is less than half of it, so it rounds
    // to zero.
    EXPECT_EQ(model::StoreAsDouble(0x1p-1080L), 0.0); // underflow is no error
}

} // namespace
