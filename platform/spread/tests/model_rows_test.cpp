// Rows in and out, copies, clears, spans and merges.
#include "platform/spread/SpreadModel.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace spread;

namespace {

// A one-column sheet whose rows hold "1".."n".
void numbered(SpreadModel &m, int rows)
{
    // Column 2 stays empty, and column1 reads only column 1.
    m.setMaxCols(2);
    m.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        m.setText(1, r, QString::number(r));
}

// Joins column 1's texts from row 1 through maxRows with spaces, so a whole layout can be compared
// as one string. An empty cell shows as "_", so a blank second row of three reads "1 _ 3".
QString column1(const SpreadModel &m)
{
    QStringList texts;
    for (int r = 1; r <= m.maxRows(); ++r)
        texts << (m.cellText(1, r).isEmpty() ? QStringLiteral("_") : m.cellText(1, r));
    return texts.join(u' ');
}

} // namespace

// Insert and delete keep the row count at 5. An insert pushes the rows below it down and drops any
// that pass the end. A delete pulls the rows up and leaves empty rows at the end. A count that
// reaches past the sheet is clipped. For example, an insert of 9 at row 4 pushes rows 4 and 5 off,
// which gives "1 2 3 _ _".
TEST(SpreadRows, InsertAndDeleteKeepMaxRows)
{
    struct Case {
        const char *name;
        bool insert;
        int row, count;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {"insert at the top pushes the last rows off", true, 1, 2, "_ _ 1 2 3"},
        {"insert in the middle", true, 3, 1, "1 2 _ 3 4"},
        {"insert at the last row", true, 5, 1, "1 2 3 4 _"},
        {"insert more than fit", true, 4, 9, "1 2 3 _ _"},
        {"delete at the top brings empty rows at the end", false, 1, 2, "3 4 5 _ _"},
        {"delete the last row", false, 5, 1, "1 2 3 4 _"},
        {"delete more than there are", false, 4, 9, "1 2 3 _ _"},
        {"count 0 changes nothing", true, 2, 0, "1 2 3 4 5"},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        numbered(m, 5);
        if (c.insert)
            m.insertRows(c.row, c.count);
        else
            m.deleteRows(c.row, c.count);
        EXPECT_EQ(m.maxRows(), 5) << c.name;
        EXPECT_EQ(column1(m), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(SpreadRows, RowsCarryTheirLooksHeightsAndSpansAlong)
{
    SpreadModel m;
    numbered(m, 6);
    // The comma operator sets both column and row, so setBackColor and setRowHeight act on cell
    // (1,4), which holds "4".
    m.setCol(1), m.setRow(4);
    m.setBackColor(0xDCDCDC);
    m.setRowHeight(4, 20.0);
    m.addCellSpan(1, 5, 2, 1);
    m.insertRows(2, 1);
    // One row inserted at 2 moves the old row 4 to row 5, and the span anchored at (1,5) moves to
    // row 6.
    m.setRow(5);
    EXPECT_EQ(m.text(), QStringLiteral("4"));
    EXPECT_EQ(m.backColor(), 0xDCDCDCu);
    EXPECT_DOUBLE_EQ(m.rowHeight(5), 20.0);
    int ac, ar, nc, nr;
    // The span is two columns wide, so its second cell (2,6) also reports the anchor (1,6).
    ASSERT_TRUE(m.getCellSpan(2, 6, ac, ar, nc, nr));
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(ar, 6);
    // Deleting rows 1..3 moves the span's anchor from row 6 to row 3, and nothing is left spanning
    // at row 6.
    m.deleteRows(1, 3);
    ASSERT_TRUE(m.getCellSpan(1, 3, ac, ar, nc, nr));
    EXPECT_EQ(ar, 3);
    EXPECT_FALSE(m.getCellSpan(1, 6, ac, ar, nc, nr));
    // The export's round trip: grow, insert at the top, take out again, shrink.
    SpreadModel e;
    numbered(e, 3);
    // An insert keeps maxRows. Growing the sheet by 2 first keeps rows 1..3 from being pushed off.
    // The shrink afterwards drops the two empty rows that the delete left at the end.
    e.setMaxRows(e.maxRows() + 2);
    e.insertRows(1, 2);
    e.deleteRows(1, 2);
    e.setMaxRows(e.maxRows() - 2);
    EXPECT_EQ(column1(e), QStringLiteral("1 2 3"));
}

// The insert lands inside a span of rows 2..4, so the span grows by 10 to 13 rows (2..14) and
// keeps its anchor. Rows 3, 12 and 14 find it, and row 15 lies past its end. With 20 rows, the
// insert pushes none of the span off.
TEST(SpreadRows, ASpanGrownByInsertedRowsIsFoundFromItsNewRows)
{
    SpreadModel m;
    numbered(m, 20);
    m.addCellSpan(1, 2, 1, 3); // rows 2..4
    m.insertRows(3, 10);       // grows over rows 2..14
    int ac, ar, nc, nr;
    for (int row : {3, 12, 14}) {
        ASSERT_TRUE(m.getCellSpan(1, row, ac, ar, nc, nr)) << row;
        EXPECT_EQ(ar, 2) << row;
        EXPECT_EQ(nr, 13) << row;
    }
    EXPECT_FALSE(m.getCellSpan(1, 15, ac, ar, nc, nr));
}

// ActionInsertRow and ActionDeleteRow act at the current row. The row count is raised before the
// insert and lowered after the delete, because the verbs keep maxRows and row 4 would otherwise be
// pushed off.
TEST(SpreadRows, ActionVerbsInsertAndDeleteAtRow)
{
    SpreadModel m;
    numbered(m, 4);
    // A new row in the middle the way the grid control adds one.
    m.setRow(2);
    m.setMaxRows(m.maxRows() + 1);
    m.setAction(ActionInsertRow);
    EXPECT_EQ(column1(m), QStringLiteral("1 _ 2 3 4"));
    m.setRow(2);
    m.setAction(ActionDeleteRow);
    m.setMaxRows(m.maxRows() - 1);
    EXPECT_EQ(column1(m), QStringLiteral("1 2 3 4"));
}

// -1000 and -999 address the two column header rows. After two empty rows are inserted at the top,
// "data" sits in row 3. copyRange takes the source corners and then the destination's top-left, so
// the 3×2 header block lands on rows 1..2.
TEST(SpreadRows, CopyRangeCopiesTextsAndLooksFromHeaderRows)
{
    SpreadModel m;
    m.setMaxCols(3);
    m.setMaxRows(4);
    m.setColHeaderRows(2);
    for (int c = 1; c <= 3; ++c) {
        m.setText(c, -1000, QStringLiteral("상%1").arg(c));
        m.setText(c, -999, QStringLiteral("하%1").arg(c));
    }
    m.setText(1, 1, QStringLiteral("data"));
    m.insertRows(1, 2);
    m.copyRange(1, -1000, 3, -999, 1, 1);
    EXPECT_EQ(m.cellText(2, 1), QStringLiteral("상2"));
    EXPECT_EQ(m.cellText(3, 2), QStringLiteral("하3"));
    EXPECT_EQ(m.cellText(1, 3), QStringLiteral("data"));
    m.setCol(1), m.setRow(1);
    EXPECT_EQ(m.cellType(), CellStatic) << "header cells bring their static look";

    // Overlapping source and destination copy what stood before the copy.
    SpreadModel o;
    numbered(o, 5);
    // Rows 1..3 are copied onto rows 2..4. The result "1 1 2 3 5" shows that the copy reads the
    // source as it was before, rather than spreading "1" down the rows.
    o.copyRange(1, 1, 1, 3, 1, 2);
    EXPECT_EQ(column1(o), QStringLiteral("1 1 2 3 5"));
}

// Row -1 addresses the whole column, so white becomes column 1's look, and (1,2) gets its own
// grey.
TEST(SpreadRows, ClearRangeDataOnlyKeepsTheLooks)
{
    SpreadModel m;
    numbered(m, 3);
    m.setCol(1), m.setRow(-1);
    m.setBackColor(0xFFFFFF);
    m.setRow(2);
    m.setBackColor(0xE6E6E6);
    // With the data-only flag, the text of (1,2) goes and its grey stays. The current cell is
    // still (1,2), so backColor reads that cell.
    m.clearRange(1, 2, 1, 2, true);
    EXPECT_TRUE(m.cellText(1, 2).isEmpty());
    EXPECT_EQ(m.backColor(), 0xE6E6E6u);
    // A clear without the data-only flag empties all three texts and drops (1,2)'s own colour, so
    // the cell shows the column's white again.
    m.clearRange(1, 1, -1, -1, false);
    EXPECT_EQ(column1(m), QStringLiteral("_ _ _"));
    EXPECT_EQ(m.backColor(), 0xFFFFFFu) << "a full clear goes back to the column's look";
}

// Spans are found from any of their cells. A column of -1000 is the row header and is reported as
// column 0. The row-header span of 9 rows is clipped to the sheet's 5. A span started at row 0 is
// reported from -1000 and covers both header rows. (4,4) and (2,5) lie outside every span, and so
// does (2,-999).
TEST(SpreadRows, SpansReportTheirAnchorFromEveryCell)
{
    SpreadModel m;
    m.setMaxCols(5);
    m.setMaxRows(5);
    m.setColHeaderRows(2);
    m.addCellSpan(2, 2, 2, 3);       // data
    m.addCellSpan(1, -1000, 2, 1);   // header row across
    m.addCellSpan(-1000, 1, 1, 9);   // row header, clipped to the sheet
    m.addCellSpan(4, 0, 1, 2);       // row 0 is the first header row
    struct Case {
        int col, row;
        bool in;
        int ac, ar, nc, nr;
    };
    const std::vector<Case> cases = {
        {2, 2, true, 2, 2, 2, 3},  {3, 4, true, 2, 2, 2, 3},     {4, 4, false, 0, 0, 0, 0},
        {2, 5, false, 0, 0, 0, 0}, {2, -1000, true, 1, -1000, 2, 1}, {2, -999, false, 0, 0, 0, 0},
        {0, 5, true, 0, 1, 1, 5},  {4, -999, true, 4, -1000, 1, 2},
    };
    for (const auto &c : cases) {
        int ac = 0, ar = 0, nc = 0, nr = 0;
        EXPECT_EQ(m.getCellSpan(c.col, c.row, ac, ar, nc, nr), c.in) << c.col << "," << c.row;
        if (c.in) {
            EXPECT_EQ(ac, c.ac) << c.col << "," << c.row;
            EXPECT_EQ(ar, c.ar) << c.col << "," << c.row;
            EXPECT_EQ(nc, c.nc) << c.col << "," << c.row;
            EXPECT_EQ(nr, c.nr) << c.col << "," << c.row;
        }
    }
    // A span is removed by its anchor, and then its inner cell (3,3) belongs to no span.
    m.removeCellSpan(2, 2);
    int ac, ar, nc, nr;
    EXPECT_FALSE(m.getCellSpan(3, 3, ac, ar, nc, nr));
}

// Column 1 merges with the cell above whenever the texts are equal: "A" at row 2 merges and "B" at
// row 4 merges, while row 3 does not. Column 2 is restricted, so its row 3 "x" stays apart because
// column 1 changes there. Its row 4 is empty and so differs from "x". Column 3 has no merge mode.
TEST(SpreadRows, MergeModesJoinEqualNeighbours)
{
    SpreadModel m;
    m.setMaxCols(3);
    m.setMaxRows(4);
    const char *texts[4][3] = {{"A", "x", "p"}, {"A", "x", "p"}, {"B", "x", "p"}, {"B", "", "q"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            m.setText(c + 1, r + 1, QString::fromLatin1(texts[r][c]));
    m.setCol(1);
    m.setColMerge(MergeAlways);
    m.setCol(2);
    m.setColMerge(MergeRestricted);
    struct Case {
        int col, row;
        bool merged;
    };
    for (const Case c : {Case{1, 2, true}, Case{1, 3, false}, Case{1, 4, true}, Case{2, 2, true},
                         Case{2, 3, false} /* restricted: column 1 changes at row 3 */, Case{2, 4, false},
                         Case{3, 2, false} /* no merge mode */})
        EXPECT_EQ(m.mergesWithAbove(c.col, c.row), c.merged) << c.col << "," << c.row;

    m.setRow(1);
    // Row 1 merges across once (2,1) also holds "A". (3,1) holds "p" and does not merge.
    m.setRowMerge(MergeAlways);
    m.setText(2, 1, QStringLiteral("A"));
    EXPECT_TRUE(m.mergesWithLeft(2, 1));
    EXPECT_FALSE(m.mergesWithLeft(3, 1));
}

TEST(SpreadRows, SwapRangeExchangesWholeColumnsWithTheirHeaders)
{
    SpreadModel m;
    m.setMaxCols(3);
    m.setMaxRows(2);
    m.setText(1, 0, QStringLiteral("H1"));
    m.setText(3, 0, QStringLiteral("H3"));
    m.setText(1, 2, QStringLiteral("a"));
    m.setText(3, 1, QStringLiteral("c"));
    m.setColWidth(1, 5);
    m.setColWidth(3, 12);
    // Row -1 takes whole columns, so columns 1 and 3 trade every row, including the header row 0
    // and row 2's "a", and they trade their widths too.
    m.setRow(-1), m.setRow2(1), m.setCol(1), m.setCol2(1), m.setDestCol(3);
    m.setAction(ActionSwapRange);
    EXPECT_EQ(m.cellText(3, 0), QStringLiteral("H1"));
    EXPECT_EQ(m.cellText(1, 0), QStringLiteral("H3"));
    EXPECT_EQ(m.cellText(3, 2), QStringLiteral("a"));
    EXPECT_EQ(m.cellText(1, 1), QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(m.colWidth(1), 12);
}
