// The notice's query and fill on the demo database, its style subtotals and
// grand total checked against sums of the tables computed here; and both
// reports run on it.
#include "app/screens/fkvq0107_1/NoticeFill.h"
#include "app/screens/fkvq0107_1/NoticeList.h"
#include "testing/screens/ScreenFixture.h"
#include "platform/report/Report.h"
#include "testing/report/ReportTestSupport.h"

#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

using namespace fkvq0107_1;

namespace {

// The notice day for every query here; the row report test expects the date text built from it.
const QString kDay = QStringLiteral("2024/05/31");

// Per style of the customer's open orders on the notice day: order quantity,
// requirement, today's receipts and returns, receipts to date, balance.
using Sums = std::array<double, 6>;

// Connects to the demo database and sizes the grid and the one-row total grid to kColumns before
// each test.
class NoticeFillOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
        m_query.setConnect(m_db);
        m_grid.setMaxCols(kColumns);
        m_total.setMaxCols(kColumns);
        m_total.setMaxRows(1);
    }
    // Only the day and customer are set, so every other condition is empty.
    static Conditions forCustomer(const QString &customer)
    {
        Conditions c;
        c.noticeDay = kDay;
        c.customerCode = customer;
        return c;
    }
    // Recomputes the per-style sums straight from the tables: open orders are not over, ordered by
    // the day and not samples. A receipt line with IO_GUBUN "1" counts in, and any other counts as
    // a return. For example, need 50, 30 received earlier, and 10 in and 5 back today give today
    // 10 and 5, to date 35, and balance 15.
    std::map<QString, Sums> expectedPerStyle(const QString &customer)
    {
        const QString open = QStringLiteral(
            " FROM MK_JSTYLE J WHERE J.COM_CODE = ? AND J.ORDER_DATE <= ? AND J.IS_OVER = 'N' AND J.STYLE_NO <> '샘플'");
        std::map<QString, Sums> out;
        for (const QStringList &r : rowsOf(*m_db, QStringLiteral("SELECT J.STYLE_NO, J.ORDER_QTY,"
                                                                 " (SELECT SUM(NEED_KG) FROM MK_SYARN S WHERE S.PO_NO = J.PO_NO)")
                                                      + open,
                                           {customer, kDay}))
            out[r[0]] = {r[1].toDouble(), r[2].toDouble(), 0, 0, 0, 0};
        const QString moves = QStringLiteral(
            "SELECT J.STYLE_NO, L.IPHA_DATE, L.IO_GUBUN, L.KG_QTY FROM MK_YARN_IPHA_MAIN H"
            " JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO"
            " JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO WHERE J.COM_CODE = ? AND J.ORDER_DATE <= ? AND J.IS_OVER = 'N'"
            " AND J.STYLE_NO <> '샘플' AND H.IPHA_DATE <= ?");
        for (const QStringList &r : rowsOf(*m_db, moves, {customer, kDay, kDay})) {
            // A style missing from the first query gets a new entry whose array starts at zero.
            Sums &s = out[r[0]];
            const double kg = r[3].toDouble();
            const bool in = r[2] == "1";
            if (r[1] == kDay)
                s[in ? 2 : 3] += kg;
            s[4] += in ? kg : -kg;
        }
        for (auto &[style, s] : out)
            s[5] = s[1] - s[4];
        return out;
    }
    // Drops thousands separators: "1,000.00" reads as 1000.
    static double number(QString text) { return text.remove(u',').toDouble(); }
    // Reads columns 6, 11, 14, 15, 16 and 17 in the same order as Sums.
    static Sums sumsOfRow(spread::SpreadModel &g, int row)
    {
        return {number(g.cellText(6, row)),  number(g.cellText(11, row)), number(g.cellText(14, row)),
                number(g.cellText(15, row)), number(g.cellText(16, row)), number(g.cellText(17, row))};
    }
    static void expectNear(const Sums &got, const Sums &want, const QString &what)
    {
        // A tolerance of 0.011 absorbs rounding to two decimals.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.011) << what.toStdString() << " sum " << i;
    }

    std::shared_ptr<ado::Connection> m_db;
    data::clsDataModule m_query;
    spread::SpreadModel m_grid;
    spread::SpreadModel m_total;
};

