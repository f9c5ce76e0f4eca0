// The grid's events as a host receives them, driven through the widget offscreen.
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadHeaders.h"
#include "platform/spread/SpreadView.h"
#include "platform/spread/tests/SpreadTestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <array>

using namespace spread;

namespace {

// Each test gets a 600×300 grid of 5 columns and 50 rows, with every cell holding "row-col", such
// as "3-2". The grid is shown and synced before any event is sent, so the view already has its
// geometry. init and scripted are declared before grid, so they are built before it and destroyed
// after it. The tests read scripted's services for beeps.
class SpreadEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(600, 300);
        grid.setMaxCols(5);
        grid.setMaxRows(50);
        for (int r = 1; r <= 50; ++r)
            for (int c = 1; c <= 5; ++c)
                grid.setText(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
        grid.show();
        grid.syncView();
        QApplication::processEvents();
    }

    // getCellPos gives twips. Halving the size gives the centre, and dividing by 15 turns it into
    // pixels relative to the grid. For example, x 1500 and w 1200 give (1500+600)/15 = 140.
    QPoint center(int col, int row)
    {
        // The sync comes first so that positions reflect the current scroll and sizes.
        grid.syncView();
        int x, y, w, h;
        EXPECT_TRUE(grid.getCellPos(col, row, x, y, w, h));
        return QPoint((x + w / 2) / 15, (y + h / 2) / 15);
    }
    QWidget *viewport() { return grid.view()->viewport(); }
    // Events go to the viewport, so the grid-relative centre is mapped into viewport coordinates.
    QPoint inViewport(int col, int row) { return viewport()->mapFrom(&grid, center(col, row)); }
    // ActionActiveCell moves the active cell to Col and Row. The sync that follows brings the
    // view's current index along before keys are sent.
    void activate(int col, int row)
    {
        grid.setCol(col);
        grid.setRow(row);
        grid.setAction(ActionActiveCell);
        grid.syncView();
    }

    spreadtest::AppInit init;
    spreadtest::Scripted scripted;
    Spread grid;
};

TEST_F(SpreadEvents, MouseGivesClickDblClickAndCellPositions)
{
    std::vector<std::pair<int, int>> clicks, doubles;
    QObject::connect(&grid, &Spread::Click, [&](int c, int r) { clicks.emplace_back(c, r); });
    QObject::connect(&grid, &Spread::DblClick, [&](int c, int r) { doubles.emplace_back(c, r); });
    int downs = 0, ups = 0;
    float downX = -1;
    QObject::connect(&grid, &Spread::MouseDown, [&](int16_t button, int16_t, float x, float) {
        ++downs;
        downX = x;
        EXPECT_EQ(button, 1);
    });
    QObject::connect(&grid, &Spread::MouseUp, [&](int16_t, int16_t, float, float) { ++ups; });

    // A double click can also raise Click, so only the first click is checked, and the second cell
    // is checked through DblClick alone.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, inViewport(3, 2));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, inViewport(2, 4));
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), std::make_pair(3, 2));
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles.front(), std::make_pair(2, 4));
    EXPECT_GE(downs, 1);
    EXPECT_GE(ups, 1);
    // MouseDown reports x in twips, so it should sit within one pixel (15 twips) of the pixel
    // centre times 15.
    EXPECT_NEAR(downX, center(3, 2).x() * 15.0f, 15.0f) << "mouse positions come in twips";
    // The double click last made (2,4) the active cell.
    EXPECT_EQ(grid.activeCol(), 2);
    EXPECT_EQ(grid.activeRow(), 4);
}

TEST_F(SpreadEvents, KeyDownHandlerSettingZeroSwallowsTheKey)
{
    activate(2, 2);
    grid.view()->setFocus();
    std::vector<int> codes;
    // The code and shift are passed by reference, so the handler can change them. Setting the code
    // to 0 keeps the grid from acting on the key.
    QObject::connect(&grid, &Spread::KeyDown, [&](int16_t &code, int16_t &shift) {
        codes.push_back(code);
        if (code == 40 && shift == 0) // Down is taken by the host
            code = 0;
    });
    QTest::keyClick(grid.view(), Qt::Key_Down);
    EXPECT_EQ(grid.activeRow(), 2) << "a swallowed key does not move";
    QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.activeRow(), 3) << "with Shift the key is the host's no longer";
    QTest::keyClick(grid.view(), Qt::Key_F9);
    // Shift is reported on its own press as 16. After that, Down carries the shift state and is no
    // longer swallowed. F9 comes through as 120.
    EXPECT_EQ(codes, (std::vector<int>{40, 16, 40, 120})) << "Shift itself is a key too";
}

