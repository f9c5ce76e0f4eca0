// What the two prints ask of their templates, as tables, and the daily notice
// rendered to PDF from the demo database.
#include "app/screens/fkvq0107/NoticeFill.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/screens/fkvq0107/NoticePrint.h"
#include "data/clsDataModule.h"
#include "testing/report/ReportTestSupport.h"
#include "platform/spread/SpreadModel.h"
#include "testing/screens/ScreenFixture.h"
#include "platform/vb/Convert.h"

#include <QDir>
#include <algorithm>
#include <map>

using namespace fkvq0107;

namespace {

// Finds a formula by its field name; a missing one records a failure and yields an empty string,
// so the test goes on and the caller's comparison fails as well.
QString formula(const frame::ReportRequest &r, const char *name)
{
    for (const auto &[field, text] : r.formulas)
        if (field == QLatin1String(name))
            return text;
    ADD_FAILURE() << "no formula " << name;
    return {};
}

// Every condition carries spaces on both sides and the style an apostrophe, so one request shows
// trimming and quote doubling together.
Conditions filled()
{
    Conditions c;
    c.noticeDay = " 2004/03/15 ";
    c.customerCode = " C001 ";
    c.fabricClassCode = " 01 ";
    c.progressIndex = 1;
    c.progressText = "진행";
    c.poNo = " P24-00003 ";
    c.styleNo = " HB24-1'02 ";
    c.buyerCode = " B001 ";
    c.needleCount = " 28 ";
    c.formationCode = " F01 ";
    c.subFormationCode = " F011 ";
    c.yarnKind = " 면 30/1 ";
    c.combo = " NAVY ";
    c.chargeName = " 김민수 ";
    c.outCompanyCode = " D001 ";
    return c;
}

// A grid row as the fill writes it, by column.
RowCells row(std::map<int, QString> cells)
{
    // The map is captured by value, so the returned function outlives its argument; a column not
    // in the map reads as an empty cell.
    return [cells](int col) {
        auto it = cells.find(col);
        return it == cells.end() ? QString() : it->second;
    };
}

// Padded cells of one printable data row; NAME_NO, WS_SERL and STEP hold whole numbers as text.
std::map<int, QString> dataRow()
{
    return {{cCustomer, " C001 "}, {cStyle, "HB24-103"}, {cFabric, "30수 원단 1"}, {cStep, " 2 "}, {cNameNo, " 3 "},
            {cSubCom, " D002 "}, {cOutCom, " K001 "}, {cPoNo, " P24-00004 "}, {cWsSerl, " 1 "}};
}

} // namespace

// Formula values are single-quoted with inner quotes doubled, so O'Neil becomes 'O''Neil', and the
// progress text is wrapped in parentheses; the fourteen parameters are the trimmed conditions in
// an order of their own, the needle count sixth.
TEST(NoticePrintRequest, DailyNoticeFormulasAndFourteenParameters)
{
    const PrintRequest p = noticeRequest(filled(), QStringLiteral("일 (S/#) 출고소요량 통보일지 조회"), "O'Neil");
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.request.reportName, "FKVR0107_1");
    EXPECT_EQ(formula(p.request, "JOB_GUBUN"), "'4'");
    EXPECT_EQ(formula(p.request, "STYLE"), "'HB24-1''02'");
    EXPECT_EQ(formula(p.request, "GUBUN"), "'(진행)'");
    EXPECT_EQ(formula(p.request, "USER"), "'O''Neil'");
    EXPECT_EQ(p.request.parameters, (QStringList{"2004/03/15", "C001", "01", "1", "P24-00003", "28", "1", "1", "D001",
                                                 "B001", "김민수", "면 30/1", "F011", "F01"}));
}

