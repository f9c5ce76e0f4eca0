/*
 * Checks the date text helpers: fnDateAdd steps a date by an interval, fnCnvDate reshapes a
 * dot-form date with a new separator, fnLastDay gives a month's last day, and fnToday reads the
 * scripted clock. Bad input gives an empty string rather than an error.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/DateText.h"

#include <gtest/gtest.h>

using namespace QMOcx;

TEST(DateText, DateAddKeepsTheShapeAndCutsTheDay)
{
    // The result keeps the input's length, so seven characters stay year and month, and sep is
    // used for every separator. A day past the new month's end is cut to that end, as 2014/01/31
    // plus one month gives 2014/02/28.
    struct Case {
        const char *interval;
        int number;
        const char *date;
        const char *sep;
        const char *expected;
    } cases[] = {
        {"m", 1, "2014/01/31", "/", "2014/02/28"},
        {"m", 1, "2016/01/31", "/", "2016/02/29"},  // leap year
        {"d", 1, "2014.12.31", "-", "2015-01-01"},
        {"m", -1, "2014/01", "/", "2013/12"},
        {"yyyy", 1, "2014", "/", "2015"},
        {"yyyy", 1, "2016/02/29", "/", "2017/02/28"},
        {"d", -1, "2014/03/01", ".", "2014.02.28"},
        {"M", 2, "2014/11/30", "/", "2015/01/30"},    // interval in any case
        {"d", 1, "2014/1", "/", ""},                   // six characters
        {"d", 1, "2014/02/30", "/", ""},               // no such day
        {"d", 1, "abcd/ef/gh", "/", ""},
        {"q", 1, "2014/01/01", "/", ""},               // unsupported interval
        {"yyyy", 1, "9999/01/01", "/", ""},            // out of range
        {"d", 1, "", "/", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnDateAdd(QString::fromUtf8(c.interval), int16_t(c.number), QString::fromUtf8(c.date),
                            QString::fromUtf8(c.sep)),
                  QString::fromUtf8(c.expected))
            << c.interval << " " << c.number << " " << c.date;
}

TEST(DateText, ConvertLastDayAndToday)
{
    // Only a full two-digit month passes: "2014.5" gives an empty string.
    EXPECT_EQ(fnCnvDate("2014.05", "/"), "2014/05");
    EXPECT_EQ(fnCnvDate("2014.05.20", "-"), "2014-05-20");
    EXPECT_EQ(fnCnvDate("2014.5", "-"), "");

    EXPECT_EQ(fnLastDay("2014-02"), 28);
    EXPECT_EQ(fnLastDay("2016-02"), 29);
    EXPECT_EQ(fnLastDay("2014-04"), 30);
    EXPECT_EQ(fnLastDay("2014-12"), 31);
    EXPECT_EQ(fnLastDay("20x4-12"), 27) << "no month fails at its first trial";

    // While s lives, fnToday returns the fixed dot-form date of the scripted clock.
    tests::Scripted s;
    EXPECT_EQ(fnToday(), "2014.03.05");
}