TEST_F(SpreadEvents, KeyPressCanSwallowOrReplaceTheTypedCharacter)
{
    activate(1, 1);
    grid.view()->setFocus();
    std::vector<int> typed;
    // A KeyPress handler can set the character to 0 to drop it, or replace it with another
    // character.
    QObject::connect(&grid, &Spread::KeyPress, [&](int16_t &ascii) {
        typed.push_back(ascii);
        if (ascii == 'x')
            ascii = 0;
        else if (ascii == 'a')
            ascii = 'A';
    });
    QTest::keyClicks(grid.view(), QStringLiteral("x"));
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("1-1")) << "a swallowed character starts no edit";
    EXPECT_FALSE(grid.editMode());
    QTest::keyClicks(grid.view(), QStringLiteral("a"));
    ASSERT_TRUE(grid.editMode());
    QLineEdit *editor = grid.view()->lineEditor();
    ASSERT_NE(editor, nullptr);
    // Typing into the open editor passes through KeyPress as well, so "ab" arrives as "Ab" after
    // the opening "A".
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ(editor->text(), QStringLiteral("AAb")) << "the opening key replaces the text, each a typed as A";
}

TEST_F(SpreadEvents, UserEditRaisesEditModeEditChangeAndChange)
{
    std::vector<std::string> seen;
    QObject::connect(&grid, &Spread::EditMode, [&](int c, int r, int16_t mode, bool changed) {
        seen.push_back("EditMode " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(mode) + " "
                       + (changed ? "changed" : "same"));
    });
    QObject::connect(&grid, &Spread::EditChange, [&](int c, int r) {
        // Each keystroke may raise EditChange, so a run of them is recorded once, which keeps the
        // expected order fixed.
        if (seen.empty() || seen.back().rfind("EditChange", 0) != 0)
            seen.push_back("EditChange " + std::to_string(c) + "," + std::to_string(r));
    });
    QObject::connect(&grid, &Spread::Change,
                     [&](int c, int r) { seen.push_back("Change " + std::to_string(c) + "," + std::to_string(r)); });
    activate(2, 3);
    grid.view()->setFocus();
    grid.setEditMode(true);
    QLineEdit *editor = grid.view()->lineEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("new"));
    // Opening raises EditMode 1 without a change. Commit raises Change before EditMode 0 reports
    // that the text changed.
    EXPECT_EQ(seen, (std::vector<std::string>{"EditMode 2,3 1 same", "EditChange 2,3", "Change 2,3",
                                              "EditMode 2,3 0 changed"}));
    // Enter moved on to the next cell (EditEnterAction 5).
    EXPECT_EQ(grid.activeCol(), 3);
    // A program write raises no Change.
    seen.clear();
    grid.setText(1, 1, QStringLiteral("program"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(SpreadEvents, UserTypedNumbersStayWithinTheCellsBounds)
{
    // Row -1 makes all of column 4 float cells with one decimal place and a range of -99..99.
    grid.setCol(4), grid.setRow(-1);
    grid.setCellType(CellFloat);
    grid.setTypeFloatDecimalPlaces(1);
    grid.setTypeFloatMin(-99);
    grid.setTypeFloatMax(99);
    grid.setText(4, 5, QStringLiteral("10"));
    int changes = 0;
    QObject::connect(&grid, &Spread::Change, [&](int, int) { ++changes; });
    struct Case {
        const char *typed;
        const char *shown;
    };
    // "120" lies outside the range and "abc" is not a number, so both are refused. Each refusal
    // beeps and the cell keeps "10.0". "-12.34" is accepted and rounded to "-12.3", which is the
    // only Change.
    for (const Case c : {Case{"120", "10.0"}, Case{"abc", "10.0"}, Case{"-12.34", "-12.3"}}) {
        activate(4, 5);
        grid.view()->setFocus();
        grid.setEditMode(true);
        QLineEdit *editor = grid.view()->lineEditor();
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // Ends edit mode in case a refused entry left the editor open.
        grid.setEditMode(false);
        EXPECT_EQ(grid.cellText(4, 5), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scripted.services.beeps(), 2);
}

TEST_F(SpreadEvents, LeaveCellCancelKeepsTheActiveCell)
{
    activate(2, 2);
    grid.view()->setFocus();
    std::vector<std::array<int, 4>> leaves;
    bool refuse = true;
    // cancel is passed by reference. Setting it keeps the active cell where it is. The reported
    // row and column are (old col, old row, new col, new row).
    QObject::connect(&grid, &Spread::LeaveCell, [&](int c, int r, int nc, int nr, bool &cancel) {
        leaves.push_back({c, r, nc, nr});
        cancel = refuse;
    });
    QTest::keyClick(grid.view(), Qt::Key_Right);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], (std::array<int, 4>{2, 2, 3, 2}));
    EXPECT_EQ(grid.activeCol(), 2);
    // The view's index is zero-based, so column 1 in the view is grid column 2, and the refused
    // move did not reach the view either.
    EXPECT_EQ(grid.view()->currentIndex().column(), 1);
    refuse = false;
    QTest::keyClick(grid.view(), Qt::Key_Right);
    EXPECT_EQ(grid.activeCol(), 3);
}

TEST_F(SpreadEvents, TabPastTheLastCellAdvances)
{
    activate(5, 50);
    grid.view()->setFocus();
    std::vector<bool> advances;
    QObject::connect(&grid, &Spread::Advance, [&](bool next) { advances.push_back(next); });
    // Tab from the last cell (5,50) raises Advance(true), and Backtab from (1,1) raises
    // Advance(false). Neither wraps, so the active row stays 1.
    QTest::keyClick(grid.view(), Qt::Key_Tab);
    activate(1, 1);
    QTest::keyClick(grid.view(), Qt::Key_Backtab);
    EXPECT_EQ(advances, (std::vector<bool>{true, false}));
    EXPECT_EQ(grid.activeRow(), 1);
}

TEST_F(SpreadEvents, TopLeftChangeFollowsProgramAndUserScrolling)
{
    std::vector<std::array<int, 4>> moves;
    QObject::connect(&grid, &Spread::TopLeftChange,
                     [&](int ol, int ot, int nl, int nt) { moves.push_back({ol, ot, nl, nt}); });
    // A program scroll raises TopLeftChange with the old and new left column and top row.
    grid.setTopRow(20);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (std::array<int, 4>{1, 1, 1, 20}));
    // rowAt is zero-based, so 19 is row 20.
    EXPECT_EQ(grid.view()->rowAt(0), 19) << "the view shows row 20 at the top at once";
    // A user scroll through the bar raises the event too. Here 3 steps of the bar move the top row
    // from 20 to 23.
    grid.view()->verticalScrollBar()->setValue(grid.view()->verticalScrollBar()->value() + 3);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1], (std::array<int, 4>{1, 20, 1, 23}));
    EXPECT_EQ(grid.topRow(), 23);
    EXPECT_GT(grid.visibleRows(), 5);

    // Action 0 scrolls the active cell into view.
    activate(5, 2);
    int x, y, w, h;
    ASSERT_TRUE(grid.getCellPos(5, 2, x, y, w, h));
    EXPECT_GE(y, 0);
    EXPECT_LE(y + h, grid.heightTwips());
    EXPECT_EQ(grid.view()->currentIndex().row(), 1);
}

