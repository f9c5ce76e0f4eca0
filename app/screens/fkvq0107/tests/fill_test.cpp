// The query and fill on the demo database, its subtotal and total rows checked
// against sums computed straight from the notice table.
#include "app/screens/fkvq0107/NoticeFill.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/screens/fkvq0107/NoticeQuery.h"
#include "testing/screens/ScreenFixture.h"

#include "data/clsDataModule.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <cmath>
#include <map>

using namespace fkvq0107;

namespace {

// The four figure columns of a grid row, or of one grouping of table lines: 오더량, 금일출고, 출고누계 and
// 잔량.
struct Sums {
    double order = 0, today = 0, cumulative = 0, balance = 0;
};

// The demo data's base day, formatted as the YYYY/MM/DD text the conditions carry and the table's
// NOTICE_DATE is compared with.
const QString kDay = qmtest::kDemoBase.toString(QStringLiteral("yyyy/MM/dd"));

class NoticeFillOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
        m_query.setConnect(m_db);
        // Both grids get every column the fill writes. The total grid gets a single row because it
        // holds only the grand total.
        m_grid.setMaxCols(kColumnCount);
        m_total.setMaxCols(kColumnCount);
        m_total.setMaxRows(1);
    }
    FillOutcome fill(const QString &customer, bool amounts = false)
    {
        // Only the day, customer and amounts are set. 침수 stays empty, and needleCount takes that
        // as 0, so noticeStatement returns a value and the dereference holds.
        Conditions c;
        c.noticeDay = kDay;
        c.customerCode = customer;
        c.amounts = amounts;
        return queryAndFill(m_query, m_grid, m_total, *noticeStatement(c));
    }
    static double number(const spread::SpreadModel &grid, int col, int row)
    {
        const QString text = grid.cellText(col, row);
        // An empty cell counts as 0, the same way the list sums an empty number. Any other text
        // that is no number makes CDbl throw and fails the test.
        return text.isEmpty() ? 0.0 : vb::CDbl(text);
    }
    static Sums sumsAt(const spread::SpreadModel &grid, int row)
    {
        return {number(grid, cOrderQty, row), number(grid, cToday, row), number(grid, cCumulative, row),
                number(grid, cBalance, row)};
    }
    // Sums by a grouping of the notice lines, straight from the table: an
    // order quantity and a balance once per requirement (its first lot line),
    // each weight at its price per kilogram (price, an expression over the
    // worksheet W; 1 for the weights themselves).
    std::map<QString, Sums> expected(const QString &customer, const QString &groupBy,
                                     const QString &price = QStringLiteral("1"))
    {
        // The CASE on LOT_SEQ = 1 counts the order quantity and balance once per requirement, on
        // its first lot line, while today's and cumulative shipments sum every line. coalesce
        // turns a missing TODAY_KG into 0. Each sum is multiplied by %2, and GROUP BY 1 groups on
        // the %1 expression.
        const QString sql = QStringLiteral("SELECT %1, SUM(CASE WHEN N.LOT_SEQ = 1 THEN N.ORDER_KG ELSE 0 END * %2),"
                                           " SUM(coalesce(N.TODAY_KG, 0) * %2), SUM(N.TOTAL_KG * %2),"
                                           " SUM(CASE WHEN N.LOT_SEQ = 1 THEN N.REMAIN_KG ELSE 0 END * %2)"
                                           " FROM MK_OUT_NOTICE N JOIN MK_JSTYLE J ON J.PO_NO = N.PO_NO"
                                           " JOIN MK_WORKSHEET W ON W.PO_NO = N.PO_NO AND W.WS_SERL = N.WS_SERL"
                                           " WHERE N.COM_CODE = ? AND N.NOTICE_DATE = ? GROUP BY 1")
                                .arg(groupBy, price);
        std::map<QString, Sums> out;
        // The customer and day are bound as parameters. Each result row is keyed by its first
        // column, the grouping value, so a later row with the same key would overwrite an earlier
        // one.
        for (const QStringList &row : rowsOf(*m_db, sql, {customer, kDay}))
            out[row[0]] = {row[1].toDouble(), row[2].toDouble(), row[3].toDouble(), row[4].toDouble()};
        return out;
    }

    std::shared_ptr<ado::Connection> m_db;
    data::clsDataModule m_query;
    spread::SpreadModel m_grid;
    spread::SpreadModel m_total;
};

void expectSums(const Sums &actual, const Sums &expected, const QString &what)
{
    EXPECT_NEAR(actual.order, expected.order, 0.005) << what.toStdString();
    EXPECT_NEAR(actual.today, expected.today, 0.005) << what.toStdString();
    EXPECT_NEAR(actual.cumulative, expected.cumulative, 0.005) << what.toStdString();
    EXPECT_NEAR(actual.balance, expected.balance, 0.005) << what.toStdString();
}

} // namespace

