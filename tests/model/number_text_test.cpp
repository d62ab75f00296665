// The number text rules, one table per rule, read like the examples they come from.
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using model::EConvertError;
using model::IntegerFromText;
using model::RealFromText;
using model::RealToText;

constexpr model::NumberFormat kPoint{'.'};
constexpr model::NumberFormat kComma{','};

// The real conversions under one separator, as the table tests call them.
auto ReadWith(model::NumberFormat format) {
    // The format is captured by value, so the returned converter stays usable after ReadWith's own
    // parameter is gone.
    return [format](std::string_view text) { return RealFromText(text, format); };
}

// The message of a refused text, or nothing when it is accepted.
template <typename Convert>
std::optional<std::string> ErrorOf(Convert convert, std::string_view text) {
    // The converted value is dropped, since only acceptance or refusal matters here. An exception
    // of another type is not caught, so it fails the test instead of passing for a refusal.
    try {
        convert(text);
    } catch (const EConvertError &error) {
        // The text is copied into the returned string here because the pointer from what() is good
        // only while the exception object lives.
        return error.what();
    }
    // An empty optional never equals a string, so text accepted by mistake fails the comparison
    // with its expected message.
    return std::nullopt;
}

std::string IntegerMessage(std::string_view text) {
    // The text goes in whole, blanks included: "3 " keeps its trailing space and empty text leaves
    // two adjacent quotes.
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string RealMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// Writes the value in hexadecimal floating point, which loses no bits to decimal rounding.
// Comparing these strings also separates 0.0 from -0.0, which == treats as equal: the second
// starts with a minus sign.
std::string Hex(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

TEST(NumberText, IntegerFromTextAccepts) {
    // Hexadecimal text may fill all 32 bits and is read as two's complement, so $FFFFFFFF is -1
    // and $80000000 is the lowest integer, although decimal 2147483648 is refused. Leading zeros
    // do not count towards the overflow limit, in either base.
    const struct {
        std::string_view text;
        std::int32_t want;
    } cases[] = {
        {"2", 2},
        {" 5", 5},
        {"+3", 3},
        {"-4", -4},
        {"007", 7},
        {"-0", 0},
        {"0", 0},
        {"$A", 10},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0Xff", 255},
        {"$000000001", 1},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483648},
        {"$7fffffff", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"0000000000002147483647", 2147483647},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerFromText(c.text), c.want);
    }
}

TEST(NumberText, IntegerFromTextRefusesWithTheWholeTextInTheMessage) {
    // Only leading spaces are skipped; a trailing space, a tab or a no-break space makes the text
    // invalid, and a sign cannot stand before a hexadecimal prefix. The no-break space case is one
    // string in two adjacent literals: written together, the 5 would be taken as another digit of
    // the \xA0 escape.
    const std::string_view cases[] = {
        "2147483648",
        "-2147483649",
        "$100000000",
        "21474836470",
        "",
        "   ",
        "3 ",
        "+ 3",
        "--1",
        "-$5",
        "$",
        "0x",
        "$G",
        "3,0",
        "1e1",
        "0x-1",
        "\t5",
        "5\t",
        "\xC2\xA0"
        "5",
        "\xD0\x97",
        "-",
        "+",
    };
    for (const auto text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(IntegerFromText, text), IntegerMessage(text));
    }
    EXPECT_EQ(ErrorOf(IntegerFromText, "3 "), "'3 ' is not a valid integer value");
}

// The text is only a view, so the string behind it must live until ExpectReals returns.
struct RealCase {
    std::string_view text;
    long double want;
};

void ExpectReals(std::initializer_list<RealCase> cases, model::NumberFormat format = kComma) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Kept as long double, because storing it in a double would round away low bits that the
        // comparison is meant to see.
        const long double got = RealFromText(c.text, format);
        EXPECT_EQ(Hex(got), Hex(c.want)); // bit for bit, the sign of zero included
    }
}

// Values that are not exact were worked out with exact rational arithmetic, rounding to the
// 64-bit significand after each step exactly as the rules do.
TEST(NumberText, RealFromTextWithCommaAccepts) {
    // A separator with no digits reads as zero, and an exponent letter with no digits after it as
    // exponent 0. Leading zeros in the exponent are harmless, so the long form of e2 still gives
    // 100.
    ExpectReals({
        {"0,25", 0x1p-2L},
        {" 7 ", 7.0L},
        {"-1,5e-3", -0xC49BA5E353F7CED9p-73L}, // 15 / 10^4
        {"+,5", 0.5L},
        {"12,", 12.0L},
        {",", 0.0L},
        {"-,", -0.0L},
        {"1e", 1.0L},
        {"1E+", 1.0L},
        {"2,5E3", 2500.0L},
        {"00012", 12.0L},
        {"1e500", 0xF9B2FF649B8695D7p+1597L},   // 10^20 x 10^480
        {"1e4932", 0xD72CB2A95C7EF6CDp+16320L}, // 10^4 x 10^320 x 10^4608
        {"1e-4999", 0.0L},
        {"1e0000000000000000000000002", 100.0L},
        {"123e-5", 0xA137F38C5436B8FAp-73L},
        {"-0", -0.0L},
    });
}

