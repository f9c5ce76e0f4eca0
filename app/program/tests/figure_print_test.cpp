// A style's print beside the list of the same lines, on the demo database
// with quantities stored as texts that are no number ("&H10", "1,234.50"):
// the printed page shows each text as it is stored, and its sums leave them
// out as the list's do, so the print and the grid tell the same totals; a
// figure beyond the largest double is left empty on both, and told once.
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "app/screens/fkvq0309/StyleReportScreen.h"
#include "testing/report/ReportTestSupport.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/spread/Spread.h"

#include <QTemporaryDir>

namespace {

using inet::testing::LoopbackHttpServer;
using inet::testing::Route;
using qmtest::settle;

// The two texts written over the quantities of the chosen lines: kTexts[i] goes to the i-th
// spoiled line, so each test needs exactly two such lines.
const char *const kTexts[] = {"&H10", "1,234.50"};

// Fixture for the three tests. SetUp serves the print templates. printed runs a print screen and
// listOf runs the list screen. Each of those two resets m_seen before querying, so messages()
// returns only what that last query told.
class FigurePrint : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The printed pages are read back through pdftotext, so without it each test is skipped
        // rather than failed.
        if (!reporttest::havePdfToText())
            GTEST_SKIP() << "pdftotext is not installed";
        // Each template is served at the path the print screens download from, with a fixed
        // Last-Modified time so the served copy looks the same on every run.
        for (const QString name : {"FKVQ0215", "FKVQ0303_cust"})
            m_server.setRoute(QStringLiteral("/DOWNLOAD/SORPT_OSTA/") + name + QStringLiteral(".RPT"),
                              Route{.body = demoTemplate(name),
                                    .lastModified = QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC)});
        // Points the application's web folder at the loopback server so template downloads reach
        // the routes set above.
        useWebFolder(m_server.url());
    }

    // The lines of the style's print, as the page shows them, and the
    // messages the query gave.
    QStringList printed(const char *code, const QString &style, const QString &po)
    {
        auto *screen = open<fkvq0309::StyleReportScreen>(QString::fromLatin1(code));
        EXPECT_NE(screen, nullptr) << code;
        // A failed open has already failed the test through the EXPECT; the empty result makes the
        // caller's ASSERT on the lines stop it.
        if (!screen)
            return {};
        screen->TXTSTYLE_NO->putText(style);
        screen->TXTPO_NO->putText(po);
        // Marks where this query's messages begin, so a list queried earlier in the same test does
        // not count toward the print's messages.
        m_seen = m_scripted.messages().size();
        screen->Data_Query();
        settle();
        EXPECT_TRUE(screen->reportShown()) << code;
        // Without a report source there is nothing to export; the empty list again stops the
        // caller.
        if (!screen->CRViewer1->reportSource())
            return {};
        const QString pdf = m_out.filePath(QString::fromLatin1(code) + QStringLiteral(".pdf"));
        // The PDF is named by screen code in the temporary folder, so printing the same screen
        // again in a loop overwrites the previous file.
        screen->CRViewer1->reportSource()->exportPdf(pdf);
        return reporttest::pdfLines(pdf);
    }
    std::vector<ui::RecordedMessage> messages() const
    {
        // Copies the recorded messages from the mark set by the last printed or listOf call to the
        // end.
        return {m_scripted.messages().begin() + qsizetype(m_seen), m_scripted.messages().end()};
    }
    // The figures of the one printed line that holds label ("소 계", "합 계").
    static std::vector<double> sumsOn(const QStringList &lines, const char *label)
    {
        // If the label stands on no line or on several, the test fails and shows the whole page;
        // with none, the empty result makes the caller's size ASSERT stop.
        const QStringList found = reporttest::linesWith(lines, QString::fromUtf8(label));
        EXPECT_EQ(found.size(), 1) << label << ": " << qPrintable(lines.join(u'\n'));
        return found.isEmpty() ? std::vector<double>{} : reporttest::figuresIn(found.front());
    }
    // The printed lines of a lot: it stands as a word of its own ("L1" is not "L12").
    static QStringList linesOfLot(const QStringList &lines, const QString &lot)
    {
        QStringList out;
        for (const QString &line : lines)
            if (line.split(u' ').contains(lot))
                out << line;
        return out;
    }
    double value(const QString &sql, const QStringList &args = {})
    {
        // Reads the first column of the first row as a double, such as a sum or the 0 or 1 of a
        // comparison.
        return rowsOf(*m_db, sql, args).front().front().toDouble();
    }

    // A style of one order of C001, with received lines enough to spoil two:
    // two of them (rowid, lot), each of a lot of its own.
    struct YarnOrder {
        // Empty when no order qualifies; lines holds up to two rows of rowid and lot number.
        QString style, po;
        std::vector<QStringList> lines;
    };
    YarnOrder yarnOrder()
    {
        // The first C001 order by PO number with at least three received lines stored as reals,
        // whose style belongs to that order alone so the style by itself finds it. With three or
        // more lines, at least one real figure is left to sum after two are spoiled.
        const std::vector<QStringList> orders =
            rowsOf(*m_db, "SELECT J.STYLE_NO, H.PO_NO FROM MK_YARN_IPHA L"
                          " JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
                          " JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE"
                          " WHERE H.COM_CODE = 'C001' AND L.IO_GUBUN = '1' AND typeof(L.KG_QTY) = 'real'"
                          " AND (SELECT count(*) FROM MK_JSTYLE S WHERE S.STYLE_NO = J.STYLE_NO) = 1"
                          " GROUP BY H.PO_NO HAVING count(*) >= 3 ORDER BY H.PO_NO LIMIT 1");
        // With no qualifying order the result has no lines, and the tests' ASSERT on two lines
        // stops them.
        if (orders.size() != 1)
            return {};
        // The order's first two received lines by rowid whose lot number appears on no other line
        // of the table, so linesOfLot finds each spoiled line by its lot alone.
        const QString linesOfOrder =
            QStringLiteral("SELECT L.rowid, L.LOT_NO FROM MK_YARN_IPHA L"
                           " JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
                           " WHERE H.PO_NO = ? AND L.IO_GUBUN = '1' AND (SELECT count(*) FROM MK_YARN_IPHA S"
                           " WHERE S.LOT_NO = L.LOT_NO) = 1 ORDER BY L.rowid LIMIT 2");
        return {orders[0][0], orders[0][1], rowsOf(*m_db, linesOfOrder, {orders[0][1]})};
    }
    // The yarn list of a style over all dates, queried; its messages start afresh.
    spread::Spread *listOf(const QString &style, const QString &po)
    {
        auto *list = open<fkvq0203::FKVQ0203>(QStringLiteral("FKVQ0203"));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        // The widest date range, so no line of the order is left out by its date.
        list->cFromDate->putText(QStringLiteral("2000/01/01"));
        list->cToDate->putText(QStringLiteral("2099/12/31"));
        // Only the style is entered; the screen fills the PO number itself, and the EXPECT below
        // checks it against the order's.
        list->TXTSTYLE_NO->putText(style);
        m_seen = m_scripted.messages().size();
        list->Data_Query();
        settle();
        EXPECT_EQ(list->TXTPO_NO->Text(), po);
        return list->SS;
    }

    LoopbackHttpServer m_server;
    QTemporaryDir m_out;
    size_t m_seen = 0;
};

