/*
 * Checks OA date conversion, DateAdd on dates, date-times and OA doubles, Weekday, DateSerial and
 * TimeSerial. An OA date counts days from 1899-12-30 in its integer part. Its fraction is the time
 * of day, counted forward from that day's midnight even when the value is negative. Results that
 * doubles hold exactly are compared with EXPECT_EQ.
 */
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "testing/support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbDateTime, OaDatesCountFromTheEpochWithTimeInTheFraction)
{
    EXPECT_EQ(toOaDate(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toOaDate(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(toOaDate(QDate(2024, 1, 1)), 45292.0);
    // -1.25 is day -1 (1899-12-29) plus a quarter day, which is 06:00. It is not 18:00 on the
    // 28th.
    EXPECT_EQ(toOaDate(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(dateTimeFromOa(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // The integer part of -0.5 is day 0, so the fraction puts it at noon on the epoch day itself.
    EXPECT_EQ(dateTimeFromOa(-0.5), QDateTime(QDate(1899, 12, 30), QTime(12, 0)));
    EXPECT_EQ(dateTimeFromOa(45292.75), QDateTime(QDate(2024, 1, 1), QTime(18, 0)));
    // A fraction a hair below midnight is the next day, not 23:59:59.999…
    EXPECT_EQ(dateTimeFromOa(45292.9999999999), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // The same rounding applies before the epoch: day -1 plus a fraction that rounds to a whole
    // day lands at midnight on 1899-12-30.
    EXPECT_EQ(dateTimeFromOa(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(VbDateTime, DateAddClampsToMonthEnds)
{
    // Month, quarter and year steps clamp the day to the end of the target month, so 13 months
    // from 2023-01-31 gives 2024-02-29. The letter "M" is accepted in either case. "y" steps by
    // days and "ww" by weeks. A fractional n is rounded half to even, so both 1.5 and 2.5 add two
    // months.
    const struct { const char *interval; double n; QDate from; QDate to; } cases[] = {
        {"m", 1, {2014, 1, 31}, {2014, 2, 28}}, {"m", 1, {2016, 1, 31}, {2016, 2, 29}},
        {"m", -1, {2014, 3, 31}, {2014, 2, 28}}, {"m", -3, {2024, 5, 31}, {2024, 2, 29}},
        {"m", 13, {2023, 1, 31}, {2024, 2, 29}}, {"m", -13, {2024, 1, 15}, {2022, 12, 15}},
        {"M", 1, {2014, 4, 30}, {2014, 5, 30}},
        {"yyyy", 1, {2016, 2, 29}, {2017, 2, 28}}, {"yyyy", 4, {2016, 2, 29}, {2020, 2, 29}},
        {"yyyy", -100, {2000, 2, 29}, {1900, 2, 28}}, {"q", 1, {2023, 11, 30}, {2024, 2, 29}},
        {"d", 1, {2014, 12, 31}, {2015, 1, 1}}, {"d", 1, {2024, 2, 28}, {2024, 2, 29}},
        {"y", -1, {2024, 3, 1}, {2024, 2, 29}}, {"w", 7, {2024, 1, 1}, {2024, 1, 8}},
        {"ww", -1, {2024, 3, 6}, {2024, 2, 28}},
        {"m", 1.5, {2014, 1, 15}, {2014, 3, 15}}, {"m", 2.5, {2014, 1, 15}, {2014, 3, 15}}, // half to even
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateAdd(QString::fromLatin1(c.interval), c.n, c.from), c.to)
            << c.interval << " " << c.n << " " << c.from.toString(Qt::ISODate).toStdString();
}

TEST(VbDateTime, DateAddKeepsAndMovesTheTime)
{
    // The time of day stays at 13:00 across a month step that clamps the day.
    const QDateTime t(QDate(2024, 1, 31), QTime(13, 0));
    EXPECT_EQ(DateAdd(QStringLiteral("m"), 1, t), QDateTime(QDate(2024, 2, 29), QTime(13, 0)));
    // 13:00 plus 35 hours is 48:00, which is midnight two days later.
    EXPECT_EQ(DateAdd(QStringLiteral("h"), 35, t), QDateTime(QDate(2024, 2, 2), QTime(0, 0)));
    // -790 minutes is -13 h 10 min, so 13:00 goes back to 23:50 the day before.
    EXPECT_EQ(DateAdd(QStringLiteral("n"), -790, t), QDateTime(QDate(2024, 1, 30), QTime(23, 50)));
    EXPECT_EQ(DateAdd(QStringLiteral("s"), 86400, t), t.addDays(1));
    // Across the epoch the fraction keeps counting forward from midnight.
    EXPECT_EQ(DateAdd(QStringLiteral("h"), 6, -1.0), -1.25);
    EXPECT_EQ(DateAdd(QStringLiteral("d"), 1, -1.25), 0.25);
    // 0.25 less 18 hours is noon on 1899-12-29, which encodes as -1.5.
    EXPECT_EQ(DateAdd(QStringLiteral("h"), -18, 0.25), -1.5);
}

TEST(VbDateTime, DateAddRejectsUnknownIntervalsAndOutOfRangeResults)
{
    // An unknown or empty interval raises errInvalidCall, and so does a result thousands of years
    // outside the supported range.
    const std::function<void()> calls[] = {
        [] { DateAdd(QStringLiteral("x"), 1, QDate(2024, 1, 1)); },
        [] { DateAdd(QStringLiteral(""), 1, QDate(2024, 1, 1)); },
        [] { DateAdd(QStringLiteral("yyyy"), 8000, QDate(2024, 1, 1)); },
        [] { DateAdd(QStringLiteral("d"), -800000, QDate(2024, 1, 1)); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(errorNumberOf(calls[i]), errInvalidCall) << "call " << i;
}

TEST(VbDateTime, WeekdayAndSerials)
{
    // By default Sunday is day 1; with vbMonday, Monday becomes 1 and Sunday 7.
    EXPECT_EQ(Weekday(QDate(2024, 5, 12)), 1); // Sunday
    EXPECT_EQ(Weekday(QDate(2024, 5, 13)), 2);
    EXPECT_EQ(Weekday(QDate(2024, 5, 18)), 7);
    EXPECT_EQ(Weekday(QDate(2024, 5, 13), vbMonday), 1);
    EXPECT_EQ(Weekday(QDate(2024, 5, 12), vbMonday), 7);
    EXPECT_EQ(Weekday(45443.0), 6);            // 2024-05-31, a Friday
    // The time fraction does not change the weekday.
    EXPECT_EQ(Weekday(45443.99), 6);
    // DateSerial carries overflowing months into the next year. Day 0 is the last day of the month
    // before, month 0 is December of the year before, and the two-digit year 14 is read as 2014.
    EXPECT_EQ(dateFromOa(DateSerial(2024, 14, 1)), QDate(2025, 2, 1));
    EXPECT_EQ(dateFromOa(DateSerial(2024, 3, 0)), QDate(2024, 2, 29));
    EXPECT_EQ(dateFromOa(DateSerial(14, 1, 1)), QDate(2014, 1, 1));
    EXPECT_EQ(dateFromOa(DateSerial(2024, 0, 1)), QDate(2023, 12, 1));
    EXPECT_DOUBLE_EQ(TimeSerial(18, 0, 0), 0.75);
}
