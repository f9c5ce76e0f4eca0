// The grid's members for late-bound callers, by name and by dispatch id.
#include "platform/spread/SpreadDispatch.h"
#include "platform/spread/tests/SpreadTestSupport.h"
#include "platform/vb/Error.h"

using namespace spread;
using com::Args;
using com::InvokeKind;
using com::Variant;

namespace {

// Members are built in declaration order, so the application exists before the grid, and d, which
// is built on grid, comes after it; each test gets a fresh set.
class SpreadLateBound : public ::testing::Test {
protected:
    spreadtest::AppInit init;
    Spread grid;
    SpreadDispatch d{grid};
};

TEST_F(SpreadLateBound, NamesInAnyCaseReachTheTypedMembers)
{
    // Names reach the members whatever their case: Col 2 and Row 3 set here pick the cell that the
    // later Text put writes and the Text get reads.
    d.put(QStringLiteral("maxcols"), Variant(int32_t(3)));
    d.put(QStringLiteral("MAXROWS"), Variant(int32_t(4)));
    d.put(QStringLiteral("Col"), Variant(int32_t(2)));
    d.put(QStringLiteral("Row"), Variant(int32_t(3)));
    d.put(QStringLiteral("text"), Variant(QStringLiteral("가")));
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("가"));
    EXPECT_EQ(d.get(QStringLiteral("Text")).toString(), QStringLiteral("가"));
    // The trailing list holds the index arguments of a property put; here column 2's width is set.
    d.put(QStringLiteral("ColWidth"), Variant(12.5), {Variant(int32_t(2))});
    EXPECT_DOUBLE_EQ(grid.colWidth(2), 12.5);

    // The third argument starts empty and GetText fills it, so the call must write back into the
    // Args it is given; its return value only says the cell was read.
    Args getText{Variant(int32_t(2)), Variant(int32_t(3)), Variant()};
    EXPECT_TRUE(d.call(QStringLiteral("GetText"), getText).toBool());
    EXPECT_EQ(getText[2].toString(), QStringLiteral("가")) << "the text comes back through the argument";

    // Column 2 is searched below row 0 to the last row (-1); row 3 is the only one holding the
    // text, so the call returns 3.
    Args search{Variant(int32_t(2)), Variant(int32_t(0)), Variant(int32_t(-1)), Variant(QStringLiteral("가")),
                Variant(int32_t(4))};
    EXPECT_EQ(d.call(QStringLiteral("SearchCol"), search).toLong(), 3);
    // A name the grid lacks raises vb::Error numbered 438 rather than returning an empty value; if
    // get returns, ADD_FAILURE fails the test.
    try {
        d.get(QStringLiteral("NoSuchMember"));
        ADD_FAILURE();
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), 438);
    }
}

TEST_F(SpreadLateBound, MembersTheToolkitSetsByDispatchIdOnly)
{
    // Row -1 addresses every row, so the number type set here covers column 1, and the id puts
    // below are judged only by their effects: the grouped two-decimal text, id 194 reading back 1,
    // destCol becoming 2 and the tip colour.
    grid.setMaxCols(2);
    grid.setMaxRows(1);
    grid.setCol(1);
    grid.setRow(-1);
    grid.setCellType(CellNumber);
    Args none;
    struct Case {
        int id;
        Variant value;
    };
    // Each case is a property put by bare dispatch id, with no index arguments.
    for (const Case &c : {Case{366, Variant(int32_t(2))}, Case{363, Variant(QStringLiteral(","))},
                          Case{367, Variant(true)}, Case{362, Variant(QStringLiteral("."))},
                          Case{361, Variant(999999999999.0)}, Case{365, Variant(int32_t(2))},
                          Case{194, Variant(int32_t(1))}, Case{41, Variant(int32_t(2))}})
        d.invoke(c.id, InvokeKind::PropertyPut, none, c.value);
    grid.setText(1, 1, QStringLiteral("1234567.891"));
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(d.invoke(194, InvokeKind::PropertyGet, none).toLong(), 1);
    EXPECT_EQ(grid.destCol(), 2);
    // Method 302 takes six arguments; only the fifth, a colour, is checked, through
    // settings().textTipBackColor.
    Args tip{Variant(QStringLiteral("굴림체")), Variant(int32_t(9)), Variant(false), Variant(false),
             Variant(int32_t(0xC0FFFF)), Variant(int32_t(0))};
    d.invoke(302, InvokeKind::Method, tip);
    EXPECT_EQ(grid.settings().textTipBackColor, 0xC0FFFFu);
}

} // namespace
