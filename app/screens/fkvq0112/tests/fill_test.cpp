// The query, fill and header sort on the demo database, checked against a
// query of the tables written here; and the print request.
#include "app/screens/fkvq0112/SampleColumns.h"
#include "app/screens/fkvq0112/SampleFill.h"
#include "app/screens/fkvq0112/SamplePrint.h"
#include "testing/screens/ScreenFixture.h"
#include "platform/report/Report.h"
#include "testing/report/ReportTestSupport.h"

#include "app/frame/Globals.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <QDir>
#include <QFileInfo>

using namespace fkvq0112;

namespace {

// Each test gets a demo connection from DemoTest, a data module bound to it, and a grid laid out
// by layoutSampleGrid before any fill.
class SampleFillOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
        m_query.setConnect(m_db);
        layoutSampleGrid(m_grid);
    }
    // Sets January to May 2024 for one customer and leaves every other condition empty. The
    // customer may be empty, which the empty-result test relies on.
    static Conditions period(const QString &customer)
    {
        Conditions c;
        c.fromDate = "2024/01/01";
        c.toDate = "2024/05/31";
        c.customerCode = customer;
        return c;
    }
    // Scripted services capture any message box instead of showing it; a fill that should be clean
    // fails the test if it raised one.
    FillOutcome fill(const Conditions &c)
    {
        ui::ScriptedServices scripted;
        ui::ScopedServices scope(scripted);
        const FillOutcome outcome = queryAndFill(m_query, m_grid, c);
        EXPECT_TRUE(scripted.messages().empty());
        return outcome;
    }
    QString cell(int col, int row) const { return m_grid.cellText(col, row); }
    // An empty cell counts as 0, so blank cells compare to 0 without an empty text ever reaching
    // vb::CDbl.
    double number(int col, int row) const
    {
        const QString t = cell(col, row);
        return t.isEmpty() ? 0.0 : vb::CDbl(t);
    }

    std::shared_ptr<ado::Connection> m_db;
    data::clsDataModule m_query;
    spread::SpreadModel m_grid;
};

// The expected rows come from a join written in the test, independent of the procedure, with one
// row per SMP_REQ line in INS_DATE, SMP_NO, BODY_GUBUN, SERL order.
TEST_F(SampleFillOnDemo, GridEqualsTheTablesForEachCustomerOnly)
{
    for (const QString customer : {"C001", "C002"}) {
        SCOPED_TRACE(customer.toStdString());
        const FillOutcome outcome = fill(period(customer));
        ASSERT_TRUE(outcome.opened);
        // Written apart from the procedure: one row per requested part.
        const auto expected = rowsOf(*m_db,
                                     "SELECT substr(M.INS_DATE, 1, 4) || '/' || substr(M.INS_DATE, 6, 2) || '/' || "
                                     "substr(M.INS_DATE, 9, 2), M.SMP_NO, M.COM_CODE, M.STYLE_NO, R.KNIT_KG "
                                     "FROM SMP_MAIN M, SMP_REQ R WHERE R.SMP_NO = M.SMP_NO AND M.COM_CODE = ? "
                                     "AND substr(M.INS_DATE, 1, 10) BETWEEN '2024-01-01' AND '2024-05-31' "
                                     "ORDER BY M.INS_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL",
                                     {customer});
        // Makes sure the demo data gives each customer enough rows for the row-by-row checks to
        // mean something.
        ASSERT_GT(expected.size(), 4u);
        ASSERT_EQ(outcome.records, int32_t(expected.size()));
        // There are two rows beyond the records: 소계 and 년계.
        ASSERT_EQ(m_grid.maxRows(), int(expected.size()) + 2);
        double sum = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const int row = int(i) + 1;
            EXPECT_EQ(cell(1, row), expected[i][0]);
            EXPECT_EQ(cell(2, row), expected[i][1]);
            // Column 10 shows field 27 (see fieldOfColumn), which must repeat column 2's receipt
            // number.
            EXPECT_EQ(cell(10, row), expected[i][1]) << "the shown receipt number";
            EXPECT_EQ(cell(4, row), customer) << "only the signed-in customer's orders";
            EXPECT_EQ(cell(9, row), expected[i][3]);
            // A figure reads as the runtime writes it: 45.15 as 45.2, half a place away.
            EXPECT_EQ(cell(cKnitQty, row), vb::Format(expected[i][4].toDouble(), QStringLiteral("#,##0.0")));
            sum += expected[i][4].toDouble();
        }
        const int last = m_grid.maxRows();
        EXPECT_EQ(cell(1, last - 1), "소계");
        // The tolerance allows for each shown figure being rounded to one decimal.
        EXPECT_NEAR(number(cKnitQty, last - 1), sum, 0.05);
        // The year total covers all of 2024 for this customer, not just January to May.
        const auto year = rowsOf(*m_db,
                                 "SELECT coalesce(sum(R.KNIT_KG), 0) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO "
                                 "WHERE M.COM_CODE = ? AND substr(M.INS_DATE, 1, 4) = '2024'",
                                 {customer});
        EXPECT_EQ(cell(1, last), "년계");
        EXPECT_NEAR(number(cKnitQty, last), year[0][0].toDouble(), 0.05);
        // Both closing rows are shaded through the last column. 0xC8FFFF holds red in the low byte
        // and blue (200) in the high byte.
        for (int row : {last - 1, last}) {
            m_grid.setCol(kColumnCount);
            m_grid.setRow(row);
            EXPECT_EQ(m_grid.backColor(), 0xC8FFFFu) << "RGB(255, 255, 200) to the last column";
        }
    }
}

