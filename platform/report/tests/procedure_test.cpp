// A template's data on the demo database: the procedure it names gets the
// report's parameters by position, bound, so the customer code decides what
// is printed and no value can widen it.
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "testing/report/ReportTestSupport.h"
#include "platform/vb/Format.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace report;

namespace {

using reporttest::DemoHome;

// The fixture checks the report's printed totals against sums read straight from the demo tables.
// Both are queried through the same demo connection settings.
class DemoReport : public ::testing::Test {
protected:
    static std::shared_ptr<Report> openDemo(const QStringList &parameters) { return DemoHome::open(parameters); }

    // The report footer's kilogram totals: receipts and returns, as printed.
    static QStringList totals(const Report &r)
    {
        // The totals are found in two passes. The first finds the top of the label item on the
        // last page. The second collects the other text items at that same top, in item order. If
        // the label is absent, top stays -1 and only items at top -1 could match.
        const Page &last = r.pages().pages.back();
        int top = -1;
        for (const PageItem &item : last.items)
            if (item.text == u"합    계")
                top = item.rect.top();
        QStringList texts;
        for (const PageItem &item : last.items)
            if (item.rect.top() == top && item.text != u"합    계" && item.kind == PageItem::Text)
                texts << item.text;
        return texts;
    }

    // This computes the footer's four figures independently of the report. IO_GUBUN '1' rows give
    // the receipt boxes and kilograms, and '2' rows give the returns. Boxes use "#,##0" and
    // kilograms "#,##0.00". The order number is bound twice because each ? is filled by position.
    // An empty order makes the test "? = ''" true, so every order of the customer counts.
    static QStringList expectedTotals(const QString &comCode, const QString &poNo)
    {
        auto c = std::make_shared<ado::Connection>();
        c->setConnectionString(QStringLiteral("Data Source=demo;Initial Catalog=QMSALE"));
        c->open();
        auto rs = c->execute(QStringLiteral("SELECT sum(CASE WHEN L.IO_GUBUN='1' THEN L.BOX_QTY ELSE 0 END),"
                                            " sum(CASE WHEN L.IO_GUBUN='1' THEN L.KG_QTY ELSE 0 END),"
                                            " sum(CASE WHEN L.IO_GUBUN='2' THEN L.BOX_QTY ELSE 0 END),"
                                            " sum(CASE WHEN L.IO_GUBUN='2' THEN L.KG_QTY ELSE 0 END)"
                                            " FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L"
                                            " ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO"
                                            " WHERE H.COM_CODE = ? AND (? = '' OR H.PO_NO = ?)"),
                             {com::Variant(comCode), com::Variant(poNo), com::Variant(poNo)});
        return {vb::Format(rs->fieldValue(0).toDouble(), QStringLiteral("#,##0")),
                vb::Format(rs->fieldValue(1).toDouble(), QStringLiteral("#,##0.00")),
                vb::Format(rs->fieldValue(2).toDouble(), QStringLiteral("#,##0")),
                vb::Format(rs->fieldValue(3).toDouble(), QStringLiteral("#,##0.00"))};
    }

    // The lowest order number of the customer gives a single order that is known to exist in the
    // demo data.
    static QString firstOrderOf(const QString &comCode)
    {
        auto c = std::make_shared<ado::Connection>();
        c->setConnectionString(QStringLiteral("Data Source=demo;Initial Catalog=QMSALE"));
        c->open();
        auto rs = c->execute(QStringLiteral("SELECT min(PO_NO) FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = ?"),
                             {com::Variant(comCode)});
        return rs->fieldText(0);
    }

