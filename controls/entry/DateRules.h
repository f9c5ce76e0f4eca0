#pragma once
// What the date box does to its text, caret and keys, apart from the widget:
// typing with separators put in place, stepping a part, the calendar's start
// date and place, and the test when the box is left.
#include "controls/entry/PopupPlacement.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace QMOcx {

// Length of the finished text for a granularity ("y" 4, "m" 7, "d" 10), or 0
// for a granularity the box does not know.
int dateTextLength(const QString &dateType);

struct TypedKey {
    QString text;      // the box's text afterwards
    int caret = 0;     // caret afterwards (the box clamps it to the text)
    int16_t keyAscii;  // what KeyPress carries on (always 0 once applied)
};

// One key typed at caret P into text T (Backspace is not passed here: the box
// deletes on its own and raises nothing).
TypedKey applyTypedKey(const QString &text, int caret, int16_t keyAscii, const QString &dateType,
                       const QString &separator);

// Which part a spin steps, from the caret saved at the last click or arrow key.
enum class DatePart { None, Year, Month, Day };
DatePart spinPart(int savedCaret, const QString &dateType);

// The text after one step up (+1) or down (-1); nothing when no part applies
// or the step cannot be made, and the box keeps what it had.
// An empty box starts from today (today given as "yyyy.mm.dd").
std::optional<QString> spinDateText(const QString &text, int savedCaret, int direction, const QString &dateType,
                                    const QString &separator, const QString &today);

// The date the calendar opens on; nothing leaves its last date in place.
std::optional<QString> calendarStartDate(const QString &text, const QString &dateType, const QString &today);

// The box's text after the calendar closed with gPickDate (maybe empty).
QString textAfterCalendar(const QString &text, const QString &pick, const QString &dateType,
                          const QString &separator);

// The test when the box loses the focus.
struct LeaveCheck {
    bool tested = false;             // false: empty text or unknown granularity
    bool valid = true;
    std::optional<QString> repaired; // the text to write back into the box first
};
LeaveCheck checkOnLeave(const QString &text, const QString &dateType);

inline const QString &invalidDateMessage()
{
    static const QString text = QStringLiteral("날짜 형식이 잘못 되었습니다");
    return text;
}

} // namespace QMOcx

namespace QMOcx {

// The date box's input line and spin button, in twips.
struct DateBoxLayout {
    QRectF box;
    QRectF spin;
};
inline constexpr double spinButtonWidth = 240;
DateBoxLayout layoutDateBox(double width, double height, bool spinShown);

} // namespace QMOcx