TEST_F(SampleFillOnDemo, ConditionsNarrowTheList)
{
    Conditions all = period("C001");
    fill(all);
    // The first row's file number and status, taken from an unfiltered fill, become the filters
    // below.
    const QString file = cell(9, 1), status = rowsOf(*m_db, "SELECT SMP_STATUS FROM SMP_MAIN WHERE SMP_NO = ?",
                                                     {cell(2, 1)})[0][0];
    Conditions byFile = all;
    // The spaces test that the arguments are trimmed before binding.
    byFile.fileNo = " " + file + " ";
    fill(byFile);
    // maxRows() - 2 leaves out the two closing rows.
    for (int row = 1; row <= m_grid.maxRows() - 2; ++row)
        EXPECT_EQ(cell(9, row), file);
    Conditions byStatus = all;
    byStatus.statusCode = status;
    fill(byStatus);
    for (int row = 1; row <= m_grid.maxRows() - 2; ++row)
        EXPECT_EQ(rowsOf(*m_db, "SELECT SMP_STATUS FROM SMP_MAIN WHERE SMP_NO = ?", {cell(2, row)})[0][0], status);
}

// Moving the start back to 2020 must not change the year total, which stays 2024's sum because the
// period ends in 2024.
TEST_F(SampleFillOnDemo, YearTotalIsThatOfThePeriodsLastDay)
{
    const auto year = rowsOf(*m_db,
                             "SELECT coalesce(sum(R.KNIT_KG), 0) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO "
                             "WHERE M.COM_CODE = 'C001' AND substr(M.INS_DATE, 1, 4) = '2024'");
    // A zero sum would let the comparison pass without proving anything.
    ASSERT_GT(year[0][0].toDouble(), 0);
    Conditions c = period("C001");
    c.fromDate = "2020/01/01";
    fill(c);
    const int last = m_grid.maxRows();
    ASSERT_EQ(cell(1, last), "년계");
    EXPECT_NEAR(number(cKnitQty, last), year[0][0].toDouble(), 0.05);
}