    DemoHome m_demo;
};

TEST_F(DemoReport, ParametersReachTheProcedureByPosition)
{
    // The range runs from 1900/01/01 to 9999/12/31, so no receipt is left out by date.
    const QString all = QStringLiteral("1900/01/01"), end = QStringLiteral("9999/12/31");
    for (const QString &customer : {QStringLiteral("C001"), QStringLiteral("C002")}) {
        SCOPED_TRACE(customer.toStdString());
        // The seven parameters are given in position order: from date, to date and customer, then
        // order and three more left empty.
        auto r = openDemo({all, end, customer, QString(), QString(), QString(), QString()});
        r->run();
        // More than one page ensures the totals are read from a last page that follows a page
        // break.
        EXPECT_GT(r->pageCount(), 1);
        EXPECT_EQ(totals(*r), expectedTotals(customer, QString()));
    }
    const QString order = firstOrderOf(QStringLiteral("C001"));
    auto one = openDemo({all, end, QStringLiteral("C001"), order, QString(), QString(), QString()});
    one->run();
    EXPECT_EQ(totals(*one), expectedTotals(QStringLiteral("C001"), order));
    // The inequality proves that the order parameter actually narrowed the rows. Equal totals
    // would mean it was ignored.
    EXPECT_NE(totals(*one), expectedTotals(QStringLiteral("C001"), QString()));
}

TEST_F(DemoReport, OnlyTheGivenCustomerIsEverPrinted)
{
    // These are the totals a run with no rows prints: zero in each column's format.
    const QStringList nothing{"0", "0.00", "0", "0.00"};
    const QString all = QStringLiteral("1900/01/01"), end = QStringLiteral("9999/12/31");
    // Each value is passed whole to the procedure. An empty code, a code carrying quotes and OR
    // text, and a wildcard all match no customer. Each run is expected to print one page of zeros.
    for (const QString &customer : {QString(), QStringLiteral("C001' OR '1'='1"), QStringLiteral("%")}) {
        SCOPED_TRACE(customer.toStdString());
        auto r = openDemo({all, end, customer, QString(), QString(), QString(), QString()});
        r->run();
        EXPECT_EQ(r->pageCount(), 1);
        EXPECT_EQ(totals(*r), nothing);
    }
    // The customer in the order's place finds nothing: positions are not names.
    auto swapped = openDemo({all, end, QString(), QStringLiteral("C001"), QString(), QString(), QString()});
    swapped->run();
    EXPECT_EQ(totals(*swapped), nothing);
}

// The combo print of the demo put a combo or order heading at the foot of
// three of its pages, its lines on the next one.
TEST_F(DemoReport, NoPageOfTheComboPrintEndsWithAHeading)
{
    const QStringList headings{QStringLiteral("콤보"), QStringLiteral("STYLE NO")};
    for (const QString &customer : {QStringLiteral("C001"), QStringLiteral("C002")}) {
        // The combo template is opened from its file rather than through DemoHome::open. It then
        // needs its own logOn and parameter setting before run.
        auto r = Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0303_cust.RPT"));
        r->logOn(DemoHome::logOn());
        const QStringList parameters{"1900/01/01", "9999/12/31", customer, {}, {}, {}, {}};
        // Parameter positions start at 1, hence i + 1.
        for (int i = 0; i < parameters.size(); ++i)
            r->setParameterValue(i + 1, parameters[i]);
        r->run();
        const std::vector<Page> &pages = r->pages().pages;
        ASSERT_GT(pages.size(), 2u);
        for (size_t p = 0; p < pages.size(); ++p) {
            // The page's last body line: the lowest text above the page footer's line.
            const PageItem *footerLine = nullptr;
            // The last Line item in item order is taken as the page footer's rule. Body text is
            // then measured against its top.
            for (const PageItem &item : pages[p].items)
                if (item.kind == PageItem::Line)
                    footerLine = &item;
            // This keeps the text item with the greatest top above that rule. On equal tops the
            // first one found stays.
            const PageItem *last = nullptr;
            for (const PageItem &item : pages[p].items)
                if (item.kind == PageItem::Text && !item.text.isEmpty() && item.rect.top() < footerLine->rect.top() &&
                    (!last || item.rect.top() > last->rect.top()))
                    last = &item;
            ASSERT_NE(last, nullptr);
            EXPECT_FALSE(headings.contains(last->text))
                << customer.toStdString() << " page " << p + 1 << " ends with " << last->text.toStdString();
        }
    }
}

TEST_F(DemoReport, AnUnsetDateOrAProcedureTheDatabaseLacksStopsTheRun)
{
    // The procedure is renamed to one the demo database does not have, and no parameter is set
    // yet.
    Template t = readTemplateFile(reporttest::kDemoTemplate);
    t.procedure = QStringLiteral("FKVQ9999");
    Report r(std::move(t));
    r.logOn(DemoHome::logOn());
    // The first run stops at parameter 1's date check. The message names position 1 and FROM_DATE
    // and quotes the empty value.
    EXPECT_EQ(reporttest::reportErrorOf([&] { r.run(); }),
              "보고서 매개변수 1(FROM_DATE)의 값 ''은(는) 날짜(YYYY/MM/DD)이(가) 아닙니다.");
    r.setParameterValue(1, QStringLiteral("2024/01/01"));
    r.setParameterValue(2, QStringLiteral("2024/12/31"));
    // With both dates set, the run gets past the parameters to the database. It then fails on the
    // missing procedure, and hasRun stays false after the failure.
    const QString message = reporttest::reportErrorOf([&] { r.run(); });
    EXPECT_TRUE(message.startsWith(u"보고서 자료를 읽을 수 없습니다 (FKVQ9999)")) << message.toStdString();
    EXPECT_FALSE(r.hasRun());
}

} // namespace
