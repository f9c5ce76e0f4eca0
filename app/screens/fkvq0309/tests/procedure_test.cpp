// The demo database's style reports: their templates read, and their
// procedures give one customer's lines only.
#include "app/screens/fkvq0309/StyleReportRequest.h"
#include "platform/report/TemplateReader.h"
#include "testing/screens/ScreenFixture.h"

#include <map>
#include <set>

using namespace fkvq0309;

namespace {

// Each name is both a template file under demo/web/SORPT_OSTA and the procedure that template must
// name; the representative test repeats the same four names in its own list.
const char *const kReports[] = {"FKVQ0215", "FKVQ0215_UNION", "FKVQ0303_cust", "FKVQ0303_cust_UNION"};

// Gives each test one connection to the demo database, and runs a report procedure the way a
// report request binds it.
class StyleReportProcedure : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // The demo fixture is set up first, so the connection is taken on a prepared database.
        m_db = connect();
    }
    // Binds the seven parameters in the order the request builds them: the whole period from
    // 1900/01/01 to 9999/12/31, the customer, the PO, then three empty texts. So call("FKVQ0215",
    // "C001", "") runs "FKVQ0215 ?, ?, ?, ?, ?, ?, ?".
    std::vector<QStringList> call(const QString &procedure, const QString &customer, const QString &po)
    {
        return rowsOf(*m_db, procedure + QStringLiteral(" ?, ?, ?, ?, ?, ?, ?"),
                      {"1900/01/01", "9999/12/31", customer, po, "", "", ""});
    }
    std::shared_ptr<ado::Connection> m_db;
};

} // namespace

TEST(StyleReportTemplates, EachNamesItsProcedureSevenParametersAndTheFourFormulas)
{
    for (const char *name : kReports) {
        SCOPED_TRACE(name);
        const report::Template t = report::readTemplateFile(
            QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/") + QString::fromUtf8(name) + ".RPT");
        EXPECT_EQ(t.procedure, QString::fromUtf8(name));
        EXPECT_EQ(int(t.parameters.size()), kParameterCount);
        // Names are compared upper-cased in a set, so case, order and repeats in the template do
        // not matter.
        std::set<QString> formulas;
        for (const auto &f : t.formulas)
            formulas.insert(f.name.toUpper());
        EXPECT_EQ(formulas, (std::set<QString>{"USER", "TODAY", "STYLE", "T_SNAME"}));
    }
}

// Column 0 of every row must be the customer asked for. An empty code, a text with quotes and a
// lone % must find nothing, so the code is matched whole, not as a pattern or as spliced text.
TEST_F(StyleReportProcedure, OnlyTheGivenCustomersLines)
{
    for (const char *name : kReports) {
        for (const QString customer : {"C001", "C002"}) {
            const auto rows = call(QString::fromUtf8(name), customer, "");
            EXPECT_FALSE(rows.empty()) << name << ' ' << qPrintable(customer);
            // ASSERT ends the test at the first foreign row instead of reporting each one.
            for (const QStringList &row : rows)
                ASSERT_EQ(row[0], customer) << name;
        }
        for (const QString customer : {"", "C001' OR '1'='1", "%"})
            EXPECT_TRUE(call(QString::fromUtf8(name), customer, "").empty()) << name << ' ' << qPrintable(customer);
    }
}

TEST_F(StyleReportProcedure, OneOrderOrARepresentativesMembers)
{
    // The first C001 representative order by MPO_NO that has a style line and a yarn entry.
    const auto reps = rowsOf(*m_db, "SELECT R.MPO_NO, R.COM_CODE, J.BUY_CODE FROM MK_MSTYLE R"
                                    " JOIN MK_JSTYLE J ON J.PO_NO = R.MPO_NO AND J.COM_CODE = R.COM_CODE"
                                    " JOIN MK_YARN_IPHA_MAIN H ON H.PO_NO = R.MPO_NO"
                                    " WHERE R.COM_CODE = 'C001' ORDER BY R.MPO_NO");
    ASSERT_FALSE(reps.empty());
    const QString rep = reps.front()[0];
    const QString buyer = reps.front()[2];

    // Column 2 holds the order number; the plain report, given the representative's PO, keeps only
    // that order.
    for (const QStringList &row : call("FKVQ0215", "C001", rep))
        EXPECT_EQ(row[2], rep);
    const auto members = call("FKVQ0215_UNION", "C001", rep);
    ASSERT_FALSE(members.empty());
    std::set<QString> orders;
    for (const QStringList &row : members)
        orders.insert(row[2]);
    // The union report lists the representative's own order among its members, and every member's
    // buyer in MK_JSTYLE must be the representative's buyer.
    EXPECT_TRUE(orders.count(rep));
    for (const QString &po : orders)
        EXPECT_EQ(rowsOf(*m_db, "SELECT BUY_CODE FROM MK_JSTYLE WHERE PO_NO = ?", {po}).front().front(), buyer);

    // Another customer's representative finds nothing, whoever asks.
    const auto other = rowsOf(*m_db, "SELECT MPO_NO FROM MK_MSTYLE WHERE COM_CODE = 'C002'");
    ASSERT_FALSE(other.empty());
    for (const char *name : {"FKVQ0215", "FKVQ0215_UNION", "FKVQ0303_cust", "FKVQ0303_cust_UNION"})
        EXPECT_TRUE(call(QString::fromUtf8(name), "C001", other.front()[0]).empty()) << name;
}

TEST_F(StyleReportProcedure, SampleShipmentsStandUnderTheirSamplesCombos)
{
    const QString po = rowsOf(*m_db, "SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND STYLE_NO = '샘플'")
                           .front()
                           .front();
    std::map<QString, QString> comboOfLot;
    // Each shipment lot maps to the combination name of the sample pattern it was shipped from,
    // matched on sample, body, serial and name number; a lot listed twice keeps its last name.
    for (const QStringList &r : rowsOf(*m_db, "SELECT L.LOT_NO, P.GUBUN_NAME FROM MK_CHULHA_LOT L"
                                              " JOIN SMP_PATTERN P ON P.SMP_NO = L.SMP_NO AND P.BODY_GUBUN = L.BODY_GUBUN"
                                              " AND P.SERL = L.WS_SERL AND P.NAME_NO = L.NAME_NO"
                                              " WHERE L.COM_CODE = 'C001' AND L.PO_NO = ?",
                                       {po}))
        comboOfLot[r[0]] = r[1];
    // At least two lots, so a report that gives every line one name cannot pass.
    ASSERT_GT(comboOfLot.size(), 1u);
    // The plain report is asked for the sample order itself and the union report with no PO; rows
    // of other orders are skipped.
    for (const auto &[name, order] : {std::pair{"FKVQ0303_cust", po}, std::pair{"FKVQ0303_cust_UNION", QString()}}) {
        size_t seen = 0;
        for (const QStringList &row : call(QString::fromUtf8(name), "C001", order)) {
            if (row[2] != po)
                continue;
            ++seen;
            // Column 5 is the combination and column 8 the lot; at() throws on a lot the query
            // above did not find, which fails the test.
            EXPECT_EQ(row[5], comboOfLot.at(row[8])) << name << " lot " << qPrintable(row[8]);
        }
        // Exactly one row per shipped lot of the sample order.
        EXPECT_EQ(seen, comboOfLot.size()) << name;
    }
}