// An empty customer and a file number that matches nothing both give zero records.
TEST_F(SampleFillOnDemo, EmptyResultAndEmptyCustomerGiveABlankRowAndBothClosingRows)
{
    for (const QString customer : {"", "C001"}) {
        Conditions c = period(customer);
        if (!customer.isEmpty())
            c.fileNo = "NO SUCH FILE";
        const FillOutcome outcome = fill(c); // no message either
        ASSERT_TRUE(outcome.opened);
        EXPECT_EQ(outcome.records, 0);
        // One blank row plus 소계 and 년계 makes three rows, as closesEmpty in the list rules asks.
        ASSERT_EQ(m_grid.maxRows(), 3);
        for (int col = 1; col <= kColumnCount; ++col)
            EXPECT_TRUE(cell(col, 1).isEmpty());
        EXPECT_EQ(cell(1, 2), "소계");
        EXPECT_EQ(number(cKnitQty, 2), 0);
        EXPECT_EQ(cell(1, 3), "년계");
        EXPECT_EQ(number(cKnitQty, 3), 0);
    }
}

TEST_F(SampleFillOnDemo, TheQuantityARowShowsIsTheOneItsSubtotalAdds)
{
    // The first line of the list gets each text in turn: what its row shows
    // is what "소계" gains with it, and a text "소계" leaves out shows as it
    // is stored, as no figure, and is reported once.
    const QString first = rowsOf(*m_db, "SELECT R.rowid FROM SMP_MAIN M, SMP_REQ R WHERE R.SMP_NO = M.SMP_NO "
                                        "AND M.COM_CODE = 'C001' AND substr(M.INS_DATE, 1, 10) "
                                        "BETWEEN '2024-01-01' AND '2024-05-31' "
                                        "ORDER BY M.INS_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL LIMIT 1")[0][0];
    // With this line's quantity blanked first, the subtotal read next is the sum of all the other
    // lines.
    rowsOf(*m_db, "UPDATE SMP_REQ SET KNIT_KG = '' WHERE rowid = " + first);
    fill(period("C001"));
    const double others = number(cKnitQty, m_grid.maxRows() - 1);
    struct Case {
        const char *text;
        bool reported;
    };
    // Plain decimals and exponent forms count as figures. The hexadecimal form, thousands
    // separators, a trailing minus, parentheses and letters are each reported and add 0.
    for (const Case &c : {Case{"&H10", true}, Case{"1,234.50", true}, Case{"12.5", false}, Case{"1e3", false},
                          Case{"12-", true}, Case{"(5)", true}, Case{"abc", true}}) {
        rowsOf(*m_db, "UPDATE SMP_REQ SET KNIT_KG = ? WHERE rowid = " + first, {QString::fromLatin1(c.text)});
        ui::ScriptedServices scripted;
        ui::ScopedServices scope(scripted);
        queryAndFill(m_query, m_grid, period("C001"));
        // The line's share of 소계 is the subtotal minus the sum of the other lines.
        const double added = number(cKnitQty, m_grid.maxRows() - 1) - others;
        const bool figure = spread::isNumberCell(m_grid.cellStyle(cKnitQty, 1));
        EXPECT_EQ(figure, !c.reported) << c.text;
        if (c.reported) {
            EXPECT_EQ(added, 0) << c.text;
            EXPECT_EQ(cell(cKnitQty, 1), QString::fromLatin1(c.text)) << c.text << ": shown as it is stored";
        } else {
            // A tolerance just over 0.05 lets the one-decimal display differ from the amount
            // added; for example, 12.5 shows 12.5 and adds 12.5.
            EXPECT_NEAR(number(cKnitQty, 1), added, 0.051)
                << c.text << ": the row shows " << qPrintable(cell(cKnitQty, 1));
        }
        // Each query with a bad text raises exactly one message; a readable text raises none.
        EXPECT_EQ(scripted.messages().size(), c.reported ? 1u : 0u) << c.text;
    }
}

