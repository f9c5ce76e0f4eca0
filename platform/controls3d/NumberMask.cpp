/*
 * Holds the pure text and number rules behind the masked number box, with no widget code.
 * formatNumber builds the shown text from plainNumberText and grouped. parseNumber reads a text
 * back by removing the currency sign and separators. isTypedNumber and regroup both rely on
 * splitTyped to break a text being typed into its sign, whole digits, point and fraction.
 */
#include "platform/controls3d/NumberMask.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <cmath>

namespace controls3d {

namespace {

QString grouped(const QString &digits, const NumberMask &mask)
{
    if (!mask.showThousandSep)
        return digits;
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // Separators are counted from the right: "1234567" with groups of 3 gets one before index
        // 1 and one before index 4, giving "1,234,567".
        if (i > 0 && (n - i) % mask.groupSize() == 0)
            out += mask.separator();
        out += digits[i];
    }
    return out;
}

struct Parts {
    bool negative = false;
    QString whole;
    bool point = false;
    QString fraction;
};

// Splits a typed text; a character that belongs nowhere makes it no number.
bool splitTyped(const QString &text, const NumberMask &mask, Parts &parts)
{
    QString t = text;
    t.remove(currencySign());
    int i = 0;
    if (i < t.size() && t[i] == u'-') {
        parts.negative = true;
        ++i;
    }
    const QString sep = mask.showThousandSep ? mask.separator() : QString();
    const QString point = mask.point();
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // Only ASCII digits count, so digits from other scripts make the text no number.
        if (c.isDigit() && c.unicode() < 128) {
            (parts.point ? parts.fraction : parts.whole) += c;
        } else if (!parts.point && t.mid(i, point.size()) == point) {
            parts.point = true;
            i += int(point.size()) - 1;
        } else if (!parts.point && !sep.isEmpty() && t.mid(i, sep.size()) == sep) {
            i += int(sep.size()) - 1;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QString plainNumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Beyond the largest double: "Inf", "-Inf", as the runtime names it.
    if (!std::isfinite(value))
        return vb::CStr(value);
    // Exponent form with 14 decimals gives 15 significant digits. For 0.00001 the digits trim to
    // "1" and the exponent is -5, so wholeDigits is -4 and the result is "0.00001".
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±x
    const int ePos = int(e.indexOf(u'e'));
    QString digits = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const int wholeDigits = exponent + 1;
    QString out;
    if (wholeDigits <= 0)
        out = QStringLiteral("0.") + QString(-wholeDigits, u'0') + digits;
    else if (wholeDigits >= digits.size())
        out = digits + QString(wholeDigits - digits.size(), u'0');
    else
        out = digits.left(wholeDigits) + u'.' + digits.mid(wholeDigits);
    return value < 0 ? u'-' + out : out;
}

double fitToMask(double value, const NumberMask &mask)
{
    // A mask without a fixed decimal count, or an infinite or undefined value, leaves the value as
    // it is.
    if (mask.decimalPlaces < 0 || !std::isfinite(value))
        return value;
    QString pattern = QStringLiteral("0");
    if (mask.decimalPlaces > 0)
        pattern += u'.' + QString(mask.decimalPlaces, u'0');
    // The value is formatted with a pattern such as "0.0" and read back, so 2.46 with one decimal
    // becomes 2.5.
    return vb::Val(vb::Format(value, pattern));
}

QString formatNumber(double value, const NumberMask &mask)
{
    const double v = fitToMask(value, mask);
    // The sign is written separately, so only the absolute value is split at its point.
    QString plain = plainNumberText(std::fabs(v));
    const int dot = int(plain.indexOf(u'.'));
    QString whole = dot < 0 ? plain : plain.left(dot);
    QString fraction = dot < 0 ? QString() : plain.mid(dot + 1);
    if (mask.decimalPlaces > 0 && mask.decimalFixed)
        fraction = fraction.leftJustified(mask.decimalPlaces, u'0');
    QString out = v < 0 ? QStringLiteral("-") : QString();
    if (mask.showCurrency)
        out += currencySign();
    out += grouped(whole, mask);
    if (!fraction.isEmpty())
        out += mask.point() + fraction;
    return out;
}

double parseNumber(const QString &text, const NumberMask &mask)
{
    QString t = text;
    t.remove(currencySign());
    // When the mask's point is not ".", any dot is no point and is removed first. The mask's point
    // then becomes "." for Val.
    if (mask.point() != QStringLiteral(".")) {
        t.remove(u'.');
        t.replace(mask.point(), QStringLiteral("."));
    }
    // A separator that is "." is kept here, since it cannot be told from the point.
    if (mask.separator() != QStringLiteral("."))
        t.remove(mask.separator());
    return vb::Val(t);
}

bool isTypedNumber(const QString &text, const NumberMask &mask)
{
    Parts parts;
    if (!splitTyped(text, mask, parts))
        return false;
    // A limit of 0 or -1 allows any number of whole digits. A mask with 0 decimals refuses a
    // point, and -1 allows any number of decimals.
    if (mask.wholePlaces > 0 && parts.whole.size() > mask.wholePlaces)
        return false;
    if (parts.point && mask.decimalPlaces == 0)
        return false;
    return mask.decimalPlaces < 0 || parts.fraction.size() <= mask.decimalPlaces;
}

Regrouped regroup(const QString &text, int caret, const NumberMask &mask)
{
    Parts parts;
    // Without separators, or with a text that is no number, the text and caret come back
    // unchanged.
    if (!mask.showThousandSep || !splitTyped(text, mask, parts))
        return {text, caret};
    const QString sep = mask.separator();
    // Counts the characters before end that are not part of a separator: sign, currency sign,
    // digits and point.
    auto significantBefore = [&sep](const QString &t, int end) {
        int n = 0;
        for (int i = 0; i < end && i < t.size(); ++i)
            if (t.mid(i, sep.size()) != sep)
                ++n;
            else
                i += int(sep.size()) - 1;
        return n;
    };
    const int keep = significantBefore(text, caret);
    QString out = parts.negative ? QStringLiteral("-") : QString();
    // The currency sign always comes right after the minus, wherever it was typed.
    if (text.contains(currencySign()))
        out += currencySign();
    out += grouped(parts.whole, mask);
    if (parts.point)
        out += mask.point() + parts.fraction;
    int at = 0;
    // The caret goes to the first place with as many counted characters before it: "12345" with
    // the caret at 2 becomes "12,345" with the caret at 2, before the comma.
    while (at < out.size() && significantBefore(out, at) < keep)
        ++at;
    // A caret right after a digit stays in front of the separator that follows it.
    return {out, at};
}

} // namespace controls3d
