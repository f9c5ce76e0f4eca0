/*
 * Checks the month grid built by sbMakeDay and the pop-up calendar driven through CalendarModel.
 * sbMakeDay fills a MonthLayout of 42 day cells, a title, a six-row flag and cell colours from a
 * month text and a today text, and frame() gives sizes that depend on the row count. The
 * CalendarWindow tests set NowDate and MaskSeparator and call open. They then press Enter or
 * Escape, click cells, step months or type a year, and read the picked date from the global
 * gPickDate. SetUp clears gPickDate for each test, and the fixture installs the scripted service.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/CalendarModel.h"
#include "controls/entry/DateText.h"

#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

// Returns the index, 0 to 41 in rows of seven, of the first cell whose caption is the day's
// number, or -1 when no cell shows it.
int cellOfDay(const MonthLayout &l, int day)
{
    for (int i = 0; i < 42; ++i)
        if (l.cells[size_t(i)].caption == QString::number(day))
            return i;
    return -1;
}

} // namespace

TEST(CalendarMonth, FirstDayColumnAndWeekRows)
{
    // Columns start on Sunday: 2015/02/01 is a Sunday and lands in cell 0. In these cases sixRows
    // holds when the start cell plus the day count passes 35. November 2014 starts at 6 with 30
    // days (36 cells), while May 2014 starts at 4 with 31 days (exactly 35).
    struct Case {
        const char *month;
        int firstCell, lastDay;
        bool sixRows;
    } cases[] = {
        {"2015/02/01", 0, 28, false}, // Sunday start, four full weeks: a fifth empty row shows
        {"2014/06/01", 0, 30, false},
        {"2014/11/01", 6, 30, true},  // 30 days from a Saturday
        {"2014/08/01", 5, 31, true},  // 31 days from a Friday
        {"2014/05/01", 4, 31, false},
        {"2016/02/01", 1, 29, false}, // leap February
        {"2014/02/01", 6, 28, false},
    };
    for (const Case &c : cases) {
        MonthLayout l;
        // The today text uses dots and lies in another year, so it does not affect these months.
        ASSERT_TRUE(sbMakeDay(l, c.month, "2000.01.01")) << c.month;
        EXPECT_EQ(cellOfDay(l, 1), c.firstCell) << c.month;
        EXPECT_EQ(cellOfDay(l, c.lastDay), c.firstCell + c.lastDay - 1) << c.month;
        // Finding no cell for the day after the last shows that the grid stops at the month's end.
        EXPECT_EQ(cellOfDay(l, c.lastDay + 1), -1) << c.month;
        EXPECT_EQ(l.sixRows, c.sixRows) << c.month;
        const MonthFrame f = l.frame();
        // A sixth row adds 315 both to the window height and to the top of the year panel.
        EXPECT_EQ(f.windowHeight, c.sixRows ? 3510 : 3195);
        EXPECT_EQ(f.yearPanelTop, c.sixRows ? 2760 : 2445);
        for (int i = 0; i < c.firstCell; ++i)
            EXPECT_TRUE(l.cells[size_t(i)].caption.isEmpty());
    }
}

TEST(CalendarMonth, ColoursOfWeekendsAndToday)
{
    namespace C = CalendarColors;
    MonthLayout l;
    // March 2014 starts on a Saturday, so the 8th and the 9th fall on a Saturday and a Sunday, and
    // the 10th on a Monday.
    ASSERT_TRUE(sbMakeDay(l, "2014/03/01", "2014.03.02")); // today a Sunday
    // The title joins the year and the two-digit month of the month text with the expected Korean
    // units.
    EXPECT_EQ(l.title, "2014년 03월");
    const DayCell &today = l.cells[size_t(cellOfDay(l, 2))];
    EXPECT_EQ(today.backColor, C::todayBack) << "today wins over the Sunday colour";
    EXPECT_EQ(today.foreColor, C::buttonText);
    const DayCell &sunday = l.cells[size_t(cellOfDay(l, 9))];
    EXPECT_EQ(sunday.foreColor, C::sunday);
    const DayCell &saturday = l.cells[size_t(cellOfDay(l, 8))];
    EXPECT_EQ(saturday.foreColor, C::saturday);
    EXPECT_EQ(l.cells[size_t(cellOfDay(l, 10))].foreColor, C::buttonText);

    // The same layout is filled again for April, so this also checks that no today colour is left
    // from March.
    ASSERT_TRUE(sbMakeDay(l, "2014/04/01", "2014.03.02"));
    for (const DayCell &cell : l.cells)
        EXPECT_NE(cell.backColor, C::todayBack) << "no light blue in another month";
}

TEST(CalendarMonth, UnreadableMonthStopsAfterTheTitle)
{
    MonthLayout l;
    ASSERT_TRUE(sbMakeDay(l, "2014/05/01", "2000.01.01"));
    // A year with a non-digit still sets the title from its characters. The call then returns
    // false and keeps the May cells from the first call, where the 1st sat in cell 4.
    EXPECT_FALSE(sbMakeDay(l, "20x4/05/01", "2000.01.01"));
    EXPECT_EQ(l.title, "20x4년 05월");
    EXPECT_EQ(cellOfDay(l, 1), 4) << "cells left as they were";
}

class CalendarWindow : public ::testing::Test {
protected:
    tests::Scripted scripted;
    CalendarModel cal;
    void SetUp() override { gPickDate.clear(); }
    // sep defaults to "/"; open reads both fields set here.
    void openOn(const char *date, const char *sep = "/")
    {
        cal.NowDate = date;
        cal.MaskSeparator = sep;
        cal.open();
    }
};

TEST_F(CalendarWindow, OpeningShowsDayOneOfTheMonthAndEnterPicksIt)
{
    openOn("2014/05/20");
    // Opening moves NowDate to day one of the month and writes it with dashes.
    EXPECT_EQ(cal.NowDate, "2014-05-01");
    EXPECT_EQ(cal.layout().title, "2014년 05월");
    // For a 2014 date the year list holds 30 years, from 1999 through 2028, and the year box shows
    // 2014.
    ASSERT_EQ(cal.years().size(), 30);
    EXPECT_EQ(cal.years().first(), "1999");
    EXPECT_EQ(cal.years().last(), "2028");
    EXPECT_EQ(cal.yearText(), "2014");
    cal.pressEnter();
    EXPECT_EQ(gPickDate, "2014-05-01");
    EXPECT_TRUE(cal.isClosed());
}

TEST_F(CalendarWindow, DayClicksAndMonthArrows)
{
    openOn("2014/05/20");
    // The 1st of May 2014 is in cell 4, so day 9 is in cell 12; clicking it picks that date in
    // dash form.
    cal.clickDay(cellOfDay(cal.layout(), 9));
    EXPECT_EQ(gPickDate, "2014-05-09");

    openOn("2014/05/20");
    cal.monthArrow(1);
    EXPECT_EQ(cal.layout().title, "2014년 06월");
    cal.clickDay(cellOfDay(cal.layout(), 9));
    // After a month arrow, the pick is written with the "/" separator rather than dashes, as this
    // expectation holds.
    EXPECT_EQ(gPickDate, "2014/06/09");

    // A sentinel shows whether a later action writes gPickDate, since SetUp clears it only once
    // per test.
    gPickDate = "untouched";
    openOn("2014/05/20");
    cal.clickDay(0); // empty cell before the 1st (a Thursday)
    EXPECT_TRUE(cal.isClosed());
    EXPECT_EQ(gPickDate, "untouched");
    openOn("2014/05/20");
    cal.pressEscape();
    EXPECT_TRUE(cal.isClosed());
    EXPECT_EQ(gPickDate, "untouched");
}

TEST_F(CalendarWindow, ArrowsCrossTheYearThroughTheYearList)
{
    openOn("2014/12/10");
    // Stepping forward from December sets the year box to 2015 and shows January; stepping back
    // returns to 2014 and December.
    cal.monthArrow(1);
    EXPECT_EQ(cal.yearText(), "2015");
    EXPECT_EQ(cal.NowDate, "2015-01-01");
    EXPECT_EQ(cal.layout().title, "2015년 01월");
    cal.monthArrow(0);
    EXPECT_EQ(cal.yearText(), "2014");
    EXPECT_EQ(cal.layout().title, "2014년 12월");
}

TEST_F(CalendarWindow, TypingAYearChangesOnlyAtFourCharacters)
{
    openOn("2014/05/20");
    // Partial years of one to three characters leave the shown month alone.
    for (const char *partial : {"2", "20", "202"}) {
        cal.setYearText(partial);
        EXPECT_EQ(cal.layout().title, "2014년 05월") << partial;
    }
    cal.setYearText("2020");
    EXPECT_EQ(cal.layout().title, "2020년 05월");
    EXPECT_EQ(cal.NowDate, "2020-05-01");
    // Blanks around a four-digit year do not stop the change.
    cal.setYearText(" 2021 ");
    EXPECT_EQ(cal.NowDate, "2021-05-01");
}