TEST_F(SampleFillOnDemo, ATextInAFigureColumnNotSummedShowsAsItIsInAWholeRow)
{
    // The first line's 도수 (a count the procedure makes) comes as a text that
    // is no number; the same line's other figures and texts come as before.
    const QString first = rowsOf(*m_db, "SELECT R.rowid FROM SMP_MAIN M, SMP_REQ R WHERE R.SMP_NO = M.SMP_NO "
                                        "AND M.COM_CODE = 'C001' AND substr(M.INS_DATE, 1, 10) "
                                        "BETWEEN '2024-01-01' AND '2024-05-31' "
                                        "ORDER BY M.INS_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL LIMIT 1")[0][0];
    // The first row's cells and the subtotal are recorded before the procedure body is altered.
    fill(period("C001"));
    const int rows = m_grid.maxRows();
    const double subtotal = number(cKnitQty, rows - 1);
    QStringList before;
    for (int col = 1; col <= kColumnCount; ++col)
        before << cell(col, 1);
    ASSERT_FALSE(cell(cKnitQty, 1).isEmpty());
    constexpr int cColours = 21, cCombos = 22;
    ASSERT_FALSE(cell(cCombos, 1).isEmpty());
    const QString colours = QStringLiteral("(SELECT count(*) FROM SMP_PATTERN P");
    const QString onTheFirstLine = QStringLiteral("CASE WHEN R.rowid = %1 THEN 'x3' ELSE ").arg(first);
    // Rewrites the stored procedure so that COLOR_CNT becomes 'x3' on the first line only. The
    // first replace opens a CASE around the count subquery, and the second closes it with END.
    rowsOf(*m_db,
           "UPDATE sys_procedures SET body = replace(replace(body, ?, ?), ') AS COLOR_CNT', ') END AS COLOR_CNT')"
           " WHERE name = 'FKVQ0112_1'",
           {colours, onTheFirstLine + colours});

    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    queryAndFill(m_query, m_grid, period("C001"));
    // The row count stays the same: the bad text neither drops nor adds a row.
    ASSERT_EQ(m_grid.maxRows(), rows);
    EXPECT_EQ(cell(cColours, 1), "x3");
    EXPECT_FALSE(spread::isNumberCell(m_grid.cellStyle(cColours, 1))) << "a text, not a figure";
    // The text keeps the column's alignment, checked against the row below.
    EXPECT_EQ(m_grid.cellStyle(cColours, 1).hAlign, m_grid.cellStyle(cColours, 2).hAlign) << "in the column's place";
    for (int col = 1; col <= kColumnCount; ++col) {
        if (col == cColours)
            continue;
        EXPECT_EQ(cell(col, 1), before[col - 1]) << "column " << col << ": the rest of the row is written";
    }
    // The figures shown add up to "소계".
    double shown = 0;
    for (int row = 1; row <= rows - 2; ++row)
        shown += number(cKnitQty, row);
    // Shown figures are each rounded to one decimal, so their sum may drift up to 0.05 per data
    // row from 소계.
    EXPECT_NEAR(number(cKnitQty, rows - 1), shown, 0.05 * (rows - 2));
    // 도수 is not summed, so the subtotal is exactly what it was before the procedure was altered.
    EXPECT_EQ(number(cKnitQty, rows - 1), subtotal);
    ASSERT_EQ(scripted.messages().size(), 1u) << "one box for the whole query";
    EXPECT_EQ(scripted.messages()[0].text,
              QStringLiteral("형식이 일치하지 않습니다.\r\n'도수' 열 1행에 숫자가 아닌 값이 있습니다."));

    // The next query's rows are figures again.
    rowsOf(*m_db,
           "UPDATE sys_procedures SET body = replace(replace(body, ?, ''), ') END AS COLOR_CNT', ') AS COLOR_CNT')"
           " WHERE name = 'FKVQ0112_1'",
           {onTheFirstLine});
    queryAndFill(m_query, m_grid, period("C001"));
    EXPECT_EQ(cell(cColours, 1), before[cColours - 1]);
    EXPECT_TRUE(spread::isNumberCell(m_grid.cellStyle(cColours, 1)));
    // The count stays at one, so the restored query added no message to the same scripted
    // services.
    EXPECT_EQ(scripted.messages().size(), 1u);
}