TEST_F(FigurePrint, TheYarnPrintShowsATextAsStoredAndTotalsAsTheListDoes)
{
    const YarnOrder order = yarnOrder();
    ASSERT_EQ(order.lines.size(), 2u);
    const QString style = order.style, po = order.po;
    const std::vector<QStringList> &spoiled = order.lines;
    // Neither text reads as a number, so the column keeps each as text, which the typeof test in
    // sumOf then leaves out.
    for (size_t i = 0; i < spoiled.size(); ++i)
        rowsOf(*m_db, "UPDATE MK_YARN_IPHA SET KG_QTY = ? WHERE rowid = ?",
               {QString::fromUtf8(kTexts[i]), spoiled[i][0]});
    // What a list adds: the figures, none of the texts.
    const QString sumOf = QStringLiteral(
        "SELECT coalesce(sum(CASE WHEN typeof(L.KG_QTY) IN ('integer', 'real') THEN L.KG_QTY END), 0)"
        " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
        " WHERE H.PO_NO = ? AND H.COM_CODE = 'C001' AND L.IO_GUBUN = ?");
    // Expected sums for IO_GUBUN '1' and '2', compared in that order with the list's columns 11
    // and 16 and with the two figures on each print sum line.
    const std::vector<double> figures = {value(sumOf, {po, "1"}), value(sumOf, {po, "2"})};

    // The list of the same order: its total row.
    spread::Spread *listed = listOf(style, po);
    ASSERT_NE(listed, nullptr);
    // Both spoiled lines sit in the same column, and the list tells of them in a single message.
    EXPECT_EQ(messages().size(), 1u) << "the list names the text once";
    spread::Spread &grid = *listed;
    // The total row is the grid's last row, with its label in column 3.
    const int total = grid.maxRows();
    ASSERT_EQ(grid.cellText(3, total), QStringLiteral("총    계"));
    const std::vector<double> totals = {grid.cellText(11, total).remove(u',').toDouble(),
                                        grid.cellText(16, total).remove(u',').toDouble()};
    // A tolerance of half a hundredth, as the figures are shown with two decimals.
    EXPECT_NEAR(totals[0], figures[0], 0.005);
    EXPECT_NEAR(totals[1], figures[1], 0.005);

    const QStringList lines = printed("FKVQ0309", style, po);
    ASSERT_FALSE(lines.isEmpty());
    // The first printed line of each spoiled lot must show its own text exactly as stored.
    for (size_t i = 0; i < spoiled.size(); ++i) {
        const QStringList shown = linesOfLot(lines, spoiled[i][1]);
        ASSERT_FALSE(shown.isEmpty()) << qPrintable(spoiled[i][1]);
        EXPECT_TRUE(shown.front().contains(QString::fromUtf8(kTexts[i]))) << qPrintable(shown.front());
    }
    EXPECT_TRUE(reporttest::linesWith(lines, QStringLiteral("16.00")).isEmpty()) << "&H10 is no 16";
    // Both the subtotal and the grand-total line must carry exactly the list's two totals, in the
    // same order.
    for (const char *label : {"소 계", "합 계"}) {
        const std::vector<double> sums = sumsOn(lines, label);
        ASSERT_EQ(sums.size(), 2u) << label;
        EXPECT_NEAR(sums[0], totals[0], 0.005) << label << " 입고 KG";
        EXPECT_NEAR(sums[1], totals[1], 0.005) << label << " 반품 KG";
    }
    // printed reset the mark, so the list's message is not counted here; the print's one message
    // must name the field IPGO_KG.
    const std::vector<ui::RecordedMessage> told = messages();
    ASSERT_EQ(told.size(), 1u) << "the print names the text once";
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("IPGO_KG"))) << qPrintable(told[0].text);
}

