// Number texts: the only conversions between text and numbers in the program.
//
// IntegerFromText reads a 32-bit signed integer. After leading spaces it accepts an optional
// sign and decimal digits within -2147483648 .. 2147483647, or one of the prefixes "$", "x",
// "X", "0x", "0X" and hexadecimal digits whose value fits in 32 bits (read as two's
// complement, so "$FFFFFFFF" is -1). No sign may stand before a hexadecimal prefix and nothing,
// not even a space, may follow the digits.
//
// RealFromText reads an 80-bit extended value:
//     spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// where the digits before the exponent hold at least one digit or the separator stands alone
// ("," gives 0, "-," negative zero). Only the space character (code 32) is a blank; tab,
// no-break space and every non-ASCII byte are ordinary characters. The digits accumulate
// into N as N = N * 10 + d, each step rounded to extended; exponent digits are read only while
// the exponent so far is below 500, so any further digit is left over and fails the text.
// N is then scaled by 10^(exponent - fraction digits) with the power-of-ten scaling below, and
// negated when "-" was taken. A magnitude beyond the extended range (in N or in the scaled
// value) fails; a magnitude below it becomes subnormal or zero.
//
// RealToText writes an extended value with at most 15 significant digits: plainly when its
// 15-digit rounding lies in [0.0001, 10^15), otherwise as d[.ddd]E[-]x. Zero of either sign
// and subnormal values give "0", infinities "INF" / "-INF", NaN "NAN". No thousands separator
// is read or written.
//
// RealToText rounds twice. The value is first scaled to an 18-digit integer S (rounded to
// nearest, ties to even, in extended arithmetic), and those 18 digits are then rounded to 15,
// half up on the 16th digit. Double rounding is the rule, not an accident: a value just below
// a 15-digit halfway point can round up to it in the first step and up again in the second,
// and the texts the balance has always shown depend on it. A shortest-round-trip formatter
// (std::to_chars, Ryu) would give other texts: it writes as many digits as needed to read the
// value back (up to 17 for a double, 21 for an extended), not always at most 15, and it rounds
// once.
//
// Both real conversions take the decimal separator in NumberFormat; "." unless the caller
// passes the one of the user's regional settings. A refused text raises EConvertError, whose
// message quotes the whole text unchanged:
//     '%s' is not a valid integer value
//     '%s' is not a valid floating point value
// Texts are UTF-8 bytes. The functions keep no state, allocate nothing that outlives the call
// and leave nothing behind when they fail.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace model {

// The arithmetic below is specified on the x87 80-bit extended format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);

class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(std::string message)
        : std::runtime_error(message), message_(std::move(message)) {}

    // The whole message. what() ends at the first NUL, and a refused text may hold one.
    const std::string &message() const { return message_; }

  private:
    std::string message_;
};

std::int32_t IntegerFromText(std::string_view text);

// How numbers are written: the decimal separator comes from the user's regional settings and
// is passed in with every call, so the conversions hold no state.
struct NumberFormat {
    char decimalSeparator = '.';
};

long double RealFromText(std::string_view text, NumberFormat format = {});

std::string RealToText(long double value, NumberFormat format = {});

} // namespace model
