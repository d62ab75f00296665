// IntegerFromText against a plain reading of its rule: after leading spaces, a sign and
// decimal digits within the 32-bit range, or a hexadecimal prefix and at most 32 bits of
// digits read as two's complement. A refused text is quoted whole in the message.
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::optional<std::int32_t> Expected(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int base = 10;
    bool negative = false;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto digits = base == 16 ? "0123456789ABCDEFabcdef" : "0123456789";
    if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    std::uint64_t v = 0;
    if (text.size() > 10 ||
        std::from_chars(text.data(), text.data() + text.size(), v, base).ec != std::errc()) {
        return std::nullopt;
    }
    if (base == 16) {
        return v > 0xFFFFFFFFu ? std::nullopt : std::optional(static_cast<std::int32_t>(v));
    }
    if (v > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(v) : v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::optional<std::int32_t> got;
    try {
        got = model::IntegerFromText(text);
    } catch (const model::EConvertError &error) {
        // Compared as C strings: what() ends at the first NUL byte of the text.
        const std::string message = "'" + text + "' is not a valid integer value";
        if (std::strcmp(error.what(), message.c_str()) != 0) {
            std::abort();
        }
    }
    if (got != Expected(text) || (got && model::IntegerFromText(std::to_string(*got)) != *got)) {
        std::abort();
    }
    return 0;
}