TEST_F(FigurePrint, TheFabricPrintShowsATextAsStoredAndLeavesItOutOfItsSums)
{
    // The first C001 order with at least three lots of positive real weight, each lot number
    // appearing once within its order.
    const std::vector<QStringList> orders = rowsOf(
        *m_db, "SELECT J.STYLE_NO, L.PO_NO FROM MK_CHULHA_LOT L JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO"
               " AND J.COM_CODE = L.COM_CODE WHERE L.COM_CODE = 'C001' AND typeof(L.TOT_KG) = 'real' AND L.TOT_KG > 0"
               " AND (SELECT count(*) FROM MK_CHULHA_LOT S WHERE S.PO_NO = L.PO_NO AND S.LOT_NO = L.LOT_NO) = 1"
               " GROUP BY L.PO_NO HAVING count(*) >= 3 ORDER BY L.PO_NO LIMIT 1");
    ASSERT_EQ(orders.size(), 1u);
    const QString style = orders[0][0], po = orders[0][1];
    const std::vector<QStringList> spoiled =
        rowsOf(*m_db,
               "SELECT rowid, LOT_NO FROM MK_CHULHA_LOT L WHERE PO_NO = ? AND COM_CODE = 'C001' AND TOT_KG > 0"
               " AND (SELECT count(*) FROM MK_CHULHA_LOT S WHERE S.PO_NO = L.PO_NO AND S.LOT_NO = L.LOT_NO) = 1"
               " ORDER BY rowid LIMIT 2",
               {po});
    ASSERT_EQ(spoiled.size(), 2u);
    for (size_t i = 0; i < spoiled.size(); ++i)
        rowsOf(*m_db, "UPDATE MK_CHULHA_LOT SET TOT_KG = ? WHERE rowid = ?",
               {QString::fromUtf8(kTexts[i]), spoiled[i][0]});
    // The expected shipped weight counts only numeric, non-negative values, leaving out the two
    // texts.
    const double shipped =
        value("SELECT coalesce(sum(TOT_KG), 0) FROM MK_CHULHA_LOT WHERE PO_NO = ? AND COM_CODE = 'C001'"
              " AND typeof(TOT_KG) IN ('integer', 'real') AND TOT_KG >= 0",
              {po});

    const QStringList lines = printed("FKVQ0303", style, po);
    ASSERT_FALSE(lines.isEmpty());
    for (size_t i = 0; i < spoiled.size(); ++i) {
        const QStringList shown = linesOfLot(lines, spoiled[i][1]);
        ASSERT_FALSE(shown.isEmpty()) << qPrintable(spoiled[i][1]);
        EXPECT_TRUE(shown.front().contains(QString::fromUtf8(kTexts[i]))) << qPrintable(shown.front());
    }
    for (const char *label : {"소 계", "합 계"}) {
        const std::vector<double> sums = sumsOn(lines, label);
        ASSERT_EQ(sums.size(), 2u) << label;
        // Only the first figure of each sum line is compared; the second is counted but not
        // checked.
        EXPECT_NEAR(sums[0], shipped, 0.005) << label << " 출고 KG";
    }
    // listOf is never called here, so the mark set by printed makes this the print's messages
    // alone.
    EXPECT_EQ(messages().size(), 1u);
}

