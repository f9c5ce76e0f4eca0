/*
 * Converts file write times and server GMT times to local time, formats a remaining time in Korean
 * units and compares two times to the minute. The functions share no state; the update check reads
 * the local copy's time with fnFileDate, turns the server's Last-Modified into local time with
 * fnGmtToLocal and compares the two with sameMinute.
 */
#include "download/VelDownbas.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"
#include "platform/win/FileTime.h"
#include "platform/win/Paths.h"

#include <QFileInfo>
#include <cmath>

namespace download {

QDateTime fnFileDate(const QString &path)
{
    if (QFileInfo(path).isFile()) {
        if (const auto written = win::lastWriteTime(path))
            return written->toLocalTime();
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
}

int fnTimeZoneBias()
{
    const win::TimeZoneInformation zone = win::timeZoneInformation();
    // The zone's bias is negated and turned from minutes to seconds: a bias of -540 gives 32400.
    int seconds = -zone.bias * 60;
    // A daylight start month of 0 leaves the daylight bias out even while daylightInForce is set.
    if (zone.daylightInForce && zone.daylightStartMonth != 0)
        seconds += -zone.daylightBias * 60;
    return seconds;
}

QDateTime fnGmtToLocal(const QDateTime &gmt)
{
    // A time of any other spec is not converted but has its date and clock values read as UTC: a
    // local-spec 06:07 is taken as 06:07 GMT.
    const QDateTime instant = gmt.timeSpec() == Qt::UTC ? gmt : QDateTime(gmt.date(), gmt.time(), Qt::UTC);
    return instant.toLocalTime();
}

QString fnRemainTime(float seconds)
{
    const double s = seconds;
    if (!std::isfinite(s))
        return {};
    // Adding 0.0 turns a negative zero into "0" rather than "-0".
    auto remainder60 = [](double value) { return std::fmod(vb::roundHalfEven(value), 60.0) + 0.0; };
    if (s >= 0 && s <= 59)
        return vb::Format(s, QStringLiteral("0")) + QStringLiteral(" 초");
    // 90 seconds gives floor(1.5) = 1 minute and fmod(90, 60) = 30, shown as "1 분 30 초"; 3700
    // seconds reaches the hours branch with floor(1.03) = 1 hour and 61.67 rounded to 62, mod 60 =
    // 2, shown as "1 시간 2 분".
    if (s >= 60 && s <= 3599)
        return vb::Format(std::floor(s / 60), QStringLiteral("#0")) + QStringLiteral(" 분 ")
               + vb::Format(remainder60(s), QStringLiteral("0")) + QStringLiteral(" 초");
    return vb::Format(std::floor(s / 3600), QStringLiteral("#0")) + QStringLiteral(" 시간 ")
           + vb::Format(remainder60(s / 60), QStringLiteral("0")) + QStringLiteral(" 분");
}

bool fnSetFileTime(const QString &path, const QDateTime &date, bool isLocal)
{
    const Qt::TimeSpec spec = isLocal ? Qt::LocalTime : Qt::UTC;
    const QDateTime wallClock = date.timeSpec() == spec ? date : QDateTime(date.date(), date.time(), spec);
    return QFileInfo(path).isFile() && win::setLastWriteTime(path, wallClock.toUTC());
}

QString fnSysDir()
{
    return win::systemDirectory();
}

bool sameMinute(const QDateTime &a, const QDateTime &b)
{
    const QString form = QStringLiteral("yyyy/MM/dd HH:mm");
    return a.toLocalTime().toString(form) == b.toLocalTime().toString(form);
}

} // namespace download
