// Addressing: the current cell, blocks with −1, header rows, the row-header
// column, column settings that reach rows added later, and the errors.
#include "platform/spread/SpreadModel.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>
#include <functional>

using namespace spread;

namespace {

// Sizes a model and sets its header rows, one unless asked otherwise, and returns it for chaining.
SpreadModel &sheet(SpreadModel &m, int cols, int rows, int headers = 1)
{
    m.setMaxCols(cols);
    m.setMaxRows(rows);
    m.setColHeaderRows(headers);
    return m;
}

// Sets both corners before block mode goes on, and turns block mode off after write, so only write
// addresses the whole block.
void block(SpreadModel &m, int c1, int r1, int c2, int r2, const std::function<void()> &write)
{
    m.setCol(c1);
    m.setRow(r1);
    m.setCol2(c2);
    m.setRow2(r2);
    m.setBlockMode(true);
    write();
    m.setBlockMode(false);
}

// Which cells of a 4 × 4 sheet a block write of "x" reaches, as a picture:
// one string per data row, '.' for untouched.
std::vector<std::string> picture(const SpreadModel &m)
{
    // Columns run from 0, the row-header column, to maxCols, so each string has maxCols + 1
    // characters; an empty text reads as untouched.
    std::vector<std::string> rows;
    for (int r = 1; r <= m.maxRows(); ++r) {
        std::string line;
        for (int c = 0; c <= m.maxCols(); ++c)
            line += m.cellText(c, r).isEmpty() ? '.' : 'x';
        rows.push_back(line);
    }
    return rows;
}

} // namespace

// On a 4 × 4 sheet: reversed corners give the same block; -1 as Col2 or Row2 runs to the last
// column or row; Row -1 takes every row and Col -1 every data column, never column 0; column -1000
// is column 0; corners past the sheet are clipped to 4.
TEST(SpreadAddressing, BlockWritesReachTheRightCells)
{
    struct Case {
        const char *name;
        int c1, r1, c2, r2;
        std::vector<std::string> expected; // columns 0..4 of rows 1..4
    };
    const std::vector<Case> cases = {
        {"single cell", 2, 3, 2, 3, {".....", ".....", "..x..", "....."}},
        {"rectangle", 2, 2, 3, 3, {".....", "..xx.", "..xx.", "....."}},
        {"reversed corners", 3, 3, 2, 2, {".....", "..xx.", "..xx.", "....."}},
        {"col2 -1 to the last column", 3, 1, -1, 1, {"...xx", ".....", ".....", "....."}},
        {"row2 -1 to the last row", 4, 3, 4, -1, {".....", ".....", "....x", "....x"}},
        {"row -1 every row", 1, -1, 1, 1, {".x...", ".x...", ".x...", ".x..."}},
        {"col -1 every data column", -1, 2, 1, 2, {".....", ".xxxx", ".....", "....."}},
        {"row-header column 0", 0, 1, 0, -1, {"x....", "x....", "x....", "x...."}},
        {"column -1000 is column 0", -1000, 2, -1000, 2, {".....", "x....", ".....", "....."}},
        {"clipped at the sheet's end", 3, 3, 9, 9, {".....", ".....", "...xx", "...xx"}},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        sheet(m, 4, 4);
        block(m, c.c1, c.r1, c.c2, c.r2, [&] { m.setText(QStringLiteral("x")); });
        EXPECT_EQ(picture(m), c.expected) << c.name;
    }
}

