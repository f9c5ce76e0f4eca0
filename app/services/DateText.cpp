/*
 * Reads and builds the screens' date texts by character position rather than by parsing a date
 * format. Year, month and day are taken from characters 1-4, 6-7 and the last two, so any single
 * separator is accepted. Day validity is first checked as plain text by fnDayCheck. Only then is a
 * real QDate built, and a non-digit part or an impossible date raises the runtime's "Type
 * mismatch".
 */
#include "app/services/DateText.h"

#include "platform/ui/Services.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QDate>

namespace services {

namespace {

// An empty part or any character outside 0-9 raises, so toInt never quietly turns bad text into 0.
int digitsOrMismatch(const QString &text)
{
    if (text.isEmpty())
        vb::raise(vb::errTypeMismatch);
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            vb::raise(vb::errTypeMismatch);
    return text.toInt();
}

// The calendar date of a date text's parts, as the runtime's conversion reads them.
QDate dateOf(const QString &text)
{
    // For example, "2024/03/15" gives year 2024, month 3 and day 15; a missing part such as
    // "2024/3" leaves an empty or non-digit slice and raises.
    const QDate date(digitsOrMismatch(vb::Mid(text, 1, 4)), digitsOrMismatch(vb::Mid(text, 6, 2)),
                     digitsOrMismatch(vb::Right(text, 2)));
    if (!date.isValid())
        vb::raise(vb::errTypeMismatch);
    return date;
}

} // namespace

QString fnTodaySlashed()
{
    // Only the character positions of the system's date text count.
    const QString today = ui::services().now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // toString pads month and day to two digits, so "2024-03-05" becomes "2024/03/05".
    return vb::Mid(today, 1, 4) + u'/' + vb::Mid(today, 6, 2) + u'/' + vb::Mid(today, 9, 2);
}

bool fnDayCheck(const QString &dateText)
{
    const QString month = vb::Mid(dateText, 6, 2);
    const QString day = vb::Right(dateText, 2);
    QString lastDay;
    // A month outside these lists, such as "13" or "3/", has no last day and is refused at once.
    if (QStringList{"01", "03", "05", "07", "08", "10", "12"}.contains(month))
        lastDay = QStringLiteral("31");
    else if (QStringList{"04", "06", "09", "11"}.contains(month))
        lastDay = QStringLiteral("30");
    else if (month == u"02")
        lastDay = QStringLiteral("29");
    else
        return false;
    // The comparison is by text, so "30" in month "02" fails because it sorts after "29".
    return day.size() == 2 && day >= u"01" && day <= lastDay;
}

QString fnWeekName(const QString &dateText)
{
    static const char *const names[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    if (vb::Trim(dateText).size() != 10 || !fnDayCheck(dateText))
        return {};
    // Weekday counts from 1, so subtracting one gives the table index; dateOf still raises for a
    // text that passed fnDayCheck but names no date.
    return QString::fromUtf8(names[vb::Weekday(dateOf(dateText)) - 1]);
}

QString fnDateAddFormat(const QString &interval, int count, QString &dateText)
{
    // The caller's text is rewritten before dateOf runs, so it stays rewritten even when the
    // conversion then raises.
    dateText = vb::Mid(dateText, 1, 4) + u'-' + vb::Mid(dateText, 6, 2) + u'-' + vb::Right(dateText, 2);
    const QDate moved = vb::DateAdd(interval, count, dateOf(dateText));
    // For example, interval "d" and count 1 on "2024/03/15" leave dateText as "2024-03-15" and
    // return "2024.03.16".
    return vb::Format(moved, QStringLiteral("yyyy.mm.dd"));
}

QString todayText()
{
    const QString today = ui::services().now().date().toString(QStringLiteral("yyyy-MM-dd"));
    return vb::Mid(today, 1, 4) + u'/' + vb::Mid(today, 6, 2) + u'/' + vb::Mid(today, 9, 2);
}

} // namespace services
