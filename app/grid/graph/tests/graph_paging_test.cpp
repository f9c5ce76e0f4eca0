// The paging arithmetic, the cross-hair's texts and rows, and the presets.
#include "app/grid/graph/GraphPaging.h"

#include <gtest/gtest.h>

using namespace gridkit;

TEST(GraphPaging, PageSizes)
{
    struct Case {
        int n, points, expected;
    } cases[] = {{15, 40, 15}, {0, 40, 1}, {-3, 40, 1}, {40, 40, 40}, {50, 40, 40},
                 {1200, 1200, 1000}, {999, 1200, 999}, {15, 0, 0}, {15, 3, 3}};
    // Traced: a request below 1 becomes 1, and one above the point count is cut to it (50 of 40
    // gives 40). The page is capped at 1000 (1200 of 1200 gives 1000), and no points gives 0
    // whatever was asked.
    for (const Case &c : cases)
        EXPECT_EQ(pageSizeFor(c.n, c.points), c.expected) << c.n << " of " << c.points;
}

TEST(GraphPaging, ScrollRangesAndLabels)
{
    // Traced: 40 points at 15 a page leave a largest first point of 40 - 15 = 25.
    const ScrollRange forty = scrollRangeFor(kKindBar, 40, 15);
    EXPECT_EQ(forty.maximum, 25);
    EXPECT_EQ(forty.largeChange, 15);
    EXPECT_TRUE(forty.sizeButtons);
    // The labels are the first point shown (value + 1), the last possible start (maximum + 1 = 26)
    // and the page size.
    EXPECT_EQ(pageLabels(0, forty.maximum, 15, false), (QStringList{"1", "26", "15"}));

    // With every point on one page there is nothing to scroll, and the large change is 0.
    const ScrollRange all = scrollRangeFor(kKindLine, 40, 40);
    EXPECT_EQ(all.maximum, 0);
    EXPECT_FALSE(all.largeChange);
    EXPECT_EQ(pageLabels(0, all.maximum, 40, false), (QStringList{"1", "1", "40"}));

    const ScrollRange none = scrollRangeFor(kKindBar, 0, 0);
    EXPECT_EQ(none.maximum, 0);

    // A pie scrolls through degrees 0..359 in 45-degree pages, and its size label is blank.
    const ScrollRange pie = scrollRangeFor(kKindPie, 40, 15);
    EXPECT_EQ(pie.maximum, 359);
    EXPECT_EQ(pie.largeChange, 45);
    EXPECT_FALSE(pie.sizeButtons);
    EXPECT_EQ(pageLabels(0, pie.maximum, 15, true), (QStringList{"1", "360", ""}));
}

TEST(GraphPaging, Moves)
{
    const PagingState forty{0, 0, 25, 15, 40, false};
    struct Case {
        const char *name;
        int index;
        PagingState state;
        int value, perPage;
        bool acted, repeats, rebuild;
    } cases[] = {
        {"page right", 4, forty, 15, 15, true, true, false},
        {"page right cut to the end", 4, {15, 0, 25, 15, 40, false}, 25, 15, true, true, false},
        {"page right at the end", 4, {25, 0, 25, 15, 40, false}, 25, 15, false, false, false},
        {"one right", 3, {24, 0, 25, 15, 40, false}, 25, 15, true, true, false},
        {"one left at the start", 2, forty, 0, 15, false, false, false},
        {"page left cut to the start", 1, {10, 0, 25, 15, 40, false}, 0, 15, true, true, false},
        {"first", 0, {20, 0, 25, 15, 40, false}, 0, 15, true, false, false},
        {"last", 5, forty, 25, 15, true, false, false},
        {"one fewer", 6, forty, 0, 14, true, true, true},
        {"one fewer at one", 6, {0, 0, 39, 1, 40, false}, 0, 1, false, false, false},
        {"one more", 7, forty, 0, 16, true, true, true},
        {"one more at all", 7, {0, 0, 0, 40, 40, false}, 0, 40, false, false, false},
        {"pie page right turns 45", 4, {0, 0, 359, 15, 40, true}, 45, 15, true, true, false},
        {"pie page right cut at 359", 4, {330, 0, 359, 15, 40, true}, 359, 15, true, true, false},
        {"no such button", 8, forty, 0, 15, false, false, false},
    };
    // The buttons are indexed 0 first, 1 page left, 2 one left, 3 one right, 4 page right, 5 last,
    // 6 one fewer a page and 7 one more. Steps repeat while held, jumps to the ends do not, and a
    // size change rebuilds from 0. Traced: a page right from 15 gives 30, which is cut to 25. A
    // move that cannot happen, or index 8, reports acted false.
    for (const Case &c : cases) {
        const PagingMove m = pagingMove(c.index, c.state);
        EXPECT_EQ(m.value, c.value) << c.name;
        EXPECT_EQ(m.perPage, c.perPage) << c.name;
        EXPECT_EQ(m.acted, c.acted) << c.name;
        EXPECT_EQ(m.repeats, c.repeats) << c.name;
        EXPECT_EQ(m.rebuild, c.rebuild) << c.name;
    }
}

