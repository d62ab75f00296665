// A cell's number as the program writes it: an exact value, or a text in its document's
// language.
#include "clipboard/cell_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using clipboard::LanguageOfId;
using clipboard::LanguageOfTag;
using clipboard::NumberLanguage;
using clipboard::TextInLanguage;
using clipboard::ValueText;

constexpr model::NumberFormat kComma{','};
constexpr model::NumberFormat kPoint{'.'};

TEST(CellNumbers, ExactValuesWrittenAsTheProgramWritesNumbers) {
    struct Case {
        const char *value;
        std::optional<std::string> comma; // with a decimal comma; nothing when no value
    };

    const Case cases[] = {
        {"0,125", "0,125"}, // Calc under a decimal comma
        {"0.125", "0,125"}, // Calc under a point, Excel, Gnumeric
        {"100", "100"},
        {"-3", "-3"},
        {"1E-05", "1E-5"},
        {"2.5e3", "2500"},
        {"0.200000000000000000003", "0,2"}, // Gnumeric's extended values, to 15 digits
        {"33.3333333333333333322", "33,3333333333333"},
        {"1,000.5", std::nullopt}, // two separators: a text, not a value
        {"1 000", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"TRUE", std::nullopt},
        {"1e5000", std::nullopt}, // beyond the extended range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ValueText(c.value, kComma), c.comma);
    }
    EXPECT_EQ(ValueText("0,125", kPoint), "0.125");
}

TEST(CellNumbers, TextsReadInTheirLanguage) {
    struct Case {
        const char *tag;
        const char *text;
        const char *comma; // written with a decimal comma
        const char *point; // written with a point
    };

    const Case cases[] = {
        {"en-US", "1,000", "1000", "1000"},
        {"en-US", "1,000.5", "1000,5", "1000.5"},
        {"en-US", "12,345,678", "12345678", "12345678"},
        {"en-US", "0.125", "0,125", "0.125"},
        {"en-US", "-1,000", "-1000", "-1000"},
        {"en-US", "\u22122.5", "-2,5", "-2.5"},
        {"en-US", "+3", "3", "3"},
        {"en-US", "1.5e3", "1500", "1500"},
        {"en-US", ".5", "0,5", "0.5"},
        // Not numbers in English: they stay as they stand.
        {"en-US", "0,125", "0,125", "0,125"},
        {"en-US", "1,5", "1,5", "1,5"},
        {"en-US", "1,0000", "1,0000", "1,0000"},
        {"en-US", "1234,567", "1234,567", "1234,567"},
        {"en-US", "1 000", "1 000", "1 000"},
        {"en-US", "100%", "100%", "100%"},
        {"en-US", "a1", "a1", "a1"},
        {"en-US", "", "", ""},
        {"ru-RU", "1 000,5", "1000,5", "1000.5"},
        {"ru-RU", "1\u00A0000", "1000", "1000"},
        {"ru-RU", "1\u202F500", "1500", "1500"},
        {"ru-RU", "0,125", "0,125", "0.125"},
        {"ru-RU", "1,000", "1", "1"},
        {"ru-RU", "0.125", "0.125", "0.125"},
        {"de", "1.000,5", "1000,5", "1000.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.text);
        const std::optional<NumberLanguage> language = LanguageOfTag(c.tag);
        ASSERT_TRUE(language);
        EXPECT_EQ(TextInLanguage(c.text, *language, kComma), c.comma);
        EXPECT_EQ(TextInLanguage(c.text, *language, kPoint), c.point);
    }
}

TEST(CellNumbers, LanguagesByTagAndById) {
    const NumberLanguage english = *LanguageOfTag("en");
    const NumberLanguage russian = *LanguageOfTag("ru");
    for (const char *tag : {"EN-us", "en_GB", "en"}) {
        EXPECT_EQ(LanguageOfTag(tag)->decimal, english.decimal) << tag;
    }
    EXPECT_EQ(english.decimal, ".");
    EXPECT_EQ(russian.decimal, ",");
    EXPECT_EQ(LanguageOfId(1033)->decimal, "."); // en-US
    EXPECT_EQ(LanguageOfId(2057)->decimal, "."); // en-GB
    EXPECT_EQ(LanguageOfId(1049)->decimal, ","); // ru-RU
    for (const char *tag : {"", "x", "eng", "-en"}) {
        EXPECT_FALSE(LanguageOfTag(tag)) << tag;
    }
    for (const long id : {0L, -1033L, 1023L}) {
        EXPECT_FALSE(LanguageOfId(id)) << id;
    }
}

} // namespace
