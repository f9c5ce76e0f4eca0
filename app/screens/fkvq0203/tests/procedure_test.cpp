// The demo database's FKVQ0203: one customer's lines, in the order the fill needs.
#include "app/screens/fkvq0203/ReceiptQuery.h"
#include "testing/screens/ScreenFixture.h"

#include <set>

using namespace fkvq0203;

namespace {

// Each test gets its own connection to the demo database, opened in SetUp after the base fixture
// has run, and both helpers below go through m_db.
class ReceiptProcedure : public qmtest::DemoTest {
protected:
    // An open period from 2000/01/01 to 2099/12/31 and every order kind, so only the customer code
    // narrows; the layout keeps its default, which LayoutSwapsStyleAndYarnName below takes for the
    // by-style one.
    Conditions wide(const QString &customer) const
    {
        Conditions c;
        c.fromDate = "2000/01/01";
        c.toDate = "2099/12/31";
        c.customerCode = customer;
        c.orderKind = OrderKind::All;
        return c;
    }
    // Runs the procedure with its arguments bound and gives each result row as a list of texts,
    // field 0 first.
    std::vector<QStringList> call(const Conditions &c) { return rowsOf(*m_db, procedureCall(), procedureArguments(c)); }
    // Reads the first cell of the first row, so sql must be a query such as a COUNT that gives
    // exactly one row.
    int count(const QString &sql, const QStringList &args) { return rowsOf(*m_db, sql, args).front().front().toInt(); }

    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
    }
    std::shared_ptr<ado::Connection> m_db;
};

// Counts a customer's lines through their headers with no date bound, which matches the open
// period of wide().
const QString kLinesOf = QStringLiteral(
    "SELECT COUNT(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
    " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO WHERE H.COM_CODE = ?");

TEST_F(ReceiptProcedure, ReturnsOnlyTheGivenCustomersLines)
{
    // For each demo customer the procedure returns one row per line, each of kFieldCount fields
    // and with the customer code in field 0.
    for (const QString customer : {"C001", "C002"}) {
        const auto rows = call(wide(customer));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(int(rows.size()), count(kLinesOf, {customer})) << qPrintable(customer);
        for (const QStringList &row : rows) {
            ASSERT_EQ(row.size(), kFieldCount);
            EXPECT_EQ(row[0], customer);
        }
    }
    // No customer, or one that smuggles a condition in, finds nothing.
    for (const QString customer : {"", "C001' OR '1'='1", "C001%", "%"})
        EXPECT_TRUE(call(wide(customer)).empty()) << qPrintable(customer);
}

// Walks the rows keeping the group key of field 2; when it changes the old key is closed, and a
// closed key that comes back means its run was split. The first change also closes the empty start
// key, so keys S1, S1, S2, S3 leave closed as {"", S1, S2}, size 3, and the check needs at least
// three groups.
TEST_F(ReceiptProcedure, RunsOfCustomerAndGroupAreAdjacent)
{
    for (Layout layout : {Layout::ByStyle, Layout::ByYarn}) {
        Conditions c = wide("C001");
        c.layout = layout;
        std::set<QString> closed;
        QString current;
        for (const QStringList &row : call(c)) {
            if (row[2] == current)
                continue;
            EXPECT_FALSE(closed.count(row[2])) << "group " << qPrintable(row[2]) << " comes back";
            closed.insert(current);
            current = row[2];
        }
        EXPECT_GT(closed.size(), 2u);
    }
}

// Both layouts give the same lines, order aside: each by-style row's (field 2, field 4) pair must
// turn up as some by-yarn row's (field 4, field 2).
TEST_F(ReceiptProcedure, LayoutSwapsStyleAndYarnName)
{
    Conditions c = wide("C002");
    const auto byStyle = call(c);
    c.layout = Layout::ByYarn;
    const auto byYarn = call(c);
    ASSERT_EQ(byStyle.size(), byYarn.size());
    std::multiset<std::pair<QString, QString>> a, b;
    for (const auto &row : byStyle)
        a.insert({row[2], row[4]});
    for (const auto &row : byYarn)
        b.insert({row[4], row[2]});
    EXPECT_EQ(a, b);
}

