// A number of a table on the clipboard, written as the program writes numbers.
//
// A table's cell carries its number in one of two ways:
// - as its exact value, which its program writes in a fixed form whatever the cell shows: Calc's
//   sdval ("0,125" under a decimal comma, "0.125" under a point, up to 15 significant digits),
//   Excel's x:num ("0.125"), Gnumeric's cell value ("0.200000000000000000003"). ValueText
//   reads such a value: an optional "-", digits with at most one separator, "." or ",", and an
//   optional exponent (E or e, a sign, digits); no blank, no group separator. The one separator
//   a value may hold is unambiguous, so either is read.
// - as the text the cell shows, in the language of its document. TextInLanguage reads a number
//   written with that language's separators (its decimal separator, and its group separator
//   between groups of three digits, the first group of one to three digits not starting with
//   0): "1,000.5" in English, "1 000,5" or "1\u00A0000,5" in Russian. A text that is no such
//   number stays as it is: "0,125" in English (0 cannot open a group) and "1,5" (a group has
//   three digits) are texts, not numbers.
// A number read either way is written by RealToText with the user's separator: 15 significant
// digits at most, no group separator, "0,125" for a decimal comma.
//
// The languages are told by a tag (the lang attribute of HTML: "en", "en-US", "ru-RU"; its
// first part decides) or by a Windows language id (Calc's sdnum: 1033, 1049; its low ten bits,
// the primary language, decide). A language the program does not know is none: its texts stay
// as they are.
#pragma once

#include "model/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace clipboard {

// The separators a language writes numbers with, UTF-8.
struct NumberLanguage {
    std::string_view decimal;
    // A group separator, and where the language writes one with a space, the no-break spaces
    // that take its place (U+00A0, U+202F); empty where there are fewer.
    std::string_view group;
    std::string_view otherGroup;
    std::string_view thirdGroup;
};

std::optional<NumberLanguage> LanguageOfTag(std::string_view tag);

std::optional<NumberLanguage> LanguageOfId(long id);

// The exact value written as the program writes numbers; nothing when it is no value (the cell's
// text is then taken instead).
std::optional<std::string> ValueText(std::string_view value, model::NumberFormat format);

// The text, the number it writes in the language rewritten as the program writes numbers.
std::string TextInLanguage(std::string_view text, const NumberLanguage &language,
                           model::NumberFormat format);

} // namespace clipboard
