// The table of the clipboard's HTML, on the bytes Calc, Writer, Gnumeric, Chromium and Firefox
// put there, on Excel's documented form, and on the markup rules one at a time.
#include "clipboard/html_table.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using clipboard::ReadHtmlTable;
using clipboard::TableFault;
using clipboard::TableFromHtml;
using clipboard_reader_test::Fixture;
using clipboard_reader_test::kTask;
using clipboard_reader_test::kTaskEdges;
using clipboard_reader_test::kTaskMerged;
using clipboard_reader_test::kTaskThousands;
using clipboard_reader_test::Rows;

constexpr model::NumberFormat kComma{','};
constexpr model::NumberFormat kPoint{'.'};

struct Expected {
    Rows rows;
    bool merged = false;
    bool spreadsheet = false;
};

void ExpectTable(const std::optional<clipboard::TableCells> &table, const Expected &expected) {
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows, expected.rows);
    EXPECT_EQ(table->mergedCells, expected.merged);
    EXPECT_EQ(table->fromSpreadsheet, expected.spreadsheet);
}

// Every copy pasted under a decimal comma: the whole selection, exact values, numbers of a
// declared language rewritten, other texts as they stand.
TEST(HtmlTable, RecordedCopies) {
    Rows writerMerged = kTaskMerged;
    writerMerged[1][1] = "0.1\n0.05"; // two paragraphs: a text, no number, as it stands
    writerMerged[2][3] = "1500";
    Rows excel = kTaskThousands;
    excel[2][3] = "";

    struct Case {
        const char *fixture;
        Expected expected;
    };

    const Case cases[] = {
        // Calc: the cell shown as 0,1 pastes its value 0,125; empty edge cells are there.
        {"calc-ru-task.html", {kTask, false, true}},
        {"calc-en-task.html", {kTask, false, true}},
        {"calc-ru-edges.html", {kTaskEdges, false, true}},
        {"calc-ru-merged.html", {kTaskMerged, true, true}},
        {"calc-ru-thousands.html", {kTaskThousands, false, true}},
        {"calc-en-thousands.html", {kTaskThousands, false, true}},
        // Writer: a whole table, one row of it, merged cells and a break; body lang="ru-RU" or
        // "en-US" tells the numbers' language.
        {"writer-ru-table.html", {kTask}},
        {"writer-en-table.html", {kTask}},
        {"writer-ru-row.html", {{kTask[0]}}},
        {"writer-en-merged.html", {writerMerged, true}},
        // Excel (its documented form, with Windows' header): x:num values, a valueless x:num,
        // &nbsp; for an empty cell, a hidden row of column widths.
        {"excel-ru-edges.html", {excel, false, true}},
        // Gnumeric's HTML leaves the empty edge out and shows its numbers rounded; Cyrillic
        // comes as numeric entities.
        {"gnumeric-ru-edges.html", {{{"0,125", "0,2", "0,15"}, {"0,3", "0,1", "0,25"}}}},
        {"gnumeric-ru-formula.html", {{{"Иоого"}, {"33,3333333"}}}},
        // Browsers: the page's own markup, no language; a selection from inside the table is
        // ragged, as the page's rows are cut.
        {"firefox-ru-page-en-cells.html",
         {{{"0.125", "0.2", "0.15", "100"},
           {"0.3", "0.1", "0.25", "200"},
           {"0.05", "0.15", "0.2", "1,500"}}}},
        {"chromium-ru-page-en-numbers.html",
         {{{"0.125", "0.2", "0.15", "100"},
           {"Agriculture", "0.3", "0.1", "0.25", "200"},
           {"Services", "0.05", "0.15", "0.2", "1,500"}}}},
        {"firefox-en-page-ru-numbers.html",
         {{{"0,125", "0,2", "0,15", "100"},
           {"Сельское хозяйство", "0,3", "0,1", "0,25", "200"},
           {"Услуги", "0,05", "0,15", "0,2", "1\u00A0500"}}}},
        {"chromium-en-page-ru-whole.html",
         {{{"", "a1", "a2", "a3", "X"},
           {"Промышленность", "0,125", "0,2", "0,15", "100"},
           {"Сельское хозяйство", "0,3", "0,1", "0,25", "200"},
           {"Услуги", "0,05", "0,15", "0,2", "1\u00A0500"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        ExpectTable(TableFromHtml(Fixture(c.fixture), kComma), c.expected);
    }
}

// Under a point the same values and declared numbers take the point.
TEST(HtmlTable, RecordedCopiesUnderAPoint) {
    const Rows task{{"0.125", "0.2", "0.15", "100"},
                    {"0.3", "0.1", "0.25", "200"},
                    {"0.05", "0.15", "0.2", "150"}};
    for (const char *fixture : {"calc-ru-task.html", "writer-ru-table.html"}) {
        SCOPED_TRACE(fixture);
        const std::optional<clipboard::TableCells> table = TableFromHtml(Fixture(fixture), kPoint);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows, task);
    }
}

TEST(HtmlTable, MarkupRules) {
    struct Case {
        const char *rule;
        const char *html;
        Expected expected;
    };

    const Case cases[] = {
        {"blanks collapse; <br> and paragraphs break lines; &nbsp; is no blank",
         "<table><tr><td>  a \n\t b  </td><td>a <br> b</td><td>a<br><br>b</td><td><br></td>"
         "<td><p>a</p>\n<p> b</p></td><td>&nbsp;</td><td>1&nbsp;000</td><td> a<span> b</span>"
         "</td><td><div>a</div>b<br></td></tr></table>",
         {{{"a b", "a\nb", "a\n\nb", "", "a\nb", "", "1\u00A0000", "a b", "a\nb"}}}},
        {"entities, named and numeric",
         "<table><tr><td>&amp; &lt; &#1057;&#x43E; &copy;</td></tr></table>",
         {{{"& < Со ©"}}}},
        {"unquoted and valueless attributes, optional end tags",
         "<table border=1><tr><td x:num>0.5<td class=a>b<tr><td>c<td>d</table>",
         {{{"0,5", "b"}, {"c", "d"}}, false, true}},
        {"comments and conditional comments",
         "<table><!--[if gte mso 9]><tr><td>no</td></tr><![endif]--><tr><td>a<!-- b --></td>"
         "</tr></table>",
         {{{"a"}}}},
        {"script and style show no text",
         "<table><tr><td>a<script>b</script><style>c</style></td></tr></table>",
         {{{"a"}}}},
        {"hidden rows and cells left out",
         "<table><tr style='display: none'><td>x</td></tr><tr><td>a</td><td "
         "style=\"DISPLAY:NONE\">x</td><td>b</td></tr></table>",
         {{{"a", "b"}}}},
        {"spans spread, the covered cells empty",
         "<table><tr><td rowspan=2>a<td colspan=2>b<tr><td>c<td>d</table>",
         {{{"a", "b", ""}, {"", "c", "d"}}, true}},
        {"a span reaches no further than the last row",
         "<table><tr><td rowspan=5>a<td>b</table>",
         {{{"a", "b"}}}},
        {"spans that are no numbers count 1",
         "<table><tr><td colspan=x>a<td colspan=0>b<td colspan=-2>c</table>",
         {{{"a", "b", "c"}}}},
        {"a ragged table stays ragged",
         "<table><tr><td>a<td>b<tr><td>c</table>",
         {{{"a", "b"}, {"c"}}}},
        {"a table in a cell is part of its text",
         "<table><tr><td>a<table><tr><td>x<td>y</table></td><td>b</table>",
         {{{"a\nx\ny", "b"}}}},
        {"every table that stands in no other, in order",
         "<p>Задача</p><table><tr><td>a</table><p>и</p><table><tr><td>b</table>",
         {{{"a"}, {"b"}}}},
        {"Windows' header with no HTML offset",
         "Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:0000000081\r\n"
         "EndFragment:0000000120\r\n<table><tr><td>a</td></tr></table>",
         {{{"a"}}}},
        {"the table's language before the body's",
         "<body lang=ru><table lang=en-GB><tr><td>1,000<td>0.5</table></body>",
         {{{"1000", "0,5"}}}},
        {"the body's language",
         "<body lang=en><table><tr><td>1,000.25<td>0,125<td>1,5</table>",
         {{{"1000,25", "0,125", "1,5"}}}},
        {"no language on the html element: Gnumeric writes lang=en whatever its own",
         "<html lang=en><body><table><tr><td>1,000</table>",
         {{{"1,000"}}}},
        {"a language the program does not know",
         "<body lang=xx><table><tr><td>1,000</table>",
         {{{"1,000"}}}},
        {"Calc's sdnum language before the table's",
         "<body lang=en><table><tr><td sdnum=\"1049;0;@\">1,000</td><td sdnum=\"1033;\">1,000"
         "</table>",
         {{{"1", "1000"}}, false, true}},
        {"a value before the text",
         "<table><tr><td sdval=\"1000\" sdnum=\"1033;\">1 K</table>",
         {{{"1000"}}, false, true}},
        {"bytes that are no UTF-8 read as U+FFFD, as Qt reads them",
         "<table><tr><td>1\xBB\xA0"
         "500<td>\xD0</table>",
         {{{"1\uFFFD\uFFFD500", "\uFFFD"}}}},
        {"a value that is none leaves the text",
         "<table><tr><td sdval=\"\" sdnum=\"1049;\">1 500<td x:num=\"n/a\">x</table>",
         {{{"1500", "x"}}, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        ExpectTable(TableFromHtml(c.html, kComma), c.expected);
    }
}

TEST(HtmlTable, NoTable) {
    for (const char *html :
         {"", "0,5\t1", "<p>0,5</p>", "<table></table>", "<table><caption>a</caption></table>",
          "Version:1.0\r\n", "<td>a</td>"}) {
        EXPECT_FALSE(TableFromHtml(html, kComma)) << html;
    }
}

// Spans are read as a browser reads them, but no table the clipboard can hold is read past
// clipboard::kMostCells: a few bytes of spans would otherwise fill the memory.
TEST(HtmlTable, TablesLargerThanAnyPasteAreNone) {
    std::string html = "<table>";
    for (int row = 0; row < 2000; ++row) {
        html += "<tr><td colspan=1000>a";
    }
    EXPECT_FALSE(TableFromHtml(html, kComma));
    const std::optional<clipboard::TableCells> wide =
        TableFromHtml("<table><tr><td colspan=99999>a</table>", kComma);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->rows.front().size(), 1000U);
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

// A cell of so many attributes, each named apart and each after `before`.
std::string CellOfAttributes(int count, std::string_view before = " ",
                             std::string_view value = "") {
    std::string cell = "<table><tr><td";
    for (int i = 0; i < count; ++i) {
        cell += before;
        cell += "a" + std::to_string(i);
        cell += value;
    }
    return cell + ">x</td><td>y</td></tr></table>";
}

// Texts crafted to make the reader freeze or fill the memory, or paste a part of a table as if
// whole: each is refused for its fault, at once. The large ones are made here from a short
// pattern. libxml2 compares each attribute with every earlier one: the 100,000 attributes of one
// cell took it 16 seconds.
TEST(HtmlTable, CraftedTextsAreRefusedForTheirFault) {
    struct Case {
        const char *what;
        std::string html;
        TableFault fault;
    };

    const std::string tooLong =
        "<table><tr><td>" + std::string(clipboard::kMostFlavourBytes, 'a') + "</table>";
    const std::string deep = "<table><tr><td>" + Repeated("<div>", 300) +
                             "x</td><td>y</td></tr><tr><td>z</td><td>w</td></tr></table>";
    std::string glued = "<table><tr><td";
    for (int i = 0; i < 50'000; ++i) {
        glued += (i == 0 ? " a" : "a") + std::to_string(i) + "=\"\"";
    }
    glued += ">x</table>";
    const Case cases[] = {
        {"a text longer than any flavour read", tooLong, TableFault::TooManyBytes},
        {"a cell of 100,000 attributes", CellOfAttributes(100'000), TableFault::ManyAttributes},
        {"attributes whose values hide their tag's end", CellOfAttributes(50'000, " ", "='>'"),
         TableFault::ManyAttributes},
        {"attributes after quoted values, no blank between", glued, TableFault::ManyAttributes},
        {"attributes after a comment that looks like an open value",
         "<!-- <td x=\" -->" + CellOfAttributes(50'000, " ", "=\">\""), TableFault::ManyAttributes},
        {"attributes after a script's text that looks like an open value",
         "<script><td x=\"</SCRIPT>" + CellOfAttributes(50'000), TableFault::ManyAttributes},
        {"attributes after a document type's literal that looks like an open value",
         "<!doctype html PUBLIC \"<td a=\">" + CellOfAttributes(50'000),
         TableFault::ManyAttributes},
        {"attributes after an end tag that looks like an open value",
         "</p <td a=\">" + CellOfAttributes(50'000), TableFault::ManyAttributes},
        {"nested deeper than the parser goes: the rows after would be lost", deep, TableFault::Cut},
        {"more cells than any paste", "<table>" + Repeated("<tr><td colspan=1000>a", 100),
         TableFault::TooManyCells},
        {"no table", "<p>0,5</p>", TableFault::NoTable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const clipboard::TableReading reading = ReadHtmlTable(c.html, kComma);
        EXPECT_FALSE(reading.table);
        EXPECT_EQ(reading.fault, c.fault);
    }
}

// As many attributes as the limit, in a comment, a script or a quoted value as many again: the
// table is read.
TEST(HtmlTable, AttributesUpToTheLimit) {
    const int most = static_cast<int>(clipboard::kMostAttributes);
    const std::string many = Repeated(" a", clipboard::kMostAttributes + 1);
    for (const std::string &html :
         {CellOfAttributes(most), "<!--<td" + many + ">-->" + CellOfAttributes(most),
          "<style>td" + many + "{}</style>" + CellOfAttributes(most),
          "<table><tr><td title='" + many + "'>x<td>y</table>"}) {
        SCOPED_TRACE(html.substr(0, 40));
        const clipboard::TableReading reading = ReadHtmlTable(html, kComma);
        ASSERT_TRUE(reading.table);
        EXPECT_EQ(reading.table->rows, (Rows{{"x", "y"}}));
    }
}

// NUL and every byte that starts no well-formed UTF-8 sequence (an overlong form, a surrogate,
// past U+10FFFF) are read as U+FFFD, one for each such byte, and the table is read whole: a NUL
// in an attribute stopped the parser, and the rows after it were lost.
TEST(HtmlTable, NulAndIllFormedUtf8ReadAsReplacementCharacters) {
    ExpectTable(TableFromHtml(Fixture("crafted-html-nul-attribute.html"), kComma),
                {{{"1", "2"}, {"3", "4"}}});
    ExpectTable(TableFromHtml(Fixture("crafted-html-utf8.html"), kComma),
                {{{"\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD",
                   "\uFFFD\uFFFD\uFFFD\uFFFD", "\U0001F600"}}});
    ExpectTable(TableFromHtml(std::string("<table><tr><td>a\0b</table>", 27), kComma),
                {{{"a\uFFFDb"}}});
}

} // namespace
