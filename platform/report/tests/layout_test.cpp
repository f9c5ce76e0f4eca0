// Bands to pages: groups and their sums, the report total, paging with a
// header and footer on every page, and the faults of a result that does not
// fit its template.
#include "platform/report/Layout.h"
#include "platform/report/TemplateReader.h"
#include "platform/vb/Format.h"
#include "testing/report/ReportTestSupport.h"
#include "testing/support/NearHalves.h"

#include <gtest/gtest.h>
#include <limits>

using namespace report;

namespace {

// Paper A4 portrait is 11900 x 16840 twips; with these margins and bands the
// body holds (16840 - 1000 - 1000 - 500 - 500) / 100 = 138 band rows of 100.
const char *kGrouped = R"(page margins=1000,1000,1000,1000
data procedure=P
formula TITLE default="기본 제목"
band page-header height=500
formula x=0 y=0 w=5000 h=500 name=TITLE
band group-header field=KIND height=100
field x=0 y=0 w=2000 h=100 name=KIND
band group-header field=STYLE height=100
field x=0 y=0 w=2000 h=100 name=STYLE
band detail height=100
field x=0 y=0 w=2000 h=100 name=STYLE
field x=2000 y=0 w=2000 h=100 name=QTY format="#,##0.0"
band group-footer field=STYLE height=100
text x=0 y=0 w=2000 h=100 text="소계"
sum x=2000 y=0 w=2000 h=100 name=QTY format="#,##0.0"
band group-footer field=KIND height=100
text x=0 y=0 w=2000 h=100 text="구분계"
sum x=2000 y=0 w=2000 h=100 name=QTY format="#,##0.0"
band report-footer height=100
text x=0 y=0 w=2000 h=100 text="합계"
sum x=2000 y=0 w=2000 h=100 name=QTY format="#,##0.0"
band page-footer height=500
page-number x=0 y=0 w=5000 h=500 text="{page}쪽 / {pages}쪽"
)";

ReportData rows(const std::vector<std::tuple<QString, QString, com::Variant>> &values)
{
    ReportData data;
    data.columns = QStringList{"kind", "style", "qty"};
    for (const auto &[kind, style, qty] : values)
        data.rows.push_back({com::Variant(kind), com::Variant(style), qty});
    return data;
}

// Texts of a page's text items from top to bottom, "left|right" for one band row.
QStringList lines(const Page &page)
{
    std::map<int, QStringList> byTop;
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Text && !item.text.isEmpty())
            byTop[item.rect.top()] << item.text;
    QStringList out;
    for (const auto &[top, texts] : byTop)
        out << texts.join(u'|');
    return out;
}

// An empty quantity (Null from the database) shows nothing and adds 0.
TEST(Layout, GroupsCarryTheirOwnSumsAndTheReportItsTotal)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    const ReportData data = rows({{"A", "S1", 1.5},
                                  {"A", "S1", com::Variant(QStringLiteral("2"))},
                                  {"A", "S2", com::Variant::null()},
                                  {"B", "S2", 10.0}});
    QStringList warnings;
    const LaidOutReport r = layoutReport(t, data, {QStringLiteral("제목")}, &warnings);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(lines(r.pages[0]), (QStringList{
                                     "제목",
                                     "A", "S1", "S1|1.5", "S1|2.0", "소계|3.5",
                                     "S2", "S2", "소계|0.0", "구분계|3.5",
                                     "B", "S2", "S2|10.0", "소계|10.0", "구분계|10.0",
                                     "합계|13.5",
                                     "1쪽 / 1쪽",
                                 }));
    EXPECT_TRUE(warnings.isEmpty());
}

// A printed figure near a half of its last place reads as the runtime's Format
// writes it, on its detail line and in the total.
TEST(Layout, FiguresNearAHalfPrintAsTheRuntimeWritesThem)
{
    for (const qmtest::NearHalf &c : qmtest::kNearHalves) {
        const QString format = qmtest::groupedMask(c.decimals);
        const Template t = parseTemplate(QStringLiteral("data procedure=P\n"
                                                        "band detail height=100\n"
                                                        "field x=0 y=0 w=2000 h=100 name=QTY format=\"%1\"\n"
                                                        "band report-footer height=100\n"
                                                        "sum x=0 y=0 w=2000 h=100 name=QTY format=\"%1\"\n")
                                             .arg(format),
                                         QStringLiteral("H.RPT"));
        ReportData data;
        data.columns = QStringList{"qty"};
        data.rows.push_back({com::Variant(c.value)});
        const LaidOutReport r = layoutReport(t, data, {});
        ASSERT_EQ(r.pages.size(), 1u);
        const std::string expected = c.text;
        EXPECT_EQ(lines(r.pages[0]).join(u'|').toStdString(), expected + "|" + expected)
            << c.value << " to " << c.decimals;
    }
}

