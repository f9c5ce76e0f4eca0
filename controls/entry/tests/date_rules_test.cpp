/*
 * Checks the pure date-entry rules without any widget. It covers how typed keys land and bring
 * separators, and how an up or down step changes the year, month or day under a saved caret. It
 * also covers where the calendar starts, what text a pick leaves, where the popup sits on screen,
 * and what leaving the box tests or mends. Each rule takes a date type of "d", "m" or "y", and the
 * tables also show how an unknown type such as "x" is handled.
 */
#include "controls/entry/DateRules.h"

#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

// Types keys one by one from the caret, as the box would.
TypedKey typeKeys(QString text, int caret, const QString &keys, const QString &dateType, const QString &sep = "/")
{
    // keyAscii starts at 0 and each call's result feeds the next, so text and caret carry forward
    // key by key. Only the last call's keyAscii is returned.
    TypedKey r{text, caret, 0};
    // Each character goes over as its UTF-16 code unit cut to int16_t, the type applyTypedKey
    // takes for a key.
    for (QChar c : keys)
        r = applyTypedKey(r.text, r.caret, int16_t(c.unicode()), dateType, sep);
    return r;
}

} // namespace

TEST(DateTyping, SeparatorsFallIntoPlace)
{
    // start and caret give the box before typing, and keys are typed from caret on. text and
    // caretAfter are what must remain. For "2014.5.20", the "." after a lone 5 is expected to pad
    // the month to 05.
    struct Case {
        const char *dateType;
        const char *start;
        int caret;
        const char *keys;
        const char *text;
        int caretAfter;
    } cases[] = {
        {"d", "", 0, "20140520", "2014/05/20", 10},
        {"d", "", 0, "201405209", "2014/05/20", 10},  // a ninth digit is cut away
        {"d", "", 0, "2014.5.20", "2014/05/20", 10},
        {"d", "", 0, "2014a", "2014/", 5},            // a letter at 4 still brings the separator
        {"m", "", 0, "2014a", "2014/", 5},
        {"m", "", 0, "201405", "2014/05", 7},
        {"m", "", 0, "2014.", "2014/", 5},
        {"m", "2014/", 5, "0.", "2014/0.", 7},        // a "." at 6 in month mode stays
        {"y", "", 0, "20145", "2014", 4},
        {"y", "", 0, "2014.", "2014", 4},             // appended, then cut away
        {"d", "2014/05/20", 5, "1", "2014/15/20", 6}, // overwrites
        {"d", "2014/05/20", 0, "2", "2014/05/20", 1},
        {"d", "2014/", 5, "\n", "2014/\n", 6},        // a line feed is written like a digit
        {"x", "", 0, "123456789012", "123456789012", 12}, // unknown granularity: no cut, no separators
    };
    for (const Case &c : cases) {
        // Every case uses the default "/" separator, so a typed "." comes out as "/" in the
        // expected text.
        const TypedKey r = typeKeys(QString::fromUtf8(c.start), c.caret, QString::fromUtf8(c.keys), c.dateType);
        EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.dateType << " " << c.keys;
        EXPECT_EQ(r.caret, c.caretAfter) << c.dateType << " " << c.keys;
        EXPECT_EQ(r.keyAscii, 0) << "the box inserts nothing itself";
    }
}

TEST(DateTyping, DroppedKeysStillReachKeyPressAsZero)
{
    // An 'a' at caret 2 of a day box is dropped: text and caret stay. keyAscii is still 0, so the
    // caller raises KeyPress with 0 rather than skipping it.
    const TypedKey r = applyTypedKey("20", 2, 'a', "d", "/");
    EXPECT_EQ(r.text, "20");
    EXPECT_EQ(r.caret, 2);
    EXPECT_EQ(r.keyAscii, 0);
}

TEST(DateSpin, StepsThePartUnderTheSavedCaret)
{
    // today is in dot form, while spin results use the "/" passed in, so an empty day box stepped
    // by +1 becomes 2014/03/06.
    const QString today = "2014.03.05";
    // caret 0 means no caret was saved. Carets 2, 6 and 9 fall in the year, month and day of
    // yyyy/mm/dd. A month step from 01/31 cuts the day to the new month's end, 28.
    struct Case {
        const char *dateType;
        const char *text;
        int caret;
        int direction;
        const char *expected; // "" = box left as it was
    } cases[] = {
        {"d", "2014/01/31", 6, 1, "2014/02/28"},
        {"d", "2014/02/28", 2, -1, "2013/02/28"},
        {"d", "2014/02/28", 9, 1, "2014/03/01"},
        {"d", "2014/12/31", 0, 1, "2015/01/01"},     // no caret saved: the day
        {"m", "2014/12", 0, 1, "2015/01"},           // no caret saved: the month
        {"m", "2014/12", 3, -1, "2013/12"},
        {"y", "2014", 0, 1, "2015"},
        {"y", "2014", 6, -1, "2013"},                // year mode always steps the year
        {"d", "", 0, 1, "2014/03/06"},               // empty box starts from today
        {"d", "  ", 0, -1, "2014/03/04"},
        {"m", "", 0, 1, "2014/04"},
        {"y", "", 0, -1, "2013"},
        {"d", "2014/1", 0, 1, ""},                   // six characters cannot be stepped
        {"d", "2014/02/30", 9, 1, ""},
        {"x", "2014/05/20", 0, 1, ""},               // unknown granularity, no caret: nothing
        {"x", "2014/05/20", 9, 1, "2014/05/21"},
    };
    for (const Case &c : cases) {
        const auto r = spinDateText(QString::fromUtf8(c.text), c.caret, c.direction, c.dateType, "/", today);
        const QString expected = QString::fromUtf8(c.expected);
        // An empty expected string stands for no result, so those cases check that spinDateText
        // returns an empty optional.
        if (expected.isEmpty())
            EXPECT_FALSE(r.has_value()) << c.dateType << " " << c.text << " " << c.caret;
        else
            EXPECT_EQ(r.value_or("<none>"), expected) << c.dateType << " " << c.text << " " << c.caret;
    }
}

