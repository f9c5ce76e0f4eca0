// The lists that show the same yarn lines and fabric lots, open side by side
// and queried in turn: a quantity stored as a text that is no number, and
// sums beyond the largest double, on the demo database. Each list leaves the
// text out of its figures alike and shows every total row it has, telling
// the customer in Korean where a figure cannot be shown.
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "app/screens/fkvq0308/FKVQ0308.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using frame::InquiryScreen;
using qmtest::settle;

// A click on an order row's drill-down column, brought into view first, as
// the customer scrolls to it.
void clickOrder(fkvq0118::FKVQ0118 &orders, int row)
{
    spread::SpreadView &view = *orders.SS01->view();
    orders.SS01->syncView();
    const QModelIndex cell = view.model()->index(row - 1, 7);
    static_cast<QAbstractItemView &>(view).scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
}

const QString kFrom = QStringLiteral("2023/06/01");
const QString kTo = QStringLiteral("2024/05/31");

// A figure column of a list, and where its total row stands.
struct Figure {
    const char *code;
    int col;
    const char *label; // the total row's label, in labelCol
    int labelCol;
};

// 입고 and 반품 kg of the receipt list, 입고량 and 출고량 of the order list,
// 중량 of the shipment list.
const Figure kReceivedIn{"FKVQ0203", 11, "총    계", 3};
const Figure kReturned{"FKVQ0203", 16, "총    계", 3};
const Figure kOrderYarnIn{"FKVQ0118", 16, "오더 계", 5};
const Figure kOrderShipped{"FKVQ0118", 20, "오더 계", 5};
const Figure kShipped{"FKVQ0308", 8, "합  계", 1};
// 편직량 of the sample work order list.
const Figure kKnitted{"FKVQ0112", 23, "소계", 1};

// C001's receipt lines and lots that every one of the three lists counts:
// in the period, of an order placed in it.
const QString kLinesOfOrders = QStringLiteral(
    "SELECT L.rowid FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
    " JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE"
    " WHERE H.COM_CODE = 'C001' AND H.IPHA_DATE BETWEEN '2023/06/01' AND '2024/05/31'"
    " AND J.ORDER_DATE BETWEEN '2023/06/01' AND '2024/05/31' AND L.IO_GUBUN = '%1' AND typeof(L.KG_QTY) = 'real'"
    " ORDER BY L.rowid LIMIT %2");
const QString kLotsOfOrders = QStringLiteral(
    "SELECT L.rowid FROM MK_CHULHA_LOT L JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE"
    " WHERE L.COM_CODE = 'C001' AND L.CHULHA_DATE BETWEEN '2023/06/01' AND '2024/05/31'"
    " AND J.ORDER_DATE BETWEEN '2023/06/01' AND '2024/05/31' AND J.STYLE_NO <> '샘플' AND typeof(L.TOT_KG) = 'real'"
    " ORDER BY L.rowid LIMIT %1");

// The rowids of two receipts, neither a return, of one yarn of one of C001's
// orders, both in the period.
const QString kTwoReceiptsOfOneYarn = QStringLiteral(
    "SELECT group_concat(L.rowid) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
    " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
    " JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE"
    " JOIN MK_SYARN S ON S.PO_NO = H.PO_NO AND S.COM_CODE = H.COM_CODE AND S.YARN_CODE = L.YARN_CODE"
    " WHERE H.COM_CODE = 'C001' AND H.IPHA_DATE BETWEEN '2023/06/01' AND '2024/05/31'"
    " AND J.ORDER_DATE BETWEEN '2023/06/01' AND '2024/05/31' AND L.IO_GUBUN = '1' AND typeof(L.KG_QTY) = 'real'"
    " GROUP BY H.PO_NO, L.YARN_CODE HAVING count(*) = 2 LIMIT 1");