TEST(NoticePrintRequest, FormulaAndNeedleCases)
{
    struct Case { const char *caption; const char *progress; const char *needles; const char *job; const char *gubun;
                  const char *needleParameter; bool ok; };
    // Of these captions only "오더 출고 통보" gives JOB_GUBUN '1', and blank progress text gives '' with
    // no parentheses. Blank needle text counts as 0; -32768 and 32767 pass, while 32768, 2.5 and
    // abc refuse the print.
    const Case cases[] = {
        {"일 (S/#) 출고소요량 통보일지 조회", "", "", "'4'", "''", "0", true},
        {"일 (S/#) 출고소요량 통보일지 조회", "  ", "   ", "'4'", "''", "0", true},
        {"오더 출고 통보", "보류", "0", "'1'", "'(보류)'", "0", true},
        {"x", "미진행", "-32768", "'4'", "'(미진행)'", "-32768", true},
        {"x", "", "32767", "'4'", "''", "32767", true},
        {"x", "", "32768", "'4'", "''", "", false},
        {"x", "", "2.5", "'4'", "''", "", false},
        {"x", "", "abc", "'4'", "''", "", false},
    };
    for (const Case &k : cases) {
        Conditions c;
        c.progressText = QString::fromUtf8(k.progress);
        c.needleCount = QString::fromUtf8(k.needles);
        // The formulas are checked for refused requests too, so they are built whether or not the
        // needle count passes.
        const PrintRequest p = noticeRequest(c, QString::fromUtf8(k.caption), "u");
        SCOPED_TRACE(k.needles);
        EXPECT_EQ(formula(p.request, "JOB_GUBUN"), QString::fromUtf8(k.job));
        EXPECT_EQ(formula(p.request, "GUBUN"), QString::fromUtf8(k.gubun));
        EXPECT_EQ(p.ok(), k.ok);
        // A refused request is checked by its refusal text, which must contain 침수, since its
        // parameters are not read.
        if (k.ok)
            EXPECT_EQ(p.request.parameters[5], QString::fromUtf8(k.needleParameter));
        else
            EXPECT_TRUE(p.refusal.contains("침수")) << p.refusal.toStdString();
    }
}

TEST(NoticePrintRequest, RowReportFormulasAndElevenParameters)
{
    // Keys come from the grid row, trimmed: order P24-00004, NAME_NO 3, WS_SERL 1, STEP 2 and the
    // two company codes; yarn, both formations and the fabric class come from the conditions.
    const PrintRequest p = rowReportRequest(row(dataRow()), filled(), "hong", "홍길동");
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.request.reportName, "FKVQ0107_1");
    // 2004/03/15 was a Monday.
    EXPECT_EQ(formula(p.request, "TODAY"), "'기준일자 : 2004년 03월 15일 월요일'");
    EXPECT_EQ(formula(p.request, "USER"), "'hong'");
    // USER_NAME puts the person's name after a fixed label, while USER stays the bare sign-in id.
    EXPECT_EQ(formula(p.request, "USER_NAME"), "'보 고 자 : 홍길동'");
    // The condition box's style, not the row's.
    EXPECT_EQ(formula(p.request, "STYLE"), "'HB24-1''02'");
    EXPECT_EQ(p.request.parameters, (QStringList{"P24-00004", "C001", "3", "1", "2", "D002", "K001", "면 30/1", "F011",
                                                 "F01", "01"}));
}

TEST(NoticePrintRequest, RowReportNumberCellsThatAreNoWholeNumberStopThePrint)
{
    // Each case spoils one number cell of an otherwise good row with a fraction, an empty cell,
    // 40000 or plain text; the refusal must begin with that parameter's name.
    for (const auto &[col, text, name] : std::initializer_list<std::tuple<int, const char *, const char *>>{
             {cNameNo, "1.5", "NAME_NO"}, {cWsSerl, "", "WS_SERL"}, {cStep, "40000", "STEP"}, {cStep, "두", "STEP"}}) {
        std::map<int, QString> cells = dataRow();
        cells[col] = QString::fromUtf8(text);
        const PrintRequest p = rowReportRequest(row(cells), filled(), "u", "n");
        EXPECT_FALSE(p.ok()) << name;
        EXPECT_TRUE(p.refusal.startsWith(QString::fromUtf8(name))) << p.refusal.toStdString();
    }
}