TEST(Layout, PagesRepeatTheirHeaderAndFooterAndKeepBandsWhole)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    std::vector<std::tuple<QString, QString, com::Variant>> values;
    for (int i = 0; i < 300; ++i)
        values.emplace_back(QStringLiteral("A"), QStringLiteral("S"), com::Variant(1.0));
    const LaidOutReport r = layoutReport(t, rows(values), {QStringLiteral("제목")});
    // 2 headers + 300 rows + 2 footers + total = 305 bands at 138 a page.
    ASSERT_EQ(r.pages.size(), 3u);
    const int bodyTop = 1000 + 500, footerTop = t.page.paperTwips().height() - 1000 - 500;
    for (size_t p = 0; p < r.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QStringList texts = lines(r.pages[p]);
        EXPECT_EQ(texts.first(), "제목");
        EXPECT_EQ(texts.last(), QStringLiteral("%1쪽 / 3쪽").arg(p + 1));
        for (const PageItem &item : r.pages[p].items) {
            if (item.text == "제목" || item.text.endsWith(u"쪽"))
                continue;
            EXPECT_GE(item.rect.top(), bodyTop);
            EXPECT_LE(item.rect.bottom() + 1, footerTop);
        }
    }
    EXPECT_EQ(lines(r.pages[0]).size(), 138 + 2);
    EXPECT_EQ(lines(r.pages[2]).last(1 + 1).first(), "합계|300.0");
}

// A group's headings stay with the group's first line: when that line does not
// fit below them, they start the next page instead of ending this one alone.
// The first group's lines put the next group's headings at the page's foot.
TEST(Layout, AGroupHeadingKeepsItsFirstLine)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    const struct {
        int lines;        // of the first group, A/S1
        const char *next; // kind of the next group, style S2
        const char *lastOfPage1;
        QStringList startOfPage2;
    } cases[] = {
        // Band 138 of 138 is the heading S2.
        {134, "A", "소계|134.0", {"S2", "S2|1.0"}},
        // Band 138 is the heading B, S2 would start page 2.
        {133, "B", "구분계|133.0", {"B", "S2", "S2|1.0"}},
        // Both headings fit, their first line does not.
        {132, "B", "구분계|132.0", {"B", "S2", "S2|1.0"}},
        // Heading and first line fill the page exactly: nothing moves.
        {133, "A", "S2|1.0", {"S2|1.0", "S2|1.0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, then " << c.next);
        std::vector<std::tuple<QString, QString, com::Variant>> values;
        for (int i = 0; i < c.lines; ++i)
            values.emplace_back(QStringLiteral("A"), QStringLiteral("S1"), com::Variant(1.0));
        for (int i = 0; i < 3; ++i)
            values.emplace_back(QString::fromUtf8(c.next), QStringLiteral("S2"), com::Variant(1.0));
        const LaidOutReport r = layoutReport(t, rows(values), {QStringLiteral("제목")});
        ASSERT_GE(r.pages.size(), 2u);
        const QStringList page1 = lines(r.pages[0]), page2 = lines(r.pages[1]);
        // Each page: the title first, the page number last.
        EXPECT_EQ(page1.at(page1.size() - 2).toStdString(), c.lastOfPage1);
        EXPECT_EQ(page2.mid(1, c.startOfPage2.size()).join(u", ").toStdString(),
                  c.startOfPage2.join(u", ").toStdString());
    }
}

TEST(Layout, NoRowsStillGivesOnePageWithZeroTotals)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    const LaidOutReport r = layoutReport(t, rows({}), {QStringLiteral("기본 제목")});
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(lines(r.pages[0]), (QStringList{"기본 제목", "합계|0.0", "1쪽 / 1쪽"}));
}

