/*
 * Turns the notice's condition boxes into the stored procedure's call and positional arguments,
 * and into the requests for the printed notice and for one row's report. Every text is trimmed
 * before use. Formula values go through quotedFormulaText, and parameters are passed by position,
 * so the order of each list is the contract with the procedure or report.
 */
#include "app/screens/fkvq0107_1/NoticeQuery.h"

#include "app/screens/fkvq0107_1/Texts.h"
#include "app/services/Statement.h"
#include "platform/vb/Strings.h"

namespace fkvq0107_1 {

using frame::quotedFormulaText;
using vb::Trim;

// Passes kArgumentCount, so the call has as many places as procedureArguments returns (14).
QString procedureCall() { return services::procedureCall(texts::procedure, kArgumentCount); }

QStringList procedureArguments(const Conditions &c)
{
    // Positional: places 10 and 11 are always empty, and styleNo is not sent to the procedure.
    return {Trim(c.noticeDay), Trim(c.customerCode), Trim(c.progress),  Trim(c.poNo),
            Trim(c.dyeingCode), Trim(c.yarnGroup),   Trim(c.thickCode), Trim(c.colour),
            Trim(c.buyerCode),  QString(),           QString(),         Trim(c.melange),
            Trim(c.otherName),  Trim(c.chargeManName)};
}

ReportRequest noticeReport(const Conditions &c, const QString &userName, const QString &caption)
{
    ReportRequest r;
    r.reportName = texts::noticeReport;
    r.formulas = {
        {QStringLiteral("USER"), quotedFormulaText(userName)},
        {QStringLiteral("JOB_GUBUN"), quotedFormulaText(caption.contains(QStringLiteral("오더")) ? QStringLiteral("1")
                                                                                                : QStringLiteral("4"))},
        {QStringLiteral("STYLE"), quotedFormulaText(Trim(c.styleNo))},
    };
    // Sixteen positional values in an order unlike the procedure's (dyeing code before progress);
    // places 8 and 9 are fixed "1", and places 10 and 12 are empty.
    r.parameters = {Trim(c.noticeDay),  Trim(c.customerCode), Trim(c.dyeingCode),   Trim(c.progress),
                    Trim(c.poNo),       Trim(c.yarnGroup),    Trim(c.thickCode),    QStringLiteral("1"),
                    QStringLiteral("1"), QString(),           Trim(c.buyerCode),    QString(),
                    Trim(c.colour),     Trim(c.chargeManName), Trim(c.melange),     Trim(c.otherName)};
    return r;
}

ReportRequest rowReport(const QString &noticeDay, const QString &weekDay, const QString &userName,
                        const QString &styleNo, const QString &poNo, const QString &customerCode,
                        const QString &yarnCode)
{
    const QString day = Trim(noticeDay);
    // Mid is 1-based and assumes a YYYY?MM?DD day: "2024/05/31" with weekday "금요일" gives "2024년
    // 05월 31일 금요일".
    const QString dateText = vb::Mid(day, 1, 4) + QStringLiteral("년 ") + vb::Mid(day, 6, 2) + QStringLiteral("월 ")
                             + vb::Mid(day, 9, 2) + QStringLiteral("일 ") + vb::Left(weekDay, 1) + QStringLiteral("요일");
    ReportRequest r;
    r.reportName = texts::rowReport;
    r.formulas = {
        {QStringLiteral("TODAY"), quotedFormulaText(QStringLiteral("기준일자 : ") + dateText)},
        {QStringLiteral("USER_NAME"), quotedFormulaText(QStringLiteral("보 고 자 : ") + userName)},
        {QStringLiteral("STYLE"), quotedFormulaText(Trim(styleNo))},
    };
    // Positional: PO number, customer code, then yarn code.
    r.parameters = {Trim(poNo), Trim(customerCode), Trim(yarnCode)};
    return r;
}

} // namespace fkvq0107_1