TEST(DateCalendar, StartDateAndPickedText)
{
    const QString today = "2014.03.05";
    // An empty box starts on today exactly as given, in dot form. A month or year box is filled
    // out to the first day, so "2014/05" starts on 2014/05/01, and an unknown type gives no start
    // at all.
    EXPECT_EQ(calendarStartDate("", "d", today), today);
    EXPECT_EQ(calendarStartDate("2014/05/20", "d", today), "2014/05/20");
    EXPECT_EQ(calendarStartDate("2014/05", "m", today), "2014/05/01");
    EXPECT_EQ(calendarStartDate("2014", "y", today), "2014/01/01");
    EXPECT_FALSE(calendarStartDate("2014", "x", today).has_value());

    // The picked date comes in dash form and is cut to the date type, then rejoined with the given
    // separator: in month mode "2014-05-09" leaves "2014/05". An empty pick keeps the current text
    // but still cuts it, so "2014/05/2099" keeps only its first ten characters.
    EXPECT_EQ(textAfterCalendar("2014/05/20", "2014-05-09", "m", "/"), "2014/05");
    EXPECT_EQ(textAfterCalendar("", "2014-05-09", "y", "/"), "2014");
    EXPECT_EQ(textAfterCalendar("2014/05/20", "2014-05-01", "d", "."), "2014.05.01");
    EXPECT_EQ(textAfterCalendar("2014/05/20", "", "d", "/"), "2014/05/20") << "Esc keeps the text";
    EXPECT_EQ(textAfterCalendar("2014/05/2099", "", "d", "/"), "2014/05/20") << "cut by granularity";
}

TEST(DateCalendar, PlacementKeepsTheCalendarOnScreen)
{
    // container plus control gives the control's corner. The fixed 330, the popup size of 2820 by
    // 3510 and the screen of 15360 by 11520 apply to every case.
    struct Case {
        QPoint container, control;
        QPoint expected;
    } cases[] = {
        {{1000, 2000}, {300, 400}, {1300, 2400 + 2 * 330}},     // just below the control
        {{13000, 2000}, {300, 400}, {15360 - 2820, 2400 + 660}}, // moved in from the right edge
        {{-500, 2000}, {300, 400}, {100, 3060}},                // left of the screen
        {{1000, 9000}, {300, 1500}, {1300, 10500 - 3510 - 50}}, // above the control at the bottom
        {{1000, -3000}, {300, 400}, {1300, 100}},
    };
    for (const Case &c : cases) {
        // First case: x = 1000 + 300 = 1300 and y = 2000 + 400 + 2 × 330 = 3060. At x 13300 the
        // popup would end at 16120, past 15360, so x becomes 15360 − 2820. A bottom of 10500 + 660
        // + 3510 would pass 11520, so the popup goes above, at 10500 − 3510 − 50. A negative x or
        // y is pulled in to 100.
        PopupPlacement p{c.container, c.control, 330, QSize(2820, 3510), QSize(15360, 11520)};
        EXPECT_EQ(placePopup(p), c.expected) << c.container.x() << "," << c.container.y();
    }
}

TEST(DateLeave, TestsAndMendsTheText)
{
    // tested says whether the text was checked at all, valid whether it is a real date, and
    // repaired holds mended text: "2014/0520" comes back as "2014/05/20". An empty box and an
    // unknown type are not tested and count as valid.
    struct Case {
        const char *dateType;
        const char *text;
        bool tested, valid;
        const char *repaired; // nullptr: none
    } cases[] = {
        {"d", "", false, true, nullptr},
        {"d", "2014/05/20", true, true, nullptr},
        {"d", "2014/0520", true, true, "2014/05/20"},
        {"d", "2014/02/30", true, false, nullptr},
        {"d", "2014/02/29", true, false, nullptr},
        {"d", "2016/02/29", true, true, nullptr},
        {"d", "2014/13/01", true, false, nullptr},
        {"m", "2014/05", true, true, nullptr},
        {"m", "2014/.", true, false, nullptr},
        {"y", "2014", true, true, nullptr},
        {"y", "20a4", true, false, nullptr},
        {"x", "garbage", false, true, nullptr},
    };
    for (const Case &c : cases) {
        const LeaveCheck r = checkOnLeave(QString::fromUtf8(c.text), c.dateType);
        EXPECT_EQ(r.tested, c.tested) << c.dateType << " " << c.text;
        EXPECT_EQ(r.valid, c.valid) << c.dateType << " " << c.text;
        // Whether a repair exists is compared first, so a missing or unexpected repair fails here
        // before its text is read.
        EXPECT_EQ(r.repaired.has_value(), c.repaired != nullptr) << c.text;
        if (c.repaired && r.repaired) {
            EXPECT_EQ(*r.repaired, QString::fromUtf8(c.repaired));
        }
    }
}
