#pragma once
// The value of a plain decimal text (digits, at most one point, a leading
// minus), which is what figures mostly are, read in place and ending in the
// same conversion as the general path, so a text reads the same either way.
// Characters in `skipped` (group separators) are passed over; any other text
// gives nothing and is left to the general path.
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace vb {

template <class Char>
std::optional<double> plainDecimal(const Char *chars, qsizetype size, std::u16string_view skipped = {})
{
    // Only the characters written are read, and the separators are few; a
    // figure of every cell of a sheet comes through here.
    char ascii[64];
    qsizetype n = 0;
    bool digits = false, point = false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = char16_t(chars[i]);
        if (std::any_of(skipped.begin(), skipped.end(), [c](char16_t s) { return s == c; }))
            continue;
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && n == 0))
            return std::nullopt;
        if (n == qsizetype(sizeof ascii))
            return std::nullopt;
        ascii[n++] = char(c);
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto read = std::from_chars(ascii, ascii + n, value);
    if (read.ec != std::errc() || read.ptr != ascii + n)
        return std::nullopt;
    return value;
}

} // namespace vb
