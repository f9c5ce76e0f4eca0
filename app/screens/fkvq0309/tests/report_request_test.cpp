// The template, formula texts and parameters the style-number report asks for.
#include "app/screens/fkvq0309/StyleReportRequest.h"

#include <gtest/gtest.h>

using namespace fkvq0309;

namespace {

// Returns the text of the first formula whose field name equals the given one exactly. A missing
// name records a failure and gives an empty text, so the remaining checks still run.
QString formula(const ReportRequest &r, const char *name)
{
    for (const auto &[field, text] : r.formulas)
        if (field == QLatin1String(name))
            return text;
    ADD_FAILURE() << "no formula " << name;
    return {};
}

} // namespace

// The yarn instance always asks for FKVQ0215. The fabric instance asks for FKVQ0303_cust or, with
// the union box ticked, FKVQ0303_cust_UNION. The whole-period box replaces the dates with
// 1900/01/01 and 9999/12/31.
TEST(StyleReportRequest, TemplateAndPeriodPerInstanceAndBoxes)
{
    struct Case { const Instance &instance; bool wholePeriod; bool unionTicked; const char *report;
                  const char *from; const char *to; };
    const Case cases[] = {
        {yarnInstance(), true, false, "FKVQ0215", "1900/01/01", "9999/12/31"},
        {yarnInstance(), false, false, "FKVQ0215", "2024/05/01", "2024/05/31"},
        // The yarn screen hides 대표, so a ticked value never reaches the template choice.
        {yarnInstance(), true, true, "FKVQ0215", "1900/01/01", "9999/12/31"},
        {fabricInstance(), true, false, "FKVQ0303_cust", "1900/01/01", "9999/12/31"},
        {fabricInstance(), false, true, "FKVQ0303_cust_UNION", "2024/05/01", "2024/05/31"},
        {fabricInstance(), true, true, "FKVQ0303_cust_UNION", "1900/01/01", "9999/12/31"},
    };
    for (const Case &k : cases) {
        Conditions c;
        // Padded on purpose: the expected from and to dates show that both are trimmed.
        c.fromDate = " 2024/05/01";
        c.toDate = "2024/05/31 ";
        c.wholePeriod = k.wholePeriod;
        c.unionTicked = k.unionTicked;
        const ReportRequest r = buildReportRequest(k.instance, c, QStringLiteral("2024/06/03"));
        SCOPED_TRACE(k.report);
        EXPECT_EQ(r.reportName, QString::fromUtf8(k.report));
        ASSERT_EQ(r.parameters.size(), kParameterCount);
        EXPECT_EQ(r.parameters[0], QString::fromUtf8(k.from));
        EXPECT_EQ(r.parameters[1], QString::fromUtf8(k.to));
    }
}

// Every formula text is wrapped in single quotes with its inner quotes doubled. USER and STYLE
// keep the text as given, spaces included, while TODAY and T_SNAME add their captions. TODAY uses
// the date passed to buildReportRequest.
TEST(StyleReportRequest, FormulaTextsQuoteDoubledAndStyleUntrimmed)
{
    Conditions c;
    c.userName = QStringLiteral("O'Neil 홍");
    c.styleNo = QStringLiteral(" 가'나 ");
    c.factoryName = QStringLiteral("제1'공장");
    const ReportRequest r = buildReportRequest(fabricInstance(), c, QStringLiteral("2024/01/01"));
    ASSERT_EQ(r.formulas.size(), 4u);
    EXPECT_EQ(formula(r, "USER"), QStringLiteral("'O''Neil 홍'"));
    // 2024/01/01 is a Monday.
    EXPECT_EQ(formula(r, "TODAY"), QStringLiteral("'일  자 : 2024/01/01(월)'"));
    EXPECT_EQ(formula(r, "STYLE"), QStringLiteral("' 가''나 '"));
    EXPECT_EQ(formula(r, "T_SNAME"), QStringLiteral("'공장명 : 제1''공장'"));
}

// The parameters are from date, to date, customer, PO and three empty texts, each trimmed. Quotes
// stay single since the values are bound, not written into formula text. A blank to date becomes
// empty.
TEST(StyleReportRequest, SevenParametersInOrderTrimmed)
{
    Conditions c;
    c.wholePeriod = false;
    c.fromDate = "2024/13/45";  // no date test here: the template refuses it
    c.toDate = " ";
    c.customerCode = " C001 ";
    c.styleNo = "ST-01";
    c.poNo = " PO'7 ";
    const QStringList expected = {"2024/13/45", "", "C001", "PO'7", "", "", ""};
    // The style number set above is not among the seven.
    EXPECT_EQ(buildReportRequest(yarnInstance(), c, "2024/06/03").parameters, expected);

    // A style typed but never resolved has no PO: parameter 4 stays empty.
    c.poNo.clear();
    EXPECT_EQ(buildReportRequest(yarnInstance(), c, "2024/06/03").parameters[3], QString());
}

// The weekday initial follows the date in parentheses; 2024/06/02 is a Sunday and 2024/06/08 a
// Saturday.
TEST(StyleReportRequest, DateLabelWeekdayInitial)
{
    EXPECT_EQ(dateLabel("2024/06/02"), QStringLiteral("2024/06/02(일)"));
    EXPECT_EQ(dateLabel("2024/06/08"), QStringLiteral("2024/06/08(토)"));
    // A text of the wrong length has no weekday name: the parentheses stay empty.
    EXPECT_EQ(dateLabel("2024/6/8"), QStringLiteral("2024/6/8()"));
}

// The yarn instance hides the union box and titles its date differently from the fabric instance.
TEST(StyleReportRequest, InstanceValues)
{
    EXPECT_EQ(yarnInstance().code, "FKVQ0309");
    EXPECT_FALSE(yarnInstance().unionShown);
    EXPECT_EQ(yarnInstance().dateTitle, QStringLiteral("기 준 일 자"));
    EXPECT_EQ(fabricInstance().code, "FKVQ0303");
    EXPECT_TRUE(fabricInstance().unionShown);
    EXPECT_EQ(fabricInstance().dateTitle, QStringLiteral("출 고 일 자"));
}