TEST(NumberText, RealFromTextWithCommaRefuses) {
    // Exponent digits stop being taken once the number reaches 500. 4999 passes through 499 and so
    // takes its last digit, while 5000 stops at 500 with a 0 unread; that is why 1e-5000 is
    // refused although 1e-4999 is accepted as zero.
    const std::string_view cases[] = {
        "1e4933",
        "1e4999", // beyond the extended range
        "1e5000",
        "1e-5000", // a digit is left after the exponent reached 500
        "",
        "   ",
        "-",
        "e5",
        "+e5",
        "1.5",
        "1 000",
        "1,2,3",
        "- 1",
        "1 e5",
        "1e 5",
        "0x10",
        "1d5",
        "1e+-5",
        "\t1",
        "1\t",
        "\xC2\xA0"
        "1",
        "1\xC2\xA0",
        "1e5,",
    };
    for (const auto text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(ReadWith(kComma), text), RealMessage(text));
    }
    EXPECT_EQ(ErrorOf(ReadWith(kComma), "1.5"), "'1.5' is not a valid floating point value");
}

TEST(NumberText, RealFromTextFollowsTheSeparator) {
    EXPECT_EQ(RealFromText("1.5", kPoint), 1.5L);
    EXPECT_EQ(ErrorOf(ReadWith(kPoint), "1,5"), RealMessage("1,5"));
    EXPECT_EQ(RealFromText("1,5", kComma), 1.5L);
    EXPECT_EQ(ErrorOf(ReadWith(kComma), "1.5"), RealMessage("1.5"));
}

TEST(NumberText, RealFromTextAtTheEndsOfTheRange) {
    // A mantissa that overflows fails whatever the exponent would have made of it.
    const std::string huge = "1" + std::string(4940, '0');
    // The mantissa is 10^4940, above the largest extended value of about 1.19 x 10^4932. The
    // complete number would be only 10^-59, but the overflow comes before the exponent is applied.
    EXPECT_EQ(ErrorOf(ReadWith(kPoint), huge + "e-4999"), RealMessage(huge + "e-4999"));
    // A scale of 10^-5120 or below gives zero, negative zero after "-".
    const std::string tiny = "." + std::string(5120, '0') + "1";
    // 5120 zeros and a 1 make 5121 fraction digits, hence a scale of 10^-5121. The string built
    // from "-" and tiny is a temporary that lasts until the end of this statement, long enough for
    // the view in RealCase.
    ExpectReals({{tiny, 0.0L}, {"-" + tiny, -0.0L}}, kPoint);
    // Below the normal range the value becomes subnormal without failing.
    const long double subnormal = RealFromText("1e-4940", kPoint);
    // 10^-4940 lies between the smallest subnormal, about 3.6 x 10^-4951, and the smallest normal
    // value, about 3.4 x 10^-4932.
    EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
    // 2^64 - 1 is the last integer N holds exactly; 2^64 + 1 lies halfway and rounds to even.
    ExpectReals(
        {{"18446744073709551615", 0xFFFFFFFFFFFFFFFFp0L}, {"18446744073709551617", 0x1p64L}},
        kPoint);
}

TEST(NumberText, RealToTextWithComma) {
    // Values are rounded to 15 significant digits, halves away from zero: 123456789012344.5 ends
    // in 345, where rounding to even would give 344. Plain notation runs from 0.0001 up to 15
    // integer digits, so 1e14 is written out and 1e15 takes an exponent. Negative zero loses its
    // sign.
    const struct {
        double value;
        std::string_view want;
    } cases[] = {
        {0.5, "0,5"},
        {1234.5, "1234,5"},
        {-2.5, "-2,5"},
        {-0.0, "0"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {100, "100"},
        {1e14, "100000000000000"},
        {100000000000000.5, "100000000000001"},
        {123456789012344.5, "123456789012345"},
        {99999999999999.99, "100000000000000"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {1e20, "1E20"},
        {0.001, "0,001"},
        {-0.001, "-0,001"},
        {0.0001, "0,0001"},
        {0.000123456789012345678, "0,000123456789012346"},
        {0.00001, "1E-5"},
        {2.5e-5, "2,5E-5"},
        {1.5e-7, "1,5E-7"},
        {9.95e-265, "9,95E-265"},
        {1e300, "1E300"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(RealToText(c.value, kComma), c.want);
    }
}

TEST(NumberText, RealToTextWithPoint) {
    // With no format given, the separator is a point.
    EXPECT_EQ(RealToText(0.5), "0.5");
    EXPECT_EQ(RealToText(1.5e-7), "1.5E-7");
}

TEST(NumberText, RealToTextOfExtendedValues) {
    // Infinity keeps its sign and NaN does not. The smallest subnormal long double prints as 0,
    // while the smallest double in the table above is a normal value in this wider type and keeps
    // its digits. The notation follows the rounded digits: a value just under 0.0001 that rounds
    // up to it is written plainly.
    const struct {
        long double value;
        std::string_view want;
    } cases[] = {
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<long double>::denorm_min(), "0"}, // exponent field 0
        {std::numeric_limits<long double>::min(), "3,36210314311209E-4932"},
        {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        {-std::numeric_limits<long double>::max(), "-1,18973149535723E4932"},
        {0x1.fffffffffffffffep+49L, "1,12589990684262E15"},
        {999999999999999.5L, "1E15"}, // fifteen nines round up to a single digit
        {0.00009999999999999995L, "0,0001"},
        {1e-4L, "0,0001"},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(RealToText(c.value, kComma), c.want);
    }
}

} // namespace
