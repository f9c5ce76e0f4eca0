#include "Convert.h"
#include "Error.h"

#include <cmath>
#include <limits>

namespace vb {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            qint64 v = 0;
            int i = 2;
            for (; i < s.size(); ++i) {
                const char16_t c = s[i].toUpper().unicode();
                int d = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : 99;
                if (d >= base)
                    break;
                v = v * base + d;
            }
            // 16-bit hex literals wrap to negative as the runtime does.
            if (i - 2 <= 4 && base == 16 && v > 0x7FFF && v <= 0xFFFF)
                v -= 0x10000;
            return double(v);
        }
    }

    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
    }
    int mantissaEnd = i;
    bool haveDigits = false;
    for (int k = digitsStart; k < mantissaEnd; ++k)
        if (s[k].isDigit())
            haveDigits = true;
    if (!haveDigits)
        return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        int expDigits = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > expDigits)
            mantissaEnd = j;
    }
    QString number = s.left(mantissaEnd);
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

QString CStr(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    // 15 significant digits, then choose fixed or exponent form as Automation does.
    QString exp = QString::number(value, 'e', 14);
    const int ePos = exp.indexOf(u'e');
    const int exponent = exp.mid(ePos + 1).toInt();
    if (exponent >= 15 || exponent < -15) {
        QString mant = exp.left(ePos);
        if (mant.contains(u'.')) {
            while (mant.endsWith(u'0'))
                mant.chop(1);
            if (mant.endsWith(u'.'))
                mant.chop(1);
        }
        return mant + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
            + QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    const int decimals = std::max(0, 14 - exponent);
    QString fixed = QString::number(value, 'f', decimals);
    if (fixed.contains(u'.')) {
        while (fixed.endsWith(u'0'))
            fixed.chop(1);
        if (fixed.endsWith(u'.'))
            fixed.chop(1);
    }
    if (fixed == QLatin1String("-0"))
        fixed = QStringLiteral("0");
    return fixed;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // default FE_TONEAREST is ties-to-even
}

int16_t CInt(double value)
{
    const double r = roundHalfEven(value);
    if (std::isnan(r) || r < -32768.0 || r > 32767.0)
        raise(errOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value)
{
    const double r = roundHalfEven(value);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0)
        raise(errOverflow);
    return static_cast<int32_t>(r);
}

double CDbl(const QString &text)
{
    QString s = text.trimmed();
    s.remove(u',');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        raise(errTypeMismatch);
    return v;
}

bool isNumeric(const QString &text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    s.remove(u',');
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

} // namespace vb
