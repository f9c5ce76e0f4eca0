// Spans of a long list: what the view holds, and how it shows, clicks, moves
// and places them wherever the list is scrolled to.
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadView.h"
#include "platform/spread/tests/SpreadTestSupport.h"

#include <QScrollBar>
#include <QTest>

using namespace spread;

namespace {

constexpr int kRows = 30000;

// Column 1 merged in threes (rows 1-3, 4-6, ...), columns 3 and 4 across on every even row.
class SpreadSpans : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(600, 300);
        grid.setReDraw(false);
        grid.setMaxCols(4);
        grid.setMaxRows(kRows);
        for (int r = 1; r + 2 <= kRows; r += 3)
            grid.addCellSpan(1, r, 1, 3);
        for (int r = 2; r <= kRows; r += 2)
            grid.addCellSpan(3, r, 2, 1);
        grid.setReDraw(true);
        grid.show();
        grid.syncView();
        QApplication::processEvents();
    }

    SpreadView &view() { return *grid.view(); }
    QTableView *frozen() { return view().findChild<FrozenView *>(); }
    // A point in the viewport of view on the cell at view row and column.
    static QPoint at(QTableView &view, int row, int col)
    {
        return QPoint(view.columnViewportPosition(col) + 4, view.rowViewportPosition(row) + view.rowHeight(row) / 2);
    }
    // The cells view takes for merged, over the whole list.
    static int mergedCells(const QTableView &view)
    {
        int cells = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < 4; ++c)
                cells += view.rowSpan(r, c) > 1 || view.columnSpan(r, c) > 1;
        return cells;
    }
    void activate(int col, int row)
    {
        grid.setCol(col);
        grid.setRow(row);
        grid.setAction(ActionActiveCell);
        grid.syncView();
    }
    QRect cellPos(int col, int row)
    {
        int x = 0, y = 0, w = 0, h = 0;
        EXPECT_TRUE(grid.getCellPos(col, row, x, y, w, h)) << col << "," << row;
        return QRect(x, y, w, h);
    }

    spreadtest::AppInit init;
    spreadtest::Scripted scripted;
    Spread grid;
};

TEST_F(SpreadSpans, TheViewsHoldTheSpansOfAboutAScreenfulAroundWhatTheyShow)
{
    grid.setColsFrozen(1);
    grid.syncView();
    ASSERT_NE(frozen(), nullptr);
    // The list has 60,000 merged cells; a few screens of 4 columns hold some hundreds.
    for (int top : {1, 20001, kRows - 5}) {
        grid.setTopRow(top);
        QApplication::processEvents();
        EXPECT_LT(mergedCells(view()), 1000) << top;
        EXPECT_LT(mergedCells(*frozen()), 1000) << top;
        const int shown = view().rowAt(0);
        EXPECT_EQ(view().rowSpan(shown, 0) * view().columnSpan(shown, 0), 3) << top;
        EXPECT_EQ(frozen()->rowSpan(shown, 0), 3) << top;
    }
    // Scrolled by the user, the views take the spans of the rows come into sight before painting them.
    view().verticalScrollBar()->setValue(12345);
    const int shown = view().rowAt(0);
    ASSERT_GT(shown, 12000);
    EXPECT_EQ(view().rowSpan(shown, 0), 3);
    EXPECT_EQ(frozen()->rowSpan(shown, 0), 3);
}

