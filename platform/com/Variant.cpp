#include "platform/com/Variant.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QDateTime>
#include <cmath>

namespace com {

namespace {
// The code marking an omitted optional argument; missing() builds an Error with it and isMissing
// tests for it.
constexpr int32_t kParamNotFound = int32_t(0x80020004);

// The Korean locale's forms: "yyyy-MM-dd", a time as "오전 9:05:00" or
// "오후 3:04:05"; midnight shows the date alone, day 0 the time alone. The
// whole days count toward zero and the time is the fraction's magnitude, so
// -1.25 is 1899-12-29 06:00.
QString dateText(double oaDate)
{
    // Example: 2.75 gives days 2 and secs 64800, hour 18, so the text is "1900-01-01 오후 6:00:00".
    qint64 days = qint64(std::trunc(oaDate));
    qint64 secs = std::llround(std::abs(oaDate - double(days)) * 86400.0);
    // Rounding to whole seconds can reach 86400 for a fraction just under 1; that second is
    // carried into the day, away from zero for negative dates because days was truncated toward
    // zero.
    if (secs >= 86400) {
        secs -= 86400;
        days += oaDate < 0 ? -1 : 1;
    }
    const QString date = QDate(1899, 12, 30).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    if (secs == 0)
        return date;
    const qint64 hour = secs / 3600;
    const QString time = QStringLiteral("%1 %2:%3:%4")
                             .arg(hour < 12 ? QStringLiteral("오전") : QStringLiteral("오후"))
                             .arg(hour % 12 == 0 ? 12 : hour % 12)
                             .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(secs % 60, 2, 10, QLatin1Char('0'));
    // Only day 0 drops the date; a negative date with a time keeps both parts.
    return days == 0 ? time : date + u' ' + time;
}

// Exact to the fourth decimal, which a double cannot keep near the limits.
QString currencyText(int64_t scaled)
{
    const bool negative = scaled < 0;
    // The negation is done in unsigned arithmetic, so even the most negative int64_t gets its
    // magnitude without signed overflow.
    const uint64_t magnitude = negative ? 0 - uint64_t(scaled) : uint64_t(scaled);
    QString text = QString::number(magnitude / 10000);
    if (const uint64_t fraction = magnitude % 10000) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        // Trailing zeros of the fraction are dropped: 12500 gives "1.25", and 10000 gives "1" with
        // no point.
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}
} // namespace

Variant Variant::null()
{
    Variant v;
    v.m_type = VarType::Null;
    return v;
}

Variant Variant::missing() { return fromError(kParamNotFound); }

Variant Variant::fromCurrency(int64_t scaled)
{
    Variant v;
    v.m_type = VarType::Currency;
    v.m_value = scaled;
    return v;
}

Variant Variant::fromDate(double oaDate)
{
    Variant v;
    v.m_type = VarType::Date;
    v.m_value = oaDate;
    return v;
}

Variant Variant::fromError(int32_t scode)
{
    Variant v;
    v.m_type = VarType::Error;
    v.m_value = scode;
    return v;
}

bool Variant::isMissing() const noexcept
{
    return m_type == VarType::Error && std::get<int32_t>(m_value) == kParamNotFound;
}

bool Variant::isNumber() const noexcept
{
    switch (m_type) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

double Variant::toDouble() const
{
    switch (m_type) {
    case VarType::Empty: return 0.0;
    case VarType::Null: vb::raise(94);
    // True converts to -1, not 1, so every numeric conversion of true gives -1.
    case VarType::Boolean: return std::get<bool>(m_value) ? -1.0 : 0.0;
    case VarType::Integer:
    case VarType::Long: return double(std::get<int32_t>(m_value));
    case VarType::Currency: return double(std::get<int64_t>(m_value)) / 10000.0;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date: return std::get<double>(m_value);
    case VarType::String: return vb::CDbl(std::get<QString>(m_value));
    case VarType::Object:
    // Object and Error fall out of the switch to the type-mismatch raise below.
    case VarType::Error: break;
    }
    vb::raise(vb::errTypeMismatch);
}

bool Variant::toBool() const
{
    if (m_type == VarType::Boolean)
        return std::get<bool>(m_value);
    if (m_type == VarType::String) {
        const QString s = std::get<QString>(m_value).trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0.0;
}

int16_t Variant::toInteger() const
{
    // Only the int16_t constructor sets Integer, so the payload is already in 16-bit range and the
    // cast keeps it; every other type goes through vb::CInt.
    if (m_type == VarType::Integer)
        return int16_t(std::get<int32_t>(m_value));
    return vb::CInt(toDouble());
}

int32_t Variant::toLong() const
{
    if (m_type == VarType::Integer || m_type == VarType::Long)
        return std::get<int32_t>(m_value);
    return vb::CLng(toDouble());
}

int64_t Variant::toCurrency() const
{
    if (m_type == VarType::Currency)
        return std::get<int64_t>(m_value);
    // The scaled value is rounded half to even before the range test, so an exact half after
    // scaling goes to the even neighbour.
    const double scaled = vb::roundHalfEven(toDouble() * 10000.0);
    // A magnitude at or beyond 2^63 overflows; writing the test negated also catches NaN, since
    // every comparison with NaN is false.
    if (!(std::abs(scaled) < 9.2233720368547758e18))
        vb::raise(vb::errOverflow);
    return int64_t(scaled);
}

double Variant::toDate() const
{
    if (m_type == VarType::String) {
        const QString s = std::get<QString>(m_value).trimmed();
        // Only dates with the year first are parsed, and each form is tried in turn until one
        // gives a valid QDate. The result is whole days from 1899-12-30 with no time, so
        // "1900-01-01" gives 2.
        for (const char *fmt : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyy.MM.dd", "yyyyMMdd"}) {
            const QDate d = QDate::fromString(s, QString::fromLatin1(fmt));
            if (d.isValid())
                return double(QDate(1899, 12, 30).daysTo(d));
        }
        vb::raise(vb::errTypeMismatch);
    }
    return toDouble();
}

QString Variant::toString() const
{
    switch (m_type) {
    case VarType::Empty: return QString();
    case VarType::Null: vb::raise(94);
    case VarType::Boolean: return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer:
    case VarType::Long: return QString::number(std::get<int32_t>(m_value));
    case VarType::Currency: return currencyText(std::get<int64_t>(m_value));
    // Single is kept widened to double, so it is narrowed back to float before formatting.
    case VarType::Single: return vb::CStrSingle(float(std::get<double>(m_value)));
    case VarType::Double: return vb::CStr(std::get<double>(m_value));
    case VarType::Date: return dateText(std::get<double>(m_value));
    case VarType::String: return std::get<QString>(m_value);
    case VarType::Error: return QStringLiteral("Error %1").arg(std::get<int32_t>(m_value));
    case VarType::Object: break;
    }
    vb::raise(vb::errTypeMismatch);
}

ObjectRef Variant::toObject() const
{
    if (m_type != VarType::Object)
        vb::raise(vb::errObjectRequired);
    return std::get<ObjectRef>(m_value);
}

QString Variant::displayText() const
{
    // Unlike toString, Null gives "" here instead of raising.
    if (m_type == VarType::Null || m_type == VarType::Empty)
        return QString();
    return toString();
}

bool operator==(const Variant &a, const Variant &b)
{
    // Both the tag and the payload must match, so Integer 5 and Long 5 differ although both store
    // int32_t 5; objects compare by shared_ptr, meaning the same instance.
    return a.m_type == b.m_type && a.m_value == b.m_value;
}

} // namespace com