class FigureFaults : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // All open at once, as a customer keeps them.
        for (const char *code : {"FKVQ0203", "FKVQ0308", "FKVQ0118", "FKVQ0112"}) {
            InquiryScreen *screen = open(QString::fromLatin1(code));
            ASSERT_NE(screen, nullptr) << code;
            m_screens[QString::fromLatin1(code)] = screen;
        }
        settle();
    }

    InquiryScreen &screen(const char *code) { return *m_screens.at(QString::fromLatin1(code)); }
    spread::Spread &grid(const char *code)
    {
        InquiryScreen &s = screen(code);
        if (auto *receipts = qobject_cast<fkvq0203::FKVQ0203 *>(&s))
            return *receipts->SS;
        if (auto *shipments = qobject_cast<fkvq0308::FKVQ0308 *>(&s))
            return *shipments->SS;
        if (auto *samples = qobject_cast<fkvq0112::FKVQ0112 *>(&s))
            return *samples->SS;
        return *qobject_cast<fkvq0118::FKVQ0118 *>(&s)->SS01;
    }
    // Switches to the screen as the customer does, then queries the period.
    void query(const char *code)
    {
        InquiryScreen &s = screen(code);
        auto *window = qobject_cast<QMdiSubWindow *>(s.parentWidget());
        ASSERT_NE(window, nullptr) << code;
        window->mdiArea()->setActiveSubWindow(window);
        settle();
        if (auto *receipts = qobject_cast<fkvq0203::FKVQ0203 *>(&s)) {
            receipts->cFromDate->putText(kFrom);
            receipts->cToDate->putText(kTo);
        } else if (auto *shipments = qobject_cast<fkvq0308::FKVQ0308 *>(&s)) {
            shipments->FROMDATE->putText(kFrom);
            shipments->TODATE->putText(kTo);
        } else if (auto *samples = qobject_cast<fkvq0112::FKVQ0112 *>(&s)) {
            samples->FromDate->putText(kFrom);
            samples->ToDate->putText(kTo);
        } else {
            auto *orders = qobject_cast<fkvq0118::FKVQ0118 *>(&s);
            orders->cFromDate->putText(kFrom);
            orders->cToDate->putText(kTo);
        }
        m_seen = m_scripted.messages().size();
        s.Data_Query();
        settle();
    }
    // The messages the last query gave.
    std::vector<ui::RecordedMessage> messages() const
    {
        return {m_scripted.messages().begin() + qsizetype(m_seen), m_scripted.messages().end()};
    }
    // The total row of the figure's list: the last row whose label column holds the label.
    int totalRow(const Figure &f)
    {
        spread::Spread &g = grid(f.code);
        for (int row = g.maxRows(); row >= 1; --row)
            if (g.cellText(f.labelCol, row) == QString::fromUtf8(f.label))
                return row;
        return 0;
    }
    QString total(const Figure &f)
    {
        const int row = totalRow(f);
        EXPECT_GT(row, 0) << f.code << ": no total row";
        return row > 0 ? grid(f.code).cellText(f.col, row) : QString();
    }
    static double number(QString text) { return text.remove(u',').toDouble(); }
    std::vector<double> totals(const std::vector<Figure> &figures)
    {
        std::vector<double> out;
        for (const Figure &f : figures) {
            query(f.code);
            out.push_back(number(total(f)));
        }
        return out;
    }
    void execute(const QString &sql) { rowsOf(*m_db, sql); }
    double value(const QString &sql) { return rowsOf(*m_db, sql).front().front().toDouble(); }

    std::map<QString, InquiryScreen *> m_screens;
    size_t m_seen = 0;
};

TEST_F(FigureFaults, ATextThatIsNoNumberAddsNothingOnAnyList)
{
    // One return line and one lot, each of an order the three lists show.
    const QString line = rowsOf(*m_db, kLinesOfOrders.arg("2").arg(1)).front().front();
    const QString lot = rowsOf(*m_db, kLotsOfOrders.arg(1)).front().front();
    const double returned = value("SELECT KG_QTY FROM MK_YARN_IPHA WHERE rowid = " + line);
    const double shipped = value("SELECT TOT_KG FROM MK_CHULHA_LOT WHERE rowid = " + lot);
    ASSERT_GT(returned, 1);
    ASSERT_GT(shipped, 1);
    const std::vector<Figure> figures = {kReturned, kOrderYarnIn, kShipped, kOrderShipped};
    const std::vector<double> before = totals(figures);

    execute("UPDATE MK_YARN_IPHA SET KG_QTY = '1,234.50' WHERE rowid = " + line);
    execute("UPDATE MK_CHULHA_LOT SET TOT_KG = '1,234.50' WHERE rowid = " + lot);
    // What each total loses with the figure: a return counts against what came in.
    const std::vector<double> without = {-returned, +returned, -shipped, -shipped};
    const std::vector<double> after = totals(figures);
    for (size_t i = 0; i < figures.size(); ++i)
        EXPECT_NEAR(after[i] - before[i], without[i], 0.005)
            << figures[i].code << " column " << figures[i].col << ": neither 1,234.5 nor 1 counts";

    // The receipt list shows the line as it came and says where it is, once.
    query("FKVQ0203");
    const std::vector<ui::RecordedMessage> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("열")) &&
                shown[0].text.contains(QStringLiteral("숫자가 아닌 값")))
        << qPrintable(shown[0].text);
    EXPECT_EQ(shown[0].title, screen("FKVQ0203").caption());
}

