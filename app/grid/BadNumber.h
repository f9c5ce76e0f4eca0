#pragma once
// A figure that was no number, kept where the customer can find it: the one
// message a query gives names its column and row.
#include <QString>

#include <cstdint>

namespace gridkit {

struct BadNumber {
    QString text;
    int column = 0;  // grid column, 1-based
    int64_t row = 0; // 0-based, in the order the list's rows came out
};

} // namespace gridkit