TEST(GraphCross, TextsAndLabels)
{
    // The X text is the nearest whole number plus one, a 1-based point number: 2.4 gives 2 and
    // then "3", and 1233.6 gives 1234 and then "1,235".
    EXPECT_EQ(crossXText(2.4), QStringLiteral("3"));
    EXPECT_EQ(crossXText(1233.6), QStringLiteral("1,235"));
    EXPECT_EQ(crossYText(1234567.4), QStringLiteral("1,234,567"));
    // Grouped text is read back as a number, and an empty text reads as 0.
    EXPECT_EQ(crossNumber(QStringLiteral("1,235")), 1235);
    EXPECT_EQ(crossNumber(QStringLiteral("")), 0);

    const std::vector<QString> labels{QStringLiteral("A"), QStringLiteral("면사"), QStringLiteral("C")};
    const std::vector<double> values{1, 1234.5, 3};
    // The X number is padded to the width of the Y number so the brackets line up: "1,200" is five
    // wide, so "2" gets four spaces before the usual one. X "0" is clamped to point 1 and "9" to
    // the last point, 3. The values show with two decimals.
    struct Case {
        const char *x, *y;
        int point;
        const char *xLine, *yLine;
    } cases[] = {
        {"2", "1,200", 2, "X: 2     (면사)", "Y: 1,200 (1,234.50)"},
        {"0", "5", 1, "X: 1 (A)", "Y: 5 (1.00)"},
        {"9", "12", 3, "X: 3  (C)", "Y: 12 (3.00)"},
    };
    for (const Case &c : cases) {
        const auto l = crossLabels(QString::fromUtf8(c.x), QString::fromUtf8(c.y), labels, values);
        ASSERT_TRUE(l) << c.x;
        EXPECT_EQ(l->point, c.point);
        EXPECT_EQ(l->xLine, QString::fromUtf8(c.xLine));
        EXPECT_EQ(l->yLine, QString::fromUtf8(c.yLine));
    }
    // With no points there are no labels to give.
    EXPECT_FALSE(crossLabels(QStringLiteral("1"), QStringLiteral("1"), {}, {}));
}

TEST(GraphCross, ListRows)
{
    // Traced: a point already in view keeps the top row (3 with rows 1..11). A point below the
    // view becomes its last row (15 - 11 + 1 = 5), and a point above it becomes the top (2).
    EXPECT_EQ(topRowShowing(3, 1, 11), 1);
    EXPECT_EQ(topRowShowing(15, 1, 11), 5);
    EXPECT_EQ(topRowShowing(2, 5, 11), 2);
    // Point 40 of 45 with 11 rows in view: the last full page.
    EXPECT_EQ(topRowForClick(40, 45, 11), 35);
    // A click shows its point at the top unless that runs past the end: 45 - 11 + 1 = 35 for point
    // 40, and 1 when all 5 rows fit.
    EXPECT_EQ(topRowForClick(20, 45, 11), 20);
    EXPECT_EQ(topRowForClick(3, 5, 11), 1);
}

TEST(GraphOptions, PresetsPerKind)
{
    // Only the pie turns the cross-hair off and starts on mark text 4; line and bar start on entry
    // 0.
    const GraphPreset line = presetFor(kKindLine), bar = presetFor(kKindBar), pie = presetFor(kKindPie);
    EXPECT_FALSE(line.view3D || line.marks || line.markText);
    EXPECT_TRUE(line.cross);
    EXPECT_TRUE(bar.view3D && bar.marks && bar.cross);
    EXPECT_EQ(bar.markText, 0);
    EXPECT_TRUE(pie.view3D && pie.marks);
    EXPECT_FALSE(pie.cross);
    EXPECT_EQ(pie.markText, 4);
    EXPECT_STREQ(kMarkTexts[4].entry, "X값 Y값");
    EXPECT_EQ(kMarkTexts[4].style, 4);
    EXPECT_STREQ(kDecimals[2].valueFormat, "###,###,###,##0.00");
}
