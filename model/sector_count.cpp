/*
 * Turns the outcome of the count prompt into a CountReading; a text that IntegerFromText refuses
 * comes back as a kind with its message, not as an exception.
 */
#include "model/sector_count.h"

#include "model/number_text.h"

namespace model {

CountReading ReadCountAnswer(bool confirmed, std::string_view answer) {
    using Kind = CountReading::Kind;
    if (!confirmed) {
        return {.kind = Kind::Cancelled};
    }
    int n = 0;
    try {
        n = IntegerFromText(answer);
    } catch (const EConvertError &error) {
        return {.kind = Kind::NotAnInteger, .message = error.message()};
    }
    return {.kind = IsSectorCount(n) ? Kind::Count : Kind::OutOfRange, .value = n};
}

} // namespace model
