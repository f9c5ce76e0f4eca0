#pragma once
// Dates as the system keeps them: OLE Automation dates, days since 1899-12-30
// with the time of day in the fraction (for dates before 1899-12-30 the
// fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00).
#include <QDate>
#include <QDateTime>
#include <QString>

namespace vb {

using OaDate = double;

OaDate toOaDate(const QDate &date);
OaDate toOaDate(const QDateTime &dateTime); // the wall-clock time, no zone shift
QDate dateFromOa(OaDate date);
QTime timeFromOa(OaDate date);              // to the nearest millisecond
QDateTime dateTimeFromOa(OaDate date);      // local time, to the nearest millisecond

// DateSerial: months and days out of range roll over (month 13 is next January).
OaDate DateSerial(int year, int month, int day);
OaDate TimeSerial(int hour, int minute, int second);

// Adds number intervals: "yyyy" years, "q" quarters, "m" months, "ww" weeks,
// "d"/"y"/"w" days, "h" hours, "n" minutes, "s" seconds (any case). A year,
// quarter or month step keeps the day, cut back to the last day of the target
// month. number is rounded to a whole number first. An unknown interval or a
// result outside years 100..9999 raises error 5.
OaDate DateAdd(const QString &interval, double number, OaDate date);
QDate DateAdd(const QString &interval, double number, const QDate &date);
QDateTime DateAdd(const QString &interval, double number, const QDateTime &dateTime);

enum DayOfWeek { vbUseSystemDayOfWeek = 0, vbSunday = 1, vbMonday, vbTuesday, vbWednesday,
                 vbThursday, vbFriday, vbSaturday };

// 1..7 counted from firstDayOfWeek (Sunday unless told; the system's locale also
// starts weeks on Sunday).
int Weekday(OaDate date, DayOfWeek firstDayOfWeek = vbSunday);
int Weekday(const QDate &date, DayOfWeek firstDayOfWeek = vbSunday);

} // namespace vb