TEST_F(NoticeFillOnDemo, SubtotalsAndTotalMatchTheTableForTheSignedInCustomerOnly)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    const FillOutcome outcome = fill("C001");
    ASSERT_TRUE(outcome.opened);
    ASSERT_TRUE(outcome.completed);
    EXPECT_GT(outcome.records, 20);
    // The fill sizes the grid to exactly the lines it wrote, so the count of lines and the grid's
    // row count agree.
    EXPECT_EQ(outcome.lines, m_grid.maxRows());
    EXPECT_TRUE(scripted.messages().empty());

    // The fabric key joins style and fabric with '|', the same form the loop builds from the last
    // data row before each 계.
    const auto fabrics = expected("C001", "J.STYLE_NO || '|' || W.WS_NAME");
    const auto styles = expected("C001", "J.STYLE_NO");
    const auto all = expected("C001", "N.COM_CODE");
    int fabricRows = 0, styleRows = 0, dataRows = 0;
    QString style, fabric;
    // A row is classed by its label: 계 in the fabric column, 소계 in the style column, 바이어계 in the
    // buyer column. Anything else is a data row, which remembers its style and fabric so the
    // subtotal after it is looked up under them.
    for (int row = 1; row <= m_grid.maxRows(); ++row) {
        const QString label = m_grid.cellText(cFabric, row);
        if (label == "계") {
            ++fabricRows;
            expectSums(sumsAt(m_grid, row), fabrics.at(style + u'|' + fabric), style + " " + fabric);
        } else if (m_grid.cellText(cStyle, row) == "소계") {
            ++styleRows;
            expectSums(sumsAt(m_grid, row), styles.at(style), style);
        } else if (m_grid.cellText(cBuyer, row) != "바이어계") {
            ++dataRows;
            // The statement binds C001 as the customer, so every data row must carry that code.
            ASSERT_EQ(m_grid.cellText(cCustomer, row), "C001") << row;
            style = m_grid.cellText(cStyle, row);
            fabric = label;
        }
    }
    EXPECT_EQ(dataRows, outcome.records);
    EXPECT_EQ(fabricRows, int(fabrics.size()));
    EXPECT_EQ(styleRows, int(styles.size()));
    expectSums(sumsAt(m_total, 1), all.at("C001"), "total grid");
    // After the last customer the list closes with 바이어계 and writes no 거래처계, so the last grid row
    // is a buyer subtotal.
    EXPECT_EQ(m_grid.cellText(cBuyer, m_grid.maxRows()), "바이어계") << "no 거래처계 after the last customer";
}

// In dollars every figure is the weights' figure at the fabric's price,
// rounded once where it is shown, so a total does not drift from its weight
// by the cents each line would round away.
TEST_F(NoticeFillOnDemo, AmountsAreTheWeightsAtTheirPriceToTheCent)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    ASSERT_TRUE(fill("C001", true).completed);
    // The demo's stand-in prices per kilogram by fabric class.
    const QString price = QStringLiteral(
        "CASE W.TG_CODE WHEN '01' THEN 6.40 WHEN '02' THEN 7.15 WHEN '03' THEN 5.80 WHEN '04' THEN 8.25 ELSE 6.90 END");
    // The price expression is passed into expected's %2, so each weight is multiplied by its
    // fabric class's price before the SUM. The grid's rounded dollar figures must then match to
    // within half a cent.
    const auto styles = expected("C001", "J.STYLE_NO", price);
    int styleRows = 0;
    QString style;
    for (int row = 1; row <= m_grid.maxRows(); ++row) {
        if (m_grid.cellText(cStyle, row) == "소계") {
            ++styleRows;
            expectSums(sumsAt(m_grid, row), styles.at(style), style);
        } else if (m_grid.cellText(cFabric, row) != "계" && m_grid.cellText(cBuyer, row) != "바이어계") {
            style = m_grid.cellText(cStyle, row);
        }
    }
    EXPECT_EQ(styleRows, int(styles.size()));
    expectSums(sumsAt(m_total, 1), expected("C001", "N.COM_CODE", price).at("C001"), "total grid");
}

