// Cell-type routines, clearing and row heights on the outside grid's model.
#include "app/grid/CellTypes.h"
#include "app/grid/GridClear.h"
#include "app/grid/GridWrite.h"

#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace gridkit;

namespace {

// A model sized on construction. Its at() sets the current column and row and returns the model,
// so one line can address a cell and read its properties.
struct Grid : spread::SpreadModel {
    Grid(int cols = 6, int rows = 4)
    {
        setMaxCols(cols);
        setMaxRows(rows);
    }
    Grid &at(int col, int row)
    {
        setCol(col);
        setRow(row);
        return *this;
    }
};

TEST(GridKitCellTypes, NumberCodeFamily)
{
    struct Case { long code; bool number; int decimals; };
    // Codes 131 to 136 take their last digit as decimals, while 130, 137, 13 and 1300 are number
    // codes with 0 decimals. Codes 1, 2 and 113 are not number codes.
    const Case cases[] = {{13, true, 0}, {130, true, 0}, {131, true, 1}, {136, true, 6}, {137, true, 0},
                          {1300, true, 0}, {2, false, 0}, {1, false, 0}, {113, false, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(isNumberCellCode(c.code), c.number) << c.code;
        EXPECT_EQ(numberCellDecimals(c.code), c.decimals) << c.code;
    }
}

TEST(GridKitCellTypes, EachKindReachesEveryDataRowOfItsColumnOnly)
{
    struct Case { const char *name; std::function<void(Grid &)> apply; int type; };
    const Case cases[] = {
        {"check", [](Grid &g) { sbSSCellCheck(g, 2); }, ctCheck},
        {"combo", [](Grid &g) { sbSSCellCombo(g, 2); }, ctCombo},
        {"date", [](Grid &g) { sbSSCellDate(g, 2); }, ctDate},
        {"button", [](Grid &g) { sbSSCellButton(g, 2, "…"); }, ctButton},
        {"float", [](Grid &g) { sbSSCellFloat(g, 2, "", 3, 2); }, ctFloat},
        {"mask", [](Grid &g) { sbSSCellMask(g, 2, "999-99"); }, ctPattern},
    };
    for (const Case &c : cases) {
        Grid g;
        // Header row 0's type is taken before the routine runs, to show the routine leaves it
        // alone.
        const int before = g.at(2, 0).cellType();
        c.apply(g);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(g.at(2, row).cellType(), c.type) << c.name << " row " << row;
        EXPECT_EQ(g.at(2, 0).cellType(), before) << c.name << ": the header row stays";
        EXPECT_NE(g.at(3, 1).cellType(), c.type) << c.name << ": the next column stays";
        // After the routine the grid grows to six rows, and the new row still gets the type. The
        // type therefore belongs to the column, not to the rows that existed at the time.
        g.setMaxRows(6);
        EXPECT_EQ(g.at(2, 6).cellType(), c.type) << c.name << ": a row a fill adds later is of the column's kind";
        // Each routine turns block mode off again before it returns.
        EXPECT_FALSE(g.blockMode()) << c.name;
    }
}

TEST(GridKitCellTypes, FloatBoundsAndMoney)
{
    Grid g;
    // Three integer digits give bounds of -999 and 999. Without a currency sign the cell is not
    // money, but it keeps the separator and right alignment.
    sbSSCellFloat(g, 1, "", 3, 2);
    g.at(1, 2);
    EXPECT_EQ(g.typeFloatMin(), -999);
    EXPECT_EQ(g.typeFloatMax(), 999);
    EXPECT_EQ(g.typeFloatDecimalPlaces(), 2);
    EXPECT_FALSE(g.typeFloatMoney());
    EXPECT_TRUE(g.typeFloatSeparator());
    EXPECT_EQ(g.typeHAlign(), spread::HAlignRight);

    // A currency sign makes the cell money, and seven digits raise the maximum to 9999999.
    sbSSCellFloat(g, 3, "₩", 7, 0);
    g.at(3, 4);
    EXPECT_TRUE(g.typeFloatMoney());
    EXPECT_EQ(g.typeFloatCurrencyChar(), QChar(u'₩').unicode());
    EXPECT_EQ(g.typeFloatMax(), 9999999);
}

TEST(GridKitCellTypes, EditLengthIncludesTheHeaderRow)
{
    Grid g;
    // Length 0 gives an edit length of 100, and unlike the other kinds this one changes header row
    // 0 as well.
    sbSSCellLength(g, 4, 0);
    for (int row : {0, 1, 4}) {
        g.at(4, row);
        EXPECT_EQ(g.cellType(), ctEdit) << row;
        EXPECT_EQ(g.typeEditLen(), 100) << row;
        EXPECT_EQ(g.typeHAlign(), spread::HAlignLeft) << row;
        EXPECT_FALSE(g.typeEditMultiLine());
    }
    sbSSCellLength(g, 5, 4);
    EXPECT_EQ(g.at(5, 3).typeEditLen(), 4);
    g.setMaxRows(9);
    EXPECT_EQ(g.at(5, 9).typeEditLen(), 4) << "a row added later is of the column's kind";
}

TEST(GridKitCellTypes, FailureShowsAPlainBoxAndEnds)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    Grid g;
    // Each bad call shows exactly one message, a plain OK box with no icon, and returns without
    // throwing.
    sbSSCellLength(g, -5, 4); // no column can have that address
    sbSSCellFloat(g, -5, "", 3, 0);
    ASSERT_EQ(scripted.messages().size(), 2u);
    EXPECT_EQ(scripted.messages()[0].icon, ui::Icon::None);
    EXPECT_EQ(scripted.messages()[0].buttons, ui::Buttons::OK);
}

TEST(GridKitCellTypes, HiddenAndWidthRoundTrip)
{
    Grid g;
    g.setColWidth(3, 12.6);
    sbSSCellHidden(g, 2);
    EXPECT_TRUE(g.at(2, 1).colHidden());
    sbSSCellHidden(g, 2, false);
    EXPECT_FALSE(g.at(2, 1).colHidden());

    int width = 0;
    // A width argument of -1 hides the column and saves its width rounded to an integer, 12.6
    // giving 13. A width of 0 then shows the column again at the saved width and, given a title,
    // writes the title into header row 0.
    sbSSCellHiddenWidthSave(g, 3, -1, width);
    EXPECT_EQ(width, 13);
    EXPECT_TRUE(g.at(3, 1).colHidden());
    const QString title = "무게";
    sbSSCellHiddenWidthSave(g, 3, 0, width, &title);
    EXPECT_FALSE(g.at(3, 1).colHidden());
    EXPECT_EQ(g.colWidth(3), 13);
    EXPECT_EQ(g.cellText(3, 0), title);
}

TEST(GridKitClear, ScreenClearEmptiesPaintsAndUnlocksTheRows)
{
    // All cells of the three columns plus column 0 are filled, painted grey and locked, so the
    // clearing shows on each.
    Grid g(3, 3);
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col <= 3; ++col) {
            g.setText(col, row, QString("r%1c%2").arg(row).arg(col));
            g.at(col, row).setBackColor(0xC0C0C0);
            g.setLock(true);
        }
    // The call clears row 1 only, across columns 0 to 3: it empties the texts, paints the cells
    // white and unlocks them. Row 2 and the row count stay as they were, and processTab is on
    // afterwards.
    sbScreenClear(g, 0, 1);
    for (int col = 0; col <= 3; ++col) {
        g.at(col, 1);
        EXPECT_TRUE(g.text().isEmpty()) << col;
        EXPECT_EQ(g.backColor(), 0xFFFFFFu) << col;
        EXPECT_FALSE(g.lock()) << col;
        EXPECT_EQ(g.cellText(col, 2), QString("r2c%1").arg(col));
    }
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_TRUE(g.processTab());

