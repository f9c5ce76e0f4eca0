// The order grid's query and fill on the demo database, checked against sums
// computed straight from the tables.
#include "app/screens/fkvq0118/DetailFill.h"
#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/OrderFill.h"
#include "testing/screens/ScreenFixture.h"

#include "data/clsDataModule.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"

using namespace fkvq0118;

namespace {

// A data module bound to one demo connection runs the statements, one spread model sized to the
// order grid's columns receives the fill, and m_keys collects each filled row's drill-down keys.
class OrderFillOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
        m_query.setConnect(m_db);
        m_grid.setMaxCols(kOrderColumnCount);
    }
    // A twelve-month period for one customer; every other condition stays empty.
    Conditions conditions(const QString &customer) const
    {
        Conditions c;
        c.fromDate = "2023/06/01";
        c.toDate = "2024/05/31";
        c.customerCode = customer;
        return c;
    }
    double number(int col, int row) const
    {
        const QString text = m_grid.cellText(col, row);
        // Grid texts carry separators, so they are read back through vb::CDbl; an empty cell
        // counts as zero.
        return text.isEmpty() ? 0.0 : vb::CDbl(text);
    }
    double scalar(const QString &sql, const Conditions &c)
    {
        // Binds customer, from and to as ?1, ?2 and ?3, the numbered placeholders kOrders uses; an
        // empty result reads as zero.
        const auto rows = rowsOf(*m_db, sql, {c.customerCode, c.fromDate, c.toDate});
        return rows.empty() ? 0.0 : rows.front().value(0).toDouble();
    }

    std::shared_ptr<ado::Connection> m_db;
    data::clsDataModule m_query;
    spread::SpreadModel m_grid;
    RowKeys m_keys;
};

// Restricts the table aliased X to the customer's orders dated within the period, joining on both
// order number and company code.
const char *const kOrders = " JOIN MK_JSTYLE J ON J.PO_NO = X.PO_NO AND J.COM_CODE = X.COM_CODE"
                            " WHERE J.COM_CODE = ?1 AND J.ORDER_DATE BETWEEN ?2 AND ?3";

} // namespace

TEST_F(OrderFillOnDemo, OrderTotalMatchesTheTables)
{
    // Each customer is filled in turn into the same fixture grid and key list.
    for (const QString customer : {"C001", "C002"}) {
        const Conditions c = conditions(customer);
        const OrderFillOutcome outcome = queryAndFill(m_query, m_grid, c, m_keys);
        ASSERT_TRUE(outcome.opened);
        ASSERT_GT(outcome.records, 3);
        // One key entry per grid row, totals included.
        ASSERT_EQ(m_keys.size(), size_t(m_grid.maxRows()));

        const double need = scalar(QString("SELECT sum(X.NEED_KG) FROM MK_SYARN X") + kOrders, c);
        // Received weight nets returns: IO_GUBUN 1 adds and any other value subtracts, counting
        // only receipts dated in the period and only yarn codes the order lists.
        const double received = scalar(
            QString("SELECT sum(CASE WHEN L.IO_GUBUN = '1' THEN L.KG_QTY ELSE -L.KG_QTY END)"
                    " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN X ON X.IPHA_DATE = L.IPHA_DATE AND X.IPHA_NO = L.IPHA_NO")
                + kOrders + " AND X.IPHA_DATE BETWEEN ?2 AND ?3 AND L.YARN_CODE IN"
                            " (SELECT YARN_CODE FROM MK_SYARN S WHERE S.PO_NO = X.PO_NO AND S.COM_CODE = X.COM_CODE)",
            c);
        const double ordered = scalar(QString("SELECT sum(X.ALLOC_KG) FROM MK_WS_STYLE_SUB X") + kOrders, c);
        const double rolls = scalar(QString("SELECT sum(X.TOT_ROLLS) FROM MK_CHULHA_LOT X") + kOrders
                                        + " AND X.CHULHA_DATE BETWEEN ?2 AND ?3", c);
        const double shipped = scalar(QString("SELECT sum(X.TOT_KG) FROM MK_CHULHA_LOT X") + kOrders
                                          + " AND X.CHULHA_DATE BETWEEN ?2 AND ?3", c);
        // Without any needed weight the comparisons below could pass on an empty grid.
        ASSERT_GT(need, 0);

        const int last = m_grid.maxRows();
        EXPECT_EQ(m_grid.cellText(5, last), "오더 계");
        // Order total columns 15 to 21: needed, received, received minus needed, ordered, rolls,
        // shipped, ordered minus shipped; rolls get a 0.5 tolerance since that column shows whole
        // numbers.
        EXPECT_NEAR(number(15, last), need, 0.05);
        EXPECT_NEAR(number(16, last), received, 0.05);
        EXPECT_NEAR(number(17, last), received - need, 0.05);
        EXPECT_NEAR(number(18, last), ordered, 0.05);
        EXPECT_NEAR(number(19, last), rolls, 0.5);
        EXPECT_NEAR(number(20, last), shipped, 0.05);
        EXPECT_NEAR(number(21, last), ordered - shipped, 0.05);
        // The label cell's grey matches the grid tests' QColor(200, 200, 200), and the grid is
        // left with redraw on.
        EXPECT_EQ(m_grid.cellStyle(5, last).backColor, 0xC8C8C8u);
        EXPECT_TRUE(m_grid.reDraw());

        // Only the signed-in customer's lines; every row, the order total too, drills down within them.
        for (int row = 1; row <= last; ++row) {
            ASSERT_TRUE(m_keys[size_t(row - 1)]) << row;
            EXPECT_EQ(m_keys[size_t(row - 1)]->comCode, customer) << row;
            // The order total leaves columns 1 to 4 empty, so only the other rows show the
            // customer in column 1.
            if (row < last) {
                EXPECT_EQ(m_grid.cellText(1, row), customer) << row;
            }
        }
        // The outcome's lastKeys stay within the customer as well.
        EXPECT_EQ(outcome.lastKeys->comCode, customer);
    }
}