TEST_F(NoticeFillOnDemo, RequirementsSpanTheirBalanceAndStepsTheirDestination)
{
    fill("C002");
    int balanceSpans = 0, destinationSpans = 0;
    for (int row = 1; row <= m_grid.maxRows(); ++row) {
        int col = 0, anchor = 0, cols = 0, rows = 0;
        // getCellSpan reports a span for every row it covers. Requiring anchor == row counts each
        // span once, at its top row.
        if (m_grid.getCellSpan(cBalance, row, col, anchor, cols, rows) && anchor == row) {
            ++balanceSpans;
            // Every row the span covers is a lot of the same requirement.
            for (int r = row + 1; r < row + rows; ++r)
                EXPECT_EQ(m_grid.cellText(cNameNo, r), m_grid.cellText(cNameNo, row)) << r;
        }
        // A destination span must stay inside one step: every row it covers carries the same STEP
        // as its top row.
        if (m_grid.getCellSpan(cOutName, row, col, anchor, cols, rows) && anchor == row) {
            ++destinationSpans;
            for (int r = row + 1; r < row + rows; ++r)
                EXPECT_EQ(m_grid.cellText(cStep, r), m_grid.cellText(cStep, row)) << r;
        }
    }
    // These checks pass only if C002's demo lines include a requirement with several lots and a
    // step with several rows.
    EXPECT_GT(balanceSpans, 0);
    EXPECT_GT(destinationSpans, 0);
}

TEST_F(NoticeFillOnDemo, EmptyResultWritesNothingAndSaysNothing)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // An empty customer code matches no notice lines. The query opens with zero records and writes
    // no message box.
    const FillOutcome outcome = fill("");
    EXPECT_TRUE(outcome.opened);
    EXPECT_EQ(outcome.records, 0);
    EXPECT_TRUE(scripted.messages().empty());
}

TEST_F(NoticeFillOnDemo, TextThatIsNoNumberIsReportedOnceAndTheFillFinishes)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Each SELECT is one 21-field record. %1 fills NAME_NO (field 7), %2 fills 오더량 (field 9) and
    // %3 fills 금일출고 (field 11); 출고누계 is '5' and 잔량 is '6' on every line.
    const QString line = "SELECT 'C001', 'n', 'B', 'S', 'F', '1', '2024/06/01', '%1', 'c', '%2', 'L', '%3', '5', '6',"
                         " 'o', '1', 'K', 'O', '24', 'P', '1'";
    const data::BoundText statement(line.arg("1", "x", "") + " UNION ALL " + line.arg("2", "100", "y") + " UNION ALL "
                                    + line.arg("3", "", "2"));
    // The figure columns are number cells of two places, as the sheet lays them out.
    m_grid.setBlockMode(true);
    // Row −1 in block mode stands for every row of the column, so each figure column becomes a
    // two-decimal number cell before the fill writes to it.
    for (int col : {cOrderQty, cToday, cCumulative, cBalance}) {
        m_grid.setCol(col), m_grid.setCol2(col), m_grid.setRow(-1), m_grid.setRow2(-1);
        m_grid.setCellType(spread::CellNumber);
        m_grid.setTypeNumberDecPlaces(2);
    }
    m_grid.setBlockMode(false);
    const FillOutcome outcome = queryAndFill(m_query, m_grid, m_total, statement);
    ASSERT_TRUE(outcome.completed);
    // There are two bad texts, "x" and "y", but the user sees a single box.
    ASSERT_EQ(scripted.messages().size(), 1u) << "one box for the whole query";
    // The box starts with the standard type-mismatch description and names row 1, where "x", the
    // first bad text, was met.
    EXPECT_TRUE(scripted.messages()[0].text.startsWith(vb::standardDescription(vb::errTypeMismatch)));
    EXPECT_TRUE(scripted.messages()[0].text.contains(QStringLiteral(" 열 1행에 숫자가 아닌 값이 있습니다.")))
        << scripted.messages()[0].text.toStdString();
    EXPECT_EQ(outcome.records, 3);
    expectSums(sumsAt(m_total, 1), {100, 2, 15, 18}, "the total without the texts that are no numbers");

    // Each text shows on its line as it is stored, as a text, not a figure.
    std::map<QString, int> textAt; // by text: its row
    for (int row = 1; row <= m_grid.maxRows(); ++row)
        for (int col : {cOrderQty, cToday}) {
            const QString text = m_grid.cellText(col, row);
            const bool figure = spread::isNumberCell(m_grid.cellStyle(col, row));
            // Only the cells holding "x" or "y" stay text cells; every other cell in these two
            // columns, including an empty one, keeps its number type.
            EXPECT_EQ(figure, text != "x" && text != "y") << "column " << col << " row " << row;
            if (!figure)
                textAt[text] = row;
        }
    EXPECT_EQ(textAt, (std::map<QString, int>{{"x", 1}, {"y", 2}}));
}
