// What the notice sends: the procedure's arguments and both report requests.
#include "app/screens/fkvq0107_1/NoticeQuery.h"

#include <gtest/gtest.h>

using namespace fkvq0107_1;

namespace {

// Every condition is filled. The day and PO NO carry padding to test trimming, and the style holds
// a quote to test quote doubling.
Conditions filled()
{
    Conditions c;
    c.noticeDay = QStringLiteral(" 2024/05/31 ");
    c.customerCode = QStringLiteral("C001");
    c.progress = QStringLiteral("진행");
    c.poNo = QStringLiteral("P24-00001 ");
    c.dyeingCode = QStringLiteral("2");
    c.yarnGroup = QStringLiteral("면");
    c.thickCode = QStringLiteral("30/1");
    c.colour = QStringLiteral("NAVY");
    c.buyerCode = QStringLiteral("B001");
    c.melange = QStringLiteral("멜란지");
    c.otherName = QStringLiteral("슬럽");
    c.chargeManName = QStringLiteral("김민수");
    c.styleNo = QStringLiteral("HB24-'100");
    return c;
}

TEST(NoticeQuery, FourteenBoundArguments)
{
    // The arguments follow the procedure's fourteen slots: the trimmed day and PO NO, then the
    // codes. Slots ten and eleven are bound as empty strings here, and the style number is not
    // passed at all.
    EXPECT_EQ(procedureCall(), "FKVQ0107_7 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    EXPECT_EQ(procedureArguments(filled()),
              (QStringList{"2024/05/31", "C001", "진행", "P24-00001", "2", "면", "30/1", "NAVY", "B001", "", "", "멜란지",
                           "슬럽", "김민수"}));
}

TEST(NoticeQuery, PrintedNoticeRequest)
{
    // With this caption JOB_GUBUN is '4'. Each formula value is a quoted literal, and the quote in
    // the style is doubled: HB24-'100 becomes 'HB24-''100'.
    const ReportRequest r = noticeReport(filled(), QStringLiteral("홍길동"), QStringLiteral("일 (S/#) 원사입고 소요량 통보일지 조회"));
    EXPECT_EQ(r.reportName, "FKVQ0107_9");
    const frame::ReportFormulas formulas = {
        {"USER", "'홍길동'"}, {"JOB_GUBUN", "'4'"}, {"STYLE", "'HB24-''100'"}};
    EXPECT_EQ(r.formulas, formulas);
    // The report takes sixteen parameters, in an order unlike the procedure's. The dyeing code
    // comes before progress, two fixed "1" values follow the thick code, and the buyer, colour,
    // charge man, melange and other name come after.
    EXPECT_EQ(r.parameters, (QStringList{"2024/05/31", "C001", "2", "진행", "P24-00001", "면", "30/1", "1", "1", "",
                                         "B001", "", "NAVY", "김민수", "멜란지", "슬럽"}));
    // An order screen's caption asks for the order notice; an empty style is two quotes.
    Conditions empty;
    // An empty set of conditions with a caption containing "오더" gives JOB_GUBUN '1' and a style of
    // two quotes. The parameter count stays at sixteen.
    const ReportRequest order = noticeReport(empty, QString(), QStringLiteral("오더 통보일지"));
    EXPECT_EQ(order.formulas[1].second, "'1'");
    EXPECT_EQ(order.formulas[2].second, "''");
    EXPECT_EQ(order.parameters.size(), 16);
}

TEST(NoticeQuery, RowReportRequest)
{
    // The arguments are the day, weekday, user, style, PO NO, customer and yarn code. The style
    // and PO NO arrive padded so trimming can be checked.
    const ReportRequest r = rowReport(QStringLiteral("2024/05/31"), QStringLiteral("금요일"), QStringLiteral("홍길동"),
                                      QStringLiteral(" 소계 "), QStringLiteral("P24-00001 "), QStringLiteral("C001"),
                                      QStringLiteral("Y0001"));
    EXPECT_EQ(r.reportName, "FKVQ0107_8");
    // TODAY is built from the pieces of the day: "2024/05/31" becomes "2024년 05월 31일", followed by
    // the given weekday. The user and style are wrapped in quotes, and the style is trimmed.
    const frame::ReportFormulas formulas = {{"TODAY", "'기준일자 : 2024년 05월 31일 금요일'"},
                                            {"USER_NAME", "'보 고 자 : 홍길동'"},
                                            {"STYLE", "'소계'"}};
    EXPECT_EQ(r.formulas, formulas);
    // Only PO NO, customer and yarn code are passed, and PO NO is trimmed. The day and user reach
    // the report through the formulas alone.
    EXPECT_EQ(r.parameters, (QStringList{"P24-00001", "C001", "Y0001"}));
    // No weekday for a text that is no date.
    EXPECT_EQ(rowReport(QStringLiteral("2024/05/3x"), {}, {}, {}, {}, {}, {}).formulas[0].second,
              "'기준일자 : 2024년 05월 3x일 요일'");
}

} // namespace
