// The demo database's notice procedures and templates: one customer's lines
// only, the conditions applied, the rows in the order the screen breaks on,
// and the printed notice and row report reading the same lines.
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/screens/fkvq0107/NoticeQuery.h"
#include "platform/report/TemplateReader.h"
#include "testing/screens/ScreenFixture.h"

#include <cmath>
#include <map>
#include <set>

using namespace fkvq0107;

namespace {

// The notice day in the yyyy/MM/dd form the procedures are bound with.
const QString kDay = qmtest::kDemoBase.toString(QStringLiteral("yyyy/MM/dd"));

class NoticeProcedure : public qmtest::DemoTest {
protected:
    // Each test gets its own connection once the demo database is set up.
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
    }
    // Runs the screen's procedure with its arguments as plain text; the optional is dereferenced
    // without a check, so only conditions whose needle count reads as a number are passed here.
    std::vector<QStringList> notice(const Conditions &c)
    {
        QStringList values;
        const std::optional<com::Args> arguments = procedureArguments(c);
        for (const com::Variant &v : *arguments)
            values << v.toString();
        return rowsOf(*m_db, procedureCall(c), values);
    }
    // Only the notice day and customer are set; every other condition keeps its default.
    static Conditions day(const QString &customer)
    {
        Conditions c;
        c.noticeDay = kDay;
        c.customerCode = customer;
        return c;
    }
    std::shared_ptr<ado::Connection> m_db;
};

// The break fields from customer down to sub-company, in order; a prefix of this key names one
// break level.
QString key(const QStringList &row)
{
    return QStringList{row[fCustomer], row[fBuyer], row[fStyle], row[fFabric], row[fStep], row[fNameNo],
                       row[fHiddenKey], row[fSubCom]}.join(u'|');
}

} // namespace

TEST_F(NoticeProcedure, OnlyTheGivenCustomersLinesAndNothingForAnEmptyOrForgedCode)
{
    // Both demo customers have more than twenty lines, each kFieldCount wide and of that customer
    // only.
    for (const QString customer : {"C001", "C002"}) {
        const auto rows = notice(day(customer));
        EXPECT_GT(rows.size(), 20u) << qPrintable(customer);
        for (const QStringList &row : rows) {
            ASSERT_EQ(row.size(), kFieldCount);
            ASSERT_EQ(row[fCustomer], customer);
        }
    }
    // An empty code, a quoted OR clause and a lone "%" all list nothing, so the code is matched as
    // an exact bound value, neither spliced into text nor read as a pattern.
    for (const QString customer : {"", "C001' OR '1'='1", "%"})
        EXPECT_TRUE(notice(day(customer)).empty()) << qPrintable(customer);
}

TEST_F(NoticeProcedure, EachRequirementAndEachBreakLevelIsOneRun)
{
    const auto rows = notice(day("C001"));
    ASSERT_FALSE(rows.empty());
    // Widths 2, 3, 4 and 8 take that many leading key fields; a key met again after its run ended
    // fails the insert, so buyers A, B, A under one customer flag the second A.
    for (int width : {2, 3, 4, 8}) {
        std::set<QString> closed;
        QString last;
        for (const QStringList &row : rows) {
            const QString k = key(row).section(u'|', 0, width - 1);
            if (k != last) {
                EXPECT_TRUE(closed.insert(k).second) << "run of " << qPrintable(k) << " split";
                last = k;
            }
        }
    }
}

TEST_F(NoticeProcedure, ConditionsNarrowTheLines)
{
    const auto all = notice(day("C001"));
    ASSERT_FALSE(all.empty());
    const QStringList first = all.front();

    Conditions byPo = day("C001");
    byPo.poNo = first[fPoNo];
    for (const QStringList &row : notice(byPo))
        EXPECT_EQ(row[fPoNo], first[fPoNo]);

    Conditions byNeedles = day("C001");
    byNeedles.needleCount = first[fNeedles];
    const auto needled = notice(byNeedles);
    EXPECT_FALSE(needled.empty());
    for (const QStringList &row : needled)
        EXPECT_EQ(row[fNeedles], first[fNeedles]);

    // Index 3 lists held lines only, so their count equals the table's HOLD_YN = 'Y' lines for the
    // day.
    Conditions held = day("C001");
    held.progressIndex = 3;
    const auto onHold = notice(held);
    EXPECT_LT(onHold.size(), all.size());
    const auto holdCount = rowsOf(*m_db, "SELECT count(*) FROM MK_OUT_NOTICE WHERE NOTICE_DATE = ? AND COM_CODE = 'C001'"
                                         " AND HOLD_YN = 'Y'", {kDay});
    EXPECT_EQ(QString::number(onHold.size()), holdCount.front().front());

    // The blank item and no choice both list everything; 진행 and 미진행 split the lines.
    Conditions blank = day("C001");
    blank.progressIndex = 0;
    EXPECT_EQ(notice(blank).size(), all.size());
    Conditions going = day("C001"), notGoing = day("C001");
    going.progressIndex = 1;
    notGoing.progressIndex = 2;
    EXPECT_EQ(notice(going).size() + notice(notGoing).size(), all.size());

    Conditions otherDay = day("C001");
    otherDay.noticeDay = qmtest::kDemoBase.addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(notice(otherDay).size(), all.size()); // the day before lists the same requirements
    // A day with no notices lists nothing.
    otherDay.noticeDay = QStringLiteral("1999/01/01");
    EXPECT_TRUE(notice(otherDay).empty());
}