// Three header rows: -1000, -999 and -998 from top to bottom; Row 0 addresses the first of them,
// so Text at row 0 reads and writes -1000.
TEST(SpreadAddressing, HeaderRowsAreMinus1000OnAndRowZeroIsTheFirst)
{
    SpreadModel m;
    sheet(m, 3, 2, 3);
    m.setText(1, -1000, QStringLiteral("top"));
    m.setText(1, -999, QStringLiteral("middle"));
    m.setText(1, -998, QStringLiteral("bottom"));
    m.setCol(1);
    m.setRow(0);
    EXPECT_EQ(m.text(), QStringLiteral("top"));
    m.setText(QStringLiteral("again"));
    EXPECT_EQ(m.cellText(1, -1000), QStringLiteral("again"));

    // A block over the header rows and data rows alike.
    block(m, 2, -1000, 2, -1, [&] { m.setText(QStringLiteral("h")); });
    // A block from header row -1000 to -1, the last data row, covers all three header rows and
    // both data rows.
    for (int r : {-1000, -999, -998, 1, 2})
        EXPECT_EQ(m.cellText(2, r), QStringLiteral("h")) << r;
    // Row 0 .. −1 (as sbSSCellLength addresses it) runs from the first header row
    // through the last data row; a block of data rows leaves the headers alone.
    block(m, 3, 0, 3, -1, [&] { m.setText(QStringLiteral("e")); });
    // Row 0 as the first corner reaches the same cells as -1000.
    for (int r : {-1000, -999, -998, 1, 2})
        EXPECT_EQ(m.cellText(3, r), QStringLiteral("e")) << r;
    // A block starting at data row 1 leaves header row -998 holding "bottom".
    block(m, 1, 1, 1, -1, [&] { m.setText(QStringLiteral("d")); });
    EXPECT_EQ(m.cellText(1, -998), QStringLiteral("bottom"));

    // The row-header column of the header rows is addressable as −1000 too.
    m.setText(-1000, -1000, QStringLiteral("NO"));
    EXPECT_EQ(m.cellText(0, -1000), QStringLiteral("NO"));

    // Fewer header rows: the dropped ones are gone and no longer addressable.
    m.setColHeaderRows(1);
    // With one header row only -1000 is left, so setting Row -999 raises.
    EXPECT_THROW(m.setRow(-999), vb::Error);
}

// Column 0 takes text through Text and GetText like any cell, but dataRowCnt counts only data in
// columns 1 and up, so it stays 0.
TEST(SpreadAddressing, ColumnZeroHoldsReadableWritableText)
{
    SpreadModel m;
    sheet(m, 2, 3);
    m.setCol(0);
    m.setRow(2);
    m.setText(QStringLiteral("U"));
    EXPECT_EQ(m.text(), QStringLiteral("U"));
    QString read;
    EXPECT_TRUE(m.getText(0, 2, read));
    EXPECT_EQ(read, QStringLiteral("U"));
    // Column 0 is no data: DataRowCnt ignores it.
    EXPECT_EQ(m.dataRowCnt(), 0);
}

// The sheet starts with no data rows: settings made on column 2 through Row -1 are kept by the
// column and reach row 100 once MaxRows grows. "12.5" then shows as "12.50" at two decimals.
TEST(SpreadAddressing, ColumnSettingsReachRowsAddedLater)
{
    SpreadModel m;
    sheet(m, 3, 0);
    m.setRow(-1);
    m.setCol(2);
    m.setCellType(CellFloat);
    m.setTypeFloatDecimalPlaces(2);
    m.setBackColor(0xC0FFFF);
    m.setLock(true);
    m.setMaxRows(100);
    m.setCol(2);
    m.setRow(100);
    EXPECT_EQ(m.cellType(), CellFloat);
    EXPECT_EQ(m.backColor(), 0xC0FFFFu);
    EXPECT_TRUE(m.lock());
    m.setText(QStringLiteral("12.5"));
    EXPECT_EQ(m.text(), QStringLiteral("12.50"));
    // Another column keeps the plain edit cell.
    m.setCol(1);
    EXPECT_EQ(m.cellType(), CellEdit);
    EXPECT_FALSE(m.lock());
}

// Shrinking drops cells for good; growing back gives empty cells. dataRowCnt is the last row
// holding data, not a count: rows 1 and 3 hold data and it gives 3. Columns 1 and 2 hold data, so
// dataColCnt gives 2.
TEST(SpreadAddressing, SizesGrowAndShrinkAtTheEnd)
{
    SpreadModel m;
    sheet(m, 3, 3);
    m.setText(3, 3, QStringLiteral("last"));
    m.setText(1, 1, QStringLiteral("first"));
    m.setMaxRows(2);
    m.setMaxRows(3);
    EXPECT_TRUE(m.cellText(3, 3).isEmpty()) << "a dropped row comes back empty";
    EXPECT_EQ(m.cellText(1, 1), QStringLiteral("first"));
    m.setText(3, 1, QStringLiteral("c3"));
    m.setMaxCols(2);
    m.setMaxCols(3);
    EXPECT_TRUE(m.cellText(3, 1).isEmpty()) << "a dropped column comes back empty";
    m.setText(2, 3, QStringLiteral("d"));
    EXPECT_EQ(m.dataRowCnt(), 3);
    EXPECT_EQ(m.dataColCnt(), 2);
}

