/*
 * Reads and steps the library's fixed-position date texts and holds the calendar's last pick.
 * parseDateText is the one validity test that fnDateAdd, fnLastDay and the date box's rules lean
 * on. fnDateAdd widens a 4-, 7- or 10-character text to a full date, steps it with vb::DateAdd and
 * rebuilds the original shape.
 */
#include "controls/entry/DateText.h"

#include "platform/ui/Services.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace QMOcx {

QString gPickDate;

namespace {

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

std::optional<QDate> parseDateText(const QString &text)
{
    if (text.size() != 10)
        return std::nullopt;
    const QString y = vb::Mid(text, 1, 4), m = vb::Mid(text, 6, 2), d = vb::Mid(text, 9, 2);
    if (!allDigits(y) || !allDigits(m) || !allDigits(d))
        return std::nullopt;
    const QDate date(y.toInt(), m.toInt(), d.toInt());
    if (!date.isValid() || date.year() < 100)
        return std::nullopt;
    return date;
}

QString fnToday()
{
    return ui::services().now().date().toString(QStringLiteral("yyyy.MM.dd"));
}

QString fnDateAdd(const QString &interval, int16_t number, const QString &dateText, const QString &separator)
{
    const QString year = vb::Mid(dateText, 1, 4), month = vb::Mid(dateText, 6, 2);
    QString normal;
    // A year steps from January 1st and a month from its 1st: "2014.05" is read as "2014-05-01".
    switch (dateText.size()) {
    case 4: normal = year + QStringLiteral("-01-01"); break;
    case 7: normal = year + u'-' + month + QStringLiteral("-01"); break;
    case 10: normal = year + u'-' + month + u'-' + vb::Mid(dateText, 9, 2); break;
    default: return {};
    }
    const std::optional<QDate> start = parseDateText(normal);
    if (!start)
        return {};
    static const QStringList supported{QStringLiteral("yyyy"), QStringLiteral("m"), QStringLiteral("d")};
    if (!supported.contains(interval, Qt::CaseInsensitive))
        return {};
    QDate r;
    try {
        // A vb::Error from the step becomes the empty result.
        r = vb::DateAdd(interval, number, *start);
    } catch (const vb::Error &) {
        return {};
    }
    // Zero-padding keeps the year four characters, so the result keeps its shape.
    const QString ry = QStringLiteral("%1").arg(r.year(), 4, 10, QLatin1Char('0'));
    switch (dateText.size()) {
    case 4: return ry;
    case 7: return ry + separator + twoDigits(r.month());
    default: return ry + separator + twoDigits(r.month()) + separator + twoDigits(r.day());
    }
}

QString fnCnvDate(const QString &sDate, const QString &sep)
{
    if (sDate.size() == 7)
        return vb::Mid(sDate, 1, 4) + sep + vb::Mid(sDate, 6, 2);
    if (sDate.size() == 10)
        return vb::Mid(sDate, 1, 4) + sep + vb::Mid(sDate, 6, 2) + sep + vb::Mid(sDate, 9, 2);
    return {};
}

int16_t fnLastDay(const QString &sDateYM)
{
    // "2014-02" first fails at 29 and gives 28; "2014-05" passes all four and gives 31; a text
    // that is no month fails at 28 and gives 27.
    for (int d = 28; d <= 31; ++d)
        if (!parseDateText(sDateYM + u'-' + twoDigits(d)))
            return int16_t(d - 1);
    return 31;
}

} // namespace QMOcx
