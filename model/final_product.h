// Final product of the input-output balance: Y = (E - A) X for n sectors.
//
// The table is read through `cell(column, row)` in the shape ShapeFor(n) gives: cell (j, i)
// holds the coefficient a_ij for j < n and cell (n, i) the gross output x_i. Every
// coefficient is read and converted first, row by row, then every gross output; the first
// text that RealFromText refuses, or whose value overflows when stored as a double, ends the
// computation with the error of its column and that cell, and no further cell is read. A count
// outside 2 .. 5 is the coefficients error of no cell, and no cell is read.
//
// The numbers are kept as doubles, as the balance has always been computed: the coefficients
// and outputs as read, B = E - A formed in extended and stored, and each partial sum
// y_i = b_ik x_k + y_i formed in extended (product and sum each rounded) and stored back as a
// double after every step. A stored value beyond the double range raises EOverflow. The
// results are RealToText of each y_i. Nothing is kept between calls; the values themselves
// are not checked (negative or large coefficients are accepted).
#pragma once

#include "model/number_text.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace model {

class EOverflow : public std::runtime_error {
  public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

enum class InputKind {
    Coefficients, // a coefficient text does not convert or lies beyond the double range
    GrossOutput,  // the same for a gross output text
};

// Where a cell stands, as `cell(column, row)` reads it.
struct CellPosition {
    int column;
    int row;

    bool operator==(const CellPosition &) const = default;
};

// Where the computation stopped: the kind of the text that failed, and its cell.
struct InputError {
    InputKind kind;
    std::optional<CellPosition> cell; // none for a count outside 2 .. 5

    bool operator==(const InputError &) const = default;
};

// The message the user sees for each kind of input error, whichever cell failed.
std::string_view InputErrorMessage(InputKind kind);

using CellText = std::function<std::string(int column, int row)>;

std::variant<std::vector<std::string>, InputError> ComputeFinalProduct(int n, const CellText &cell,
                                                                       NumberFormat format = {});

// The extended value rounded to a double; EOverflow when that rounding leaves the double range.
double StoreAsDouble(long double value);

} // namespace model
