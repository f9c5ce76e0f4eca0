#pragma once
// Date, time-zone, file-time and system-directory helpers of the download component.
#include <QDateTime>
#include <QString>

namespace download {

// The file's last modification time in local time, or 1900/01/01 00:00:00 when
// no regular file is at the path.
QDateTime fnFileDate(const QString &path);

// Seconds to add to GMT to get local time now (daylight time included while in force).
int fnTimeZoneBias();

// The local time of a GMT instant, with the offset in force at that instant,
// so that a winter file compared in summer keeps its wall-clock time.
QDateTime fnGmtToLocal(const QDateTime &gmt);

// "59 초", "1 분 0 초", "1 시간 0 분": the remaining time the progress window shows.
QString fnRemainTime(float seconds);

// Sets the last-write time of an existing file; with isLocal the date is local
// time, otherwise UTC. False when the file is missing or the time cannot be set.
bool fnSetFileTime(const QString &path, const QDateTime &date, bool isLocal);

// The system directory (where the components and the settings record live).
QString fnSysDir();

// Whether two local times agree to the minute.
bool sameMinute(const QDateTime &a, const QDateTime &b);

} // namespace download
