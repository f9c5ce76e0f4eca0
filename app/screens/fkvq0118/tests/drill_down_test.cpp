// The drill-down below the order grid as tables: clicked column to keys, keys
// to statement arguments, detail records to rows with their "계" line.
#include "app/screens/fkvq0118/DrillDown.h"

#include <gtest/gtest.h>

using namespace fkvq0118;

namespace {

// One order row's keys in OrderKeys' field order: customer C001, order P24-00003, worksheet serial
// 2, person in charge, buyer B005; a sixth field, used below, holds a style number.
const OrderKeys kRow{"C001", "P24-00003", "2", "김민수", "B005"};

// queriedFrom/To lead every argument list, while currentFrom/To are appended only to receipt and
// shipment arguments; the padded style shows that it is trimmed.
DetailConditions conditions()
{
    DetailConditions c;
    c.queriedFrom = "2024/01/01";
    c.queriedTo = "2024/05/31";
    c.customerCode = "C001";
    c.styleCondition = " HB24 ";
    c.textileGroupCode = "02";
    c.currentFrom = "2024/02/01";
    c.currentTo = "2024/03/31";
    return c;
}

} // namespace

TEST(DrillDown, ClickedColumnChoosesTheKeys)
{
    struct Case {
        int col;
        OrderKeys keys;
    };
    // Clicked 1-based column to keys: 1 to 5 keep only the customer, 6 adds the person in charge,
    // 7 the buyer, 8 the order number, 9 onward the worksheet serial, so 21 matches 9.
    const std::vector<Case> cases = {
        {1, {"C001", "", "", "", ""}},
        {5, {"C001", "", "", "", ""}},
        {6, {"C001", "", "", "김민수", ""}},
        {7, {"C001", "", "", "김민수", "B005"}},
        {8, {"C001", "P24-00003", "", "김민수", "B005"}},
        {9, {"C001", "P24-00003", "2", "김민수", "B005"}},
        {21, {"C001", "P24-00003", "2", "김민수", "B005"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(drillKeys(kRow, c.col), c.keys) << "column " << c.col;
    // A grid before any query has no keys: the click does nothing.
    EXPECT_FALSE(drillKeys(std::nullopt, 8));

    // A style of several orders: its number goes with the order level, as an order number would.
    const OrderKeys style{"C001", "", "", "김민수", "B005", "HB24-101"};
    // At the order level a style key passes through whole; one column left, at the buyer level,
    // the style number drops out.
    EXPECT_EQ(drillKeys(style, 8), style);
    EXPECT_EQ(drillKeys(style, 7), (OrderKeys{"C001", "", "", "김민수", "B005"}));
}

TEST(DrillDown, StatementArgumentsCarryTheSignedInCustomer)
{
    DetailConditions c = conditions();
    const OrderKeys order = *drillKeys(kRow, 8);
    // Traced from kRow at column 8: period, customer, trimmed style HB24, empty 대표 flag, buyer,
    // person in charge, empty team, class 02, order number.
    const QStringList common = {"2024/01/01", "2024/05/31", "C001", "HB24", "", "B005", "김민수", "", "02", "P24-00003"};
    EXPECT_EQ(yarnArguments(c, order), common);
    // Receipts append the trimmed yarn code and the current period; fabrics at column 9 append
    // serial 2; shipments append fabric, colour and current period.
    EXPECT_EQ(receiptArguments(c, order, {"", " Y0004 "}), common + QStringList({"Y0004", "2024/02/01", "2024/03/31"}));
    EXPECT_EQ(fabricArguments(c, *drillKeys(kRow, 9)), common + QStringList({"2"}));
    EXPECT_EQ(shipmentArguments(c, order, {"", "30수 원단 1", "NAVY"}),
              common + QStringList({"30수 원단 1", "NAVY", "2024/02/01", "2024/03/31"}));
    // Above the order level the yarn or fabric row's own order narrows its lots.
    QStringList forRow = yarnArguments(c, *drillKeys(kRow, 6));
    // Column 6 keys hold no order number, so slot 9 stays empty until the picked row's own order,
    // trimmed, fills it.
    EXPECT_EQ(forRow[9], "");
    forRow[9] = "P24-00007";
    EXPECT_EQ(receiptArguments(c, *drillKeys(kRow, 6), {" P24-00007 ", "Y0004"}),
              forRow + QStringList({"Y0004", "2024/02/01", "2024/03/31"}));
    EXPECT_EQ(shipmentArguments(c, *drillKeys(kRow, 6), {" P24-00007 ", "30수 원단 1", "NAVY"}),
              forRow + QStringList({"30수 원단 1", "NAVY", "2024/02/01", "2024/03/31"}));
    EXPECT_EQ(detailCall("FKVQ0118_2", 3), "FKVQ0118_2 ?, ?, ?");

    // A style of several orders stands in for the style condition, but not for
    // the representative order the 대표 mode sends there.
    const OrderKeys style{"C001", "", "", "김민수", "B005", "HB24-101"};
    EXPECT_EQ(yarnArguments(c, style)[3], "HB24-101");
    EXPECT_EQ(yarnArguments(c, style)[9], "");

    c.representative = true;
    // In 대표 mode the flag slot reads 1, column 5 keys leave buyer and person empty, and a style
    // key no longer replaces slot 3.
    EXPECT_EQ(yarnArguments(c, *drillKeys(kRow, 5)),
              (QStringList{"2024/01/01", "2024/05/31", "C001", "HB24", "1", "", "", "", "02", ""}));
    EXPECT_EQ(yarnArguments(c, style)[3], "HB24");
}

TEST(DrillDown, ReceiptsOnlyForARowWithACompanyCode)
{
    const std::vector<QString> yarnRow = {"C001", "P1", "Y0004", "본사", "면 40/1"};
    const auto cells = [&](const std::vector<QString> &row) {
        return [row](int col) { return col <= int(row.size()) ? row[size_t(col - 1)] : QString(); };
    };
    // Row 2 yields columns 2 and 3; row 0, a 계 label in column 5, and a blank company code in
    // column 1 yield nothing.
    EXPECT_EQ(receiptYarn(2, cells(yarnRow)), (YarnPick{"P1", "Y0004"}));
    EXPECT_FALSE(receiptYarn(0, cells(yarnRow)));                // header
    EXPECT_FALSE(receiptYarn(3, cells({"", "", "", "", "계"}))); // total line
    EXPECT_FALSE(receiptYarn(1, cells({" ", "", "Y0004"})));     // blank row

    const std::vector<QString> fabricRow = {"C001", "P1", "1", "2", "30수 원단 1", "NAVY"};
    EXPECT_EQ(shipmentFabric(cells(fabricRow)), (FabricPick{"P1", "30수 원단 1", "NAVY"}));
}

TEST(DrillDown, DetailRowsAndTotals)
{
    std::optional<gridkit::BadNumber> bad;
    // Two records give two rows plus the total; the bad x is reported with its 1-based column and
    // 0-based row, and shown as typed.
    const auto yarn = buildDetailGrid(DetailGrid::Yarn,
                                      {{"C001", "P1", "Y1", "본사", "면", "1000", "5", "1050", "800", "-250"},
                                       {"C001", "P1", "Y2", "사급", "폴리", "234.5", "3", "", "1500", "x"}},
                                      &bad);
    ASSERT_EQ(yarn.size(), 3u);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->text, QString("x"));
    EXPECT_EQ(bad->column, 10);
    EXPECT_EQ(bad->row, 1);
    EXPECT_EQ(yarn[1].cells[5], "234.50");
    EXPECT_TRUE(yarn[1].cells[7].isEmpty());
    EXPECT_EQ(yarn[1].cells[9], "x");
    // Totals: column 6 is 1000 + 234.5, column 7's loss rates stay blank, column 8 counts the
    // empty cell as nothing, column 9 is 800 + 1500, and column 10 is recomputed as 2,300 − 1,050
    // = 1,250.00 rather than summed.
    const DetailRow &yt = yarn.back();
    EXPECT_TRUE(yt.total);
    EXPECT_EQ(yt.cells[4], "계");
    EXPECT_EQ(yt.cells[5], "1,234.50");
    EXPECT_TRUE(yt.cells[6].isEmpty()); // loss rates are not summed
    EXPECT_EQ(yt.cells[7], "1,050.00");
    EXPECT_EQ(yt.cells[8], "2,300.00");
    EXPECT_EQ(yt.cells[9], "1,250.00"); // received minus needed
    EXPECT_TRUE(yt.cells[0].isEmpty());

    struct Case {
        DetailGrid grid;
        std::vector<QString> record;
        int labelCol;
        std::vector<std::pair<int, QString>> totals; // grid column, text
    };
    // Each record goes in twice, so summed columns double: 1234.5 → 2,469.00, while whole-number
    // columns give 1234 → 2,468.
    const std::vector<Case> cases = {
        {DetailGrid::Receipt, {"면", "2024/05/01", "L1", "전방", "1234.5"}, 2, {{5, "2,469.00"}}},
        {DetailGrid::Fabric, {"C001", "P1", "1", "1", "원단", "NAVY", "1000", "1234", "600", "400"}, 6,
         {{7, "2,000.00"}, {8, "2,468"}, {9, "1,200.00"}, {10, "800.00"}}},
        {DetailGrid::Shipment, {"NAVY", "2024/05/01", "L1", "12", "1234", "500.5", "한빛"}, 2,
         {{5, "2,468"}, {6, "1,001.00"}}},
    };
    for (const Case &c : cases) {
        const auto rows = buildDetailGrid(c.grid, {c.record, c.record});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(int(rows[0].cells.size()), detailColumnCount(c.grid));
        EXPECT_EQ(detailLabelColumn(c.grid), c.labelCol);
        EXPECT_EQ(rows[2].cells[size_t(c.labelCol - 1)], "계");
        for (const auto &[col, text] : c.totals)
            EXPECT_EQ(rows[2].cells[size_t(col - 1)], text) << "column " << col;
    }
    // No records give no rows, not even a 계 line.
    EXPECT_TRUE(buildDetailGrid(DetailGrid::Receipt, {}).empty());
}
