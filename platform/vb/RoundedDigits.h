#pragma once
// The one rounding rule of every figure the system writes, in a grid cell, a
// list row, a subtotal, a total, an export or a print: the decimal the user
// reads is the value first taken to 15 significant digits, as the runtime's
// Format takes it, then rounded half away from zero. The binary value alone
// would round 1.45 (1.4499999999999999556) to "1.4" where the runtime shows
// "1.5"; two writers that rounded two ways showed one figure two ways.
#include "platform/vb/FixedDigits.h"

namespace vb {

// Room for the digits of any finite double at up to 15 decimals.
inline constexpr int kRoundedDigitsRoom = 340;

// The digits of |value| to `decimals` places by that rule, without a sign,
// into out: at least one digit before the point, the point and `decimals`
// digits after it when decimals > 0 ("0.05" for 5 hundredths). Their count,
// or −1 for a value that is no number, decimals below 0 or digits that need
// more than room characters.
inline int roundedDigits(double value, int decimals, char *out, int room);

// The same always the long way, through the 15 significant digits.
int exactRoundedDigits(double value, int decimals, char *out, int room);

inline int roundedDigits(double value, int decimals, char *out, int room)
{
    // Most figures lie clearly away from a half, where the quick digits agree.
    if (room >= kFixedDigitsRoom)
        if (const int n = fixedDigits(value, decimals, out); n >= 0)
            return n;
    return exactRoundedDigits(value, decimals, out, room);
}

template <int N>
int roundedDigits(double value, int decimals, char (&out)[N])
{
    return roundedDigits(value, decimals, out, N);
}

} // namespace vb
