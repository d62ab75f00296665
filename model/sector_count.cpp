#include "model/sector_count.h"

#include "model/number_text.h"

namespace model {

std::optional<int> AcceptCount(bool confirmed, std::string_view answer) {
    if (!confirmed) {
        return std::nullopt;
    }
    const int n = IntegerFromText(answer);
    if (!IsSectorCount(n)) {
        return std::nullopt;
    }
    return n;
}

} // namespace model