TEST_F(FigureFaults, ProceduresListingReturnsKeepATextThatIsNoNumberAsItIs)
{
    const QString line = rowsOf(*m_db, kLinesOfOrders.arg("2").arg(1)).front().front();
    const QStringList keys = rowsOf(*m_db, "SELECT H.PO_NO, L.YARN_CODE FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
                                           " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO WHERE L.rowid = " +
                                               line)
                                 .front();
    execute("UPDATE MK_YARN_IPHA SET KG_QTY = '1,234.50' WHERE rowid = " + line);
    const struct {
        const char *call;
        QStringList args;
        int quantity; // the field that shows a return negative
    } procedures[] = {
        {"FKVQ0118_2 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?",
         {kFrom, kTo, "C001", "", "", "", "", "", "", keys[0], keys[1], kFrom, kTo},
         4},
        {"FKVQ0107_8 ?, ?, ?", {keys[0], "C001", keys[1]}, 8},
    };
    for (const auto &p : procedures) {
        QStringList quantities;
        for (const QStringList &row : rowsOf(*m_db, QString::fromLatin1(p.call), p.args))
            quantities << row[p.quantity];
        EXPECT_TRUE(quantities.contains(QStringLiteral("1,234.50")))
            << p.call << ": " << qPrintable(quantities.join(u' '));
        EXPECT_FALSE(quantities.contains(QStringLiteral("-1"))) << p.call;
    }
}

TEST_F(FigureFaults, SumsBeyondTheLargestDoubleKeepEveryTotalRowAndSayWhere)
{
    for (const QStringList &row : rowsOf(*m_db, kLinesOfOrders.arg("1").arg(2)))
        execute("UPDATE MK_YARN_IPHA SET KG_QTY = 1.7e308 WHERE rowid = " + row.front());
    for (const QStringList &row : rowsOf(*m_db, kLotsOfOrders.arg(2)))
        execute("UPDATE MK_CHULHA_LOT SET TOT_KG = 1.7e308 WHERE rowid = " + row.front());
    execute("UPDATE SMP_REQ SET KNIT_KG = 1.7e308 WHERE rowid IN (SELECT R.rowid FROM SMP_REQ R JOIN SMP_MAIN M"
            " ON M.SMP_NO = R.SMP_NO WHERE M.COM_CODE = 'C001' AND substr(M.INS_DATE, 1, 10)"
            " BETWEEN '2023-06-01' AND '2024-05-31' ORDER BY R.rowid LIMIT 2)");

    // The runtime's Korean description, then the column and row.
    static const QRegularExpression told(QStringLiteral(
        "^[^A-Za-z']+\r\n'[^']+' 열 [0-9]+행(의 값이 너무 커서 표시할 수 없습니다|에 숫자가 아닌 값이 있습니다)\\.$"));
    for (const Figure &f : {kReceivedIn, kShipped, kOrderYarnIn, kOrderShipped, kKnitted}) {
        query(f.code);
        ASSERT_GT(totalRow(f), 0) << f.code << " column " << f.col << ": the total row stays";
        EXPECT_EQ(total(f), QString()) << f.code << " column " << f.col << ": no digits can show the sum";
        const std::vector<ui::RecordedMessage> shown = messages();
        ASSERT_EQ(shown.size(), 1u) << f.code;
        EXPECT_TRUE(told.match(shown[0].text).hasMatch()) << f.code << ": " << qPrintable(shown[0].text);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("표시할 수 없습니다"))) << f.code;
        EXPECT_EQ(shown[0].title, screen(f.code).caption());
    }
    // The other figures of the total rows still show.
    query("FKVQ0308");
    EXPECT_FALSE(grid("FKVQ0308").cellText(7, totalRow(kShipped)).isEmpty()) << "절수";
}

