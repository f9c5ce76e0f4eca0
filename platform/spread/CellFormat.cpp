#include "platform/spread/CellFormat.h"

#include "platform/vb/Convert.h"

#include <algorithm>
#include <cmath>

namespace spread {

std::optional<NumberLook> numberLook(const CellStyle &style, const TypeSettings &t, const GridSettings &grid)
{
    NumberLook look;
    switch (style.cellType) {
    case CellFloat:
        look.decimals = t.floatDecimalPlaces;
        look.separator = t.floatSeparator;
        look.decimalChar = QChar(t.floatDecimalChar ? t.floatDecimalChar : grid.floatDefDecimalChar);
        look.sepChar = QChar(t.floatSepChar ? t.floatSepChar : grid.floatDefSepChar);
        if (t.floatMoney)
            look.currencyChar = QChar(t.floatCurrencyChar ? t.floatCurrencyChar : grid.floatDefCurrencyChar);
        return look;
    case CellInteger:
        return look;
    case CellNumber:
        look.decimals = t.numberDecPlaces;
        look.separator = t.numberShowSep;
        if (!t.numberDecimal.isEmpty())
            look.decimalChar = t.numberDecimal.at(0);
        if (!t.numberSeparator.isEmpty())
            look.sepChar = t.numberSeparator.at(0);
        return look;
    default:
        return std::nullopt;
    }
}

std::optional<double> parseNumber(const QString &text, const NumberLook &look)
{
    QString plain;
    plain.reserve(text.size());
    for (QChar ch : text) {
        if (ch.isSpace() || ch == look.sepChar || (!look.currencyChar.isNull() && ch == look.currencyChar))
            continue;
        if (ch == u',' && look.decimalChar != u',')
            continue;
        plain.append(ch == look.decimalChar ? QChar(u'.') : ch);
    }
    if (plain.isEmpty() || !vb::isNumeric(plain))
        return std::nullopt;
    return vb::CDbl(plain);
}

QString formatNumber(double value, const NumberLook &look)
{
    const int decimals = std::clamp(look.decimals, 0, 15);
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= u'1' && c <= u'9';
    });
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (look.separator)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, look.sepChar);
    QString out;
    if (negative)
        out.append(u'-');
    if (!look.currencyChar.isNull())
        out.append(look.currencyChar);
    out.append(whole);
    if (decimals > 0) {
        out.append(look.decimalChar);
        out.append(fraction);
    }
    return out;
}

QString plainNumber(double value)
{
    return vb::CStr(value);
}

} // namespace spread
