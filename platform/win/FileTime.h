#pragma once
// File times and the time-zone figures the download step needs to give a file
// the server's modification time.
#include <QDateTime>
#include <QString>
#include <optional>

namespace win {

// Last-write time in UTC, or nothing when the file does not exist.
std::optional<QDateTime> lastWriteTime(const QString &path);

// Sets only the last-write time of an existing file (never creates it).
bool setLastWriteTime(const QString &path, const QDateTime &utc);

// The zone as the C library sees it (so TZ in the environment counts), in the
// Windows sign convention: UTC = local time + bias minutes.
struct TimeZoneInformation {
    int bias = 0;               // standard time
    int daylightBias = 0;       // added to bias while daylight time is in force
    int daylightStartMonth = 0; // 0 when the zone keeps no daylight time
    bool daylightInForce = false;
};
TimeZoneInformation timeZoneInformation();

// The bias in force now (standard bias plus the daylight bias when in force).
int timeZoneBiasMinutes();

} // namespace win
