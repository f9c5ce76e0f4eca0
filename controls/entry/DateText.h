#pragma once
// The library's date texts: "yyyy", "yyyy?mm" or "yyyy?mm?dd", read by
// character position only, with any one-character separator.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace QMOcx {

// The day the calendar handed back last; emptied by a date box before it
// opens the calendar and read after it closed. One per library.
extern QString gPickDate;

// Today as "yyyy.mm.dd", from the services' clock.
QString fnToday();

// Shifts a date text of 4, 7 or 10 characters by years ("yyyy"), months ("m")
// or days ("d") and gives it back in its own shape with the separator; a
// month or year step keeps the day, cut to the target month's end. "" when
// anything fails.
QString fnDateAdd(const QString &interval, int16_t number, const QString &dateText, const QString &separator);

// Joins year, month and day of a 7- or 10-character text with a separator;
// "" for any other length.
QString fnCnvDate(const QString &sDate, const QString &sep);

// Last day (28 to 31) of the month "yyyy-mm"; 27 when the text is no month.
int16_t fnLastDay(const QString &sDateYM);

// Year, month and day of "yyyy?mm?dd" (the separators are not looked at):
// four and two digits, a month 1 to 12 and a day of that month, years 100 to
// 9999 as the system's date type holds them.
std::optional<QDate> parseDateText(const QString &text);

} // namespace QMOcx