TEST(NoticePrintRequest, WhatCanBePrinted)
{
    // noticePrintable rejects an empty row and one whose NAME_NO is only a space.
    EXPECT_TRUE(noticePrintable(row(dataRow())));
    EXPECT_FALSE(noticePrintable(row({})));
    EXPECT_FALSE(noticePrintable(row({{cCustomer, "C001"}, {cNameNo, " "}})));
    EXPECT_TRUE(rowReportPrintable(row(dataRow())));
    // A subtotal row: label and copied keys, no NAME_NO.
    EXPECT_FALSE(rowReportPrintable(row({{cCustomer, "C001"}, {cStyle, "HB24-103"}, {cFabric, "계"}})));
    // The row report needs customer, style, fabric and NAME_NO all non-blank; a single space
    // counts as blank for each of them.
    for (int col : {cCustomer, cStyle, cFabric, cNameNo}) {
        std::map<int, QString> cells = dataRow();
        cells[col] = " ";
        EXPECT_FALSE(rowReportPrintable(row(cells))) << col;
    }
}

TEST(NoticePrintRequest, DayTextOfValidAndInvalidDays)
{
    // A real day gets its weekday; an impossible one such as 2023/02/29 keeps its parts with an
    // empty weekday, and text that is no date fills the year slot whole and leaves the others
    // empty.
    EXPECT_EQ(dayText("2004/03/15"), "2004년 03월 15일 월요일");
    EXPECT_EQ(dayText("2024/05/31"), "2024년 05월 31일 금요일");
    EXPECT_EQ(dayText("2023/02/29"), "2023년 02월 29일 요일");
    EXPECT_EQ(dayText("abc"), "abc년 월 일 요일");
}

class NoticePrintOnDemo : public qmtest::DemoTest {};

TEST_F(NoticePrintOnDemo, DailyNoticeRendersTheCustomersLines)
{
    // Reading the rendered PDF back needs pdftotext, so without it the test is skipped, not
    // failed.
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    Conditions c;
    c.noticeDay = qmtest::kDemoBase.toString(QStringLiteral("yyyy/MM/dd"));
    c.customerCode = "C001";
    c.styleNo = "전체";
    c.progressIndex = 0;
    const PrintRequest p = noticeRequest(c, QStringLiteral("일 (S/#) 출고소요량 통보일지 조회"), QStringLiteral("demo1"));
    ASSERT_TRUE(p.ok());
    auto report = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVR0107_1.RPT"));
    const QFileInfo database(m_demo->path());
    // The logon names the demo database by its file name without the last suffix.
    report->logOn({QStringLiteral("demo"), database.completeBaseName(), QString(), QString()});
    for (const auto &[name, text] : p.request.formulas)
        EXPECT_TRUE(report->setFormula(name, text)) << name.toStdString();
    // Report parameters are numbered from 1, request parameters from 0.
    for (int i = 0; i < p.request.parameters.size(); ++i)
        report->setParameterValue(i + 1, p.request.parameters[i]);
    report->run();
    const QString pdf = database.absoluteDir().filePath(QStringLiteral("FKVR0107_1.pdf"));
    report->exportPdf(pdf);
    const QString text = reporttest::pdfLines(pdf).join(u'\n');
    EXPECT_TRUE(text.contains("출고소요량 통보일지")) << text.toStdString();
    EXPECT_TRUE(text.contains("demo1"));
    // Each call opens its own connection and binds the notice day to the single placeholder.
    auto rows = [&](const char *sql) {
        std::shared_ptr<ado::Connection> db = connect();
        return rowsOf(*db, sql, {c.noticeDay});
    };
    const auto own = rows("SELECT DISTINCT J.STYLE_NO FROM MK_OUT_NOTICE N JOIN MK_JSTYLE J ON J.PO_NO = N.PO_NO"
                          " WHERE N.NOTICE_DATE = ? AND N.COM_CODE = 'C001'");
    // At least one C001 style is required; each must be printed and none of C002's, showing the
    // report keeps to the customer given.
    ASSERT_FALSE(own.empty());
    for (const QStringList &r : own)
        EXPECT_TRUE(text.contains(r[0])) << r[0].toStdString();
    for (const QStringList &r : rows("SELECT DISTINCT J.STYLE_NO FROM MK_OUT_NOTICE N JOIN MK_JSTYLE J"
                                     " ON J.PO_NO = N.PO_NO WHERE N.NOTICE_DATE = ? AND N.COM_CODE = 'C002'"))
        EXPECT_FALSE(text.contains(r[0])) << "another customer's style " << r[0].toStdString();
}