TEST_F(SampleFillOnDemo, HeaderSortMovesDataRowsAndKeepsClosingRowsLast)
{
    fill(period("C002"));
    const int last = m_grid.maxRows(), data = last - 2;
    // More than three data rows, so each order check compares several pairs.
    ASSERT_GT(data, 3);
    const QString subtotal = cell(cKnitQty, last - 1), yearTotal = cell(cKnitQty, last);
    struct Case {
        int col;
        bool descending;
        bool numeric;
    };
    // A date, a text and a number column, each one way and back.
    for (const Case &c : std::initializer_list<Case>{{1, true, false}, {1, false, false}, {9, true, false},
                                                      {9, false, false}, {cKnitQty, true, true},
                                                      {cKnitQty, false, true}}) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << (c.descending ? " descending" : " ascending"));
        sortDataRows(m_grid, c.col, c.descending);
        for (int row = 1; row < data; ++row) {
            if (c.numeric) {
                const double a = number(c.col, row), b = number(c.col, row + 1);
                EXPECT_TRUE(c.descending ? a >= b : a <= b) << row;
            } else {
                const int cmp = cell(c.col, row).compare(cell(c.col, row + 1), Qt::CaseInsensitive);
                EXPECT_TRUE(c.descending ? cmp >= 0 : cmp <= 0) << row;
            }
            // Every data row still shows C002, so no closing row or blank row has moved in among
            // them.
            EXPECT_EQ(cell(4, row), "C002") << "whole rows move";
        }
        // Whatever the sort, 소계 and 년계 stay as the last two rows with their values unchanged.
        EXPECT_EQ(cell(1, last - 1), "소계");
        EXPECT_EQ(cell(cKnitQty, last - 1), subtotal);
        EXPECT_EQ(cell(1, last), "년계");
        EXPECT_EQ(cell(cKnitQty, last), yearTotal);
    }
}

TEST_F(SampleFillOnDemo, WrappedTextsMakeTheirRowTaller)
{
    fill(period("C001"));
    // Column 19 gets a text long enough to wrap into several lines.
    m_grid.setText(19, 1, "아주 긴 원단명이 칸을 넘어 여러 줄로 접혀 보입니다");
    fitRowHeight(m_grid, 1);
    EXPECT_GT(m_grid.rowHeight(1), kDataRowHeight * 2);
    m_grid.setText(19, 1, "짧음");
    m_grid.setText(8, 1, "X");
    fitRowHeight(m_grid, 1);
    // After the long text is shortened, and column 8 set to a single letter, the row returns to
    // exactly kDataRowHeight.
    EXPECT_EQ(m_grid.rowHeight(1), kDataRowHeight);
}

