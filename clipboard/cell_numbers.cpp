#include "clipboard/cell_numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace clipboard {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

// Decimal comma, groups by spaces (the no-break ones the programs write among them).
constexpr NumberLanguage kCommaSpace{",", " ", kNoBreakSpace, kNarrowNoBreakSpace};
// Decimal comma, groups by points.
constexpr NumberLanguage kCommaPoint{",", ".", {}, {}};
// Decimal point, groups by commas.
constexpr NumberLanguage kPointComma{".", ",", {}, {}};

// The languages by the first part of their tag, and their primary language ids (Windows' LANG_*).
struct KnownLanguage {
    std::string_view tag;
    long id;
    NumberLanguage separators;
};

constexpr std::array kLanguages{
    KnownLanguage{"be", 0x23, kCommaSpace}, KnownLanguage{"bg", 0x02, kCommaSpace},
    KnownLanguage{"cs", 0x05, kCommaSpace}, KnownLanguage{"da", 0x06, kCommaPoint},
    KnownLanguage{"de", 0x07, kCommaPoint}, KnownLanguage{"el", 0x08, kCommaPoint},
    KnownLanguage{"en", 0x09, kPointComma}, KnownLanguage{"es", 0x0A, kCommaPoint},
    KnownLanguage{"fi", 0x0B, kCommaSpace}, KnownLanguage{"fr", 0x0C, kCommaSpace},
    KnownLanguage{"he", 0x0D, kPointComma}, KnownLanguage{"hu", 0x0E, kCommaSpace},
    KnownLanguage{"it", 0x10, kCommaPoint}, KnownLanguage{"ja", 0x11, kPointComma},
    KnownLanguage{"ko", 0x12, kPointComma}, KnownLanguage{"nl", 0x13, kCommaPoint},
    KnownLanguage{"pl", 0x15, kCommaSpace}, KnownLanguage{"pt", 0x16, kCommaPoint},
    KnownLanguage{"ru", 0x19, kCommaSpace}, KnownLanguage{"sk", 0x1B, kCommaSpace},
    KnownLanguage{"sv", 0x1D, kCommaSpace}, KnownLanguage{"tr", 0x1F, kCommaPoint},
    KnownLanguage{"uk", 0x22, kCommaSpace}, KnownLanguage{"kk", 0x3F, kCommaSpace},
    KnownLanguage{"zh", 0x04, kPointComma},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of `text`, taken off it.
std::string_view TakeDigits(std::string_view &text) {
    const auto end = std::find_if_not(text.begin(), text.end(), IsDigit);
    const std::string_view digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
    return digits;
}

// Takes `prefix` off the start of `text` when it is there.
bool Take(std::string_view &text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The group separator of the language at the start of `text`, taken off it.
bool TakeGroup(std::string_view &text, const NumberLanguage &language) {
    return Take(text, language.group) || Take(text, language.otherGroup) ||
           Take(text, language.thirdGroup);
}

// An exponent, E or e with an optional sign and digits, taken off `text` and added to `number`;
// false when `text` starts with E or e and no exponent follows.
bool TakeExponent(std::string_view &text, std::string &number) {
    if (text.empty() || (text.front() != 'E' && text.front() != 'e')) {
        return true;
    }
    text.remove_prefix(1);
    number += 'E';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number += text.front();
        text.remove_prefix(1);
    }
    const std::string_view digits = TakeDigits(text);
    number += digits;
    return !digits.empty();
}

// The number written with "." as `format` writes it; nothing when it is beyond the extended range.
std::optional<std::string> Rewritten(const std::string &number, model::NumberFormat format) {
    try {
        return model::RealToText(model::RealFromText(number), format);
    } catch (const model::EConvertError &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<NumberLanguage> LanguageOfTag(std::string_view tag) {
    const std::string_view first = tag.substr(0, std::min(tag.find_first_of("-_"), tag.size()));
    for (const KnownLanguage &language : kLanguages) {
        if (std::equal(
                first.begin(), first.end(), language.tag.begin(), language.tag.end(),
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            return language.separators;
        }
    }
    return std::nullopt;
}

std::optional<NumberLanguage> LanguageOfId(long id) {
    for (const KnownLanguage &language : kLanguages) {
        if (id > 0 && (id & 0x3FF) == language.id) {
            return language.separators;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ValueText(std::string_view value, model::NumberFormat format) {
    std::string number;
    if (Take(value, "-")) {
        number += '-';
    }
    const std::string_view whole = TakeDigits(value);
    number += whole;
    std::string_view fraction;
    if (Take(value, ".") || Take(value, ",")) {
        fraction = TakeDigits(value);
        number += '.';
        number += fraction;
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    if (!TakeExponent(value, number) || !value.empty()) {
        return std::nullopt;
    }
    return Rewritten(number, format);
}

std::string TextInLanguage(std::string_view text, const NumberLanguage &language,
                           model::NumberFormat format) {
    std::string_view rest = text;
    std::string number;
    if (Take(rest, "-") || Take(rest, "\u2212")) {
        number += '-';
    } else {
        Take(rest, "+");
    }
    const std::string_view first = TakeDigits(rest);
    number += first;
    // Groups follow a first group of one to three digits that does not start with 0.
    bool grouped = false;
    while (!first.empty() && first.size() <= 3 && !first.starts_with('0')) {
        std::string_view after = rest;
        if (!TakeGroup(after, language)) {
            break;
        }
        const std::string_view group = TakeDigits(after);
        if (group.size() != 3) {
            return std::string(text);
        }
        number += group;
        rest = after;
        grouped = true;
    }
    if (!grouped && TakeGroup(rest, language)) {
        return std::string(text);
    }
    std::string_view fraction;
    if (Take(rest, language.decimal)) {
        fraction = TakeDigits(rest);
        number += '.';
        number += fraction;
    }
    if ((first.empty() && fraction.empty()) || !TakeExponent(rest, number) || !rest.empty()) {
        return std::string(text);
    }
    return Rewritten(number, format).value_or(std::string(text));
}

} // namespace clipboard