// A receipt stored as a real beyond the largest double (SQLite keeps ±∞):
// the list leaves its cell and the sums it spoils empty and says so once, and
// the print of the same order does the same, with no "Inf" or "NaN" on paper.
TEST_F(FigurePrint, TheYarnPrintLeavesAFigureBeyondTheLargestDoubleEmptyAsTheListDoes)
{
    const YarnOrder order = yarnOrder();
    ASSERT_EQ(order.lines.size(), 2u);
    struct Case {
        const char *name;
        std::vector<const char *> stored; // the first lines' quantities, as SQL reals
    } cases[] = {
        {"+inf on a line", {"9e999"}},
        {"-inf on a line", {"-9e999"}},
        {"+inf and -inf in one column", {"9e999", "-9e999"}},
    };
    const QString overflow = QStringLiteral("오버플로입니다.");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The original quantities, saved so each case is undone before the next begins.
        std::vector<QString> kept;
        for (size_t i = 0; i < c.stored.size(); ++i) {
            const QString rowid = order.lines[i][0];
            kept.push_back(rowsOf(*m_db, "SELECT KG_QTY FROM MK_YARN_IPHA WHERE rowid = ?", {rowid})[0][0]);
            // The value is written into the SQL text rather than bound, so it is read as a numeric
            // literal; the ASSERT then checks that the stored magnitude exceeds 1e308.
            rowsOf(*m_db, QStringLiteral("UPDATE MK_YARN_IPHA SET KG_QTY = %1 WHERE rowid = ?").arg(c.stored[i]),
                   {rowid});
            ASSERT_EQ(value("SELECT abs(KG_QTY) > 1e308 FROM MK_YARN_IPHA WHERE rowid = ?", {rowid}), 1.0);
        }

        spread::Spread *grid = listOf(order.style, order.po);
        ASSERT_NE(grid, nullptr);
        const int total = grid->maxRows();
        ASSERT_EQ(grid->cellText(3, total), QStringLiteral("총    계"));
        // The received total is left empty in every case, including the third, where the positive
        // and negative overflows meet in one sum.
        EXPECT_EQ(grid->cellText(11, total), QString()) << "the list's 입고 KG total";
        // The returns total is still a figure, and the print's sums are held to it below.
        const double returned = grid->cellText(16, total).remove(u',').toDouble();
        // One message per query, even when two lines overflow.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(messages()[0].text.startsWith(overflow)) << qPrintable(messages()[0].text);

        const QStringList lines = printed("FKVQ0309", order.style, order.po);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(QStringLiteral("Inf")) || line.contains(QStringLiteral("NaN")))
                << qPrintable(line);
        for (size_t i = 0; i < c.stored.size(); ++i) {
            const QStringList shown = linesOfLot(lines, order.lines[i][1]);
            ASSERT_FALSE(shown.isEmpty()) << qPrintable(order.lines[i][1]);
            // An overflowed lot's line shows no figure at all, rather than an empty number or a
            // zero.
            EXPECT_TRUE(reporttest::figuresIn(shown.front()).empty()) << qPrintable(shown.front());
        }
        // Left: the returns' sum, as the list's.
        for (const char *label : {"소 계", "합 계"}) {
            const std::vector<double> sums = sumsOn(lines, label);
            // With the received sum left empty, each sum line keeps a single figure.
            ASSERT_EQ(sums.size(), 1u) << label;
            EXPECT_NEAR(sums[0], returned, 0.005) << label << " 반품 KG";
        }
        const std::vector<ui::RecordedMessage> told = messages();
        ASSERT_EQ(told.size(), 1u) << "the print tells it once";
        EXPECT_TRUE(told[0].text.startsWith(overflow)) << qPrintable(told[0].text);

        // rowsOf returns the saved quantity as a string, so CAST turns it back into a real before
        // it is stored again.
        for (size_t i = 0; i < kept.size(); ++i)
            rowsOf(*m_db, "UPDATE MK_YARN_IPHA SET KG_QTY = CAST(? AS REAL) WHERE rowid = ?",
                   {kept[i], order.lines[i][0]});
    }
}

} // namespace
