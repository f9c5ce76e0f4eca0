/*
 * Converts between OLE Automation dates and Qt date and time values, and builds DateSerial,
 * TimeSerial, DateAdd and Weekday on that conversion. split breaks a date into a whole day count
 * from the 1899-12-30 epoch and a forward-counting millisecond time of day, and join rebuilds the
 * number from that pair. linear and fromLinear turn the pair into one millisecond count, so
 * fixed-length steps become plain addition. Month-based steps go through QDate instead, with the
 * day clamped to the target month. Bad input raises error 6 (non-finite or huge dates) or error 5
 * (years outside 100..9999, an unknown interval or a bad first weekday).
 */
#include "platform/vb/DateTime.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <cmath>
#include <cstdint>

namespace vb {

namespace {

constexpr qint64 msPerDay = 86400000;

const QDate &epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// An OA date split into its calendar day (days from the epoch) and the time of
// day in milliseconds; for negative dates the fraction still counts forward.
struct DayAndTime {
    qint64 day;
    qint64 ms;
};

// Magnitudes above 3e6 days are rejected before truncation so the qint64 conversions stay in
// range. Example: -1.25 gives whole -1, so day -1, and ms from the forward fraction 0.25 *
// 86400000 = 21600000, which is 06:00.
DayAndTime split(OaDate date)
{
    if (!std::isfinite(date) || std::fabs(date) > 3.0e6)
        raise(errOverflow);
    const double whole = std::trunc(date);
    qint64 day = qint64(whole);
    qint64 ms = qint64(std::llround(std::fabs(date - whole) * double(msPerDay)));
    if (ms >= msPerDay) { // a fraction that rounds up to the next midnight, the day after
        ms -= msPerDay;
        day += 1;
    }
    return {day, ms};
}

// The inverse of split: for negative days the fraction is subtracted, so day -1 with 21600000 ms
// gives -1.25 again.
OaDate join(qint64 day, qint64 ms)
{
    const double fraction = double(ms) / double(msPerDay);
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

// Linear time (days * msPerDay + ms) gives simple arithmetic for day, hour,
// minute and second steps.
qint64 linear(const DayAndTime &dt) { return dt.day * msPerDay + dt.ms; }

// Floors rather than truncates, so the time of day stays in 0..msPerDay-1. Example: t = -3600000
// gives day 0 and ms -3600000, corrected to day -1 and ms 82800000 (23:00 the day before).
DayAndTime fromLinear(qint64 t)
{
    qint64 day = t / msPerDay;
    qint64 ms = t % msPerDay;
    if (ms < 0) {
        ms += msPerDay;
        --day;
    }
    return {day, ms};
}

void requireYearInRange(const QDate &d)
{
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        raise(errInvalidCall);
}

// Works on a month index year*12 + (month-1); the negative branch floors the division. Example:
// 2014-01-31 plus one month gives index 24168 + 0 + 1 = 24169, so year 2014, month 2 and day
// min(31, 28) = 28.
QDate addMonthsClamped(const QDate &date, qint64 months)
{
    const qint64 index = qint64(date.year()) * 12 + (date.month() - 1) + months;
    const qint64 year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (year < 100 || year > 9999)
        raise(errInvalidCall);
    const int month = int(index - year * 12) + 1;
    const QDate first(int(year), month, 1);
    return QDate(int(year), month, std::min(date.day(), first.daysInMonth()));
}

} // namespace

OaDate toOaDate(const QDate &date)
{
    // Whole days only; the fraction, and so the time of day, is zero.
    return double(epoch().daysTo(date));
}

OaDate toOaDate(const QDateTime &dateTime)
{
    return join(epoch().daysTo(dateTime.date()), dateTime.time().msecsSinceStartOfDay());
}

QDate dateFromOa(OaDate date)
{
    return epoch().addDays(split(date).day);
}

QTime timeFromOa(OaDate date)
{
    // split always leaves ms below msPerDay, so the int cast holds any time of day.
    return QTime::fromMSecsSinceStartOfDay(int(split(date).ms));
}

QDateTime dateTimeFromOa(OaDate date)
{
    const DayAndTime dt = split(date);
    return QDateTime(epoch().addDays(dt.day), QTime::fromMSecsSinceStartOfDay(int(dt.ms)));
}

// Month overflow is folded into the year through the month index, and the day is then added as an
// offset from the 1st. So day 0 is the last day of the previous month, and January 32 is 1
// February. Example: DateSerial(14, 13, 1) has year 2014 and index 24180, giving 2015-01-01.
OaDate DateSerial(int year, int month, int day)
{
    // Two-digit years follow the runtime's window: 0-29 → 2000s, 30-99 → 1900s.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    const qint64 index = qint64(year) * 12 + (month - 1);
    const qint64 y = index >= 0 ? index / 12 : (index - 11) / 12;
    if (y < 100 || y > 9999)
        raise(errInvalidCall);
    // A day offset can carry the date past the year bounds checked just above, hence the second
    // check.
    const QDate d = QDate(int(y), int(index - y * 12) + 1, 1).addDays(qint64(day) - 1);
    requireYearInRange(d);
    return toOaDate(d);
}

OaDate TimeSerial(int hour, int minute, int second)
{
    // Any component may be negative or past its range, since all are summed into one millisecond
    // count. TimeSerial(-1, 0, 0) gives day -1 and ms 82800000, joined as about -1.9583.
    const qint64 ms = (qint64(hour) * 3600 + qint64(minute) * 60 + second) * 1000;
    const DayAndTime dt = fromLinear(ms);
    return join(dt.day, dt.ms);
}

OaDate DateAdd(const QString &interval, double number, OaDate date)
{
    const QString unit = interval.toLower();
    // CLng rounds half-even and raises error 6 beyond 32 bits; the "d", "y" and "w" intervals all
    // add whole days.
    const qint64 n = CLng(number);
    const DayAndTime dt = split(date);

    qint64 monthStep = 0;
    qint64 msStep = 0;
    if (unit == QLatin1String("yyyy"))
        monthStep = 12;
    else if (unit == QLatin1String("q"))
        monthStep = 3;
    else if (unit == QLatin1String("m"))
        monthStep = 1;
    else if (unit == QLatin1String("d") || unit == QLatin1String("y") || unit == QLatin1String("w"))
        msStep = msPerDay;
    else if (unit == QLatin1String("ww"))
        msStep = 7 * msPerDay;
    else if (unit == QLatin1String("h"))
        msStep = 3600000;
    else if (unit == QLatin1String("n"))
        msStep = 60000;
    else if (unit == QLatin1String("s"))
        msStep = 1000;
    else
        raise(errInvalidCall);

    // Month steps change only the calendar day and keep the time of day; every other step moves
    // the linear millisecond count.
    if (monthStep) {
        const QDate d = addMonthsClamped(epoch().addDays(dt.day), n * monthStep);
        return join(epoch().daysTo(d), dt.ms);
    }
    // n is 32-bit and msStep is at most one week, so the product fits in qint64.
    const DayAndTime r = fromLinear(linear(dt) + n * msStep);
    requireYearInRange(epoch().addDays(r.day));
    return join(r.day, r.ms);
}

QDate DateAdd(const QString &interval, double number, const QDate &date)
{
    return dateFromOa(DateAdd(interval, number, toOaDate(date)));
}

QDateTime DateAdd(const QString &interval, double number, const QDateTime &dateTime)
{
    return dateTimeFromOa(DateAdd(interval, number, toOaDate(dateTime)));
}

int Weekday(const QDate &date, DayOfWeek firstDayOfWeek)
{
    if (!date.isValid())
        raise(errInvalidCall);
    // vbUseSystemDayOfWeek counts from Sunday.
    const int first = firstDayOfWeek == vbUseSystemDayOfWeek ? int(vbSunday) : int(firstDayOfWeek);
    if (first < 1 || first > 7)
        raise(errInvalidCall);
    // QDate::dayOfWeek gives Monday 1 to Sunday 7. Example: a Wednesday (3) is sundayBased 4, and
    // with vbMonday (2) first the result is (4-2+7)%7+1 = 3.
    const int sundayBased = date.dayOfWeek() % 7 + 1; // Sunday 1 … Saturday 7
    return (sundayBased - first + 7) % 7 + 1;
}

int Weekday(OaDate date, DayOfWeek firstDayOfWeek)
{
    return Weekday(dateFromOa(date), firstDayOfWeek);
}

} // namespace vb
