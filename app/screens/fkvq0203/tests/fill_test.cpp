// The query and fill on the demo database, checked against sums computed
// straight from the tables.
#include "app/screens/fkvq0203/ReceiptFill.h"
#include "testing/screens/ScreenFixture.h"

#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"

#include <map>

using namespace fkvq0203;

namespace {

// The box and kilogram totals in and out: the four figures of one grid row or of one table group.
struct Sums {
    double boxesIn = 0, kgIn = 0, boxesOut = 0, kgOut = 0;
};

class ReceiptFillOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
        m_query.setConnect(m_db);
        // queryAndFill sets no column count, so the model gets the 17 field columns here.
        m_grid.setMaxCols(kFieldCount);
    }
    // Covers all order kinds (전체) for the given customer over a fixed period.
    Conditions conditions(const QString &customer, Layout layout) const
    {
        Conditions c;
        c.fromDate = "2024/03/01";
        c.toDate = "2024/05/31";
        c.customerCode = customer;
        c.layout = layout;
        c.orderKind = OrderKind::All;
        return c;
    }
    // An empty cell counts as zero, since a zero box count shows empty.
    double number(int col, int row) const
    {
        const QString text = m_grid.cellText(col, row);
        return text.isEmpty() ? 0.0 : vb::CDbl(text);
    }
    Sums sumsAt(int row) const { return {number(10, row), number(11, row), number(15, row), number(16, row)}; }

    // Group sums straight from the tables, by the layout's key.
    std::map<QString, Sums> expectedGroups(const Conditions &c)
    {
        // Missing styles or yarn names fold into one empty key.
        const QString key = c.layout == Layout::ByStyle ? "isnull(J.STYLE_NO, '')" : "isnull(Y.YARN_NAME, '')";
        // Rows with IO_GUBUN '1' sum as receipts and rows with '2' as returns, per group key.
        const QString sql =
            "SELECT " + key + ","
            " SUM(CASE WHEN L.IO_GUBUN = '1' THEN L.BOX_QTY ELSE 0 END), SUM(CASE WHEN L.IO_GUBUN = '1' THEN L.KG_QTY ELSE 0 END),"
            " SUM(CASE WHEN L.IO_GUBUN = '2' THEN L.BOX_QTY ELSE 0 END), SUM(CASE WHEN L.IO_GUBUN = '2' THEN L.KG_QTY ELSE 0 END)"
            " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
            " LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE"
            " WHERE H.COM_CODE = ? AND H.IPHA_DATE BETWEEN ? AND ? GROUP BY 1";
        std::map<QString, Sums> groups;
        for (const QStringList &row : rowsOf(*m_db, sql, {c.customerCode, c.fromDate, c.toDate}))
            groups[row[0]] = {row[1].toDouble(), row[2].toDouble(), row[3].toDouble(), row[4].toDouble()};
        return groups;
    }

    std::shared_ptr<ado::Connection> m_db;
    data::clsDataModule m_query;
    spread::SpreadModel m_grid;
};

// Box counts may differ by under half a box, and kilograms by under the rounding of two decimals.
void expectSums(const Sums &actual, const Sums &expected, const QString &what)
{
    EXPECT_NEAR(actual.boxesIn, expected.boxesIn, 0.5) << qPrintable(what);
    EXPECT_NEAR(actual.kgIn, expected.kgIn, 0.006) << qPrintable(what);
    EXPECT_NEAR(actual.boxesOut, expected.boxesOut, 0.5) << qPrintable(what);
    EXPECT_NEAR(actual.kgOut, expected.kgOut, 0.006) << qPrintable(what);
}

TEST_F(ReceiptFillOnDemo, SubtotalsMatchTheTables)
{
    for (const QString customer : {"C001", "C002"}) {
        for (Layout layout : {Layout::ByStyle, Layout::ByYarn}) {
            const Conditions c = conditions(customer, layout);
            const auto groups = expectedGroups(c);
            // More than one group is required, so that subtotal rows really come between records.
            ASSERT_GT(groups.size(), 1u);
            const FillOutcome outcome = queryAndFill(m_query, m_grid, c);
            ASSERT_TRUE(outcome.opened);
            // Only one customer is queried, and its customer subtotal is not closed at the end.
            // The rows are therefore the records, one subtotal per group and the grand total: 10
            // records in 3 groups give 14 rows.
            ASSERT_EQ(m_grid.maxRows(), outcome.records + qint64(groups.size()) + 1);

            const int labelCol = layout == Layout::ByStyle ? 5 : 6;
            Sums grand;
            size_t subtotals = 0;
            // All rows but the last one, which is the grand total.
            for (int row = 1; row < m_grid.maxRows(); ++row) {
                // Every row, records and subtotals alike, carries the customer code in column 1.
                EXPECT_EQ(m_grid.cellText(1, row), customer) << row;
                const QString label = m_grid.cellText(labelCol, row);
                if (!label.endsWith(" 계"))
                    continue;
                ++subtotals;
                const QString key = m_grid.cellText(3, row);
                EXPECT_EQ(label, key + " 계");
                ASSERT_TRUE(groups.count(key)) << qPrintable(key);
                expectSums(sumsAt(row), groups.at(key), key);
                const Sums &g = groups.at(key);
                // The expected grand total is the sum of the table groups, not of the grid cells.
                grand = {grand.boxesIn + g.boxesIn, grand.kgIn + g.kgIn, grand.boxesOut + g.boxesOut, grand.kgOut + g.kgOut};
            }
            EXPECT_EQ(subtotals, groups.size());
            const int last = m_grid.maxRows();
            EXPECT_EQ(m_grid.cellText(3, last), "총    계");
            expectSums(sumsAt(last), grand, "total");
        }
    }
}