// Two receipts of one yarn of one order that no double can add up: the order
// list's statement sums the yarn's receipts, then the order's yarns, so the
// order's received weight is beyond a double too. It is no figure, shown
// empty and told, as the lists tell their own sums.
TEST_F(FigureFaults, AYarnsReceiptsBeyondTheLargestDoubleLeaveTheOrderWithoutAFigure)
{
    const QStringList lines = rowsOf(*m_db, kTwoReceiptsOfOneYarn).front().front().split(u',');
    ASSERT_EQ(lines.size(), 2);
    for (const QString &line : lines)
        execute("UPDATE MK_YARN_IPHA SET KG_QTY = 1.7e308 WHERE rowid = " + line);

    query("FKVQ0118");
    EXPECT_EQ(total(kOrderYarnIn), QString()) << "no digits can show the order's received weight";
    const std::vector<ui::RecordedMessage> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("'입고량' 열"))) << qPrintable(shown[0].text);
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("의 값이 너무 커서 표시할 수 없습니다.")))
        << qPrintable(shown[0].text);
    EXPECT_EQ(shown[0].title, screen("FKVQ0118").caption());
}

// Receipt lines and lots stored as infinities: a click on an order fills the
// yarns, their receipts, the fabrics and their shipments, each meeting them,
// and tells the customer once, as a query of the orders does.
TEST_F(FigureFaults, AClickOnAnOrderTellsOnceOfEveryDetailItFills)
{
    execute("UPDATE MK_YARN_IPHA SET KG_QTY = 9e999 WHERE typeof(KG_QTY) = 'real'");
    execute("UPDATE MK_CHULHA_LOT SET TOT_KG = -9e999 WHERE typeof(TOT_KG) = 'real'");
    query("FKVQ0118");
    const QString overflow = QStringLiteral("오버플로입니다.");
    auto &orders = *qobject_cast<fkvq0118::FKVQ0118 *>(&screen("FKVQ0118"));
    int told = 0;
    for (int row = 1; row <= orders.SS01->maxRows(); ++row) {
        if (orders.SS01->cellText(2, row).isEmpty() || orders.SS01->cellText(9, row).isEmpty())
            continue;
        const size_t seen = m_scripted.messages().size();
        clickOrder(orders, row);
        settle();
        int boxes = 0;
        for (size_t m = seen; m < m_scripted.messages().size(); ++m)
            boxes += m_scripted.messages()[m].text.startsWith(overflow) ? 1 : 0;
        EXPECT_LE(boxes, 1) << "order row " << row << ": one click";
        told += boxes;
    }
    EXPECT_GT(told, 0) << "no click met the infinities";
}

// Takes the scripted services' place while it lives, and looks at the
// screen at the moment each message comes up.
class WatchedServices : public ui::ScriptedServices {
public:
    explicit WatchedServices(ui::ScriptedServices &taken, std::function<void()> atMessage)
        : m_atMessage(std::move(atMessage))
    {
        setNow(taken.now());
    }
    int messageBox(const QString &text, const QString &title, ui::Icon icon, ui::Buttons buttons,
                   int defaultButton) override
    {
        m_atMessage();
        return ScriptedServices::messageBox(text, title, icon, buttons, defaultButton);
    }

private:
    std::function<void()> m_atMessage;
    ui::ScopedServices m_scope{*this};
};

// What the customer sees of a grid: whether it is drawn, and its rows, each
// with its height and texts.
QStringList shownRows(spread::Spread &grid)
{
    QStringList rows{grid.reDraw() ? QStringLiteral("drawn") : QStringLiteral("held")};
    for (int row = 1; row <= grid.maxRows(); ++row) {
        QStringList cells{QString::number(grid.rowHeight(row))};
        for (int col = 1; col <= grid.maxCols(); ++col)
            cells << grid.cellText(col, row);
        rows << cells.join(u'|');
    }
    return rows;
}

