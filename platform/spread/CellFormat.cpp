#include "platform/spread/CellFormat.h"

#include "platform/vb/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace spread {

namespace {
// Whether a text of only digits, group separators, a leading minus and one
// point reads the same here as through the general path: the look gives none
// of those characters another meaning.
bool plainDecimalsRead(const NumberLook &look)
{
    const auto special = [](QChar c) { return c.isDigit() || c == u'.' || c == u'-'; };
    return look.decimalChar == u'.' && !special(look.sepChar)
        && (look.currencyChar.isNull() || !special(look.currencyChar));
}

// The value of a text such as "-1,234.50", which is what number cells mostly
// hold, read at once; anything else is left to the general path. Group
// separators are dropped as the general path drops them, and both end in the
// same conversion, so a text reads the same either way.
template <class Char> std::optional<double> plainDecimal(const Char *chars, qsizetype size, QChar sepChar)
{
    char ascii[40] = {};
    qsizetype n = 0;
    bool digits = false, point = false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = char16_t(chars[i]);
        if (c == u',' || c == sepChar.unicode())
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
    double value = 0;
    const auto read = std::from_chars(ascii, ascii + n, value);
    if (!digits || read.ec != std::errc() || read.ptr != ascii + n)
        return std::nullopt;
    return value;
}
} // namespace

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

std::optional<double> parseNumber(QStringView text, const NumberLook &look)
{
    if (plainDecimalsRead(look))
        if (const auto value = plainDecimal(text.utf16(), text.size(), look.sepChar))
            return value;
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

std::optional<double> parseNumber(QLatin1String text, const NumberLook &look)
{
    if (plainDecimalsRead(look))
        if (const auto value = plainDecimal(reinterpret_cast<const unsigned char *>(text.data()), text.size(), look.sepChar))
            return value;
    return parseNumber(QStringView(QString(text)), look);
}

namespace {
// The widest a double can show: 309 whole digits, their separators, 15 decimals.
constexpr int kWidestNumber = 448;

int formatInto(double value, const NumberLook &look, QChar *out, int room)
{
    const int decimals = std::clamp(look.decimals, 0, 15);
    // Qt's digits round a half away from zero, as the grid always showed them.
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= u'1' && c <= u'9';
    });
    const qsizetype point = digits.indexOf(u'.');
    const int wholeLength = int(point < 0 ? digits.size() : point);
    if (digits.size() + wholeLength / 3 + 2 > room)
        return -1;
    int n = 0;
    if (negative)
        out[n++] = u'-';
    if (!look.currencyChar.isNull())
        out[n++] = look.currencyChar;
    for (int i = 0; i < wholeLength; ++i) {
        if (look.separator && i > 0 && (wholeLength - i) % 3 == 0)
            out[n++] = look.sepChar;
        out[n++] = digits.at(i);
    }
    if (decimals > 0) {
        out[n++] = look.decimalChar;
        for (qsizetype i = point + 1; point >= 0 && i < digits.size(); ++i)
            out[n++] = digits.at(i);
    }
    return n;
}
} // namespace

int formatNumber(double value, const NumberLook &look, QChar (&out)[kNumberChars])
{
    return formatInto(value, look, out, kNumberChars);
}

QString formatNumber(double value, const NumberLook &look)
{
    QChar chars[kWidestNumber];
    const int n = formatInto(value, look, chars, kWidestNumber);
    return n < 0 ? QString() : QString(chars, n);
}

QString plainNumber(double value)
{
    return vb::CStr(value);
}

} // namespace spread
