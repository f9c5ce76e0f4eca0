/*
 * Exercises the date text helpers: weekday names for dates in a fixed yyyy?mm?dd layout, a day
 * check that compares month and day as text, a type-mismatch error for texts that are no real
 * date, and a month or day addition that rewrites its argument with dashes and returns dotted
 * text.
 */
#include "app/services/DateText.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace services;

TEST(DateText, WeekNameOfDateTexts)
{
    struct Case { const char *text; const char *name; };
    // Any separator is accepted, but month and day must be two digits at fixed positions, so
    // "2024/5/13" and padded text give an empty name.
    const Case cases[] = {
        {"2024/05/13", "월요일"}, {"2024.05.12", "일요일"}, {"2024-05-18", "토요일"},
        {"2024/02/29", "목요일"}, {"2024/5/13", ""},        {"", ""},
        {"2024/04/31", ""},       {"2024/13/01", ""},       {"2024/02/00", ""},
        {" 2024/05/13 ", ""},     // positions count in the untrimmed text
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnWeekName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
}

TEST(DateText, DayCheckComparesTexts)
{
    struct Case { const char *text; bool ok; };
    // "2023/02/29" passes, so February is checked against 29 whatever the year; "01/1a" passes
    // because "1a" sorts between "01" and "31".
    const Case cases[] = {
        {"2023/02/29", true}, {"2024/02/30", false}, {"2024/02/00", false}, {"2024/04/30", true},
        {"2024/04/31", false}, {"2024/12/31", true}, {"2024/00/10", false}, {"2024/1a/10", false},
        {"2024/01/1a", true},  // a text between "01" and "31"
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnDayCheck(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST(DateText, NoCalendarDateRaisesTypeMismatch)
{
    // None of these is a calendar date, and each raises type mismatch rather than giving an empty
    // name.
    for (const char *text : {"2023/02/29", "2024/01/1a", "abcd/01/10"}) {
        try {
            fnWeekName(QString::fromUtf8(text));
            ADD_FAILURE() << text << " did not raise";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), vb::errTypeMismatch) << text;
        }
    }
}

TEST(DateText, DateAddRewritesTheArgumentAndFormatsWithDots)
{
    struct Case { const char *interval; int count; const char *in; const char *rewritten; const char *out; };
    // Month steps keep the day unless the target month is shorter: 31 May minus three months is 29
    // Feb in 2024 and 28 Feb in 2023.
    const Case cases[] = {
        {"m", -3, "2024/05/31", "2024-05-31", "2024.02.29"},
        {"m", -3, "2023.05.31", "2023-05-31", "2023.02.28"},
        {"m", 1, "2024/12/15", "2024-12-15", "2025.01.15"},
        {"d", 1, "2024/02/28", "2024-02-28", "2024.02.29"},
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf8(c.in);
        EXPECT_EQ(fnDateAddFormat(QString::fromUtf8(c.interval), c.count, text), QString::fromUtf8(c.out));
        EXPECT_EQ(text, QString::fromUtf8(c.rewritten));
    }
    QString bad = QStringLiteral("someday!!");
    EXPECT_THROW(fnDateAddFormat(QStringLiteral("m"), 1, bad), vb::Error);
}
