#include "platform/vb/RoundedDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vb {

int exactRoundedDigits(double value, int decimals, char *out, int room)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude) || decimals < 0)
        return -1;
    // "d.dddddddddddddde±x": the 15 significant digits the runtime keeps.
    char scientific[32];
    const char *end =
        std::to_chars(scientific, scientific + sizeof scientific, magnitude, std::chars_format::scientific, 14).ptr;
    const char *e = std::find(static_cast<const char *>(scientific), end, 'e');
    char significant[15];
    significant[0] = scientific[0];
    std::copy(static_cast<const char *>(scientific) + 2, e, significant + 1);
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    if (magnitude == 0)
        exponent = 0;

    // The value times 10^decimals rounded to a whole number, as digits: the
    // significant digit k weighs 10^(exponent − k), and those weighing at
    // least 10^−decimals stay.
    const int kept = exponent + 1 + decimals;
    const bool up = kept >= 0 && kept < 15 && significant[kept] >= '5';
    int count = std::max(kept, 0);
    if (count + 2 > room)
        return -1;
    for (int k = 0; k < count; ++k)
        out[k] = k < 15 ? significant[k] : '0';
    if (up) {
        int k = count - 1;
        while (k >= 0 && out[k] == '9')
            out[k--] = '0';
        if (k >= 0) {
            ++out[k];
        } else {
            std::memmove(out + 1, out, size_t(count));
            out[0] = '1';
            ++count;
        }
    }
    if (count == 0)
        out[count++] = '0';

    // At least one digit before the point, then the point before the last
    // `decimals` digits.
    const int pad = std::max(decimals + 1 - count, 0);
    const int total = count + pad + (decimals > 0 ? 1 : 0);
    if (total > room)
        return -1;
    std::memmove(out + pad, out, size_t(count));
    std::fill(out, out + pad, '0');
    count += pad;
    if (decimals > 0) {
        std::memmove(out + count - decimals + 1, out + count - decimals, size_t(decimals));
        out[count - decimals] = '.';
    }
    return total;
}

} // namespace vb
