/*
 * Computes the calendar's month grid and handles its inputs. sbMakeDay fills 42 cells from the
 * weekday of the month's first day. Cells outside the month get empty captions, today's cell is
 * highlighted, and Sundays and Saturdays are coloured by column. CalendarModel keeps NowDate as
 * the working date. open builds the year list and selects the middle year; through setYearText and
 * yearChanged this moves NowDate to day 01 and lays out the month. Arrows, day clicks and Enter
 * then update NowDate and gPickDate and mark the model closed.
 */
#include "controls/entry/CalendarModel.h"

#include "controls/entry/DateText.h"

#include "platform/vb/Convert.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

namespace QMOcx {

MonthFrame MonthLayout::frame() const
{
    // Each size grows by 315 twips when a sixth week row is needed.
    return sixRows ? MonthFrame{2295, 3510, 2760} : MonthFrame{1980, 3195, 2445};
}

bool sbMakeDay(MonthLayout &layout, const QString &myDate, const QString &today)
{
    // The title is taken from fixed character positions, whatever the separator is, and it is set
    // even when the date cannot be read.
    layout.title = vb::Mid(myDate, 1, 4) + QStringLiteral("년 ") + vb::Mid(myDate, 6, 2) + QStringLiteral("월");
    const QString ym = vb::Mid(myDate, 1, 4) + u'-' + vb::Mid(myDate, 6, 2);
    const auto first = parseDateText(ym + QStringLiteral("-01"));
    if (!first)
        return false;
    const int f = vb::Weekday(*first); // Sunday 1 .. Saturday 7
    const int last = fnLastDay(ym);
    // Today is highlighted only when both the year and the month match.
    const bool thisMonth = vb::Mid(myDate, 1, 4) == vb::Mid(today, 1, 4) && vb::Mid(myDate, 6, 2) == vb::Mid(today, 6, 2);
    const int todayNumber = int(vb::Val(vb::Mid(today, 9, 2)));

    namespace C = CalendarColors;
    for (int i = 0; i < 42; ++i) {
        DayCell &cell = layout.cells[size_t(i)];
        // Day 1 falls in column f-1. For example, when the first is a Wednesday (f = 4), cells
        // 0..2 stay blank and cell 3 holds day 1.
        const int day = i - f + 2;
        if (day < 1 || day > last) {
            cell = {QString(), C::outside, C::buttonText};
        } else if (thisMonth && day == todayNumber) {
            cell = {QString::number(day), C::todayBack, C::buttonText};
        } else {
            // Column 0 is Sunday and column 6 is Saturday.
            const uint32_t fore = i % 7 == 0 ? C::sunday : i % 7 == 6 ? C::saturday : C::buttonText;
            cell = {QString::number(day), C::outside, fore};
        }
    }
    // Cell 35 starts the sixth row; it holds a day only when the month spills into that row.
    layout.sixRows = !layout.cells[35].caption.isEmpty();
    return true;
}

void CalendarModel::open()
{
    m_closed = false;
    m_layout.title = vb::Mid(NowDate, 1, 4) + QStringLiteral("년 ") + vb::Mid(NowDate, 6, 2) + QStringLiteral("월");
    const int y = int(vb::Val(vb::Mid(NowDate, 1, 4)));
    m_years.clear();
    // Years y-15 through y+14, thirty entries, with y itself at index 15.
    for (int i = y - 15; i < y + 15; ++i)
        m_years << QString::number(i);
    setYearText(m_years.at(15));
}

void CalendarModel::setYearText(const QString &text)
{
    m_yearText = text;
    yearChanged();
}

void CalendarModel::yearChanged()
{
    const QString year = vb::Trim(m_yearText);
    // A year text of any length other than 4, such as one still being typed, leaves NowDate and
    // the grid unchanged.
    if (year.size() != 4)
        return;
    // Changing the year moves the working date to day 01 of NowDate's month.
    NowDate = year + u'-' + vb::Mid(NowDate, 6, 2) + QStringLiteral("-01");
    sbMakeDay(m_layout, NowDate, fnToday());
}

void CalendarModel::monthArrow(int index)
{
    // Index 0 steps back a month; any other index steps forward. When the move crosses a year,
    // stepYear lays out the month again through setYearText.
    NowDate = fnDateAdd(QStringLiteral("m"), index == 0 ? -1 : 1, NowDate, MaskSeparator);
    // Compared as texts, as the year list holds them.
    const int order = vb::Mid(NowDate, 1, 4).compare(vb::Mid(m_yearText, 1, 4));
    if (order > 0)
        stepYear(1);
    else if (order < 0)
        stepYear(-1);
    else
        sbMakeDay(m_layout, NowDate, fnToday());
}

void CalendarModel::stepYear(int delta)
{
    // Read as a number, so a year text with spaces around it still steps.
    setYearText(QString::number(qint64(vb::Val(m_yearText)) + delta));
}

void CalendarModel::clickDay(int cell)
{
    if (cell >= 0 && cell < 42) {
        const QString &caption = m_layout.cells[size_t(cell)].caption;
        if (!caption.isEmpty())
            gPickDate = vb::Mid(NowDate, 1, 8) + QStringLiteral("%1").arg(caption.toInt(), 2, 10, QLatin1Char('0'));
    }
    m_closed = true;
}

void CalendarModel::pressEnter()
{
    // Enter hands back NowDate as it stands; yearChanged has set its day to 01.
    gPickDate = NowDate;
    m_closed = true;
}

void CalendarModel::pressEscape() { m_closed = true; }

} // namespace QMOcx
