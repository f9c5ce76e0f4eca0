/*
 * Reads a figure as a locale-free double. The text is trimmed, and "Inf" and "-Inf" map to the
 * infinities. One leading "+" is dropped, and every remaining character must be a digit, ".", a
 * sign or "e"/"E" before std::from_chars reads them, consuming every character.
 */
#include "platform/vb/FigureValue.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vb {

std::optional<double> figureValue(QStringView text)
{
    const QStringView figure = text.trimmed();
    if (figure == QLatin1String("Inf") || figure == QLatin1String("-Inf"))
        return figure.startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
    // A "+-" start keeps its "+", so the parse fails on it instead of reading a negative number.
    const qsizetype from = figure.startsWith(u'+') && !figure.startsWith(QLatin1String("+-")) ? 1 : 0;
    const qsizetype n = figure.size() - from;
    if (n <= 0)
        return std::nullopt;
    // Figures are short; a grid's widest shown number is some four hundred characters.
    char held[64];
    std::string longer;
    char *ascii = held;
    // Longer figures use a heap buffer sized to the text.
    if (n > qsizetype(sizeof held)) {
        longer.resize(size_t(n));
        ascii = longer.data();
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = figure[from + i].unicode();
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
        if (!allowed)
            return std::nullopt;
        ascii[i] = char(c);
    }
    double value = 0;
    const auto read = std::from_chars(ascii, ascii + n, value);
    // A partial read such as "1.5e" or "1-2", an out-of-range magnitude or a non-finite result
    // gives nothing.
    if (read.ec != std::errc() || read.ptr != ascii + n || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vb
