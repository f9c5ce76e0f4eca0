#pragma once
// Figures near a half of their last shown place, each with the text the
// runtime's Format gives it in a grouped mask of its decimals ("#,##0.0"):
// the decimal the user reads, taken to 15 significant digits, rounded half
// away from zero. Every writer of a figure must agree with this table.
#include <QString>

namespace qmtest {

struct NearHalf {
    double value;
    int decimals;
    const char *text;
};

inline constexpr NearHalf kNearHalves[] = {
    // Held in binary just below the half they are written as.
    {1.45, 1, "1.5"},
    {-1.45, 1, "-1.5"},
    {0.285, 2, "0.29"},
    {2.675, 2, "2.68"},
    {1.005, 2, "1.01"},
    {-1.005, 2, "-1.01"},
    {9.995, 2, "10.00"},
    {1.0005, 3, "1.001"},
    {0.0005, 3, "0.001"},
    // Below the half in its 15th significant digit already.
    {67418488.625 - 1e-8, 2, "67,418,488.63"},
    {123456789012.3446, 2, "123,456,789,012.35"},
    // Below the half within 15 significant digits.
    {67418488.62499, 2, "67,418,488.62"},
    {1.4499999999, 1, "1.4"},
    {2.0004999, 3, "2.000"},
    // Halves held exactly.
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {1234.5, 0, "1,235"},
    {0.125, 2, "0.13"},
    {999.95, 1, "1,000.0"},
    // Nothing left to show a sign for.
    {-0.04, 1, "0.0"},
    {-0.0004, 3, "0.000"},
};

// The grouped mask of a number of decimals: "#,##0", "#,##0.0", …
inline QString groupedMask(int decimals)
{
    return decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, u'0') : QStringLiteral("#,##0");
}

} // namespace qmtest