TEST(Layout, FaultsOfTheResult)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    ReportData missing;
    missing.columns = QStringList{"kind", "style"};
    EXPECT_EQ(reporttest::reportErrorOf([&] { layoutReport(t, missing, {}); }),
              "G.RPT 12행: 프로시저 P의 결과에 필드 'QTY'이(가) 없습니다.");

    // Each text of the detail band in a face of its own: the report keeps
    // 255 faces, and the line that asks for one more is named.
    const struct {
        int faces;
        QString refusal;
    } fonts[] = {{255, "(no error)"},
                 {256, "F.RPT 258행: 한 양식에 글꼴이 너무 많습니다. 글꼴은 255가지까지 쓸 수 있습니다."}};
    for (const auto &c : fonts) {
        QString text = QStringLiteral("data procedure=P\nband detail height=100\n");
        for (int i = 1; i <= c.faces; ++i)
            text += QStringLiteral("text x=0 y=0 w=100 h=100 text=\"가\" font=\"F%1\"\n").arg(i);
        const Template t = parseTemplate(text, QStringLiteral("F.RPT"));
        EXPECT_EQ(reporttest::reportErrorOf([&] { layoutReport(t, rows({}), {}); }), c.refusal) << c.faces;
    }
}

// A figure is read as the lists read it: a text they refuse ("&H10", which
// the runtime would make 16, and "1,234.50") prints as it is stored, counts in
// no sum and is named once for its field, not once per row.
TEST(Layout, ATextTheListsRefuseAsAFigurePrintsAsStoredAndCountsNowhere)
{
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    std::vector<std::tuple<QString, QString, com::Variant>> values;
    for (const char *text : {"&H10", "1,234.50", "2", " 1e3 ", "열", ""})
        values.emplace_back(QStringLiteral("A"), QStringLiteral("S"), com::Variant(QString::fromUtf8(text)));
    QStringList warnings;
    const LaidOutReport r = layoutReport(t, rows(values), {}, &warnings);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(lines(r.pages[0]), (QStringList{"A", "S", "S|&H10", "S|1,234.50", "S|2.0", "S|1,000.0", "S|열", "S",
                                              "소계|1,002.0", "구분계|1,002.0", "합계|1,002.0", "1쪽 / 1쪽"}));
    EXPECT_EQ(warnings, QStringList{"필드 qty의 값 '&H10'은(는) 숫자가 아니어서 합계에 0으로 셉니다."});
}

// A figure beyond the largest double has nothing to print: a line holding a
// stored ±∞, a sum it goes into, a sum of +∞ and −∞ and one that overflows
// print empty, as the grid's cells are, and the report says so once.
TEST(Layout, AFigureBeyondTheLargestDoublePrintsEmptyAndIsToldOnce)
{
    const double inf = std::numeric_limits<double>::infinity();
    const QString huge = QStringLiteral("S|") + vb::Format(1e308, QStringLiteral("#,##0.0"));
    const Template t = parseTemplate(QString::fromUtf8(kGrouped), QStringLiteral("G.RPT"));
    struct Case {
        const char *name;
        std::vector<com::Variant> quantities;
        QStringList details; // the detail lines
    } cases[] = {
        {"+inf on a line", {1.0, inf}, {"S|1.0", "S"}},
        {"-inf on a line", {-inf, 2.0}, {"S", "S|2.0"}},
        {"+inf and -inf in one column", {inf, -inf}, {"S", "S"}},
        {"the runtime's text of one", {com::Variant(QStringLiteral("-Inf")), 2.0}, {"S", "S|2.0"}},
        {"a sum that overflows", {1e308, 1e308}, {huge, huge}},
    };
    for (const Case &c : cases) {
        std::vector<std::tuple<QString, QString, com::Variant>> values;
        for (const com::Variant &q : c.quantities)
            values.emplace_back(QStringLiteral("A"), QStringLiteral("S"), q);
        QStringList warnings;
        const LaidOutReport r = layoutReport(t, rows(values), {}, &warnings);
        ASSERT_EQ(r.pages.size(), 1u) << c.name;
        const QStringList expected =
            QStringList{"A", "S"} + c.details + QStringList{"소계", "구분계", "합계", "1쪽 / 1쪽"};
        EXPECT_EQ(lines(r.pages[0]).join(u'\n').toStdString(), expected.join(u'\n').toStdString()) << c.name;
        EXPECT_EQ(warnings, QStringList{"오버플로입니다.\r\n필드 qty의 값이 너무 커서 표시할 수 없습니다."}) << c.name;
    }
}

} // namespace