// A click on the order total lists the yarns and fabrics its figures add up,
// with a fabric class chosen too, where an order may keep a later worksheet
// and not its first.
TEST_F(OrderFillOnDemo, OrderTotalEqualsWhatItsClickLists)
{
    // Counts orders whose first worksheet has another class while a later one has the chosen
    // class; the final check makes sure the demo data exercises that case.
    int withoutFirstSheet = 0;
    for (const QString customer : {"C001", "C002"}) {
        for (const QString group : {"", "01", "02", "03", "04", "05"}) {
            SCOPED_TRACE((customer + " class " + group).toStdString());
            Conditions c = conditions(customer);
            c.textileGroupCode = group;
            // A class with no orders for the customer is skipped.
            if (queryAndFill(m_query, m_grid, c, m_keys).records == 0)
                continue;
            const int last = m_grid.maxRows();
            ASSERT_EQ(m_grid.cellText(5, last), "오더 계");
            // The order total clicked at column 5 keeps only the customer, so the details cover
            // every order the query listed.
            const std::optional<OrderKeys> keys = drillKeys(m_keys.back(), 5);
            ASSERT_TRUE(keys);
            withoutFirstSheet +=
                rowsOf(*m_db,
                       "SELECT count(*) FROM MK_WORKSHEET W JOIN MK_JSTYLE J ON J.PO_NO = W.PO_NO"
                       " AND J.COM_CODE = W.COM_CODE WHERE J.COM_CODE = ? AND J.ORDER_DATE BETWEEN ? AND ?"
                       " AND W.WS_SERL = 1 AND W.TG_CODE <> ? AND EXISTS (SELECT 1 FROM MK_WORKSHEET V"
                       " WHERE V.PO_NO = W.PO_NO AND V.COM_CODE = W.COM_CODE AND V.TG_CODE = ?)",
                       {customer, c.fromDate, c.toDate, group, group})
                    .front()[0]
                    .toInt();

            DetailConditions d;
            // Both periods are the order query's, so the details see the totals' date window.
            d.queriedFrom = d.currentFrom = c.fromDate;
            d.queriedTo = d.currentTo = c.toDate;
            d.customerCode = customer;
            d.textileGroupCode = group;
            spread::SpreadModel yarn, fabric;
            yarn.setMaxCols(detailColumnCount(DetailGrid::Yarn));
            fabric.setMaxCols(detailColumnCount(DetailGrid::Fabric));
            ASSERT_TRUE(fillDetail(m_query, yarn, DetailGrid::Yarn, "FKVQ0118_1", yarnArguments(d, *keys)));
            ASSERT_TRUE(fillDetail(m_query, fabric, DetailGrid::Fabric, "FKVQ0118_3", fabricArguments(d, *keys)));
            // Reads a detail grid's last row, its 계 line.
            const auto listed = [](const spread::SpreadModel &grid, int col) {
                return vb::CDbl(grid.cellText(col, grid.maxRows()));
            };
            // Order grid column against the detail grid's "계" column.
            const struct {
                int orderCol;
                const spread::SpreadModel &detail;
                int detailCol;
            } figures[] = {{15, yarn, 8},   {16, yarn, 9},   {17, yarn, 10},  {18, fabric, 7},
                           {19, fabric, 8}, {20, fabric, 9}, {21, fabric, 10}};
            // Order columns 15 to 17 pair with yarn columns 8 to 10, and 18 to 21 with fabric
            // columns 7 to 10.
            for (const auto &f : figures)
                EXPECT_NEAR(number(f.orderCol, last), listed(f.detail, f.detailCol), 0.005) << "column " << f.orderCol;
        }
    }
    EXPECT_GT(withoutFirstSheet, 0) << "some class keeps an order's later worksheet and not its first";
}

