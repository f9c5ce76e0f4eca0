#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vb {

namespace {

// Val skips blanks, tabs and line feeds anywhere; a carriage return ends the number.
bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads decimal text of the form [sign] digits [. digits] [e|d [sign] digits]
// without locale; errOverflow when the magnitude exceeds a double.
double parseDecimal(std::string text)
{
    for (char &c : text)
        if (c == 'd' || c == 'D')
            c = 'e';
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small rounds to 0; too large is the runtime's overflow.
        const auto e = text.find_first_of("eE");
        if (e != std::string::npos && text.find('-', e) != std::string::npos)
            return 0.0;
        raise(errOverflow);
    }
    return v;
}

// The part of s (blanks already removed) that forms a decimal number from the
// start, or an empty string.
std::string leadingDecimal(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < n && isAsciiDigit(s[i]))
        ++i, digits = true;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(s[i]))
            ++i, digits = true;
    }
    if (!digits)
        return {};
    qsizetype end = i;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isAsciiDigit(s[j]))
            ++j;
        if (j > expStart)
            end = j;
    }
    return s.left(end).toStdString();
}

// Value of a hexadecimal digit (any case), 99 for anything else.
int digitValue(QChar ch)
{
    const char16_t c = ch.toUpper().unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : 99;
}

// &H / &O literal digits after the prefix; wraps like the runtime's 16- and
// 32-bit literals (&HFFFF is -1, &HFFFFFFFF is -1, &H10000 is 65536).
double radixLiteral(const QString &s, int base)
{
    quint64 v = 0;
    int count = 0;
    for (qsizetype i = 2; i < s.size(); ++i) {
        const int d = digitValue(s[i]);
        if (d >= base)
            break;
        v = v * quint64(base) + quint64(d);
        if (v > 0xFFFFFFFFull)
            raise(errOverflow);
        ++count;
    }
    if (count == 0)
        return 0.0;
    if (v > 0x7FFF && v <= 0xFFFF)
        return double(qint64(v) - 0x10000);
    if (v > 0x7FFFFFFF)
        return double(qint64(v) - 0x100000000ll);
    return double(v);
}

int radixOf(const QString &s)
{
    if (s.size() < 2 || s[0] != u'&')
        return 0;
    const QChar kind = s[1].toUpper();
    return kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
}

// The whole text as CDbl reads it: blanks around, group commas, &H/&O.
bool parseWhole(const QString &text, double *value)
{
    QString s = text.trimmed();
    s.remove(u',');
    if (s.isEmpty())
        return false;
    if (const int base = radixOf(s)) {
        if (s.size() == 2)
            return false;
        for (qsizetype i = 2; i < s.size(); ++i)
            if (digitValue(s[i]) >= base)
                return false;
        *value = radixLiteral(s, base);
        return true;
    }
    const std::string number = leadingDecimal(s);
    if (number.empty() || qsizetype(number.size()) != s.size())
        return false;
    *value = parseDecimal(number);
    return true;
}

// The shortest text with at most `digits` significant digits; exponent form
// below 1E-4 and from 1E+digits, written "1E-05", "1E+15".
QString generalForm(double value, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return value != value ? QStringLiteral("NaN") : value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return QString::fromLatin1(buf, r.ptr - buf).replace(u'e', u'E');
}

} // namespace

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            s.append(c);

    if (const int base = radixOf(s))
        return radixLiteral(s, base);
    const std::string number = leadingDecimal(s);
    return number.empty() ? 0.0 : parseDecimal(number);
}

QString CStr(double value)
{
    return generalForm(value, 15);
}

QString CStrSingle(float value)
{
    return generalForm(double(value), 7);
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is ties-to-even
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
    double v = 0;
    if (!parseWhole(text, &v))
        raise(errTypeMismatch);
    return v;
}

bool isNumeric(const QString &text)
{
    double v = 0;
    try {
        return parseWhole(text, &v);
    } catch (const Error &) {
        return true; // a number, only too large for a double
    }
}

} // namespace vb