TEST_F(SpreadEvents, ColumnsScrolledToTheirRightEndStayThereWhenTheRowsMove)
{
    // Five columns of width 25 are wider than the 600-pixel grid, so a horizontal range exists.
    for (int c = 1; c <= 5; ++c)
        grid.setColWidth(c, 25);
    grid.syncView();
    QScrollBar &bar = *grid.view()->horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    // By the pixel, as a drag of the bar leaves it: the left column in part.
    bar.setValue(bar.maximum());
    const int left = grid.leftCol();
    ASSERT_NE(grid.view()->columnViewportPosition(left - 1), 0);
    grid.setTopRow(20);
    grid.syncView();
    EXPECT_EQ(grid.view()->rowAt(0), 19);
    EXPECT_EQ(bar.value(), bar.maximum()) << "the last column shows whole";
    EXPECT_EQ(grid.leftCol(), left);
    // Another left column is put on the left edge as ever.
    grid.setLeftCol(2);
    grid.syncView();
    EXPECT_EQ(grid.view()->columnViewportPosition(1), 0);
}

TEST_F(SpreadEvents, UserColumnResizeReportsColWidthChange)
{
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&grid, &Spread::ColWidthChange, [&](int a, int b) { changes.emplace_back(a, b); });
    // Header section 2 is grid column 3, and ColWidthChange reports the first and last changed
    // columns as (3,3). A 121-pixel section is stored as 120 pixels of width units.
    grid.view()->horizontalHeader()->resizeSection(2, 121);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(3, 3));
    EXPECT_DOUBLE_EQ(grid.colWidth(3), 120 * double(kWidthUnitsPerPixel));
    // A width the program sets raises nothing.
    grid.setColWidth(2, 12);
    grid.syncView();
    EXPECT_EQ(changes.size(), 1u);
    // A width set by the program raises no event, and the header shows it as colWidthToPixels(12).
    EXPECT_EQ(grid.view()->horizontalHeader()->sectionSize(1), colWidthToPixels(12));
}