// The grids show at the end what they showed under the message.
void expectShownAsUnderTheMessage(const std::vector<QStringList> &atMessage, const std::vector<spread::Spread *> &grids,
                                  const std::string &where)
{
    ASSERT_EQ(atMessage.size(), grids.size()) << where;
    for (size_t g = 0; g < grids.size(); ++g) {
        const QStringList drawn = shownRows(*grids[g]);
        EXPECT_EQ(atMessage[g].size(), drawn.size()) << where << " grid " << g;
        for (qsizetype r = 0; r < std::min(drawn.size(), atMessage[g].size()); ++r)
            if (atMessage[g][r] != drawn[r]) {
                ADD_FAILURE() << where << " grid " << g << " line " << r
                              << " under the message: " << qPrintable(atMessage[g][r])
                              << "\n at the end: " << qPrintable(drawn[r]);
                break;
            }
    }
}

TEST_F(FigureFaults, AFigureMessageComesOnceTheRowsAreDrawn)
{
    // The order list sums its lines before it sees them: two that no double
    // can add up.
    for (const QStringList &row : rowsOf(*m_db, kLinesOfOrders.arg("1").arg(2)))
        execute("UPDATE MK_YARN_IPHA SET KG_QTY = 1.7e308 WHERE rowid = " + row.front());
    execute("UPDATE SMP_REQ SET KNIT_KG = '1,234.50' WHERE rowid IN (SELECT R.rowid FROM SMP_REQ R JOIN SMP_MAIN M"
            " ON M.SMP_NO = R.SMP_NO WHERE M.COM_CODE = 'C001' AND substr(M.INS_DATE, 1, 10)"
            " BETWEEN '2023-06-01' AND '2024-05-31' ORDER BY R.rowid LIMIT 1)");
    const struct {
        const char *code;
        std::function<std::vector<spread::Spread *>(InquiryScreen &)> grids;
    } lists[] = {
        // Its rows grow to the lines their texts take after the fill.
        {"FKVQ0112", [](InquiryScreen &s) { return std::vector{qobject_cast<fkvq0112::FKVQ0112 *>(&s)->SS}; }},
        {"FKVQ0118",
         [](InquiryScreen &s) {
             const auto &f = *qobject_cast<fkvq0118::FKVQ0118 *>(&s);
             return std::vector{f.SS01, f.SS02, f.SS03, f.SS04, f.SS05};
         }},
    };
    for (const auto &list : lists) {
        std::vector<QStringList> atMessage;
        {
            const WatchedServices watched(m_scripted, [&] {
                atMessage.clear();
                for (spread::Spread *g : list.grids(screen(list.code)))
                    atMessage.push_back(shownRows(*g));
            });
            query(list.code);
        }
        ASSERT_FALSE(atMessage.empty()) << list.code << ": no message";
        expectShownAsUnderTheMessage(atMessage, list.grids(screen(list.code)), list.code);
    }
    // A drill-down into the orders whose receipts no double can add up:
    // every detail grid is filled before the message comes.
    auto &orders = *qobject_cast<fkvq0118::FKVQ0118 *>(&screen("FKVQ0118"));
    const std::vector<spread::Spread *> details = {orders.SS01, orders.SS02, orders.SS03, orders.SS04, orders.SS05};
    bool told = false;
    for (int row = 1; row <= orders.SS01->maxRows() && !told; ++row) {
        if (orders.SS01->cellText(2, row).isEmpty() || orders.SS01->cellText(9, row).isEmpty())
            continue;
        std::vector<QStringList> atMessage;
        {
            const WatchedServices watched(m_scripted, [&] {
                told = true;
                atMessage.clear();
                for (spread::Spread *g : details)
                    atMessage.push_back(shownRows(*g));
            });
            clickOrder(orders, row);
            settle();
        }
        if (told)
            expectShownAsUnderTheMessage(atMessage, details, "FKVQ0118 order row " + std::to_string(row));
    }
    EXPECT_TRUE(told) << "no drill-down gave a message";

    // The sample list has rows of more than one line, which the message came over.
    spread::Spread &samples = grid("FKVQ0112");
    double highest = 0, lowest = 1e9;
    for (int row = 1; row <= samples.maxRows(); ++row) {
        highest = std::max(highest, samples.rowHeight(row));
        lowest = std::min(lowest, samples.rowHeight(row));
    }
    EXPECT_GT(highest, lowest * 1.5);
}

} // namespace