TEST_F(NoticeProcedure, AmountsAreTheSameLinesAtOnePricePerFabric)
{
    Conditions kg = day("C001");
    Conditions usd = kg;
    usd.amounts = true;
    const auto weights = notice(kg);
    const auto amounts = notice(usd);
    ASSERT_FALSE(weights.empty());
    ASSERT_EQ(amounts.size(), weights.size());
    std::map<QString, double> priceOf; // per order and worksheet
    for (size_t i = 0; i < weights.size(); ++i) {
        // Every field but the four quantities must match line for line, so the amount procedure
        // changes figures only.
        for (int f = 0; f < kFieldCount; ++f) {
            if (f != fOrderQty && f != fToday && f != fCumulative && f != fBalance) {
                ASSERT_EQ(amounts[i][f], weights[i][f]) << "line " << i << " field " << f;
            }
        }
        const QString fabric = weights[i][fPoNo] + u'|' + weights[i][fWsSerl];
        for (int f : {fOrderQty, fToday, fCumulative, fBalance}) {
            const double w = weights[i][f].toDouble(), a = amounts[i][f].toDouble();
            // Blank and filled cells must agree between the two runs.
            EXPECT_EQ(weights[i][f].isEmpty(), amounts[i][f].isEmpty()) << "line " << i << " field " << f;
            if (std::abs(w) < 1)
                continue;
            // emplace keeps the first ratio seen for an order and worksheet; each later figure of
            // that pair must come within 0.01 of it.
            const auto at = priceOf.emplace(fabric, a / w).first;
            EXPECT_NEAR(a / w, at->second, 0.01) << "line " << i << " field " << f;
            EXPECT_GT(a / w, 1.0) << "dollars, not kilograms";
        }
    }
}

TEST_F(NoticeProcedure, PrintedNoticeReadsTheScreensLinesAndTheRowReportOneRequirement)
{
    const auto screen = notice(day("C001"));
    ASSERT_FALSE(screen.empty());
    // The printed notice's procedure takes fourteen arguments; with day and customer filled it
    // returns as many lines as the screen, and with no customer none.
    const auto printed = rowsOf(*m_db, "FKVR0107_1 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?",
                                {kDay, "C001", "", "-1", "", "0", "1", "1", "", "", "", "", "", ""});
    EXPECT_EQ(printed.size(), screen.size());
    EXPECT_TRUE(rowsOf(*m_db, "FKVR0107_1 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?",
                       {kDay, "", "", "-1", "", "0", "1", "1", "", "", "", "", "", ""})
                    .empty());

    const QStringList &row = screen.front();
    // The row report's procedure takes the first line's keys and four empty arguments; it returns
    // lines of two days, and none for the same keys under C002.
    const auto detail = rowsOf(*m_db, "FKVQ0107_1 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?",
                               {row[fPoNo], row[fCustomer], row[fNameNo], row[fWsSerl], row[fStep], row[fSubCom],
                                row[fOutCom], "", "", "", ""});
    ASSERT_FALSE(detail.empty());
    std::set<QString> days;
    for (const QStringList &d : detail)
        days.insert(d[0]);
    EXPECT_EQ(days.size(), 2u); // the notice day and the day before
    EXPECT_TRUE(rowsOf(*m_db, "FKVQ0107_1 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?",
                       {row[fPoNo], "C002", row[fNameNo], row[fWsSerl], row[fStep], row[fSubCom], row[fOutCom], "",
                        "", "", ""})
                    .empty());
}

TEST(NoticeTemplates, EachNamesItsProcedureParametersAndFormulas)
{
    struct Case { const char *name; int parameters; std::set<QString> formulas; };
    const Case cases[] = {
        {"FKVR0107_1", 14, {"JOB_GUBUN", "STYLE", "GUBUN", "USER"}},
        {"FKVQ0107_1", 11, {"TODAY", "USER", "USER_NAME", "STYLE"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const report::Template t = report::readTemplateFile(
            QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/") + QString::fromUtf8(c.name) + ".RPT");
        // Each template calls a procedure of its own name, so FKVR0107_1.RPT calls FKVR0107_1.
        EXPECT_EQ(t.procedure, QString::fromUtf8(c.name));
        EXPECT_EQ(int(t.parameters.size()), c.parameters);
        std::set<QString> formulas;
        // Names are upper-cased before comparing, so the letter case in the template does not
        // matter.
        for (const auto &f : t.formulas)
            formulas.insert(f.name.toUpper());
        EXPECT_EQ(formulas, c.formulas);
    }
}