TEST_F(NoticeFillOnDemo, StyleSubtotalsAndTheGrandTotalMatchTheTables)
{
    ASSERT_TRUE(openNotice(m_query, forCustomer("C001")));
    const FillOutcome outcome = fillNotice(m_query, m_grid, m_total);
    m_query.MClose();
    // The demo data must give more than 20 records for the check to mean anything.
    ASSERT_GT(outcome.records, 20);
    EXPECT_FALSE(outcome.firstBadNumber);
    EXPECT_EQ(outcome.lines, m_grid.maxRows());

    const std::map<QString, Sums> expected = expectedPerStyle("C001");
    Sums total{};
    for (const auto &[style, s] : expected)
        for (size_t i = 0; i < s.size(); ++i)
            total[i] += s[i];

    int styleRows = 0;
    QString lastStyle;
    // Grid rows are 1-based. A "소계" row is checked against the last non-empty style text above it;
    // the yarn "계" rows repeat the style, so they leave it unchanged.
    for (int row = 1; row <= m_grid.maxRows(); ++row) {
        EXPECT_EQ(m_grid.cellText(1, row), "C001") << "row " << row;
        if (m_grid.cellText(4, row) == "소계") {
            ++styleRows;
            ASSERT_TRUE(expected.count(lastStyle)) << lastStyle.toStdString();
            expectNear(sumsOfRow(m_grid, row), expected.at(lastStyle), lastStyle);
        } else if (!m_grid.cellText(4, row).isEmpty()) {
            lastStyle = m_grid.cellText(4, row);
        }
        // Only one customer is queried, and no "거래처계" follows the last customer.
        EXPECT_NE(m_grid.cellText(2, row), "거래처계");
    }
    // Exactly one "소계" per expected style.
    EXPECT_EQ(styleRows, int(expected.size()));
    expectNear(sumsOfRow(m_total, 1), total, "합계");
}