TEST_F(SpreadSpans, ScrolledFarDownTheShownSpansShowAndTakeClicksAsBefore)
{
    grid.setColsFrozen(1);
    grid.setTopRow(20001); // the last row of the span over rows 19999-20001
    QApplication::processEvents();
    ASSERT_EQ(view().rowAt(0), 20000);
    for (QTableView *v : {static_cast<QTableView *>(&view()), frozen()}) {
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->rowSpan(20000, 0), 3);
        EXPECT_EQ(v->columnSpan(20000, 0), 1);
        EXPECT_EQ(v->rowSpan(20001, 2), 1);
        EXPECT_EQ(v->columnSpan(20001, 2), 2);
        // The span begun above the viewport is drawn whole, from above its top edge.
        const QRect merged = v->visualRect(v->model()->index(20000, 0));
        EXPECT_EQ(merged.top(), v->rowViewportPosition(19998));
        EXPECT_EQ(merged.height(), 3 * v->rowHeight(20000));
    }

    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &Spread::Click, [&](int c, int r) { clicks.emplace_back(c, r); });
    struct Case {
        QTableView *view;
        int row, col; // view row and column clicked
        int activeRow, activeCol;
    };
    const Case cases[] = {
        {&view(), 20000, 0, 19999, 1}, // lowest row of the span begun above
        {&view(), 20003, 0, 20002, 1}, // lowest row of a span wholly shown
        {&view(), 20003, 3, 20004, 3}, // right half of a span across
        {frozen(), 20006, 0, 20005, 1}, // lowest row, clicked under the frozen column
    };
    for (const Case &c : cases) {
        QTest::mouseClick(c.view->viewport(), Qt::LeftButton, {}, at(*c.view, c.row, c.col));
        EXPECT_EQ(grid.activeRow(), c.activeRow) << c.row << "," << c.col;
        EXPECT_EQ(grid.activeCol(), c.activeCol) << c.row << "," << c.col;
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back(), std::make_pair(c.activeCol, c.activeRow));
    }

    // A block dragged over part of a span takes the whole span in.
    QTest::mousePress(view().viewport(), Qt::LeftButton, {}, at(view(), 20003, 1));
    QMouseEvent move(QEvent::MouseMove, at(view(), 20003, 0), view().viewport()->mapToGlobal(at(view(), 20003, 0)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view().viewport(), &move);
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, at(view(), 20003, 0));
    const QItemSelectionModel &selection = *view().selectionModel();
    for (int r = 20000; r <= 20004; ++r)
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(selection.isSelected(view().model()->index(r, c)), r >= 20001 && r <= 20003 && c <= 1)
                << r << "," << c;
    // The grid's block is the whole rectangle, however the view keeps it in pieces.
    EXPECT_EQ(std::make_pair(grid.selBlockCol(), grid.selBlockCol2()), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(grid.selBlockRow(), grid.selBlockRow2()), std::make_pair(20002, 20004));
}

TEST_F(SpreadSpans, AShiftClickFarBelowTheSelectionsStartTakesInTheSpansAtBothEnds)
{
    activate(1, 101); // the middle row of the span over rows 100-102
    grid.setTopRow(20001);
    QApplication::processEvents();
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ShiftModifier, at(view(), 20002, 0));
    const QItemSelectionModel &selection = *view().selectionModel();
    for (int r : {98, 99, 100, 12345, 20003, 20004})
        EXPECT_EQ(selection.isSelected(view().model()->index(r, 0)), r >= 99 && r <= 20003) << r;
    EXPECT_FALSE(selection.isSelected(view().model()->index(500, 1)));
}

TEST_F(SpreadSpans, KeysEndInTheAnchorOfASpanFarFromTheRowsShown)
{
    activate(1, 1);
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.activeRow(), kRows);
    EXPECT_EQ(grid.activeCol(), 3) << "the last cell is the right half of a span across";
    QTest::keyClick(&view(), Qt::Key_Up);
    EXPECT_EQ(grid.activeRow(), kRows - 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(grid.activeCol(), 1);
    EXPECT_EQ(grid.activeRow(), kRows - 2) << "into the anchor of the last span of column 1";
    QTest::keyClick(&view(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.activeRow(), 1);
}

TEST_F(SpreadSpans, ACellInASpanOffTheRowsShownHasTheSpansPlace)
{
    // Seen from the top: rows 28000-28002 of column 1 are one span.
    const QRect plain = cellPos(2, 28000);
    for (int row : {28000, 28001, 28002}) {
        const QRect spanned = cellPos(1, row);
        EXPECT_EQ(spanned.top(), plain.top()) << row;
        EXPECT_NEAR(spanned.height(), 3 * plain.height(), 15) << row;
    }
    // Scrolled to, or made active, the whole span comes into sight, not its first row alone.
    const QRect shown(view().viewport()->mapTo(&grid, QPoint(0, 0)) * 15, view().viewport()->size() * 15);
    const auto wholeInSight = [&](int row) {
        const QRect span = cellPos(1, row);
        EXPECT_NEAR(span.height(), 3 * cellPos(2, row).height(), 15) << row;
        EXPECT_GE(span.top(), shown.top()) << row;
        EXPECT_LE(span.top() + span.height(), shown.top() + shown.height() + 15) << row;
    };
    // Grid row 22001 is the middle row of the span over rows 22000-22002.
    static_cast<QAbstractItemView &>(view()).scrollTo(view().model()->index(22000, 0));
    wholeInSight(22001);
    activate(1, 25000);
    wholeInSight(25000);
}

} // namespace
