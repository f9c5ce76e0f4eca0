/*
 * Turns numbers into the list masks' text: formatNumber hands a value to vb::Format, while
 * groupedDecimalText builds the same grouped text straight from a plain decimal string and refuses
 * whatever it cannot render digit for digit, so the caller falls back to formatting.
 * plainDecimalValue reads such a string through vb::plainDecimal.
 */
#include "app/grid/NumberText.h"

#include "platform/vb/Format.h"
#include "platform/vb/PlainDecimal.h"

namespace gridkit {

const NumberMask kCountMask{QStringLiteral("#,###"), 0};
const NumberMask kWeightMask{QStringLiteral("#,###.00"), 2};
const NumberMask kWholeMask{QStringLiteral("#,##0"), 0};
const NumberMask kTwoPlacesMask{QStringLiteral("#,##0.00"), 2};

QString formatNumber(double value, const NumberMask &mask)
{
    return vb::Format(value, mask.mask);
}

bool isBlankNumber(const QString &text)
{
    // An empty text has no non-blank character and counts as blank.
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

namespace {

// "#,##0.00" shows a zero before the point where "#,###.00" shows none.
bool zeroBeforePoint(const NumberMask &mask)
{
    // Looks at the mask character just before the point, or the last one without a point:
    // "#,##0.00" gives '0', "#,###.00" gives '#'.
    const qsizetype point = mask.mask.indexOf(u'.');
    const qsizetype last = (point < 0 ? mask.mask.size() : point) - 1;
    return last >= 0 && mask.mask[last] == u'0';
}

} // namespace

std::optional<QString> groupedDecimalText(QStringView text, const NumberMask &mask)
{
    // Past 15 digits the runtime rounds to 15 significant ones; leave those to it.
    constexpr qsizetype kMaxDigits = 15;
    qsizetype i = 0;
    const bool minus = i < text.size() && text[i] == u'-';
    if (minus)
        ++i;
    const qsizetype intStart = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracStart = i, fracEnd = i;
    // A point must be followed by at least one digit; "12." gives nothing.
    if (i < text.size() && text[i] == u'.') {
        fracStart = ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        fracEnd = i;
        if (fracEnd == fracStart)
            return std::nullopt;
    }
    const qsizetype intDigits = intEnd - intStart, fracDigits = fracEnd - fracStart;
    // The fast form groups thousands; a mask that shows none is the general conversion's.
    if (i != text.size() || intDigits + fracDigits == 0 || fracDigits > mask.decimals
        || intDigits + fracDigits > kMaxDigits || !mask.mask.contains(u','))
        return std::nullopt;

    qsizetype firstSignificant = intStart;
    while (firstSignificant < intEnd && text[firstSignificant] == u'0')
        ++firstSignificant;
    // An all-zero value such as "-0.00" loses its minus sign.
    bool zero = firstSignificant == intEnd;
    for (qsizetype k = fracStart; k < fracEnd && zero; ++k)
        zero = text[k] == u'0';

    // Built in place: one allocation for the text, none while it grows.
    char16_t out[64];
    // Bounds the padding so sign, 15 digits, their commas, point and places fit the 64-unit
    // buffer.
    if (mask.decimals > 32)
        return std::nullopt;
    int n = 0;
    if (minus && !zero)
        out[n++] = u'-';
    for (qsizetype k = firstSignificant; k < intEnd; ++k) {
        const qsizetype left = intEnd - k;
        // A comma goes before each group of three counted back from the point: "-1234.5" with
        // kTwoPlacesMask becomes "-1,234.50".
        if (k != firstSignificant && left % 3 == 0)
            out[n++] = u',';
        out[n++] = text[k].unicode();
    }
    // No integer digit: "0" only when the mask shows one, so "0.5" with kWeightMask gives ".50"
    // and "0" with kCountMask gives an empty text.
    if (firstSignificant == intEnd && zeroBeforePoint(mask))
        out[n++] = u'0';
    if (mask.decimals > 0) {
        out[n++] = u'.';
        for (qsizetype k = fracStart; k < fracEnd; ++k)
            out[n++] = text[k].unicode();
        for (qsizetype k = fracDigits; k < mask.decimals; ++k)
            out[n++] = u'0';
    }
    return QString(reinterpret_cast<const QChar *>(out), n);
}

std::optional<double> plainDecimalValue(const QString &text)
{
    return vb::plainDecimal(text.utf16(), text.size());
}

} // namespace gridkit