// Another customer's style must give an empty grid whether typed, resolved in 대표 mode, or sought
// with no signed-in customer at all.
TEST_F(OrderFillOnDemo, AnotherCustomersStyleNeverShows)
{
    // Scripted services capture any message the fill raises; the last check expects none.
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // A real C002 style, leaving out its 샘플 rows, with that row's order number as the resolved 대표
    // code.
    const auto theirs = rowsOf(*m_db, "SELECT STYLE_NO, PO_NO FROM MK_JSTYLE WHERE COM_CODE = 'C002' AND STYLE_NO <> '샘플'");
    ASSERT_FALSE(theirs.empty());
    struct Case {
        const char *name;
        QString customer;
        bool representative;
    };
    for (const Case &k : {Case{"typed style", "C001", false}, Case{"representative", "C001", true},
                          Case{"no customer", "", false}}) {
        Conditions c = conditions(k.customer);
        c.representative = k.representative;
        c.styleNo = theirs.front()[0];
        c.representativeCode = theirs.front()[1];
        if (k.customer.isEmpty())
            c.styleNo.clear();
        // Three rows with stale text in row 2 show that an empty result shrinks the grid to one
        // blank row and clears the keys.
        m_grid.setMaxRows(3);
        m_grid.setText(5, 2, "old");
        const OrderFillOutcome outcome = queryAndFill(m_query, m_grid, c, m_keys);
        EXPECT_TRUE(outcome.opened) << k.name;
        EXPECT_EQ(outcome.records, 0) << k.name;
        EXPECT_EQ(m_grid.maxRows(), 1) << k.name;
        EXPECT_TRUE(m_grid.cellText(5, 1).isEmpty()) << k.name;
        EXPECT_TRUE(m_keys.empty()) << k.name;
    }
    EXPECT_TRUE(scripted.messages().empty());
}

// The typed text matches no order, so any rows must come from the resolved representative code.
TEST_F(OrderFillOnDemo, RepresentativeModeSendsTheResolvedCode)
{
    const auto mine = rowsOf(*m_db, "SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' ORDER BY ORDER_DATE DESC");
    ASSERT_FALSE(mine.empty());
    Conditions c = conditions("C001");
    c.representative = true;
    c.styleNo = "typed text that names no order";
    c.representativeCode = mine.front()[0];
    const OrderFillOutcome outcome = queryAndFill(m_query, m_grid, c, m_keys);
    ASSERT_GT(outcome.records, 0);
    // Every order line, and every style total, is that order's; outer totals name none.
    int lines = 0;
    for (const auto &keys : m_keys) {
        ASSERT_TRUE(keys);
        // Outer totals carry no order number and are skipped.
        if (!keys->poNo.isEmpty()) {
            EXPECT_EQ(keys->poNo, mine.front()[0]);
            ++lines;
        }
    }
    // Style totals of a single order carry its number too, so lines exceed the data records.
    EXPECT_GT(lines, outcome.records);
}

