/*
 * Holds the screen's two Instance values as function-local statics and turns an Instance, the
 * screen's Conditions and the server's date into a ReportRequest. buildReportRequest picks the
 * template, sets four quoted formula texts and fills the positional parameters. The TODAY formula
 * takes its heading from dateLabel, which adds the first character of services::fnWeekName to the
 * date.
 */
#include "app/screens/fkvq0309/StyleReportRequest.h"

#include "app/services/DateText.h"

namespace fkvq0309 {

const Instance &yarnInstance()
{
    // Function-local static: it is built on first call and the returned reference stays valid, so
    // screens and registrations can hold it.
    static const Instance instance{QStringLiteral("FKVQ0309"), QStringLiteral("S/#  원사입고.반품 조회"),
                                   QStringLiteral("기 준 일 자"), false, QStringLiteral("FKVQ0215"),
                                   QStringLiteral("FKVQ0215_UNION")};
    return instance;
}

const Instance &fabricInstance()
{
    // Only this instance sets unionShown, so 대표 can be ticked only on the fabric entry.
    static const Instance instance{QStringLiteral("FKVQ0303"), QStringLiteral("S/# 콤보별  원단출고.반입 조회"),
                                   QStringLiteral("출 고 일 자"), true, QStringLiteral("FKVQ0303_cust"),
                                   QStringLiteral("FKVQ0303_cust_UNION")};
    return instance;
}

QString dateLabel(const QString &serverDate)
{
    // left(1) keeps just the first character of the weekday name, so an empty name leaves "()"
    // after the date.
    return serverDate + u'(' + services::fnWeekName(serverDate).left(1) + u')';
}

ReportRequest buildReportRequest(const Instance &instance, const Conditions &c, const QString &serverDate)
{
    ReportRequest request;
    // A hidden 대표 box is never ticked, whatever the caller holds.
    request.reportName = instance.unionShown && c.unionTicked ? instance.unionReportName : instance.reportName;
    // USER, TODAY, STYLE and T_SNAME each go through frame::quotedFormulaText. The parameters
    // after them are from date, to date, customer code, PO number and three empty slots. With 전기간
    // ticked, the two dates become fixed outer bounds, so every row's date falls inside.
    request.formulas = {
        {QStringLiteral("USER"), frame::quotedFormulaText(c.userName)},
        {QStringLiteral("TODAY"), frame::quotedFormulaText(QStringLiteral("일  자 : ") + dateLabel(serverDate))},
        {QStringLiteral("STYLE"), frame::quotedFormulaText(c.styleNo)},
        {QStringLiteral("T_SNAME"), frame::quotedFormulaText(QStringLiteral("공장명 : ") + c.factoryName)},
    };
    // The date texts go in as typed: the template's date parameters refuse a non-date.
    request.parameters = {
        c.wholePeriod ? QStringLiteral("1900/01/01") : c.fromDate.trimmed(),
        c.wholePeriod ? QStringLiteral("9999/12/31") : c.toDate.trimmed(),
        c.customerCode.trimmed(),
        c.poNo.trimmed(),
        QString(),
        QString(),
        QString(),
    };
    return request;
}

} // namespace fkvq0309
