#include "platform/spread/CellFormat.h"

#include "platform/vb/Convert.h"
#include "platform/vb/FigureValue.h"
#include "platform/vb/PlainDecimal.h"
#include "platform/vb/RoundedDigits.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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
    const char16_t separators[] = {u',', look.sepChar.unicode()};
    if (plainDecimalsRead(look))
        if (const auto value = vb::plainDecimal(text.utf16(), text.size(), {separators, 2}))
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
    // Read as the lists read a figure they add, so a row shows no figure its
    // total leaves out; a cell shows no sum beyond the largest double.
    const auto value = vb::figureValue(plain);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> parseNumber(QLatin1String text, const NumberLook &look)
{
    const char16_t separators[] = {u',', look.sepChar.unicode()};
    if (plainDecimalsRead(look))
        if (const auto value =
                vb::plainDecimal(reinterpret_cast<const unsigned char *>(text.data()), text.size(), {separators, 2}))
            return value;
    return parseNumber(QStringView(QString(text)), look);
}

namespace {
// The widest a double can show: 309 whole digits, their separators, 15 decimals.
constexpr int kWidestNumber = 448;

int formatInto(double value, const NumberLook &look, QChar *out, int room)
{
    const int decimals = std::clamp(look.decimals, 0, 15);
    char held[vb::kRoundedDigitsRoom];
    const int count = vb::roundedDigits(value, decimals, held);
    if (count < 0) {
        // No number (a sum past the largest double) has digits to show: it is
        // named, sign and all, as the runtime names it and the prints write it.
        const QString named = plainNumber(value);
        if (named.size() > room)
            return -1;
        std::copy(named.begin(), named.end(), out);
        return int(named.size());
    }
    const std::string_view digits(held, size_t(count));
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && digits.find_first_of("123456789") != std::string_view::npos;
    const size_t point = digits.find('.');
    const int wholeLength = int(point == std::string_view::npos ? digits.size() : point);
    if (int(digits.size()) + wholeLength / 3 + 2 > room)
        return -1;
    int n = 0;
    if (negative)
        out[n++] = u'-';
    if (!look.currencyChar.isNull())
        out[n++] = look.currencyChar;
    for (int i = 0; i < wholeLength; ++i) {
        if (look.separator && i > 0 && (wholeLength - i) % 3 == 0)
            out[n++] = look.sepChar;
        out[n++] = QLatin1Char(digits[size_t(i)]);
    }
    if (decimals > 0) {
        out[n++] = look.decimalChar;
        for (size_t i = point + 1; point != std::string_view::npos && i < digits.size(); ++i)
            out[n++] = QLatin1Char(digits[i]);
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

QString figureInRoom(const QString &figure, double room, const std::function<double(const QString &)> &width)
{
    if (width(figure) <= room + 1)
        return figure;
    const double hash = width(QStringLiteral("#"));
    return hash > 0 ? QString(qsizetype(std::max(0.0, room) / hash), u'#') : QString();
}

} // namespace spread
