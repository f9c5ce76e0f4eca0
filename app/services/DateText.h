#pragma once
// Helpers for the screens' date texts: year in characters 1-4, month in 6-7,
// day in the last two, any one character between them.
#include <QString>

namespace services {

// Today's date of the computer (the ui services' clock) as "YYYY/MM/DD": the
// screens' reset value of their period boxes.
QString fnTodaySlashed();

// The Korean weekday name ("일요일" … "토요일"), or an empty text when the
// text is not 10 characters long or fnDayCheck refuses it. A text that passes
// those checks but names no calendar date (2023/02/29, 2024/01/1a) raises
// "Type mismatch" to the caller, whose trap reports it.
QString fnWeekName(const QString &dateText);

// Whether the day part can exist in the month part, compared as texts; February
// allows the 29th in every year.
bool fnDayCheck(const QString &dateText);

// Rewrites dateText in place as "YYYY-MM-DD", moves it by count intervals
// ("m" months, "d" days, …: the runtime's date-add codes) and returns the
// result as "yyyy.mm.dd". A text that is no date raises "Type mismatch".
QString fnDateAddFormat(const QString &interval, int count, QString &dateText);

// Today as the condition boxes start: "YYYY/MM/DD", built from characters
// 1-4, 6-7 and 9-10 of the system's date text.
QString todayText();

} // namespace services