TEST_F(OrderFillOnDemo, DrillDownStaysWithTheOrderAndTheSignedInCustomer)
{
    const Conditions c = conditions("C001");
    ASSERT_GT(queryAndFill(m_query, m_grid, c, m_keys).records, 0);
    // Column 8 of the first row gives order-level keys, order number included.
    const std::optional<OrderKeys> keys = drillKeys(m_keys.front(), 8);
    ASSERT_TRUE(keys);

    DetailConditions d;
    d.queriedFrom = d.currentFrom = c.fromDate;
    d.queriedTo = d.currentTo = c.toDate;
    d.customerCode = "C001";
    spread::SpreadModel yarn;
    yarn.setMaxCols(detailColumnCount(DetailGrid::Yarn));
    ASSERT_TRUE(fillDetail(m_query, yarn, DetailGrid::Yarn, "FKVQ0118_1", yarnArguments(d, *keys)));
    const auto needs = rowsOf(*m_db, "SELECT count(*), sum(NEED_KG) FROM MK_SYARN WHERE COM_CODE = 'C001' AND PO_NO = ?",
                              {keys->poNo});
    const int yarns = needs.front()[0].toInt();
    ASSERT_GT(yarns, 0);
    // One detail row per MK_SYARN line of the order plus the 계 line, each with the order number in
    // column 2.
    ASSERT_EQ(yarn.maxRows(), yarns + 1);
    for (int row = 1; row <= yarns; ++row)
        EXPECT_EQ(yarn.cellText(2, row), keys->poNo);
    EXPECT_EQ(yarn.cellText(5, yarns + 1), "계");
    EXPECT_NEAR(vb::CDbl(yarn.cellText(8, yarns + 1)), needs.front()[1].toDouble(), 0.01);
    // The 계 difference column equals received, column 9, minus needed, column 8.
    EXPECT_NEAR(vb::CDbl(yarn.cellText(10, yarns + 1)),
                vb::CDbl(yarn.cellText(9, yarns + 1)) - vb::CDbl(yarn.cellText(8, yarns + 1)), 0.01);

    spread::SpreadModel fabric;
    fabric.setMaxCols(detailColumnCount(DetailGrid::Fabric));
    ASSERT_TRUE(fillDetail(m_query, fabric, DetailGrid::Fabric, "FKVQ0118_3", fabricArguments(d, *keys)));
    EXPECT_GT(fabric.maxRows(), 1);
    EXPECT_EQ(fabric.cellText(6, fabric.maxRows()), "계");

    // The same keys under the other customer's sign-in find nothing, in every detail.
    d.customerCode = "C002";
    // Refilling the same models under C002 with the same keys leaves one empty row and no
    // leftovers.
    ASSERT_TRUE(fillDetail(m_query, yarn, DetailGrid::Yarn, "FKVQ0118_1", yarnArguments(d, *keys)));
    EXPECT_EQ(yarn.maxRows(), 1);
    EXPECT_TRUE(yarn.cellText(5, 1).isEmpty());
    ASSERT_TRUE(fillDetail(m_query, fabric, DetailGrid::Fabric, "FKVQ0118_3", fabricArguments(d, *keys)));
    EXPECT_EQ(fabric.maxRows(), 1);
    const QString yarnCode = rowsOf(*m_db, "SELECT YARN_CODE FROM MK_SYARN WHERE PO_NO = ?", {keys->poNo}).front()[0];
    spread::SpreadModel receipts;
    receipts.setMaxCols(detailColumnCount(DetailGrid::Receipt));
    // The receipt pick's own order is empty, so the order number comes from the keys; the yarn
    // code is one the order lists.
    ASSERT_TRUE(
        fillDetail(m_query, receipts, DetailGrid::Receipt, "FKVQ0118_2", receiptArguments(d, *keys, {"", yarnCode})));
    EXPECT_EQ(receipts.maxRows(), 1);
}

