#pragma once
// How the masked number box shows and reads its number: sign, whole digits
// in groups, decimals, optional currency sign. Widget-free.
#include <QString>

namespace controls3d {

struct NumberMask {
    int decimalPlaces = -1;      // -1: as many as the number needs
    bool decimalFixed = false;   // pad the decimals with zeros
    bool showCurrency = false;
    bool showThousandSep = false;
    int thousandDigits = -1;     // digits per group, -1 or 0: 3
    QString thousandSep;         // empty: ","
    int wholePlaces = -1;        // most whole digits typed, -1 or 0: no limit
    QString decimalChar;         // empty: "."

    QString separator() const { return thousandSep.isEmpty() ? QStringLiteral(",") : thousandSep; }
    QString point() const { return decimalChar.isEmpty() ? QStringLiteral(".") : decimalChar; }
    int groupSize() const { return thousandDigits > 0 ? thousandDigits : 3; }
};

inline const QString &currencySign()
{
    static const QString sign = QStringLiteral("₩");
    return sign;
}

// A double in plain decimal digits, never in exponent form: at most 15
// significant digits, no trailing zeros, no trailing point ("0.00001", "1.5").
QString plainNumberText(double value);

// The value the box keeps for a number: rounded half away from zero to the
// mask's decimals when it has a fixed count.
double fitToMask(double value, const NumberMask &mask);

// The text the box shows for a number.
QString formatNumber(double value, const NumberMask &mask);

// The number of a text the box shows or a host hands it: currency sign and
// group separators are skipped, the mask's point is the decimal point; a text
// that is no number (empty, a lone sign) is 0.
double parseNumber(const QString &text, const NumberMask &mask);

// Whether a text is one the user may leave in the box while typing: a sign,
// digits, separators where they fall, one point, and no more whole or
// decimal digits than the mask takes.
bool isTypedNumber(const QString &text, const NumberMask &mask);

// The typed text with its group separators put back where they belong; the
// caret keeps its place among the digits.
struct Regrouped {
    QString text;
    int caret = 0;
};
Regrouped regroup(const QString &text, int caret, const NumberMask &mask);

} // namespace controls3d
