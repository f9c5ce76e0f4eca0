#pragma once
// The digits of a value rounded to a number of decimals ("1234.50") taken the
// quick way: the value scaled and rounded in binary, which gives the digits
// of the exact conversion, and of the runtime's rounding (RoundedDigits.h),
// wherever the scaled value lies clearly away from a half. Figures of a few
// decimals mostly do.
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vb {

inline constexpr int kFixedDigitsRoom = 32;

// The digits of |value| to `decimals` places, without a sign, into out (room
// for kFixedDigitsRoom characters); their count, or −1 where the quick way
// could round otherwise (near a half of the last place, large or odd values):
// the caller converts exactly then.
inline int fixedDigits(double value, int decimals, char *out)
{
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals < 0 || decimals > 8)
        return -1;
    const double scaled = std::fabs(value) * kScale[decimals];
    // Below 10^13 the scaled value is off by at most 2^-10 from the exact
    // product, and the runtime's 15 significant digits by at most 0.005, so a
    // fraction further than 2^-6 from a half rounds alike all three ways.
    constexpr double kQuickBelow = 1e13;
    if (!(scaled < kQuickBelow))
        return -1;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1.0 / 64)
        return -1;
    const uint64_t rounded = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, rounded).ptr - digits);
    int n = 0;
    // At least one digit before the point: 5 to two places is "0.05".
    for (int pad = decimals + 1 - count; pad > 0; --pad)
        out[n++] = '0';
    for (int i = 0; i < count; ++i)
        out[n++] = digits[i];
    if (decimals > 0) {
        // The last `decimals` digits move one place on for the point.
        for (int i = n; i > n - decimals; --i)
            out[i] = out[i - 1];
        out[n - decimals] = '.';
        ++n;
    }
    return n;
}

} // namespace vb