TEST_F(ReceiptFillOnDemo, RowsAreShadedByKind)
{
    const Conditions c = conditions("C001", Layout::ByStyle);
    queryAndFill(m_query, m_grid, c);
    const int last = m_grid.maxRows();
    int subtotal = 0;
    // Finds the first group subtotal, which must come after at least one record.
    for (int row = 1; row < last && !subtotal; ++row)
        if (m_grid.cellText(5, row).endsWith(" 계"))
            subtotal = row;
    ASSERT_GT(subtotal, 1);
    // Group subtotals are shaded 230 grey from column 3 to 16, so column 2 keeps its colour.
    EXPECT_EQ(m_grid.cellStyle(3, subtotal).backColor, 0xE6E6E6u);
    EXPECT_EQ(m_grid.cellStyle(16, subtotal).backColor, 0xE6E6E6u);
    EXPECT_NE(m_grid.cellStyle(2, subtotal).backColor, 0xE6E6E6u);
    // The grand total is shaded 220 grey from column 2 to 16, leaving column 17 as it was.
    EXPECT_EQ(m_grid.cellStyle(2, last).backColor, 0xDCDCDCu);
    EXPECT_NE(m_grid.cellStyle(17, last).backColor, 0xDCDCDCu);
    EXPECT_NE(m_grid.cellStyle(3, 1).backColor, 0xE6E6E6u);
    // Column 17 is hidden on the screen, yet the fill still writes it.
    EXPECT_FALSE(m_grid.cellText(17, 1).isEmpty());
    // Redraw is on again once the fill ends.
    EXPECT_TRUE(m_grid.reDraw());
}

TEST_F(ReceiptFillOnDemo, EmptyResultLeavesOneEmptyRowAndNoMessage)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Five rows with old text must shrink to one empty row.
    m_grid.setMaxRows(5);
    m_grid.setText(3, 2, "old");
    Conditions c = conditions("C001", Layout::ByStyle);
    c.fromDate = c.toDate = "1999/01/01";
    const FillOutcome outcome = queryAndFill(m_query, m_grid, c);
    EXPECT_TRUE(outcome.opened);
    EXPECT_EQ(outcome.records, 0);
    EXPECT_EQ(m_grid.maxRows(), 1);
    EXPECT_TRUE(m_grid.cellText(3, 1).isEmpty());
    EXPECT_TRUE(scripted.messages().empty());
}

TEST_F(ReceiptFillOnDemo, RefusedStatementIsReportedAndNothingIsWritten)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Removing the procedure makes the statement fail to open.
    rowsOf(*m_db, "DELETE FROM sys_procedures WHERE name = 'FKVQ0203'");
    m_grid.setMaxRows(2);
    m_grid.setText(3, 1, "kept");
    const FillOutcome outcome = queryAndFill(m_query, m_grid, conditions("C001", Layout::ByStyle));
    EXPECT_FALSE(outcome.opened);
    // A failed open returns before any grid write.
    EXPECT_EQ(m_grid.cellText(3, 1), "kept");
    ASSERT_FALSE(scripted.messages().empty());
    EXPECT_EQ(scripted.messages().front().title, "자료 관리");
}

TEST_F(ReceiptFillOnDemo, TextThatIsNoNumberIsReportedOnceAndLeftOutOfTheSums)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Three rows of one customer and style. The first holds 'x1', 'abc' and 'z' in three summed
    // fields and '2' in returned kilograms. The second holds 3 boxes and 1.5 kg received, and the
    // third holds '?' as its box count.
    rowsOf(*m_db, "UPDATE sys_procedures SET body = ? WHERE name = 'FKVQ0203'",
           {"SELECT 'C001', 'A', 'S1', 'Y1', 'N1', 'L1', 'I1', 'IN', '2024/05/01', 'x1', 'abc', '', '', '', 'z', '2', 'P1'"
            " UNION ALL SELECT 'C001', 'A', 'S1', 'Y1', 'N1', 'L2', 'I1', 'IN', '2024/05/02', '3', '1.5', '', '', '', '', '', 'P1'"
            " UNION ALL SELECT 'C001', 'A', 'S1', 'Y1', 'N1', 'L3', 'I1', 'IN', '2024/05/03', '?', '', '', '', '', '', '', 'P1'"});
    const FillOutcome outcome = queryAndFill(m_query, m_grid, conditions("C001", Layout::ByStyle));
    ASSERT_TRUE(outcome.opened);
    ASSERT_EQ(scripted.messages().size(), 1u) << "one box for the whole query";
    // Column 10, row 1: boxes received is the first summed field and row 1 is the first record, so
    // its 'x1' is the text reported.
    EXPECT_EQ(scripted.messages()[0].text, "형식이 일치하지 않습니다.\r\n'10' 열 1행에 숫자가 아닌 값이 있습니다.");
    EXPECT_EQ(scripted.messages()[0].icon, ui::Icon::Exclamation);
    // Three records, one style subtotal and the grand total.
    ASSERT_EQ(m_grid.maxRows(), 5);
    // Only the texts that are numbers count: boxes in 3, kg in 1.5, boxes out 0, kg out 2.
    expectSums(sumsAt(4), {3, 1.5, 0, 2}, "group without the texts that are no numbers");
    EXPECT_EQ(m_grid.cellText(5, 4), "S1 계");
    EXPECT_EQ(m_grid.cellText(6, 1), "L1") << "the rest of the row is written";
}

} // namespace