// What stands over a header cell keeps clear of the resize margin: a press
// anywhere within it of a boundary, and only there, drags the boundary.
TEST_F(SpreadEvents, APressWithinTheResizeMarginDragsTheColumnsBoundary)
{
    QHeaderView &header = *grid.view()->horizontalHeader();
    // Each case presses at an offset from the column's right boundary, drags 20 pixels and checks
    // the width. Offsets from 1-margin through margin-1 grow the column by 20, while -margin and
    // +margin leave it unchanged.
    const int margin = resizeMargin(header);
    ASSERT_GT(margin, 0);
    const struct {
        int offset; // from the first pixel right of the boundary
        bool drags;
    } cases[] = {{1 - margin, true}, {-1, true}, {0, true}, {margin - 1, true}, {-margin, false}, {margin, false}};
    const int column = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        const int was = header.sectionSize(column);
        const QPoint from(header.sectionViewportPosition(column) + was + c.offset, header.height() / 2);
        QTest::mousePress(header.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(header.viewport(), from + QPoint(10, 0));
        QTest::mouseMove(header.viewport(), from + QPoint(20, 0));
        QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, from + QPoint(20, 0));
        EXPECT_EQ(header.sectionSize(column), c.drags ? was + 20 : was);
    }
}

TEST_F(SpreadEvents, ButtonAndCheckCellsReportTheirClicks)
{
    // Row -1 sets the type for whole columns: column 1 becomes buttons and column 2 check boxes,
    // with cell (2,3) unchecked.
    grid.setCol(1), grid.setRow(-1);
    grid.setCellType(CellButton);
    grid.setTypeButtonText(QStringLiteral("..."));
    grid.setCol(2);
    grid.setCellType(CellCheck);
    grid.setText(2, 3, QString());
    std::vector<std::array<int, 3>> buttons;
    QObject::connect(&grid, &Spread::ButtonClicked, [&](int c, int r, int16_t down) { buttons.push_back({c, r, down}); });
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, inViewport(1, 2));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, inViewport(2, 3));
    // The click ticks the check box, which is stored as "1", and reports down state 1. The button
    // click before it reported 0.
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("1"));
    grid.setCol(2), grid.setRow(3);
    // The lock applies to (2,3), the current cell. After it, the third click neither toggles the
    // box nor adds a ButtonClicked entry.
    grid.setLock(true);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, inViewport(2, 3));
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("1")) << "a locked check box of a protected grid stays";
    EXPECT_EQ(buttons, (std::vector<std::array<int, 3>>{{1, 2, 0}, {2, 3, 1}}));
}

