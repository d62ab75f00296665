// The table of Gnumeric's own clipboard form, on the bytes Gnumeric puts there, and on what
// the form may hold that those do not.
#include "clipboard/gnumeric_table.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using clipboard::ReadGnumericTable;
using clipboard::TableFault;
using clipboard::TableFromGnumeric;
using clipboard_reader_test::Fixture;
using clipboard_reader_test::kTask;
using clipboard_reader_test::kTaskEdges;
using clipboard_reader_test::kTaskMerged;
using clipboard_reader_test::kTaskThousands;
using clipboard_reader_test::Rows;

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

// The same text, `count` times.
std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// Texts crafted to make the reader crash, freeze or fill the memory, or paste a part of a table
// or what is no table at all: each is refused for its fault, at once and with little memory. The
// large ones are made here from a short pattern; the others are fixtures.
TEST(GnumericTable, CraftedTextsAreRefusedForTheirFault) {
    struct Case {
        const char *what;
        std::string xml;
        TableFault fault;
    };

    std::string tooLong = Range("Cols=\"1\" Rows=\"1\"", "<gnm:Cells>");
    tooLong += Repeated("<gnm:Cell Row=\"0\" Col=\"0\" ValueType=\"60\">x</gnm:Cell>",
                        clipboard::kMostFlavourBytes / 40) +
               "</gnm:Cells>";
    // Each region clearing the whole range again would cost the range's cells per region.
    const std::string overlappingMerges =
        Range("Cols=\"256\" Rows=\"256\"", "<gnm:MergedRegions>" +
                                               Repeated("<gnm:Merge>A1:IV256</gnm:Merge>", 30'000) +
                                               "</gnm:MergedRegions>");
    std::string manyAttributes = "<gnm:Cell";
    for (int i = 0; i < 60'000; ++i) {
        manyAttributes += " a" + std::to_string(i) + "=\"\"";
    }
    manyAttributes =
        Range("Cols=\"1\" Rows=\"1\"", "<gnm:Cells>" + manyAttributes + "/></gnm:Cells>");
    const std::string deep =
        Range("Cols=\"1\" Rows=\"1\"", Repeated("<a>", 300) + Repeated("</a>", 300));

    const Case cases[] = {
        {"entities declared and expanded at every read", Fixture("crafted-gnumeric-entities.xml"),
         TableFault::DocumentType},
        {"a size whose count of cells wraps", Fixture("crafted-gnumeric-size-wrap.xml"),
         TableFault::TooManyCells},
        {"a text longer than any flavour read", tooLong, TableFault::TooManyBytes},
        {"merged regions over the whole range, again and again", overlappingMerges,
         TableFault::Unreadable},
        {"an element of many attributes", manyAttributes, TableFault::ManyAttributes},
        {"many attributes in a value after an ill-formed one, where the parser reads on",
         Range("Cols=\"1\" Rows=\"1\"", "<gnm:Cells a=\"x\"b=\"" + manyAttributes + "\"/>"),
         TableFault::ManyAttributes},
        {"many attributes after a \"<?\" the parser reads on from",
         Range("Cols=\"1\" Rows=\"1\"", "<? " + manyAttributes), TableFault::ManyAttributes},
        {"a document type after the range, where the parser reads on past it",
         Range("Cols=\"1\" Rows=\"1\"", "") + "<!DOCTYPE \"<a x='\">", TableFault::DocumentType},
        {"nested deeper than the parser goes", deep, TableFault::Unreadable},
        {"a NUL", Range("Cols=\"1\" Rows=\"1\"", std::string("<gnm:Cells>\0</gnm:Cells>", 24)),
         TableFault::Unreadable},
        {"no size", Range("Cols=\"1\"", ""), TableFault::Unreadable},
        {"no rows", Range("Cols=\"1\" Rows=\"0\"", ""), TableFault::Unreadable},
        {"a size past 64 bits", Range("Cols=\"1\" Rows=\"100000000000000000000\"", ""),
         TableFault::Unreadable},
        {"a base below 0", Range("Cols=\"1\" Rows=\"1\" BaseRow=\"-1\"", ""),
         TableFault::Unreadable},
        {"a base that is no number", Range("Cols=\"1\" Rows=\"1\" BaseCol=\"1x\"", ""),
         TableFault::Unreadable},
        {"no Gnumeric range", "<table><tr><td>1</td></tr></table>", TableFault::Unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const clipboard::TableReading reading = ReadGnumericTable(c.xml, kComma);
        EXPECT_FALSE(reading.table);
        EXPECT_EQ(reading.fault, c.fault);
    }
}

// An external entity naming a file of this machine: the document type is refused before the
// entity is declared, so the file is never read and its text reaches no cell.
TEST(GnumericTable, NoLocalFileIsEverRead) {
    std::string xml = Fixture("crafted-gnumeric-local-file.xml");
    const std::string file =
        "file://" + test_support::RecordedClipboardPath("crafted-local-file.txt");
    xml.replace(xml.find("@LOCAL_FILE@"), std::string_view("@LOCAL_FILE@").size(), file);
    const clipboard::TableReading reading = ReadGnumericTable(xml, kComma);
    EXPECT_FALSE(reading.table);
    EXPECT_EQ(reading.fault, TableFault::DocumentType);
}

// Places read whole and counted without overflow: a row past 64 bits is no place, and a row far
// below a base far up the sheet is outside the range, not wrapped into it.
TEST(GnumericTable, ExtremePlacesStayOutside) {
    const std::optional<clipboard::TableCells> table =
        TableFromGnumeric(Fixture("crafted-gnumeric-coordinates.xml"), kComma);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows, (Rows{{"", "b"}, {"", ""}}));
}

// Regions that do not overlap are read however many there are.
TEST(GnumericTable, ManyMergedRegions) {
    std::string merges;
    for (int row = 1; row <= 200; ++row) {
        merges +=
            "<gnm:Merge>A" + std::to_string(row) + ":B" + std::to_string(row) + "</gnm:Merge>";
    }
    const std::optional<clipboard::TableCells> table =
        TableFromGnumeric(Range("Cols=\"2\" Rows=\"200\"",
                                "<gnm:Cells><gnm:Cell Row=\"0\" Col=\"1\">x</gnm:Cell></gnm:Cells>"
                                "<gnm:MergedRegions>" +
                                    merges + "</gnm:MergedRegions>"),
                          kComma);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows, Rows(200, {"", ""}));
    EXPECT_TRUE(table->mergedCells);
}

} // namespace
