// The mark texts by style code and format.
#include "platform/chart/ChartMarks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace chart;

TEST(ChartMarks, TextByStyle)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::string large = "1" + std::string(308, '0');
    const char *const kLargeValue = large.c_str();
    struct Case {
        int style;
        double value;
        double total;
        MarkFormats formats;
        const char *expected;
    } cases[] = {
        {MarkValue, 1234.5, 5000, {}, "1,234.50"},
        {MarkPercent, 1234.5, 5000, {}, "24.69%"},
        {MarkLabel, 1234.5, 5000, {}, "면사"},
        {MarkLabelPercent, 1234.5, 5000, {}, "면사 24.69%"},
        {MarkLabelValue, 1234.5, 5000, {}, "면사 1,234.50"},
        {MarkPercentTotal, 1234.5, 5000, {}, "24.69% / 5,000.00"},
        {MarkLabelPercentTotal, 1234.5, 5000, {}, "면사 24.69% / 5,000.00"},
        // A total of 0 has no shares; an unknown style shows the value.
        {MarkPercent, 10, 0, {}, "0.00%"},
        {5, 10, 20, {}, "10.00"},
        {MarkLabelValue, -1234.5, 5000, {QStringLiteral("###,###,###,##0"), QStringLiteral("0%")}, "면사 -1,235"},
        {MarkPercent, 1, 3, {QStringLiteral("0"), QStringLiteral("0.0000%")}, "33.3333%"},
        // A sum beyond a double shows no figure, nor any share of it.
        {MarkValue, kInf, kInf, {}, ""},
        {MarkLabelValue, -kInf, -kInf, {}, "면사"},
        {MarkPercent, 10, kInf, {}, ""},
        {MarkLabelPercent, 10, std::nan(""), {}, "면사"},
        {MarkLabelPercentTotal, 10, kInf, {}, "면사"},
        {MarkLabelValue, 10, kInf, {}, "면사 10.00"},
        // A share whose percent no double holds is left out as well, whatever the style asks for;
        // the total stands only after a share, or it would read as the point's own figure.
        {MarkValue, 1e308, 1, {QStringLiteral("0"), QStringLiteral("0%")}, kLargeValue},
        {MarkPercent, 1e308, 1, {}, ""},
        {MarkLabelPercent, -1e308, 1, {}, "면사"},
        {MarkPercentTotal, 1e308, 1, {}, ""},
        {MarkPercentTotal, -1e308, 1, {}, ""},
        {MarkLabelPercentTotal, 1e308, 0.5, {}, "면사"},
        {MarkLabel, 1e308, 1, {}, "면사"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(markText(c.style, c.value, QStringLiteral("면사"), c.total, c.formats), QString::fromUtf8(c.expected))
            << "style " << c.style << " value " << c.value;
}

TEST(ChartMarks, FiguresTooWideForTheirRoomAreFilledWithHashes)
{
    // One pixel a character.
    const auto width = [](const QString &text) { return double(text.size()); };
    struct Case {
        int style;
        double room;
        const char *expected;
    } cases[] = {
        {MarkValue, 8, "1,234.50"},
        {MarkValue, 7, "1,234.50"}, // over by less than a pixel
        {MarkValue, 6, "######"},
        {MarkValue, 0, ""},
        // The label is a text: it stays whole, the figure has what it leaves.
        {MarkLabelValue, 11, "면사 1,234.50"},
        {MarkLabelValue, 8, "면사 #####"},
        {MarkLabelValue, 1, "면사"},
        {MarkLabel, 1, "면사"},
        // The share first, the total in what is left; no total without its share.
        {MarkPercentTotal, 17, "24.69% / 5,000.00"},
        {MarkPercentTotal, 12, "24.69% / ###"},
        {MarkLabelPercentTotal, 7, "면사 ####"},
        {MarkPercentTotal, 2, "##"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(markInRoom(c.style, 1234.5, QStringLiteral("면사"), 5000, {}, c.room, width),
                  QString::fromUtf8(c.expected))
            << "style " << c.style << " room " << c.room;
}