// Field 13 tells a return from a receipt: returns fill 11, 12, 14 and 15 and leave 6 to 10 empty,
// receipts the reverse, and C001's demo data must hold both kinds.
TEST_F(ReceiptProcedure, ReceiptsAndReturnsFillTheirOwnColumns)
{
    int receipts = 0, returns = 0;
    for (const QStringList &row : call(wide("C001"))) {
        const bool isReturn = !row[13].isEmpty();
        (isReturn ? returns : receipts)++;
        for (int f : {6, 7, 8, 9, 10})
            EXPECT_EQ(row[f].isEmpty(), isReturn) << f;
        for (int f : {11, 12, 14, 15})
            EXPECT_EQ(row[f].isEmpty(), !isReturn) << f;
        EXPECT_FALSE(row[16].isEmpty()); // the PO number the block list reads
    }
    EXPECT_GT(receipts, 0);
    EXPECT_GT(returns, 0);
}

TEST_F(ReceiptProcedure, ConditionsNarrowTheList)
{
    // The procedure's filters rebuilt by hand over the same join; each case appends its own
    // condition after the closing AND.
    const QString joined = QStringLiteral(
        " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
        " LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE"
        " WHERE H.COM_CODE = 'C001' AND ");
    // Any order of C001 serves; whichever row LIMIT 1 gives is bound both into the conditions and
    // into the reference count.
    const QString somePo = rowsOf(*m_db, "SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = 'C001' LIMIT 1").front().front();
    struct Case {
        const char *name;
        std::function<void(Conditions &)> set;
        QString where;
        QStringList args;
    };
    // Each case sets one condition and gives the WHERE part it should match; count also sets the
    // kind, so both appear in its WHERE, dyeing matches a grade prefix and lot any part of the lot
    // number.
    const Case cases[] = {
        {"period", [](Conditions &c) { c.fromDate = "2024/05/01"; c.toDate = "2024/05/15"; },
         "H.IPHA_DATE BETWEEN '2024/05/01' AND '2024/05/15'", {}},
        {"po", [&](Conditions &c) { c.poNo = somePo; }, "H.PO_NO = ?", {somePo}},
        {"yarnKind", [](Conditions &c) { c.yarnKind = "면"; }, "Y.YARN_GROUP_NAME = '면'", {}},
        {"count", [](Conditions &c) { c.yarnKind = "면"; c.yarnCount = "30/1"; },
         "Y.YARN_GROUP_NAME = '면' AND Y.THICK = '30/1'", {}},
        {"colour", [](Conditions &c) { c.colour = "NAVY"; }, "Y.COLOR = 'NAVY'", {}},
        {"dyeing", [](Conditions &c) { c.dyeingClassCode = "3"; }, "Y.yarn_grade LIKE '3%'", {}},
        {"lot", [](Conditions &c) { c.lotNo = "-01"; }, "instr(L.LOT_NO, '-01') > 0", {}},
        {"buyer", [](Conditions &c) { c.buyerCode = "B002"; }, "J.BUY_CODE = 'B002'", {}},
        {"chargeMan", [](Conditions &c) { c.chargeManCode = "이지은"; }, "J.CUST_EMP = '이지은'", {}},
        {"main", [](Conditions &c) { c.orderKind = OrderKind::Main; }, "J.STYLE_NO <> '샘플'", {}},
        {"sample", [](Conditions &c) { c.orderKind = OrderKind::Sample; }, "J.STYLE_NO = '샘플'", {}},
    };
    // The unnarrowed row count, which every case must come under.
    const int all = int(call(wide("C001")).size());
    for (const Case &k : cases) {
        Conditions c = wide("C001");
        k.set(c);
        const int expected = count("SELECT COUNT(*)" + joined + k.where, k.args);
        EXPECT_EQ(int(call(c).size()), expected) << k.name;
        // Strictly between zero and all, so a condition the procedure ignored cannot pass just
        // because the demo data gives the same count either way.
        EXPECT_LT(expected, all) << k.name << " does not narrow the demo data";
        EXPECT_GT(expected, 0) << k.name << " finds nothing in the demo data";
    }
}

} // namespace
