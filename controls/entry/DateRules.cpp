/*
 * Date box rules kept apart from the widget: each function takes the box's text, caret and
 * granularity ("y", "m" or "d") and returns the new state. Typing overwrites at the caret and sets
 * separators at positions 4 and 7. A spin picks its part from the saved caret and steps it through
 * fnDateAdd. The calendar helpers map the text to a slash date and map the pick back. The leave
 * check mends a missing day separator and tests with parseDateText.
 */
#include "controls/entry/DateRules.h"

#include "controls/entry/DateText.h"

#include "platform/vb/Strings.h"

#include <algorithm>

namespace QMOcx {

namespace {

bool isType(const QString &dateType, char c) { return dateType == QLatin1Char(c); }

} // namespace

int dateTextLength(const QString &dateType)
{
    if (isType(dateType, 'y'))
        return 4;
    if (isType(dateType, 'm'))
        return 7;
    if (isType(dateType, 'd'))
        return 10;
    return 0;
}

TypedKey applyTypedKey(const QString &text, int caret, int16_t keyAscii, const QString &dateType,
                       const QString &separator)
{
    QString t = text;
    int p = std::clamp(caret, 0, int(t.size()));
    int16_t k = keyAscii;
    const bool dot = k == '.';
    // Only digits, '.' and 10 get past here; any other key becomes 0 and is dropped.
    if (!(k >= '0' && k <= '9') && !dot && k != 10)
        k = 0;

    const bool day = isType(dateType, 'd');
    // With separator "-", "2014" at caret 4 plus '0' becomes "2014-" here and "2014-0" once the
    // key is written.
    if (p == 4 && (day || isType(dateType, 'm'))) {
        // Any key here, a dropped one too, puts the separator in place.
        if (dot)
            k = 0;
        t = vb::Mid(t, 1, 4) + separator + vb::Mid(t, 6);
        p = 5;
    } else if (p == 6 && day && dot) {
        // A dot after a one-digit month pads it: "2014-5" at caret 6 becomes "2014-05-" with the
        // caret at 8, and the dot itself is dropped.
        k = 0;
        t = vb::Mid(t, 1, 5) + u'0' + vb::Mid(t, 6, 1) + separator + vb::Mid(t, 9);
        p = 8;
    } else if (p == 7 && day && dot) {
        k = 0;
        p = 8;
    } else if (p == 7 && day) {
        // "2014-05" at caret 7 plus '2' becomes "2014-05-" here and "2014-05-2" once the key is
        // written below.
        t = vb::Mid(t, 1, 7) + separator + vb::Mid(t, 9);
        p = 8;
    } else if (p != 4 && p != 6 && p != 7 && dot) {
        k = 0;
    }

    p = std::min(p, int(t.size()));
    // The key overwrites the character under the caret, or appends when the caret is at the end.
    if (k != 0) {
        t = t.left(p) + QChar(char16_t(k)) + t.mid(p + 1);
        ++p;
        k = 0;
    }

    const int length = dateTextLength(dateType);
    // A full box stays at its length, so keys typed on it overwrite but never lengthen it.
    if (length > 0 && t.size() >= length) {
        t.truncate(length);
        k = 0;
    }
    return {t, std::min(p, int(t.size())), k};
}

DatePart spinPart(int savedCaret, const QString &dateType)
{
    if (isType(dateType, 'y'))
        return DatePart::Year;
    // Outside a year box, carets 1–4, 5–7 and 8–10 pick year, month and day; a caret of 0 or past
    // 10 falls to the box's finest part.
    if (savedCaret >= 1 && savedCaret <= 4)
        return DatePart::Year;
    if (savedCaret >= 5 && savedCaret <= 7)
        return DatePart::Month;
    if (savedCaret >= 8 && savedCaret <= 10)
        return DatePart::Day;
    if (isType(dateType, 'd'))
        return DatePart::Day;
    if (isType(dateType, 'm'))
        return DatePart::Month;
    return DatePart::None;
}

std::optional<QString> spinDateText(const QString &text, int savedCaret, int direction, const QString &dateType,
                                    const QString &separator, const QString &today)
{
    QString t = text;
    if (vb::Trim(t).isEmpty()) {
        const int length = dateTextLength(dateType);
        // The '.' in today does not matter: fnDateAdd reads by position and writes the box's
        // separator.
        if (length > 0)
            t = today.left(length);
    }
    const int16_t step = direction < 0 ? -1 : 1;
    QString r;
    switch (spinPart(savedCaret, dateType)) {
    case DatePart::None: return std::nullopt;
    case DatePart::Year:
        // A year box is padded to January 1st, stepped, and cut back to its four digits.
        r = isType(dateType, 'y') ? fnDateAdd(QStringLiteral("yyyy"), step, vb::Mid(t, 1, 4) + QStringLiteral("/01/01"),
                                              separator).left(4)
                                  : fnDateAdd(QStringLiteral("yyyy"), step, t, separator);
        break;
    case DatePart::Month: r = fnDateAdd(QStringLiteral("m"), step, t, separator); break;
    case DatePart::Day: r = fnDateAdd(QStringLiteral("d"), step, t, separator); break;
    }
    if (r.isEmpty())
        return std::nullopt;
    return r;
}

std::optional<QString> calendarStartDate(const QString &text, const QString &dateType, const QString &today)
{
    if (vb::Trim(text).isEmpty())
        return today;
    // Opening dates always use '/', whatever the box's separator.
    if (isType(dateType, 'y'))
        return vb::Mid(text, 1, 4) + QStringLiteral("/01/01");
    if (isType(dateType, 'm'))
        return vb::Mid(text, 1, 4) + u'/' + vb::Mid(text, 6, 2) + QStringLiteral("/01");
    if (isType(dateType, 'd'))
        return vb::Mid(text, 1, 4) + u'/' + vb::Mid(text, 6, 2) + u'/' + text.right(2);
    return std::nullopt;
}

QString textAfterCalendar(const QString &text, const QString &pick, const QString &dateType,
                          const QString &separator)
{
    QString t = text;
    // With separator "-", a pick of "2014/05/20" in a month box gives "2014-05"; an empty pick
    // keeps the text, trimmed the same way.
    if (!pick.isEmpty())
        t = vb::Mid(pick, 1, 4) + separator + vb::Mid(pick, 6, 2) + separator + pick.right(2);
    if (const int length = dateTextLength(dateType))
        t.truncate(length);
    return t;
}

LeaveCheck checkOnLeave(const QString &text, const QString &dateType)
{
    LeaveCheck check;
    if (text.isEmpty())
        return check;
    QString t = text;
    QString probe;
    if (isType(dateType, 'd')) {
        // Mends a day typed without its separator: 2014/0520 -> 2014/05/20.
        if (t.size() < 10) {
            // The mended text always uses '/', not the box's separator.
            t = vb::Mid(t, 1, 7) + u'/' + vb::Mid(t, 8, 2);
            check.repaired = t;
        }
        // Each granularity becomes a full yyyy/mm/dd probe so one parser checks all three.
        probe = vb::Mid(t, 1, 4) + u'/' + vb::Mid(t, 6, 2) + u'/' + t.right(2);
    } else if (isType(dateType, 'm')) {
        probe = vb::Mid(t, 1, 4) + u'/' + vb::Mid(t, 6, 2) + QStringLiteral("/01");
    } else if (isType(dateType, 'y')) {
        probe = vb::Mid(t, 1, 4) + QStringLiteral("/01/01");
    } else {
        return check;
    }
    check.tested = true;
    check.valid = parseDateText(probe).has_value();
    return check;
}

} // namespace QMOcx

namespace QMOcx {

DateBoxLayout layoutDateBox(double width, double height, bool spinShown)
{
    DateBoxLayout l;
    // Width 1500, height 300 with the spin shown gives box (6, 6, 1254, 294) ending at 1260 and
    // spin (1263, 6, 240, 294); the spin rectangle is set even when hidden.
    const double boxWidth = spinShown ? width - spinButtonWidth - 6 : width;
    l.box = QRectF(6, 6, boxWidth, height - 6);
    l.spin = QRectF(width - spinButtonWidth - 6 + 6 + 3, 6, spinButtonWidth, height - 6);
    return l;
}

} // namespace QMOcx
