#include "platform/win/FileTime.h"

#include <QFile>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace win {

std::optional<QDateTime> lastWriteTime(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    const qint64 ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

bool setLastWriteTime(const QString &path, const QDateTime &utc)
{
    if (!utc.isValid())
        return false;
    const qint64 ms = utc.toMSecsSinceEpoch();
    struct timespec times[2] {};
    times[0].tv_nsec = UTIME_OMIT; // the last-access time stays
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long((ms % 1000) * 1000000);
    if (times[1].tv_nsec < 0) {
        times[1].tv_nsec += 1000000000;
        times[1].tv_sec -= 1;
    }
    // utimensat never creates a missing file.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

namespace {

struct LocalInfo {
    int biasMinutes; // UTC = local + bias
    bool dst;
};

LocalInfo localInfo(time_t t)
{
    struct tm tm {};
    ::localtime_r(&t, &tm);
    return {int(-tm.tm_gmtoff / 60), tm.tm_isdst > 0};
}

} // namespace

TimeZoneInformation timeZoneInformation()
{
    ::tzset();
    TimeZoneInformation info;
    const time_t now = ::time(nullptr);
    const LocalInfo current = localInfo(now);
    info.daylightInForce = current.dst;

    // Walk this year day by day: the standard bias is the one outside daylight
    // time, and the first day that enters daylight time gives its start month
    // (also for zones south of the equator, whose daylight time spans New Year).
    struct tm tm {};
    ::localtime_r(&now, &tm);
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    time_t day = ::mktime(&tm);
    bool haveStandard = false;
    bool haveDaylight = false;
    bool previousDst = localInfo(day).dst;
    int daylightMinutes = 0;
    for (int i = 0; i < 366; ++i, day += 86400) {
        const LocalInfo li = localInfo(day);
        if (li.dst) {
            daylightMinutes = li.biasMinutes;
            haveDaylight = true;
            if (!previousDst && info.daylightStartMonth == 0) {
                struct tm d {};
                ::localtime_r(&day, &d);
                info.daylightStartMonth = d.tm_mon + 1;
            }
        } else if (!haveStandard) {
            info.bias = li.biasMinutes;
            haveStandard = true;
        }
        previousDst = li.dst;
    }
    if (!haveStandard)
        info.bias = current.biasMinutes;
    if (haveDaylight) {
        info.daylightBias = daylightMinutes - info.bias;
        if (info.daylightStartMonth == 0) // in force all year
            info.daylightStartMonth = 1;
    }
    return info;
}

int timeZoneBiasMinutes()
{
    ::tzset();
    return localInfo(::time(nullptr)).biasMinutes;
}

} // namespace win