TEST_F(NoticePrintOnDemo, DailyNoticeSubtotalsAndTotalShowEveryFigureOfTheScreens)
{
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    Conditions c;
    c.noticeDay = qmtest::kDemoBase.toString(QStringLiteral("yyyy/MM/dd"));
    c.customerCode = "C001";
    // Grid and total are filled from the same conditions through queryAndFill, with no window
    // open.
    data::clsDataModule query;
    query.setConnect(connect());
    spread::SpreadModel grid, total;
    grid.setMaxCols(kColumnCount);
    total.setMaxCols(kColumnCount);
    total.setMaxRows(1);
    ASSERT_TRUE(queryAndFill(query, grid, total, *noticeStatement(c)).completed);

    // 오더량, 금일출고, 출고누계 and 잔량 of a row, as the print lines them up.
    auto figuresAt = [](const spread::SpreadModel &g, int row) {
        std::vector<double> out;
        for (int col : {cOrderQty, cToday, cCumulative, cBalance})
            out.push_back(g.cellText(col, row).isEmpty() ? 0.0 : vb::CDbl(g.cellText(col, row)));
        return out;
    };
    // Every fabric, style and buyer closes on paper as on the screen.
    std::vector<reporttest::PrintedSum> screen;
    // A row is a subtotal when its buyer, style or fabric column holds one of the three labels;
    // its four figures are kept under that label.
    for (int row = 1; row <= grid.maxRows(); ++row)
        for (int col : {cBuyer, cStyle, cFabric}) {
            const QString label = grid.cellText(col, row);
            if (label == "계" || label == "소계" || label == "바이어계")
                screen.push_back({label, figuresAt(grid, row)});
        }
    // Each level must occur more than once, so the comparison below cannot pass on a single line.
    for (const char *level : {"계", "소계", "바이어계"})
        ASSERT_GT(std::count_if(screen.begin(), screen.end(), [&](auto &s) { return s.label == level; }), 1) << level;

    const PrintRequest p =
        noticeRequest(c, QStringLiteral("일 (S/#) 출고소요량 통보일지 조회"), QStringLiteral("demo1"));
    const QFileInfo database(m_demo->path());
    const QStringList lines = reporttest::renderedLines(
        "FKVR0107_1", {QStringLiteral("demo"), database.completeBaseName(), QString(), QString()}, p.request.formulas,
        p.request.parameters, database.absoluteDir().filePath(QStringLiteral("FKVR0107_1-sums.pdf")));
    EXPECT_TRUE(lines.join(u'\n').contains("통 보 일 : " + c.noticeDay));
    // Printed subtotal lines, found by the same three labels, must match the screen's in label and
    // figures.
    EXPECT_TRUE(reporttest::sameSums(reporttest::printedSums(lines, {"계", "소계", "바이어계"}), screen));
    // The grand total is the first printed line holding "합 계"; value(0) gives an empty line rather
    // than failing when none is printed.
    const QString sum = reporttest::linesWith(lines, QStringLiteral("합 계")).value(0);
    EXPECT_TRUE(reporttest::showsFigures(sum, figuresAt(total, 1)));
}