TEST_F(SampleFillOnDemo, PrintedListRendersTheCustomersOrdersThroughItsDataSource)
{
    // The rendered PDF is read back through pdftotext, so the test is skipped where it is missing.
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QFileInfo database(m_demo->path());
    // Points the QMCONF alias, which the template's data source names, at the demo SQLite file so
    // the report reads the same data as the grid.
    demo::recordSqliteAlias(QStringLiteral("QMCONF"), database.absolutePath(), database.completeBaseName());
    frame::gSettings.dbLogin = "sa";
    frame::gSettings.dbPassword = "x";
    const PrintRequest request = printRequest("2024/05/01", "2024/05/31", "C001", "", "", "전체");
    auto report = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0112.RPT"));
    report->logOn(request.logOn);
    for (const auto &[name, text] : request.formulas)
        EXPECT_TRUE(report->setFormula(name, text)) << name.toStdString();
    // Template parameters are numbered from 1, in the order from, to, customer, consultant, status
    // code.
    for (int i = 0; i < request.parameters.size(); ++i)
        report->setParameterValue(i + 1, request.parameters[i]);
    report->run();
    const QString pdf = database.absoluteDir().filePath(QStringLiteral("FKVQ0112.pdf"));
    report->exportPdf(pdf);
    const QString text = reporttest::pdfLines(pdf).join(u'\n');
    // Characters 6-7 of "2024/05/01" give "05".
    EXPECT_TRUE(text.contains("05 월")) << text.toStdString();
    EXPECT_TRUE(text.contains("접수기간 : 2024/05/01~2024/05/31"));
    // The run of spaces inside "상    태" in the formula comes out of the PDF text as one space.
    EXPECT_TRUE(text.contains("상 태 : 전체"));
    const auto own = rowsOf(*m_db, "SELECT DISTINCT M.SMP_NO FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO "
                                   "WHERE M.COM_CODE = ? AND substr(M.INS_DATE, 1, 10) BETWEEN '2024-05-01' AND '2024-05-31'",
                            {"C001"});
    ASSERT_FALSE(own.empty());
    for (const QStringList &row : own)
        EXPECT_TRUE(text.contains(row[0])) << row[0].toStdString();
    // No order number of another customer may appear in the printed list.
    for (const QStringList &row : rowsOf(*m_db, "SELECT SMP_NO FROM SMP_MAIN WHERE COM_CODE <> ?", {"C001"}))
        EXPECT_FALSE(text.contains(row[0])) << "another customer's order " << row[0].toStdString();
}

TEST(SamplePrintRequest, FormulasParametersAndDataSource)
{
    frame::gSettings.dbLogin = "sa";
    frame::gSettings.dbPassword = "pw";
    struct Case {
        const char *from, *to, *customer, *talkMan, *statusCode, *statusName;
        const char *mon, *fromTo, *status;
        QStringList parameters;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"2009/05/01", "2009/05/31", "C001", "", "", "전체", "'05 월 '", "'접수기간 : 2009/05/01~2009/05/31'",
              "'상    태 : 전체'", {"2009/05/01", "2009/05/31", "C001", "", ""}},
             {" 2024/01/02 ", "2024/03/04 ", " C002 ", " E1001 ", " 20 ", "진행", "'01 월 '",
              "'접수기간 : 2024/01/02~2024/03/04'", "'상    태 : 진행'", {"2024/01/02", "2024/03/04", "C002", "E1001", "20"}},
             // A quote in a status name stays inside the literal.
             {"2024/12/01", "2024/12/31", "C001", "", "99", "O'K", "'12 월 '", "'접수기간 : 2024/12/01~2024/12/31'",
              "'상    태 : O''K'", {"2024/12/01", "2024/12/31", "C001", "", "99"}},
         }) {
        const PrintRequest r = printRequest(c.from, c.to, c.customer, c.talkMan, c.statusCode, QString::fromUtf8(c.statusName));
        ASSERT_EQ(r.formulas.size(), 3u);
        EXPECT_EQ(r.formulas[0], std::make_pair(QStringLiteral("MON"), QString::fromUtf8(c.mon)));
        EXPECT_EQ(r.formulas[1], std::make_pair(QStringLiteral("FROMTO"), QString::fromUtf8(c.fromTo)));
        EXPECT_EQ(r.formulas[2], std::make_pair(QStringLiteral("STATUS"), QString::fromUtf8(c.status)));
        EXPECT_EQ(r.parameters, c.parameters);
        // The data source name travels in the server field, and the database field is left empty.
        EXPECT_EQ(r.logOn.server, "QMCONF");
        EXPECT_EQ(r.logOn.database, "");
        EXPECT_EQ(r.logOn.user, "sa");
        EXPECT_EQ(r.logOn.password, "pw");
    }
}

} // namespace
