/*
 * Checks trimmed texts as a year, a year and month, or a full date by fixed positions, slashes and
 * plain digits; each longer form builds on the shorter check, so the year range applies to all
 * three.
 */
#include "app/frame/uitools/DateChecks.h"

#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QDate>

namespace frame {

namespace {

// Only plain digits: the runtime's number conversion would also take forms
// such as "20e2" (2000) or " +9", which are no year, month or day as typed.
int digitsValue(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return text.isEmpty() ? -1 : value;
}

int yearOf(const QString &trimmed)
{
    if (trimmed.size() != 4)
        return -1;
    const int y = digitsValue(trimmed);
    const int current = ui::services().now().date().year();
    // With the clock in 2024 the years 1925 to 2123 pass; 1924 and 2124 are exactly 100 away and
    // fail.
    return y > current - 100 && y < current + 100 ? y : -1;
}

int monthOf(const QString &trimmed)
{
    if (trimmed.size() != 7 || yearOf(trimmed.left(4)) < 0 || trimmed[4] != u'/')
        return -1;
    const int m = digitsValue(QStringView(trimmed).right(2));
    return m >= 1 && m <= 12 ? m : -1;
}

} // namespace

bool fnIsYear(const QString &text)
{
    return yearOf(vb::Trim(text)) >= 0;
}

bool fnIsYearMonth(const QString &text)
{
    return monthOf(vb::Trim(text)) >= 0;
}

bool fnIsDate(const QString &text)
{
    const QString t = vb::Trim(text);
    if (t.size() != 10 || t[7] != u'/')
        return false;
    const int month = monthOf(t.left(7));
    if (month < 0)
        return false;
    const int day = digitsValue(QStringView(t).right(2));
    // The month's length comes from the real calendar, so 2024/02/29 passes and 2023/02/29 fails.
    return day >= 1 && day <= QDate(t.left(4).toInt(), month, 1).daysInMonth();
}

} // namespace frame