// Each case runs on a fresh 3 × 3 sheet with one header row. A refused address or value raises
// 380, and a text a number cell can't read raises 13. Row -5 is refused, though -1 and the header
// rows are allowed.
TEST(SpreadAddressing, RefusedAddressesAndValuesRaise)
{
    struct Case {
        const char *name;
        std::function<void(SpreadModel &)> call;
        int error;
    };
    const std::vector<Case> cases = {
        {"row below the header rows", [](SpreadModel &m) { m.setRow(-1001); }, 380},
        {"row between headers and -1", [](SpreadModel &m) { m.setRow(-5); }, 380},
        {"column -2", [](SpreadModel &m) { m.setCol(-2); }, 380},
        {"negative MaxRows", [](SpreadModel &m) { m.setMaxRows(-1); }, 380},
        {"negative MaxCols", [](SpreadModel &m) { m.setMaxCols(-3); }, 380},
        {"text outside the sheet", [](SpreadModel &m) { m.setCol(1), m.setRow(9), m.setText(QStringLiteral("x")); }, 380},
        {"SetText outside the sheet", [](SpreadModel &m) { m.setText(9, 1, QStringLiteral("x")); }, 380},
        {"ColWidth of a missing column", [](SpreadModel &m) { m.colWidth(9); }, 380},
        {"RowHeight of a missing row", [](SpreadModel &m) { m.setRowHeight(9, 10); }, 380},
        {"span outside", [](SpreadModel &m) { m.addCellSpan(1, 9, 1, 1); }, 380},
        {"span of no cells", [](SpreadModel &m) { m.addCellSpan(1, 1, 0, 1); }, 380},
        {"unknown cell type", [](SpreadModel &m) { m.setCellType(42); }, 380},
        {"unknown alignment", [](SpreadModel &m) { m.setTypeHAlign(3); }, 380},
        {"unknown action", [](SpreadModel &m) { m.setAction(99); }, 380},
        {"activate a cell outside", [](SpreadModel &m) { m.setCol(5), m.setRow(1), m.setAction(ActionActiveCell); }, 380},
        {"InsertRows beyond the rows", [](SpreadModel &m) { m.insertRows(4, 1); }, 380},
        {"operation mode 6", [](SpreadModel &m) { m.setOperationMode(6); }, 380},
        {"scroll bars 4", [](SpreadModel &m) { m.setScrollBars(4); }, 380},
        {"text into a number cell",
         [](SpreadModel &m) { m.setCol(1), m.setRow(1), m.setCellType(CellFloat), m.setText(QStringLiteral("abc")); },
         13},
        {"value into an integer cell",
         [](SpreadModel &m) { m.setCol(1), m.setRow(1), m.setCellType(CellInteger), m.setValue(QStringLiteral("1x")); },
         13},
    };
    // A case that returns without raising is reported by name.
    for (const auto &c : cases) {
        SpreadModel m;
        sheet(m, 3, 3);
        try {
            c.call(m);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
    }
}

// Row and Col may point past the sheet: Text reads empty, and getText returns false, leaving its
// out-argument as it was. A block wholly outside writes nothing. Once the sheet grows, the same
// address takes text.
TEST(SpreadAddressing, WhatIsAllowedOutsideTheSheetDoesNotRaise)
{
    SpreadModel m;
    sheet(m, 3, 3);
    // An address beyond the sheet may be set before the sheet grows to it.
    m.setRow(10);
    m.setCol(10);
    EXPECT_TRUE(m.text().isEmpty());
    QString t = QStringLiteral("kept");
    EXPECT_FALSE(m.getText(10, 10, t));
    EXPECT_EQ(t, QStringLiteral("kept"));
    // A block is clipped, even one wholly outside.
    block(m, 5, 5, 8, 8, [&] { m.setText(QStringLiteral("x")); });
    EXPECT_EQ(m.dataRowCnt(), 0);
    m.setMaxRows(10);
    m.setMaxCols(10);
    m.setCol(10);
    m.setRow(10);
    m.setText(QStringLiteral("now"));
    EXPECT_EQ(m.cellText(10, 10), QStringLiteral("now"));
}
