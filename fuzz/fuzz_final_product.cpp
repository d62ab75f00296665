// ComputeFinalProduct on any bytes: the first byte minus "0" is the sector count, the
// second picks the decimal separator ("," or else "."), and the rest holds the cell texts
// of the table row by row, each row's n coefficients then its gross output, split at "|".
// The only outcomes are n result texts, an input error or EOverflow; the cells are read in
// order, each once, and reading stops at the first that fails, with the error of its column.
#include "model/final_product.h"
#include "model/number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>; // column, row

bool Converts(const std::string &text, model::NumberFormat format) {
    try {
        model::StoreAsDouble(model::RealFromText(text, format));
        return true;
    } catch (const model::EConvertError &) {
    } catch (const model::EOverflow &) {
    }
    return false;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int n = data[0] - '0';
    const model::NumberFormat format{data[1] == ',' ? ',' : '.'};
    std::vector<std::string> texts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '|') {
            texts.emplace_back();
        } else {
            texts.back().push_back(static_cast<char>(data[i]));
        }
    }
    const auto textOf = [&](Cell c) {
        const auto index = static_cast<std::size_t>(c.second * (n + 1) + c.first);
        return index < texts.size() ? texts[index] : std::string();
    };
    std::vector<Cell> reads;
    const auto cell = [&](int column, int row) {
        reads.emplace_back(column, row);
        return textOf(reads.back());
    };

    std::variant<std::vector<std::string>, model::InputError> result;
    bool overflow = false;
    try {
        result = model::ComputeFinalProduct(n, cell, format);
    } catch (const model::EOverflow &) {
        overflow = true;
    }
    const auto *error = overflow ? nullptr : std::get_if<model::InputError>(&result);
    if (n < 2 || n > 5) {
        Check(reads.empty() && error &&
              *error == model::InputError{model::InputKind::Coefficients, std::nullopt});
        return 0;
    }

    std::vector<Cell> order; // the coefficients row by row, then the gross outputs
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            order.emplace_back(column, row);
        }
    }
    for (int row = 0; row < n; ++row) {
        order.emplace_back(n, row);
    }
    Check(!reads.empty() && reads.size() <= order.size() &&
          std::equal(reads.begin(), reads.end(), order.begin()));
    for (std::size_t i = 0; i < reads.size(); ++i) {
        Check(Converts(textOf(reads[i]), format) != (error && i + 1 == reads.size()));
    }
    if (error) {
        const auto [column, row] = reads.back();
        Check(*error == model::InputError{column == n ? model::InputKind::GrossOutput
                                                      : model::InputKind::Coefficients,
                                          model::CellPosition{column, row}});
        return 0;
    }
    Check(reads.size() == order.size());
    if (!overflow) {
        const auto &results = std::get<std::vector<std::string>>(result);
        Check(results.size() == static_cast<std::size_t>(n));
        for (const std::string &text : results) {
            model::RealFromText(text, format); // must not throw
        }
    }
    return 0;
}