TEST_F(SpreadEvents, AFrozenCellIsEditedWhereItShows)
{
    grid.setColsFrozen(1);
    // Column 1 is frozen while the scroll starts at column 4, so the frozen cell shows but lies
    // outside the scrolled area.
    grid.setLeftCol(4);
    activate(1, 2);
    grid.view()->setFocus();
    grid.setEditMode(true);
    QLineEdit *editor = grid.view()->lineEditor();
    ASSERT_NE(editor, nullptr);
    // The editor is not a child of the scrolling viewport. It sits where the frozen column shows
    // and is visible.
    EXPECT_FALSE(grid.view()->viewport()->isAncestorOf(editor)) << "not under the frozen columns";
    EXPECT_TRUE(editor->isVisible());
    editor->setText(QStringLiteral("frozen"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("frozen"));
    EXPECT_FALSE(grid.editMode());
}

TEST_F(SpreadEvents, EditorsOfFrozenAndScrolledCellsCloseWithoutWarnings)
{
    // A capture-less lambda is needed to convert to QtMessageHandler, so the collected warnings
    // live in a static list, which is cleared for each run.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    grid.setColsFrozen(1);
    // Column 1 is frozen and column 3 scrolls. Both editors must commit and close on Tab without
    // Qt printing a warning.
    for (int col : {1, 3}) {
        activate(col, 2);
        grid.view()->setFocus();
        grid.setEditMode(true);
        QLineEdit *editor = grid.view()->lineEditor();
        ASSERT_NE(editor, nullptr) << col;
        editor->setText(QStringLiteral("typed"));
        QTest::keyClick(editor, Qt::Key_Tab); // the editor's own way out: commit and close
        QApplication::processEvents();
        EXPECT_EQ(grid.cellText(col, 2), QStringLiteral("typed")) << col;
    }
    // The previous handler is put back before asserting, so a failed expectation does not leave
    // the capture installed.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(u'\n'));
}

TEST_F(SpreadEvents, ReadOnlyModesOpenNoEditor)
{
    // In OperationSingle mode, a typed character opens no editor and the cell keeps its text.
    grid.setOperationMode(OperationSingle);
    activate(2, 2);
    grid.view()->setFocus();
    QTest::keyClicks(grid.view(), QStringLiteral("z"));
    EXPECT_FALSE(grid.editMode());
    EXPECT_EQ(grid.cellText(2, 2), QStringLiteral("2-2"));
}

TEST_F(SpreadEvents, DraggingABlockReportsBlockSelected)
{
    std::vector<std::array<int, 4>> blocks;
    // The corners arrive by reference, but writing to them changes only the host's copies.
    // selBlockCol below still reads 2.
    QObject::connect(&grid, &Spread::BlockSelected, [&](int &c1, int &r1, int &c2, int &r2) {
        blocks.push_back({c1, r1, c2, r2});
        c1 = 99; // the host's copies do not reach the grid
    });
    const QPoint from = inViewport(2, 2), to = inViewport(3, 4);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    // The move is built by hand so that it carries the held left button in its buttons, which lets
    // the grid see a drag from (2,2) to (3,4).
    QMouseEvent move(QEvent::MouseMove, to, viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &move);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(blocks, (std::vector<std::array<int, 4>>{{2, 2, 3, 4}}));
    EXPECT_TRUE(grid.isBlockSelected());
    EXPECT_EQ(grid.selBlockCol(), 2);
    EXPECT_TRUE(grid.isCellSelected(3, 3));
    EXPECT_FALSE(grid.isCellSelected(4, 3));
}

TEST_F(SpreadEvents, RightClickReportsTheCell)
{
    std::vector<std::array<int, 3>> clicks;
    QObject::connect(&grid, &Spread::RightClick,
                     [&](int16_t type, int c, int r, int, int) { clicks.push_back({type, c, r}); });
    QTest::mouseClick(viewport(), Qt::RightButton, {}, inViewport(4, 6));
    // A right click on a cell reports type 1, followed by its column and row.
    EXPECT_EQ(clicks, (std::vector<std::array<int, 3>>{{1, 4, 6}}));
}

} // namespace