TEST_F(NoticeFillOnDemo, ReportsRunOnTheDemoDatabase)
{
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // Logs the report onto the demo SQLite engine.
    const report::LogOnInfo logOn{qmtest::alias(qmtest::Engine::Sqlite), QStringLiteral("QMSALE"), {}, {}};
    const QDir folder = QFileInfo(m_demo->path()).absoluteDir();

    const ReportRequest notice = noticeReport(forCustomer("C001"), "홍길동", "일 (S/#) 원사입고 소요량 통보일지 조회");
    auto report = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0107_9.RPT"));
    report->logOn(logOn);
    // Every formula name in the request must exist in the report.
    for (const auto &[name, text] : notice.formulas)
        EXPECT_TRUE(report->setFormula(name, text)) << name.toStdString();
    // Report parameters are numbered from 1, in the request's order.
    for (int i = 0; i < notice.parameters.size(); ++i)
        report->setParameterValue(i + 1, notice.parameters[i]);
    report->run();
    const QString pdf = folder.filePath(QStringLiteral("FKVQ0107_9.pdf"));
    report->exportPdf(pdf);
    const QString text = reporttest::pdfLines(pdf).join(u'\n');
    EXPECT_TRUE(text.contains("일 원사입고 소요량 통보일지"));
    EXPECT_TRUE(text.contains("홍길동"));
    // The first of C001's open styles must be printed, and no style of C002 may appear.
    const auto own = rowsOf(*m_db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND IS_OVER = 'N' AND ORDER_DATE <= ?"
                                   " AND STYLE_NO <> '샘플'",
                            {"C001", kDay});
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(text.contains(own.front()[0])) << own.front()[0].toStdString();
    for (const QStringList &row : rowsOf(*m_db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C002' AND STYLE_NO <> '샘플'"))
        EXPECT_FALSE(text.contains(row[0])) << "another customer's style " << row[0].toStdString();

    // A row's report runs on its three parameters.
    const auto line = rowsOf(*m_db, "SELECT H.PO_NO, L.YARN_CODE, L.LOT_NO FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L"
                                    " ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO WHERE H.COM_CODE = 'C001' LIMIT 1");
    ASSERT_EQ(line.size(), 1u);
    // The style only fills the STYLE formula; the report runs on the PO, the customer and the yarn
    // code.
    const ReportRequest row = rowReport(kDay, "금요일", "홍길동", "HB24-100", line[0][0], "C001", line[0][1]);
    auto detail = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0107_8.RPT"));
    detail->logOn(logOn);
    for (const auto &[name, text] : row.formulas)
        EXPECT_TRUE(detail->setFormula(name, text)) << name.toStdString();
    for (int i = 0; i < row.parameters.size(); ++i)
        detail->setParameterValue(i + 1, row.parameters[i]);
    detail->run();
    const QString detailPdf = folder.filePath(QStringLiteral("FKVQ0107_8.pdf"));
    detail->exportPdf(detailPdf);
    const QString detailText = reporttest::pdfLines(detailPdf).join(u'\n');
    // Built from kDay and "금요일" by rowReport.
    EXPECT_TRUE(detailText.contains("기준일자 : 2024년 05월 31일 금요일"));
    EXPECT_TRUE(detailText.contains(line[0][2])) << line[0][2].toStdString();
}

TEST_F(NoticeFillOnDemo, PrintedNoticeShowsItsDayAndEveryFigureOfTheScreensSubtotalsAndTotal)
{
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(openNotice(m_query, forCustomer("C001")));
    fillNotice(m_query, m_grid, m_total);
    m_query.MClose();
    // A yarn's lots stand on one printed line, so its "계" has no line of its
    // own; every style and buyer closes on paper as on the screen.
    std::vector<reporttest::PrintedSum> screen;
    for (int row = 1; row <= m_grid.maxRows(); ++row)
        for (int col : {3, 4}) {
            const QString label = m_grid.cellText(col, row);
            if (label == "소계" || label == "바이어계") {
                const Sums s = sumsOfRow(m_grid, row);
                screen.push_back({label, {s.begin(), s.end()}});
            }
        }
    // More than one buyer total, so buyer breaks are covered.
    ASSERT_GT(std::count_if(screen.begin(), screen.end(), [](auto &s) { return s.label == "바이어계"; }), 1);

    const ReportRequest notice = noticeReport(forCustomer("C001"), "홍길동", "일 (S/#) 원사입고 소요량 통보일지 조회");
    const QStringList lines = reporttest::renderedLines(
        "FKVQ0107_9", {qmtest::alias(qmtest::Engine::Sqlite), QStringLiteral("QMSALE"), {}, {}}, notice.formulas,
        notice.parameters, QFileInfo(m_demo->path()).absoluteDir().filePath(QStringLiteral("FKVQ0107_9.pdf")));
    EXPECT_TRUE(lines.join(u'\n').contains("통 보 일 : " + kDay));

    // A subtotal line shows order quantity, requirement, today's receipts and
    // returns, receipts to date and balance, as the screen's row does.
    EXPECT_TRUE(reporttest::sameSums(reporttest::printedSums(lines, {"소계", "바이어계"}), screen));
    // If no line holds "합 계", value(0) gives an empty line and showsFigures fails.
    const QString total = reporttest::linesWith(lines, QStringLiteral("합 계")).value(0);
    const Sums all = sumsOfRow(m_total, 1);
    EXPECT_TRUE(reporttest::showsFigures(total, {all.begin(), all.end()}));
}

} // namespace
