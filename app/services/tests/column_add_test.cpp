// One column per call: list, header, width, kind and edit length.
#include "app/services/ColumnAdd.h"

#include "app/grid/CellTypes.h"
#include "controls/grid/sSpread.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

// Harness for sbSSColAdd on a bare SpreadModel: the grid has three rows, the cursor starts on cell
// (1,1), and the grid's default edit length is recorded before any column is added, so columns
// that keep the default can be compared with it.
struct Added {
    spread::SpreadModel grid;
    std::vector<SS_FIELD> list;
    int16_t count = 0;
    int defaultEditLen = 0;

    Added(int cols, int16_t startCount)
    {
        grid.setMaxCols(cols);
        grid.setMaxRows(3);
        count = startCount;
        grid.setCol(1);
        grid.setRow(1);
        defaultEditLen = grid.typeEditLen();
    }
    // Every add uses field "FIELD", a header padded with blanks, width 12 and extra value 7; only
    // kind, length, decimals and flags vary.
    void add(const char *kind, int16_t length, int16_t decimals, int16_t flags, const QString &kindText = {})
    {
        sbSSColAdd(list, grid, "FIELD", "  헤더 ", kind, kindText, 12, length, decimals, flags, count, 7);
    }
    // Column properties are read at the cursor, so this moves it before each read.
    spread::SpreadModel &at(int col, int row)
    {
        grid.setCol(col);
        grid.setRow(row);
        return grid;
    }
};

TEST(ColumnAdd, NextColumnGetsHeaderWidthAndTheRecord)
{
    // Counter 3 means three columns exist: the add fills column 4, sets its header in row 0
    // trimmed of blanks and its width, and stores the record at list[3].
    Added a(10, 3);
    a.add("C", 4, 0, 1);
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(a.grid.maxCols(), 10);
    EXPECT_EQ(a.grid.cellText(4, 0), "헤더");
    EXPECT_EQ(a.grid.colWidth(4), 12);
    EXPECT_FALSE(a.at(4, 1).colHidden());
    ASSERT_EQ(a.list.size(), 4u);
    EXPECT_EQ(a.list[3].Field, "FIELD");
    EXPECT_EQ(a.list[3].Flags, 1);
    EXPECT_EQ(a.list[3].Extra, 7);

    Added b(2, 2);
    // Counter 2 on a two-column grid puts the new column at 3, past maxCols, so the grid grows.
    b.add("C", 4, 0, 0);
    EXPECT_EQ(b.grid.maxCols(), 3) << "the grid grows to the new column";
}

TEST(ColumnAdd, KindLetterAndEditLength)
{
    // Worked cases: text with a length sets that edit length, flag 4 or a length of 0 leaves the
    // default, and a lower-case "f" is not the float letter, so it becomes text with edit length
    // 6.
    struct Case { const char *name; const char *kind; int16_t length, decimals, flags; int type; int editLen; };
    // editLen -1: the grid's default is left.
    const Case cases[] = {
        {"text", "C", 4, 0, 0, gridkit::ctEdit, 4},
        {"textLockedFlag", "C", 4, 0, 4, gridkit::ctEdit, -1},
        {"textNoLength", "C", 0, 0, 0, gridkit::ctEdit, -1},
        {"number", "F", 9, 2, 0, gridkit::ctFloat, -1},
        {"lowerCaseLetterIsNoKind", "f", 6, 2, 0, gridkit::ctEdit, 6},
        {"date", "D", 0, 0, 0, gridkit::ctDate, -1},
        {"check", "H", 0, 0, 0, gridkit::ctCheck, -1},
    };
    for (const Case &c : cases) {
        Added a(1, 1);
        a.add(c.kind, c.length, c.decimals, c.flags);
        // With a start count of 1 the new column is 2; the type is read on row 2 and the edit
        // length on row 1.
        EXPECT_EQ(a.at(2, 2).cellType(), c.type) << c.name;
        EXPECT_EQ(a.at(2, 1).typeEditLen(), c.editLen == -1 ? a.defaultEditLen : c.editLen) << c.name;
    }
    Added f(1, 1);
    f.add("F", 9, 2, 0);
    f.at(2, 3);
    // Length 9 gives nine digits, so the float maximum is 999999999, with the 2 decimals and no
    // money format.
    EXPECT_EQ(f.grid.typeFloatMax(), 999999999);
    EXPECT_EQ(f.grid.typeFloatDecimalPlaces(), 2);
    EXPECT_FALSE(f.grid.typeFloatMoney());
}

TEST(ColumnAdd, CounterStopsAtItsLimitWithAMessage)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Without a fixture, this test installs its own scripted services to catch the message.
    Added a(1, INT16_MAX);
    a.add("C", 4, 0, 0);
    EXPECT_EQ(a.count, INT16_MAX);
    ASSERT_FALSE(scripted.messages().empty());
    EXPECT_EQ(scripted.messages().front().icon, ui::Icon::Exclamation);
}

TEST(ColumnAdd, LibraryGridKeepsEachColumnsFlagWordAndTheOutsideGridTheSameColumns)
{
    qmtest::app();
    struct Column {
        const char *field, *header, *kind;
        int16_t length, flags;
    };
    const Column columns[] = {
        {"COM_CODE", "거래처", "C", 6, 1},
        {"IN_DATE", "입고일", "D", 0, 4},
        {"IN_QTY", "수량", "F", 9, 264},
    };
    QMOcx::sSpread control;
    spread::SpreadModel outside;
    control.grid().setMaxCols(1);
    outside.setMaxCols(1);
    // The control's flag store is not ready before the first add and holds one flag word per
    // column after three.
    ASSERT_FALSE(control.core().flags().ready());
    std::vector<SS_FIELD> controlList, outsideList;
    int16_t controlCount = 0, outsideCount = 0;
    for (const Column &c : columns) {
        sbSSColAdd(controlList, control, c.field, c.header, c.kind, {}, 10, c.length, 0, c.flags, controlCount);
        sbSSColAdd(outsideList, outside, c.field, c.header, c.kind, {}, 10, c.length, 0, c.flags, outsideCount);
    }

    EXPECT_TRUE(control.core().flags().ready());
    ASSERT_EQ(control.core().flags().size(), 3);
    EXPECT_EQ(controlCount, 3);
    EXPECT_EQ(outsideCount, 3);
    for (int i = 0; i < 3; ++i) {
        const Column &c = columns[i];
        // Read back as the toolkit's hosts read it: by name, in any letter case.
        EXPECT_EQ(control.object()->get("getFIELDproperty", {int16_t(i)}).toInteger(), c.flags) << c.field;
        EXPECT_EQ(controlList[size_t(i)].Flags, c.flags) << c.field;
        EXPECT_EQ(outsideList[size_t(i)].Flags, c.flags) << c.field;
        // Both grids must end with the same headers, widths, cell types and three columns.
        for (spread::SpreadModel *grid : {static_cast<spread::SpreadModel *>(&control.grid()), &outside}) {
            EXPECT_EQ(grid->cellText(i + 1, 0), QString::fromUtf8(c.header)) << c.field;
            EXPECT_EQ(grid->colWidth(i + 1), 10) << c.field;
        }
        EXPECT_EQ(control.grid().cellStyle(i + 1, 1).cellType, outside.cellStyle(i + 1, 1).cellType) << c.field;
    }
    EXPECT_EQ(control.grid().maxCols(), 3);
    EXPECT_EQ(outside.maxCols(), 3);
}

} // namespace
