// The table of Gnumeric's own clipboard form, on the bytes Gnumeric puts there, and on what
// the form may hold that those do not.
#include "clipboard/gnumeric_table.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using clipboard::TableFromGnumeric;
using clipboard_test::Fixture;
using clipboard_test::kTask;
using clipboard_test::kTaskEdges;
using clipboard_test::kTaskMerged;
using clipboard_test::kTaskThousands;
using clipboard_test::Rows;

// Passed to every call below, so numeric values are expected with a comma, as in 33,3333333333333.
constexpr model::NumberFormat kComma{','};

// The whole selection with its exact values, under a decimal comma.
TEST(GnumericTable, RecordedCopies) {
    struct Case {
        const char *fixture;
        Rows rows;
        bool merged;
    };

    const Case cases[] = {
        {"gnumeric-ru-task.xml", kTask, false},
        {"gnumeric-ru-edges.xml", kTaskEdges, false},
        {"gnumeric-ru-merged.xml", kTaskMerged, true},
        {"gnumeric-en-thousands.xml", kTaskThousands, false},
        // A text, and a formula's value (its text is the formula).
        {"gnumeric-en-formula.xml", {{"Total"}, {"33,3333333333333"}}, false},
    };
    for (const Case &c : cases) {
        // Every recording runs through the same checks, so a failure needs the fixture's name to
        // tell which one broke.
        SCOPED_TRACE(c.fixture);
        const std::optional<clipboard::TableCells> table =
            TableFromGnumeric(Fixture(c.fixture), kComma);
        // Leaves the whole test when there is no table, since the checks below dereference it;
        // later recordings are then not run.
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows, c.rows);
        EXPECT_EQ(table->mergedCells, c.merged);
        EXPECT_TRUE(table->fromSpreadsheet);
    }
}

// Both arguments go in unescaped, so they must already be valid XML. The namespace is bound here,
// which lets the cases write gnm: elements without declaring it.
std::string Range(const std::string &attributes, const std::string &content) {
    return "<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" " + attributes + ">" +
           content + "</gnm:ClipboardRange>";
}

TEST(GnumericTable, RangeRules) {
    struct Case {
        const char *rule;
        std::string xml;
        // nullopt means the text must give no table at all, which differs from a table of empty
        // cells.
        std::optional<Rows> rows;
    };

    // Cell positions count from the base: with BaseCol 3, BaseRow 5 and a size of 2 by 1, Col 3
    // lands in rows[0][0] and Col 4 in rows[0][1], while Col 2 and Row 6 fall outside. In the
    // merge case B1 is column 1, row 0, and the merge is cut at the range's edge, so it covers "b"
    // in row 1 and only "a" stays.
    const Case cases[] = {
        {"cells outside the range passed over, others as they stand",
         Range("Cols=\"2\" Rows=\"1\" BaseCol=\"3\" BaseRow=\"5\"",
               "<gnm:Cells><gnm:Cell Row=\"5\" Col=\"2\" ValueType=\"40\">1</gnm:Cell>"
               "<gnm:Cell Row=\"5\" Col=\"4\" ValueType=\"50\">#DIV/0!</gnm:Cell>"
               "<gnm:Cell Row=\"6\" Col=\"3\" ValueType=\"40\">1</gnm:Cell>"
               "<gnm:Cell Row=\"5\" Col=\"3\" ValueType=\"40\">1e</gnm:Cell></gnm:Cells>"),
         Rows{{"1e", "#DIV/0!"}}},
        {"a merge past the range's edge",
         Range("Cols=\"2\" Rows=\"2\"",
               "<gnm:MergedRegions><gnm:Merge>B1:ZZZ99999999</gnm:Merge><gnm:Merge>x</gnm:Merge>"
               "</gnm:MergedRegions><gnm:Cells><gnm:Cell Row=\"0\" Col=\"1\">a</gnm:Cell>"
               "<gnm:Cell Row=\"1\" Col=\"1\">b</gnm:Cell></gnm:Cells>"),
         Rows{{"", "a"}, {"", ""}}},
        {"another namespace is no Gnumeric range", "<ClipboardRange Cols=\"1\" Rows=\"1\"/>",
         std::nullopt},
        {"no size", Range("", ""), std::nullopt},
        {"a size past kMostCells", Range("Cols=\"100000\" Rows=\"100000\"", ""), std::nullopt},
        {"no XML", "0,125\t0,2", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const std::optional<clipboard::TableCells> table = TableFromGnumeric(c.xml, kComma);
        // Comparing presence first means that c.rows holds a value whenever table does, so both
        // can be dereferenced below; a case expecting none ends here.
        ASSERT_EQ(table.has_value(), c.rows.has_value());
        if (table) {
            EXPECT_EQ(table->rows, *c.rows);
        }
    }
}

} // namespace
