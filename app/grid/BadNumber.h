#pragma once
// A figure that was no number, kept where the customer can find it: the one
// message a query gives names its column and row.
#include <QString>

#include <cstdint>
#include <optional>

namespace gridkit {

struct BadNumber {
    QString text;
    int column = 0;  // grid column, 1-based
    int64_t row = 0; // 0-based, in the order the list's rows came out
};

// The first faulty figures a fill's cells met, each kind for the query's one
// message of it.
struct CellFaults {
    std::optional<BadNumber> refused;    // a text a number cell refused
    std::optional<BadNumber> unshowable; // a figure beyond the largest double
};

// Of two, the one the list shows first: the earlier row, then the column
// further left.
inline const std::optional<BadNumber> &firstOf(const std::optional<BadNumber> &a, const std::optional<BadNumber> &b)
{
    if (!a || !b)
        return a ? a : b;
    return b->row < a->row || (b->row == a->row && b->column < a->column) ? b : a;
}

} // namespace gridkit
