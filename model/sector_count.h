// The sector count and the shape of its table.
//
// Every table starts with the count prompt, which opens with kInitialCountText. Its answer is
// kept as text (the program's sector count text) and read again at each use. ReadCountAnswer
// is the one rule of what an answer means, tested in this order:
// - the prompt was cancelled (Cancel, Esc or its close box): Cancelled, whatever was typed;
// - IntegerFromText refuses the text: NotAnInteger, with its message ("'x' is not a valid
//   integer value");
// - the integer lies outside 2 .. 5: OutOfRange, with that integer;
// - otherwise Count, with the sector count n.
// The caller decides what the user sees of each.
#pragma once

#include <string>
#include <string_view>

namespace model {

inline constexpr int kMinSectors = 2;
inline constexpr int kMaxSectors = 5;

inline constexpr std::string_view kInitialCountText = "2";

constexpr bool IsSectorCount(int n) { return n >= kMinSectors && n <= kMaxSectors; }

// What an answer of the count prompt means.
struct CountReading {
    enum class Kind {
        Count,        // an integer 2 .. 5
        OutOfRange,   // an integer below 2 or above 5
        NotAnInteger, // a text IntegerFromText refuses
        Cancelled,    // the prompt was cancelled
    };

    Kind kind;
    int value = 0;         // the integer, for Count (n) and OutOfRange
    std::string message{}; // IntegerFromText's message, for NotAnInteger

    bool operator==(const CountReading &) const = default;
};

// What the answer means, `confirmed` telling whether the prompt was closed with OK. The sector
// count text holds a confirmed answer (or the initial one), and is read again as one.
CountReading ReadCountAnswer(bool confirmed, std::string_view answer);

// The balance table for n sectors: a row per sector; a column per sector for the
// coefficients a_ij (column j of row i), then the gross output column. A new table empties
// every cell of it, column by column.
struct TableShape {
    int columns;
    int rows;
    int grossOutputColumn;

    bool operator==(const TableShape &) const = default;
};

constexpr TableShape ShapeFor(int n) {
    return TableShape{.columns = n + 1, .rows = n, .grossOutputColumn = n};
}

} // namespace model
