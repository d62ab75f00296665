/*
 * Turns the texts of a balance table into the final product of each sector, again as text. Both
 * reading loops go through ReadCell, which folds a failed conversion and an overflow into one
 * empty result, so the caller can report the cell it was reading. Once all cells are read, an
 * overflow is no longer caught here and leaves ComputeFinalProduct as an exception.
 */
#include "model/final_product.h"

#include "model/number_text.h"
#include "model/sector_count.h"

#include <cmath>
#include <optional>

namespace model {

namespace {

using Matrix = std::vector<std::vector<double>>;

// The value of one cell as stored for the computation, or nothing when its text does not
// convert or its value does not fit in a double.
std::optional<double> ReadCell(const CellText &cell, int column, int row, NumberFormat format) {
    try {
        // The callback runs inside the try too, so an EConvertError or EOverflow of its own counts
        // as a bad cell; other exceptions pass through.
        return StoreAsDouble(RealFromText(cell(column, row), format));
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (const EOverflow &) {
        return std::nullopt;
    }
}

// A row or column of the table as an index of the numbers read from it.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

} // namespace

std::string_view InputErrorMessage(InputKind kind) {
    switch (kind) {
    case InputKind::Coefficients:
        return "Ошибка при вводе потребления/производства";
    case InputKind::GrossOutput:
        return "Ошибка при вводе конечного продукта";
    }
    return {};
}

double StoreAsDouble(long double value) {
    const auto stored = static_cast<double>(value);
    // Only a finite value that turns infinite throws, such as 1e400; an infinity or NaN passed in
    // is returned as it is.
    if (std::isinf(stored) && !std::isinf(value)) {
        throw EOverflow();
    }
    return stored;
}

std::variant<std::vector<std::string>, InputError> ComputeFinalProduct(int n, const CellText &cell,
                                                                       NumberFormat format) {
    if (!IsSectorCount(n)) {
        return InputError{InputKind::Coefficients, std::nullopt};
    }
    const TableShape table = ShapeFor(n);
    const auto size = static_cast<std::size_t>(n);
    Matrix a(size, std::vector<double>(size));
    std::vector<double> x(size);
    std::vector<double> y(size);

    for (int i = 0; i < table.rows; ++i) {
        for (int j = 0; j < table.grossOutputColumn; ++j) {
            // The callback takes the column first, while the matrix is indexed by row first.
            const auto value = ReadCell(cell, j, i, format);
            if (!value) {
                return InputError{InputKind::Coefficients, CellPosition{j, i}};
            }
            a[Index(i)][Index(j)] = *value;
        }
    }
    for (int i = 0; i < table.rows; ++i) {
        const auto value = ReadCell(cell, table.grossOutputColumn, i, format);
        if (!value) {
            return InputError{InputKind::GrossOutput, CellPosition{table.grossOutputColumn, i}};
        }
        x[Index(i)] = *value;
    }

    // B = E - A takes the place of A.
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = 0; j < size; ++j) {
            const long double delta = i == j ? 1.0L : 0.0L;
            // Each element depends on its own old value alone, so overwriting in place is
            // harmless.
            a[i][j] = StoreAsDouble(delta - a[i][j]);
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t k = 0; k < size; ++k) {
            // Widening one factor makes the product extended. With coefficients 0.2 and 0.3 and
            // outputs 100 and 50, y goes from 0 to 80, then to 65.
            const long double product = static_cast<long double>(a[i][k]) * x[k];
            y[i] = StoreAsDouble(product + y[i]);
        }
    }

    std::vector<std::string> texts;
    texts.reserve(size);
    for (const double value : y) {
        texts.push_back(RealToText(value, format));
    }
    return texts;
}

} // namespace model