    // Status clear empties column 0 in every data row and leaves the other columns' texts.
    sbSSStatusClear(g);
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(g.cellText(0, row).isEmpty());
    EXPECT_EQ(g.cellText(1, 3), "r3c1");
}

TEST(GridKitClear, FitKeepsProportionsAndSkipsHiddenColumns)
{
    Grid g(4, 1);
    g.setColWidth(0, 3);
    const double widths[] = {0, 10, 20, 30, 40};
    for (int c = 1; c <= 4; ++c)
        g.setColWidth(c, widths[c]);
    sbSSCellHidden(g, 3);
    const int width = 15 * 800;
    fitColumnWidths(g, width);
    // The target share is as in the fit tests, less column 0's width of 3. The shown columns 1, 2
    // and 4 fill it at ratios 1:2:4, while hidden column 3 keeps its 30.
    const double target = (width - (3 * 15 + 45)) / 15.0 * 0.124999 - 3 - 2;
    EXPECT_NEAR(g.colWidth(1) + g.colWidth(2) + g.colWidth(4), target, 0.01);
    EXPECT_NEAR(g.colWidth(2) / g.colWidth(1), 2.0, 1e-3);
    EXPECT_NEAR(g.colWidth(4) / g.colWidth(1), 4.0, 1e-3);
    EXPECT_EQ(g.colWidth(3), 30);
}

