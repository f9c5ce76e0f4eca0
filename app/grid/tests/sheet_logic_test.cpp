// What a sheet computes without a window: header spans, heights, the move
// bar's mapping and clamps, the find passes and the menus' entries and tags.
#include "app/grid/FindSearch.h"
#include "app/grid/MenuItems.h"
#include "app/grid/SheetMath.h"
#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadUnits.h"

#include <gtest/gtest.h>

using namespace gridkit;

namespace {

// Converts each QStringList into a vector of QString, one vector per header row, which is the
// shape headerSpans takes.
std::vector<std::vector<QString>> rows(std::initializer_list<QStringList> list)
{
    std::vector<std::vector<QString>> texts;
    for (const QStringList &r : list)
        texts.emplace_back(r.begin(), r.end());
    return texts;
}

} // namespace

TEST(SheetMath, HeaderSpans)
{
    struct Case {
        const char *name;
        std::vector<std::vector<QString>> texts;
        std::vector<HeaderSpan> spans;
    };
    // Spans are compared as whole vectors, so their order counts. In these cases sideways joins
    // come first, then vertical ones, each ordered by column with zero-based columns and rows.
    const Case cases[] = {
        {"one header row joins nothing", rows({{"NO", "A", "A", "B"}}), {}},
        {"two groups side by side, each column its own cell below",
         rows({{"NO", "A", "A", "B", "B"}, {"NO", "a1", "a2", "b1", "b2"}}),
         {{1, 0, 2, 1}, {3, 0, 2, 1}, {0, 0, 1, 2}}},
        {"a whole-text column beside a group reaching the last column",
         rows({{"NO", "X", "G", "G"}, {"NO", "X", "g1", "g2"}}),
         {{2, 0, 2, 1}, {0, 0, 1, 2}, {1, 0, 1, 2}}},
        {"a neighbour holding the text keeps the column apart; empty column 0 stays apart",
         rows({{"", "A", "A"}, {"", "A", "b"}}),
         {{1, 0, 2, 1}}},
        {"equal cells of the last header row are never joined sideways",
         rows({{"NO", "P", "Q"}, {"NO", "z", "z"}}),
         {{0, 0, 1, 2}}},
        {"three rows: a run of two ends at a different text",
         rows({{"NO", "T", "U"}, {"NO", "T", "u"}, {"NO", "t", "v"}}),
         {{0, 0, 1, 3}, {1, 0, 1, 2}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(headerSpans(c.texts), c.spans) << c.name;
}

TEST(SheetMath, FitHeightAndViewRows)
{
    struct Fit {
        int container, below, top, rows;
    };
    // Whole rows: 22, 24, 12, 35, 2 of them.
    const Fit fits[] = {{6135, 330, 270, 5295}, {6135, 0, 270, 5776}, {4000, 600, 270, 2888},
                        {9000, 330, 90, 8423}, {1000, 0, 270, 481}};
    // In each case the height is no more than the container less the space below and the top (6135
    // − 330 − 270 = 5535 ≥ 5295), trimmed to whole rows.
    for (const Fit &f : fits)
        EXPECT_EQ(fitHeightTwips(f.container, f.below, f.top), f.rows) << f.container << " " << f.below;

    struct View {
        int height, headerRows, rows;
    };
    // One header row counts as two; three as three.
    const View views[] = {{4110, 1, 15}, {4110, 3, 14}, {3795, 1, 14}, {5294, 2, 20}, {300, 1, -1}};
    // Too small a height gives −1, not zero.
    for (const View &v : views)
        EXPECT_EQ(viewRows(v.height, v.headerRows), v.rows) << v.height << " " << v.headerRows;
    // The constants are the single-precision ones, widened.
    EXPECT_EQ(double(spread::kHeightUnitsPerPixel), 0.6370000243186951);
    EXPECT_EQ(double(kRowUnit), 10.220000267028809);
    EXPECT_EQ(double(spread::kWidthUnitsPerPixel), 0.12499900162220001);
}

TEST(SheetMath, ProportionalWidthsKeepTheirFloors)
{
    struct Case {
        const char *name;
        float available;
        std::vector<float> weights, floors, widths; // no widths: no room
    };
    const Case cases[] = {
        {"shares by weight", 100, {1, 3, 0}, {0, 0, 0}, {25, 75, 0}},
        {"a short floor takes its floor", 100, {1, 1, 2}, {40, 0, 0}, {40, 20, 40}},
        {"a floor the others' shrinking reaches follows", 100, {2, 1, 1}, {0, 30, 24}, {46, 30, 24}},
        {"a zero weight with a floor", 60, {0, 1, 1}, {20, 0, 0}, {20, 20, 20}},
        {"floors that fill it leave nothing", 50, {1, 1, 1}, {25, 25, 0}, {25, 25, 0}},
        {"floors wider than it leave no room", 40, {1, 1}, {30, 20}, {}},
    };
    for (const Case &c : cases) {
        const std::vector<float> widths = proportionalWidths(c.available, c.weights, c.floors);
        // This check stops the loop from reading past the end of the expected widths. It also
        // covers the empty result, where floors of 30 + 20 exceed the 40 available.
        ASSERT_EQ(widths.size(), c.widths.size()) << c.name;
        for (size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-4) << c.name << ", column " << i;
    }
}

TEST(SheetMath, MoveBarMapping)
{
    // The page sizes agree with 10000 × visible ÷ (rows − visible + 1), rounded: 110000 ÷ 990 ≈
    // 111.1 gives 111, and 110000 ÷ 13 ≈ 8461.5 gives 8462.
    EXPECT_EQ(barPageSize(1000, 11), 111);
    EXPECT_EQ(barPageSize(100, 11), 1222);
    EXPECT_EQ(barPageSize(22, 11), 10000); // the rows beyond one view fit in one view
    EXPECT_EQ(barPageSize(23, 11), 8462);

    struct Bar {
        int top, rows, visible, value;
    };
    // The values agree with top × 10000 ÷ (rows − visible + 1), rounded half to even. With 8010
    // rows the divisor is 8000, so top 3 gives 3.75, rounded to 4, and top 500 of 1000 gives
    // 5050.5, rounded to 5051.
    const Bar bars[] = {
        {1, 1000, 11, 1},       {990, 1000, 11, 10000}, {500, 1000, 11, 5051},
        {2, 8010, 11, 2}, // 2.5 goes to the even neighbour
        {6, 8010, 11, 8}, // 7.5 too
        {3, 8010, 11, 4},
    };
    for (const Bar &b : bars)
        EXPECT_EQ(barValueOf(b.top, b.rows, b.visible), b.value) << b.top << " of " << b.rows;
    EXPECT_EQ(topRowOfBar(1, 1000, 11), 1);
    EXPECT_EQ(topRowOfBar(10000, 1000, 11), 990);
    EXPECT_EQ(topRowOfBar(5000, 1000, 11), 495);
    EXPECT_EQ(topRowOfBar(2, 1000, 11), 0); // the drag clamps it to 1
}

TEST(SheetMath, MoveTargetsAndClamps)
{
    struct Move {
        const char *tag;
        int top, expected;
    };
    // 100 rows, 11 in a view: the last top row is 90.
    const Move moves[] = {
        {"PDN", 1, 11}, {"PUP", 11, 1}, {"END", 1, 90}, {"1DN", 90, 90}, {"PUP", 5, 1}, {"TOP", 50, 1},
        {"1UP", 1, 1},  {" 1DN ", 7, 8}, {"PDN", 85, 90}, {"XYZ", 40, 1},
    };
    for (const Move &m : moves)
        EXPECT_EQ(clampTopRow(moveTarget(QString::fromUtf8(m.tag), m.top, 100, 11), 100, 11), m.expected)
            << m.tag << " from " << m.top;
    EXPECT_TRUE(isRepeatTag(QStringLiteral(" PUP")));
    EXPECT_TRUE(isRepeatTag(QStringLiteral("1DN")));
    EXPECT_FALSE(isRepeatTag(QStringLiteral("TOP")));
    EXPECT_FALSE(isRepeatTag(QStringLiteral("END")));
    // Fewer rows than a view: the top row never goes below 1.
    EXPECT_EQ(lastTopRow(5, 11), 1);
    EXPECT_EQ(clampTopRow(moveTarget(QStringLiteral("END"), 1, 5, 11), 5, 11), 1);

    struct GoTo {
        double value;
        int expected;
    };
    // Values past the last top row of 990 are clamped to it, and values below 1 are raised to 1.
    const GoTo gotos[] = {{5000, 990}, {990, 990}, {991, 990}, {0, 1}, {-3, 1}, {37, 37}};
    for (const GoTo &g : gotos)
        EXPECT_EQ(clampGoTo(g.value, 1000, 11), g.expected) << g.value;
}

namespace {

// 4 columns × 6 rows:
//        1      2      3      4
//   1   x      .      .      .
//   2   .      .      xy     .
//   3   .      x      .      .
//   4   x      .      .      x
//   5   .      x      .      .
//   6   .      .      x      .
struct FindGrid {
    spread::SpreadModel grid;
    FindGrid()
    {
        grid.setMaxCols(4);
        grid.setMaxRows(6);
        for (auto [c, r, t] : std::initializer_list<std::tuple<int, int, const char *>>{
                 {1, 1, "x"}, {3, 2, "xy"}, {2, 3, "x"}, {1, 4, "x"}, {4, 4, "x"}, {2, 5, "x"}, {3, 6, "x"}})
            grid.setText(c, r, QString::fromUtf8(t));
    }
    // Moves the active cell, then searches for "x" from there. Each case builds its own FindGrid
    // so no state carries over.
    std::optional<FoundCell> from(int col, int row, FindOptions options)
    {
        grid.setActiveCell(col, row);
        return findNext(grid, QStringLiteral("x"), options);
    }
};

} // namespace

TEST(FindSearch, Passes)
{
    // From the cases, the first flag asks for a whole-text match and the second keeps the search
    // in the active column.
    const FindOptions both{true, true}, anyColumn{true, false}, partial{false, false};
    struct Case {
        const char *name;
        int col, row;
        FindOptions options;
        std::optional<FoundCell> found;
    };
    const Case cases[] = {
        {"current column: the next match down", 2, 3, both, FoundCell{2, 5}},
        {"current column: from the top again", 2, 5, both, FoundCell{2, 3}},
        {"current column: the active cell itself when alone", 4, 4, both, FoundCell{4, 4}},
        {"rest of the active row first", 1, 4, anyColumn, FoundCell{4, 4}},
        {"rows below: the leftmost column wins over a nearer row", 4, 1, anyColumn, FoundCell{1, 4}},
        {"after the last match from the top again", 3, 6, anyColumn, FoundCell{1, 1}},
        {"whole text passes over a longer cell", 2, 2, anyColumn, FoundCell{1, 4}},
        {"text within the cell finds it", 2, 2, partial, FoundCell{3, 2}},
    };
    for (const Case &c : cases) {
        FindGrid g;
        EXPECT_EQ(g.from(c.col, c.row, c.options), c.found) << c.name;
    }

    FindGrid hidden;
    hidden.grid.setCol(1);
    hidden.grid.setColHidden(true);
    // Column 1's match in row 4 is skipped, so the next row below with a shown match wins.
    EXPECT_EQ(hidden.from(4, 1, anyColumn), (FoundCell{2, 3})) << "a hidden column is never searched";
    hidden.grid.setRow(3);
    hidden.grid.setRowHidden(true);
    // Column 2's first match below lies in a hidden row: that column gives
    // nothing in this pass, though it matches again further down.
    EXPECT_EQ(hidden.from(4, 1, anyColumn), (FoundCell{3, 6}));

    FindGrid none;
    none.grid.setActiveCell(1, 1);
    // No match in any pass gives an empty optional.
    EXPECT_FALSE(findNext(none.grid, QStringLiteral("zz"), anyColumn));
}

TEST(MenuItems, GraphEntriesAndTags)
{
    const auto header = [](int c) { return QStringLiteral("H%1").arg(c); };
    const QStringList items = graphMenuItems({2, 3, 4}, {14, 15, 16, 17}, header, {}, {});
    // One separator follows each group of four Y columns, so the second group starts at index 5.
    ASSERT_EQ(items.size(), 14); // 12 pairs in 3 groups of 4, 2 separators
    EXPECT_EQ(items[0], QStringLiteral("X: (2) H2  Y: (14) H14"));
    EXPECT_EQ(items[4], QStringLiteral("-"));
    EXPECT_EQ(items[6], QStringLiteral("X: (3) H3  Y: (15) H15")); // position 7
    EXPECT_EQ(items.count(QStringLiteral("-")), 2);
    // A menu entry's text carries no bracketed number, so the first field comes back 0.
    EXPECT_EQ(graphPairOf(items[6]), (GraphTag{0, 3, 15}));
    // The unit texts follow the header names, each after a space.
    EXPECT_EQ(graphMenuItems({5}, {12}, header, QStringLiteral("kg"), QStringLiteral("$"))[0],
              QStringLiteral("X: (5) H5 kg  Y: (12) H12 $"));

    struct Tag {
        const char *text;
        GraphTag parsed, clamped;
    };
    // In these cases clamping pulls X into 2–4 and Y into 14–17 at the nearer bound and keeps the
    // bracketed number as it is; an empty text yields zeros, which clamp to the lower bounds.
    const Tag tags[] = {
        {"[1]2,14", {1, 2, 14}, {1, 2, 14}},  {"[7]3,15", {7, 3, 15}, {7, 3, 15}},
        {"[3]9,99", {3, 9, 99}, {3, 4, 17}},  {"[2]0,1", {2, 0, 1}, {2, 2, 14}},
        {"", {0, 0, 0}, {0, 2, 14}},
    };
    for (const Tag &t : tags) {
        const GraphTag parsed = parseGraphTag(QString::fromUtf8(t.text));
        EXPECT_EQ(parsed, t.parsed) << t.text;
        EXPECT_EQ(clampGraphTag(parsed, 2, 4, 14, 17), t.clamped) << t.text;
    }
    // Writes the same form that parseGraphTag reads.
    EXPECT_EQ(graphTagText({7, 3, 15}), QStringLiteral("[7]3,15"));
    EXPECT_EQ(arrangeModeNames().size(), 4);
    EXPECT_EQ(arrangeModeNames()[1], QStringLiteral("글자 크기에 맞게 정렬"));
}
