#pragma once
// The runtime's Format for the number and date masks the system uses.
//
// A double goes through the date rules when the mask holds date letters (it is
// then an OA date), through the number rules otherwise; a date likewise.
//
// Numbers: sections "positive;negative;zero"; "0" a digit always shown, "#" a
// digit shown only when significant, "," (between digit places) groups
// thousands, "." the decimal point (kept even with no digit after it), "%"
// multiplies by 100; quotes and "\" give literal text; the value is rounded
// half away from zero to the mask's decimals, and a negative value that rounds
// to zero loses its sign. So "#,###" gives "" for 0 and "#,##0.#" "1,234." for
// 1234. An empty mask gives CStr of a number, "yyyy-mm-dd hh:nn:ss" of a date.
//
// Dates: yyyy yy, m mm mmm mmmm (minutes after h), d dd ddd dddd, h hh, n nn,
// s ss, q, w, ww, y (day of year), AM/PM am/pm A/P a/p and AMPM (the Korean
// designators "오전"/"오후"; any of these makes hours 12-hour); "/" and ":"
// are written as they stand. Mask letters match in any case ("YYYYMMDD").
#include "platform/vb/DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vb {

QString Format(double value, const QString &mask);
// A figure as Format writes it, or nothing where the figure lies beyond the
// largest double, before or after a "%" multiplies it by 100: no digits show
// it there, where Format itself gives "Inf" or raises the runtime's overflow.
std::optional<QString> formatFigure(double value, const QString &mask);
QString Format(const QDateTime &value, const QString &mask);
QString Format(const QDate &value, const QString &mask);

// Whether a mask writes dates (it holds a date letter) rather than numbers.
bool isDateMask(const QString &mask);

// Text: a numeric text is formatted as its number, a text that reads as a date
// ("2014/01/31", "2014-01-31 13:05:00") under a date mask as its date;
// anything else comes back unchanged. An empty mask gives the text itself.
QString Format(const QString &text, const QString &mask);

// Keeps Format("literal") from binding to the bool/double overloads.
inline QString Format(const char *text, const QString &mask) { return Format(QString::fromUtf8(text), mask); }
inline QString Format(int value, const QString &mask) { return Format(double(value), mask); }
inline QString Format(qint64 value, const QString &mask) { return Format(double(value), mask); }

} // namespace vb