TEST(GridKitClear, FitInAWindowTooNarrowKeepsTheWidthsAndTheLayoutsWidthsComeBack)
{
    Grid g(3, 1);
    const double widths[] = {0, 10, 20, 30};
    for (int c = 1; c <= 3; ++c)
        g.setColWidth(c, widths[c]);
    // columnWidths leaves column 0 out and lists columns 1 to 3.
    const std::vector<double> layout = columnWidths(g);
    EXPECT_EQ(layout, (std::vector<double>{10, 20, 30}));

    // Zero width, 100 twips and 20 pixels are all too narrow, so the widths stay as they were and
    // nothing throws.
    for (const int tooNarrow : {0, 100, 15 * 20}) {
        EXPECT_NO_THROW(fitColumnWidths(g, tooNarrow)) << tooNarrow;
        EXPECT_EQ(columnWidths(g), layout) << tooNarrow;
    }

    // A narrow window on the way, where one column was widened to its text,
    // leaves nothing behind once the layout's widths are fitted again.
    fitColumnWidths(g, 15 * 120);
    // Column 1 is changed by hand after a narrow fit. Restoring the layout before the next fit
    // brings the ratios 1:2:3 back.
    g.setColWidth(1, 9);
    restoreColumnWidths(g, layout);
    fitColumnWidths(g, 15 * 800);
    EXPECT_NEAR(g.colWidth(2) / g.colWidth(1), 2.0, 1e-3);
    EXPECT_NEAR(g.colWidth(3) / g.colWidth(1), 3.0, 1e-3);
}

} // namespace

TEST(GridKitRowHeights, AWrappedTextGrowsItsRowAHiddenColumnDoesNot)
{
    // Columns 1 and 2 break their texts at four characters; column 2 is hidden.
    Grid g(3, 5);
    // Word-wrapped static cells four wide break texts at four characters, as the expected line
    // counts show.
    for (int col : {1, 2})
        for (int row = 1; row <= 5; ++row) {
            g.at(col, row).setCellType(spread::CellStatic);
            g.setTypeTextWordWrap(true);
        }
    g.setColWidth(1, 4);
    g.setColWidth(2, 4);
    sbSSCellHidden(g, 2);
    const QString twoLines = QStringLiteral("ABCDEFGH");
    struct Row { QString col1, col2, col3; double lines; };
    const Row rows[] = {
        {twoLines, "", "1,234.00", 2},
        {"AB", twoLines + twoLines, "", 1},           // only the hidden column is long
        {twoLines, "", "", 2},                        // the same text again, broken again alike
        {twoLines + "IJKL", "", "", 3},
        {"", "", "", 1},
    };
    // One RowHeights object fits each row right after that row's texts are set. Row 3 repeats row
    // 1's text and must get the same two lines, and row 4's twelve characters take three.
    RowHeights heights(g);
    for (int r = 1; r <= 5; ++r) {
        const Row &row = rows[r - 1];
        g.setText(1, r, row.col1);
        g.setText(2, r, row.col2);
        g.setText(3, r, row.col3);
        heights.fit(r);
        EXPECT_NEAR(g.rowHeight(r), spread::kDefaultRowHeight * row.lines, 0.001) << "row " << r;
    }
}