// Writes each text into one stored receipt weight in turn and checks how the receipt grid shows,
// sums and reports it.
TEST_F(OrderFillOnDemo, TheReceiptsARowShowsAreWhatTheirTotalAdds)
{
    // One receipt line of an order of the period gets each text in turn: the
    // figures the receipt grid's rows show add up to its "계", and a text
    // "계" leaves out shows as it is stored, as no figure, and is reported once.
    const QStringList line =
        rowsOf(*m_db, "SELECT L.rowid, H.PO_NO, L.YARN_CODE FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
                      " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO JOIN MK_JSTYLE J"
                      " ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE WHERE H.COM_CODE = 'C001'"
                      " AND H.IPHA_DATE BETWEEN '2023/06/01' AND '2024/05/31' AND J.ORDER_DATE"
                      " BETWEEN '2023/06/01' AND '2024/05/31' AND L.IO_GUBUN = '1' ORDER BY L.rowid LIMIT 1")
            .front();
    // Both periods equal the window the receipt line was picked from.
    DetailConditions d;
    d.queriedFrom = d.currentFrom = "2023/06/01";
    d.queriedTo = d.currentTo = "2024/05/31";
    d.customerCode = "C001";
    OrderKeys keys;
    keys.comCode = "C001";
    keys.poNo = line[1];
    spread::SpreadModel receipts;
    // The receipt grid is laid out once before the fills; isNumberCell below reads the cell styles
    // of that grid.
    layoutDetailGrid(receipts, DetailGrid::Receipt);
    constexpr int kWeightCol = 5;
    struct Case {
        const char *text;
        bool reported;
    };
    // reported marks the texts that must show as stored and be reported once; 12.5 and 1e3 are
    // taken as numbers.
    for (const Case &c : {Case{"&H10", true}, Case{"1,234.50", true}, Case{"12.5", false}, Case{"1e3", false},
                          Case{"12-", true}, Case{"(5)", true}, Case{"abc", true}}) {
        // rowsOf also runs the UPDATE with the text bound as a parameter; the rowid comes from the
        // query above.
        rowsOf(*m_db, "UPDATE MK_YARN_IPHA SET KG_QTY = ? WHERE rowid = " + line[0], {QString::fromLatin1(c.text)});
        ui::ScriptedServices scripted;
        // A fresh scripted scope each pass, so each text's messages are counted alone.
        ui::ScopedServices scope(scripted);
        ASSERT_TRUE(fillDetail(m_query, receipts, DetailGrid::Receipt, "FKVQ0118_2",
                               receiptArguments(d, keys, {line[1], line[2]})));
        const int total = receipts.maxRows();
        ASSERT_EQ(receipts.cellText(2, total), "계") << c.text;
        double shown = 0;
        QStringList rows;
        int asStored = 0;
        for (int row = 1; row < total; ++row) {
            const QString text = receipts.cellText(kWeightCol, row);
            rows << text;
            // A cell without number style holds a text the 계 line left out.
            if (!spread::isNumberCell(receipts.cellStyle(kWeightCol, row))) {
                // A text the "계" line leaves out shows as it is stored, as no figure.
                EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.text << " row " << row;
                ++asStored;
                continue;
            }
            shown += text.isEmpty() ? 0.0 : vb::CDbl(text);
        }
        EXPECT_EQ(asStored, c.reported ? 1 : 0) << c.text << ": the rows show " << qPrintable(rows.join(u' '));
        // Each row is rounded to two places, so the tolerance grows with the row count.
        EXPECT_NEAR(shown, vb::CDbl(receipts.cellText(kWeightCol, total)), 0.005 * total)
            << c.text << ": the rows show " << qPrintable(rows.join(u' '));
        // One message per reported text and none for the others.
        EXPECT_EQ(scripted.messages().size(), c.reported ? 1u : 0u) << c.text;
    }
}
