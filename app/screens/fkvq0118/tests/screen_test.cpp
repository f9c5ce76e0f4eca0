// The style in/out history as the main window opens it, on the demo database:
// reset and the 대표 switch, the query, the drill-down chain through clicks,
// and the lookups with the scripted ui standing in at the dialogs.
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "testing/demo/ThreeDecimalOrder.h"
#include "testing/screens/CodeDialogScript.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/support/LookPath.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace fkvq0118;

namespace {

// Each test opens FKVQ0118 on the demo database through the fixture. The helpers read the five
// result grids by a 1-based number and check them against rows queried straight from the same
// database.
class StyleHistoryScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because open needs the main window and database it
        // prepares; settle then lets queued events finish so the screen is laid out before any
        // test reads it.
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0118>(QStringLiteral("FKVQ0118"));
        ASSERT_NE(m_screen, nullptr);
        qmtest::settle();
    }
    // The default start date is earlier than the screen's own default, so the query reaches more
    // of the demo orders; settle flushes the grid updates that Data_Query queues.
    void query(const QString &from = QStringLiteral("2023/06/01"))
    {
        m_screen->cFromDate->putText(from);
        m_screen->Data_Query();
        qmtest::settle();
    }
    // The first data row of the order grid (its company code is set; total rows repeat it
    // only left of their label, so the label columns tell them apart).
    int firstDataRow() const
    {
        // Rows are 1-based up to maxRows. A row counts as data only when both column 2 (the order
        // number) and column 9 are filled. The 0 returned when none match is why callers assert a
        // positive row.
        for (int row = 1; row <= grid(1).maxRows(); ++row)
            if (!grid(1).cellText(2, row).isEmpty() && !grid(1).cellText(9, row).isEmpty())
                return row;
        return 0;
    }
    spread::Spread &grid(int n) const
    {
        // n must be 1 to 5, mapping to SS01 through SS05 in that order; the reference returned is
        // to the screen's own grid, not a copy.
        spread::Spread *grids[] = {m_screen->SS01, m_screen->SS02, m_screen->SS03, m_screen->SS04, m_screen->SS05};
        return *grids[n - 1];
    }
    std::set<QString> column(int n, int col, bool dataOnly = true) const
    {
        std::set<QString> texts;
        // With dataOnly the last row is left out, since the screen closes each grid with a total
        // row. Because the result is a set, repeats collapse: a column where every data row holds
        // the company code gives a one-element set.
        const int last = grid(n).maxRows() - (dataOnly ? 1 : 0);
        for (int row = 1; row <= last; ++row)
            texts.insert(grid(n).cellText(col, row));
        return texts;
    }
    // The grid column of a total row's label; 0 for a data row.
    int labelColumn(int row) const
    {
        // Total labels end in " 계" and sit in one of columns 5 to 8, the column marking the level;
        // the leftmost match wins, and a row without one is data.
        for (int col = 5; col <= 8; ++col)
            if (grid(1).cellText(col, row).endsWith(QStringLiteral(" 계")))
                return col;
        return 0;
    }
    // The orders of a total row's group: the data rows above it up to the
    // previous total of its own or an outer level.
    std::set<QString> ordersOfGroup(int totalRow) const
    {
        // The order total, labelled "오더 계" in column 5, is handled apart: it never stops the
        // upward walk, so it gathers every data row above it.
        const int level = labelColumn(totalRow);
        const bool orderTotal = grid(1).cellText(5, totalRow) == QStringLiteral("오더 계");
        std::set<QString> orders;
        // Worked example: a column 7 total at row 10, with a column 8 total at row 7 and a column
        // 6 total at row 4. Rows 9 to 5 are walked, the column 8 total is passed over since 8 > 7,
        // and the walk stops at row 4 since 6 ≤ 7.
        for (int row = totalRow - 1; row >= 1; --row) {
            const int label = labelColumn(row);
            if (label == 0)
                orders.insert(grid(1).cellText(2, row));
            else if (!orderTotal && label <= level)
                break;
        }
        return orders;
    }
    void click(int n, int col, int row)
    {
        // The active cell is set before Click is emitted, so the grid's current cell and the
        // signal name the same cell, as they would after a real click.
        grid(n).setActiveCell(col, row);
        emit grid(n).Click(col, row);
    }
    std::set<QString> inList(const QString &table, const std::set<QString> &orders)
    {
        // Runs one query per order and keeps the orders that have at least one row in the table
        // for the current company. The result is a set, comparable with column().
        std::set<QString> found;
        for (const QString &po : orders)
            for (const QStringList &r : rowsOf(*m_db, "SELECT PO_NO FROM " + table + " WHERE COM_CODE = ? AND PO_NO = ?",
                                               {frame::gComCode, po}))
                found.insert(r[0]);
        return found;
    }
    int countIn(const QString &table, const std::set<QString> &orders)
    {
        // Sums count(*) per order to give the number of detail rows expected, not counting the
        // grid's closing total row.
        int count = 0;
        for (const QString &po : orders)
            count += rowsOf(*m_db, "SELECT count(*) FROM " + table + " WHERE COM_CODE = ? AND PO_NO = ?",
                            {frame::gComCode, po})
                         .front()[0]
                         .toInt();
        return count;
    }
    // Set in SetUp from open; null until then.
    FKVQ0118 *m_screen = nullptr;
};

TEST_F(StyleHistoryScreen, OpensResetAndTheRepresentativeSwitchEmptiesTheStyleBoxes)
{
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->cFromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->cboTG_Gubun1->currentIndex(), -1) << "no fabric class chosen after the fill";
    ASSERT_GT(m_screen->cboTG_Gubun1->count(), 1);
    EXPECT_EQ(m_screen->cboTG_Gubun1->itemText(0), "전체");
    // The name and code combos move together: choosing a name by index selects the code at the
    // same index.
    m_screen->cboTG_Gubun1->setCurrentIndex(2);
    EXPECT_EQ(m_screen->cboTG_Gubun->currentIndex(), 2);
    EXPECT_EQ(grid(1).maxCols(), kOrderColumnCount);
    EXPECT_EQ(grid(1).colHeaderRows(), 2);

    // The 대표 switch swaps which style box is shown and clears the box it hides, so text typed
    // before the switch cannot carry over into the other box.
    m_screen->TXTSTYLE_NO->putText("HB");
    m_screen->CHK_UNION->click();
    EXPECT_EQ(m_screen->lTitle3->Caption(), "대표 STYLE");
    EXPECT_TRUE(m_screen->TXTSTYLE_NO->isHidden());
    EXPECT_FALSE(m_screen->TXTMSTYLE_NO90->isHidden());
    EXPECT_EQ(m_screen->TXTSTYLE_NO->Text(), "");
    m_screen->TXTMSTYLE_NO90->putText("x");
    m_screen->CHK_UNION->click();
    EXPECT_EQ(m_screen->lTitle3->Caption(), "STYLE NO");
    EXPECT_EQ(m_screen->TXTMSTYLE_NO90->Text(), "");
    EXPECT_FALSE(m_screen->TXTSTYLE_NO->isHidden());

    // A reset after a query: grids to one blank row, 대표 off, customer back, fabric class kept.
    query();
    ASSERT_GT(grid(1).maxRows(), 3);
    m_screen->CHK_UNION->click();
    m_screen->TXTBUY_NAME->putText("NORDIC WEAR");
    // The customer code is cleared so the test can see that the reset puts the company code back.
    m_screen->setCustCode(QString());
    m_screen->Data_Insert();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(grid(n).maxRows(), 1) << n;
    EXPECT_TRUE(grid(1).cellText(5, 1).isEmpty());
    EXPECT_FALSE(m_screen->CHK_UNION->isChecked());
    EXPECT_EQ(m_screen->lTitle3->Caption(), "STYLE NO");
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), "");
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->cboTG_Gubun->currentIndex(), 2);
    EXPECT_EQ(m_screen->cFromDate->Text(), "2024/05/31");
}

TEST_F(StyleHistoryScreen, ActivationFitsEveryGridToItsWidth)
{
    m_screen->activate();
    qmtest::settle();
    for (int n = 1; n <= 5; ++n) {
        double shown = 0;
        for (int col = 1; col <= grid(n).maxCols(); ++col) {
            grid(n).setCol(col);
            if (!grid(n).colHidden())
                shown += grid(n).colWidth(col);
        }
        // Beside the row-header column, within the grid lines' slack.
        const double available = grid(n).widthTwips() / 15.0 * 0.125 - grid(n).colWidth(0);
        // The tolerance is 8% of the width available, so a small remainder left over after the fit
        // does not fail the test.
        EXPECT_NEAR(shown, available, available * 0.08) << n;
    }

    // A resize alone leaves the widths as the last activation fitted them.
    std::vector<double> fitted;
    // The widths from the activation are kept so they can be compared after a resize with no
    // activation.
    for (int col = 1; col <= grid(1).maxCols(); ++col)
        fitted.push_back(grid(1).colWidth(col));
    m_screen->resize(m_screen->width() - 200, m_screen->height());
    qmtest::settle();
    for (int col = 1; col <= grid(1).maxCols(); ++col)
        EXPECT_DOUBLE_EQ(grid(1).colWidth(col), fitted[size_t(col - 1)]) << col;
}

TEST_F(StyleHistoryScreen, EveryFrameCaptionStandsClearOfItsGrid)
{
    for (const bool maximised : {true, false}) {
        // The screen sits in an MDI subwindow, which is what lets the test switch between the
        // maximised and normal states.
        auto *window = qobject_cast<QMdiSubWindow *>(m_screen->parentWidget());
        ASSERT_NE(window, nullptr);
        maximised ? window->showMaximized() : window->showNormal();
        qmtest::settle();
        for (int n = 1; n <= 5; ++n) {
            const QGroupBox &frame = *m_screen->Frame[size_t(n - 1)];
            // The caption rectangle is computed by the frame's own style from a group box option
            // built like the one it paints, so the check follows that style's caption height.
            QStyleOptionGroupBox option;
            option.initFrom(&frame);
            option.text = frame.title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect caption =
                frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
            ASSERT_FALSE(caption.isEmpty()) << n;
            EXPECT_EQ(grid(n).parentWidget(), &frame);
            EXPECT_FALSE(grid(n).geometry().intersects(caption))
                << qPrintable(frame.title()) << (maximised ? " maximised" : " normal") << ": grid top "
                << grid(n).y() << ", caption to " << caption.bottom();
            EXPECT_LE(grid(n).geometry().bottom(), frame.height()) << n << " the grid stays inside its frame";
        }
    }
}

TEST_F(StyleHistoryScreen, QueryShowsOnlyTheCustomersOrdersAndAClickDrillsDownThroughAllGrids)
{
    query();
    const int last = grid(1).maxRows();
    ASSERT_GT(last, 6);
    // The last row is the order total. Column 1 of every data row holds the company code, and the
    // total row leaves it blank.
    EXPECT_EQ(grid(1).cellText(5, last), "오더 계");
    EXPECT_EQ(column(1, 1), std::set<QString>{frame::gComCode});
    EXPECT_EQ(grid(1).cellText(1, last), "") << "the order total row has no company code";
    EXPECT_TRUE(grid(1).reDraw());

    // A click on the header lists nothing.
    emit grid(1).Click(8, 0);
    EXPECT_EQ(grid(2).maxRows(), 1);
    EXPECT_FALSE(m_screen->drillKeys());

    // A click on the style of an order: its yarns with their first yarn's lots, its fabrics
    // with their first fabric's shipments, each ending in its "계" line.
    const int row = firstDataRow();
    ASSERT_GT(row, 0);
    const QString poNo = grid(1).cellText(2, row);
    // Column 8 is the order level, so the drill keys carry the order number with an empty wsSerl.
    grid(1).setActiveCell(8, row);
    emit grid(1).Click(8, row);
    ASSERT_TRUE(m_screen->drillKeys());
    EXPECT_EQ(m_screen->drillKeys()->poNo, poNo);
    EXPECT_EQ(m_screen->drillKeys()->wsSerl, "") << "column 8 is the order level";
    ASSERT_GT(grid(2).maxRows(), 1);
    EXPECT_EQ(grid(2).cellText(5, grid(2).maxRows()), "계");
    EXPECT_EQ(column(2, 1), std::set<QString>{frame::gComCode});
    EXPECT_EQ(column(2, 2), std::set<QString>{poNo});
    ASSERT_GT(grid(4).maxRows(), 1);
    EXPECT_EQ(column(4, 2), std::set<QString>{poNo});
    EXPECT_EQ(grid(4).cellText(6, grid(4).maxRows()), "계");
    const auto lots = rowsOf(*m_db,
                             "SELECT count(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE "
                             "AND H.IPHA_NO = L.IPHA_NO WHERE H.COM_CODE = ? AND H.PO_NO = ? AND L.YARN_CODE = ?",
                             {frame::gComCode, poNo, grid(2).cellText(3, 1)});
    // Lots are expected only when the database has receipts of the first listed yarn for this
    // order; a demo yarn with no receipts leaves grid 3 blank.
    if (lots.front()[0].toInt() > 0) {
        EXPECT_GT(grid(3).maxRows(), 1);
        EXPECT_EQ(grid(3).cellText(2, grid(3).maxRows()), "계");
    }

    // The "계" line of the yarns clears the lots; a yarn row lists them again.
    emit grid(2).Click(5, grid(2).maxRows());
    EXPECT_EQ(grid(3).maxRows(), 1);
    EXPECT_TRUE(grid(3).cellText(2, 1).isEmpty());
    emit grid(2).Click(5, 1);
    EXPECT_EQ(grid(3).maxRows() > 1, lots.front()[0].toInt() > 0);

    // A click on the fabric's order line narrows the fabrics to that line.
    grid(1).setActiveCell(11, row);
    // Column 11 drills at the fabric-line level. The key wsSerl is taken from column 3 of the same
    // row, and grid 4 then holds only that line.
    emit grid(1).Click(11, row);
    EXPECT_EQ(m_screen->drillKeys()->wsSerl, grid(1).cellText(3, row));
    EXPECT_EQ(column(4, 3), std::set<QString>{grid(1).cellText(3, row)});
    EXPECT_TRUE(m_scripted.messages().empty());

    for (int n = 1; n <= 5; ++n)
        grid(n).syncView();
    qmtest::settle();
    qmtest::keepLook(mainWindow(), QStringLiteral("fkvq0118.png"));
}

TEST_F(StyleHistoryScreen, ATotalRowListsTheYarnsAndFabricsOfItsGroup)
{
    query();
    const int last = grid(1).maxRows();
    // One total row of each kind: the first of each label.
    std::map<QString, int> totals;
    // emplace keeps the first row for each label, so there is one row per distinct total label;
    // the demo has five.
    for (int row = 1; row <= last; ++row)
        if (const int col = labelColumn(row))
            totals.emplace(grid(1).cellText(col, row), row);
    ASSERT_EQ(totals.size(), 5u);

    // Each after a click on another group's order, whose details must not stay.
    const int other = firstDataRow();
    for (const auto &[label, row] : totals) {
        SCOPED_TRACE(label.toStdString());
        // Drilling into another group's order first means any details left over from that order
        // would show up as a mismatch.
        click(1, 8, other);
        const std::set<QString> orders = ordersOfGroup(row);
        ASSERT_FALSE(orders.empty());
        // The total is clicked on its own label column. The yarns in grid 2 and fabrics in grid 4
        // must match exactly the orders that ordersOfGroup finds, with one closing row each.
        click(1, labelColumn(row), row);
        EXPECT_EQ(column(2, 2), inList("MK_SYARN", orders));
        EXPECT_EQ(grid(2).maxRows(), countIn("MK_SYARN", orders) + 1);
        EXPECT_EQ(grid(2).cellText(5, grid(2).maxRows()), "계");
        EXPECT_EQ(column(4, 2), inList("MK_WS_PATTERN", orders));
        EXPECT_EQ(grid(4).maxRows(), countIn("MK_WS_PATTERN", orders) + 1);
        ASSERT_TRUE(m_screen->drillKeys());
        EXPECT_NE(m_screen->drillKeys()->chargeMan, "담당자 계") << "a label is never a key";
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

// Lots that weigh to three decimals: the order's row and the yarns and combos
// its click lists add them alike, to the cent.
TEST_F(StyleHistoryScreen, AnOrderAndWhatItsClickListsAgreeToTheCentOnLotsOfThreeDecimals)
{
    // Adds an order whose lot weights have three decimals, so rounding to cents is exercised by
    // both the order row and the detail totals.
    qmtest::addThreeDecimalOrder(*m_db);
    query();
    int order = 0;
    for (int row = 1; row <= grid(1).maxRows() && order == 0; ++row)
        if (grid(1).cellText(2, row) == qmtest::kThreeDecimalPo && labelColumn(row) == 0)
            order = row;
    ASSERT_GT(order, 0);
    click(1, 8, order);
    // Thousands commas are removed before converting and rounding. Worked example: "1,234.567"
    // becomes 1234.567, then 123456.7, then 123457 cents.
    const auto cents = [](QString text) { return std::llround(text.remove(u',').toDouble() * 100); };
    // Reads the closing total row of grid n, which is the row compared with the order's own
    // figure.
    const auto closing = [&](int n, int col) { return cents(grid(n).cellText(col, grid(n).maxRows())); };
    ASSERT_EQ(grid(2).cellText(5, grid(2).maxRows()), "계");

    // 5.254 received of 15.00 needed; 20.252 shipped of 50.00 ordered.
    const struct {
        int orderCol;
        long long expected;
        int detail;
        int detailCol;
    } figures[] = {{15, 1500, 2, 8}, {16, 525, 2, 9},  {17, -975, 2, 10}, {18, 5000, 4, 7},
                   {19, 200, 4, 8},  {20, 2025, 4, 9}, {21, 2975, 4, 10}};
    for (const auto &f : figures) {
        SCOPED_TRACE(f.orderCol);
        EXPECT_EQ(cents(grid(1).cellText(f.orderCol, order)), f.expected);
        EXPECT_EQ(closing(f.detail, f.detailCol), f.expected);
    }
}

TEST_F(StyleHistoryScreen, EachFabricRowListsItsOwnShipmentsOnly)
{
    query();
    const QString from = m_screen->cFromDate->Text(), to = m_screen->cToDate->Text();
    // Only fabric rows that share a name and combo with another row prove the shipments are split
    // by line and not by name alone; the final check makes sure the demo has such rows.
    int shared = 0; // fabric rows whose name and combo another order of the same person has too
    std::set<QString> people;
    for (int row = 1; row <= grid(1).maxRows(); ++row) {
        // Total rows are skipped, and each person in charge (column 6) is drilled only once:
        // insert reports false for a name already seen.
        if (labelColumn(row) != 0 || !people.insert(grid(1).cellText(6, row)).second)
            continue;
        click(1, 6, row); // the person in charge: the fabrics of all their orders
        const int fabrics = grid(4).maxRows() - 1;
        ASSERT_GT(fabrics, 0);
        std::map<QString, int> names;
        for (int f = 1; f <= fabrics; ++f)
            ++names[grid(4).cellText(5, f) + u'|' + grid(4).cellText(6, f)];
        for (int f = 1; f <= fabrics; ++f) {
            SCOPED_TRACE(grid(4).cellText(2, f).toStdString() + " " + grid(4).cellText(5, f).toStdString());
            shared += names[grid(4).cellText(5, f) + u'|' + grid(4).cellText(6, f)] > 1;
            click(4, 5, f);
            // The expected shipments come from the order, line and name number of the fabric row
            // (columns 2 to 4), within the screen's own date period, in date then lot order.
            const auto lots = rowsOf(*m_db,
                                     "SELECT L.LOT_NO, rtrim(L.BOOK_NO) || '-' || rtrim(L.PAPER_NO), L.TOT_ROLLS, L.TOT_KG"
                                     " FROM MK_CHULHA_LOT L WHERE L.COM_CODE = ? AND L.PO_NO = ? AND L.WS_SERL = ?"
                                     " AND L.NAME_NO = ? AND L.CHULHA_DATE BETWEEN ? AND ?"
                                     " ORDER BY L.CHULHA_DATE, L.LOT_NO",
                                     {frame::gComCode, grid(4).cellText(2, f), grid(4).cellText(3, f),
                                      grid(4).cellText(4, f), from, to});
            if (lots.empty()) {
                EXPECT_EQ(grid(5).maxRows(), 1);
                continue;
            }
            ASSERT_EQ(grid(5).maxRows(), int(lots.size()) + 1);
            double rolls = 0, kg = 0;
            for (size_t i = 0; i < lots.size(); ++i) {
                EXPECT_EQ(grid(5).cellText(3, int(i) + 1), lots[i][0]);
                EXPECT_EQ(grid(5).cellText(4, int(i) + 1), lots[i][1]) << "book and paper";
                rolls += lots[i][2].toDouble();
                kg += lots[i][3].toDouble();
            }
            const int total = grid(5).maxRows();
            // Rolls are compared within 0.5 and weights within 0.005. The fabric row's own shipped
            // weight in column 9 must equal the same sum.
            EXPECT_NEAR(vb::CDbl(grid(5).cellText(5, total)), rolls, 0.5);
            EXPECT_NEAR(vb::CDbl(grid(5).cellText(6, total)), kg, 0.005);
            EXPECT_NEAR(vb::CDbl(grid(4).cellText(9, f)), kg, 0.005) << "the fabric row's own shipped weight";
        }
    }
    EXPECT_GT(shared, 0) << "the demo has fabrics of one name and combo in two orders of one person";
}

TEST_F(StyleHistoryScreen, EachYarnRowListsItsOwnReceiptsOnly)
{
    query();
    const QString from = m_screen->cFromDate->Text(), to = m_screen->cToDate->Text();
    int shared = 0; // yarn rows whose yarn another order of the same person has too
    std::set<QString> people;
    for (int row = 1; row <= grid(1).maxRows(); ++row) {
        if (labelColumn(row) != 0 || !people.insert(grid(1).cellText(6, row)).second)
            continue;
        click(1, 6, row); // the person in charge: the yarns of all their orders
        // This is done only for the first person: FKVQ0203 is brought to the front and FKVQ0118
        // reopened, and the same instance must come back active with its drill intact.
        if (people.size() == 1) {
            // Another screen in front between the drill and the yarn clicks changes nothing.
            mainWindow().openScreen(QStringLiteral("FKVQ0203"));
            qmtest::settle();
            mainWindow().openScreen(QStringLiteral("FKVQ0118"));
            qmtest::settle();
            ASSERT_EQ(mainWindow().ActiveForm(), m_screen);
        }
        const int yarns = grid(2).maxRows() - 1;
        ASSERT_GT(yarns, 0);
        std::map<QString, int> codes;
        for (int y = 1; y <= yarns; ++y)
            ++codes[grid(2).cellText(3, y)];
        for (int y = 1; y <= yarns; ++y) {
            SCOPED_TRACE(grid(2).cellText(2, y).toStdString() + " " + grid(2).cellText(5, y).toStdString());
            // A yarn code that appears in more than one row proves that receipts are split by
            // order and not by yarn alone.
            shared += codes[grid(2).cellText(3, y)] > 1;
            click(2, 5, y);
            // Receipts with IO_GUBUN '1' add their weight and all others subtract it, so the
            // expected total is a net figure.
            const auto lots = rowsOf(*m_db,
                                     "SELECT L.LOT_NO, CASE WHEN L.IO_GUBUN = '1' THEN L.KG_QTY ELSE -L.KG_QTY END"
                                     " FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L"
                                     " ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO"
                                     " WHERE H.COM_CODE = ? AND H.PO_NO = ? AND L.YARN_CODE = ?"
                                     " AND H.IPHA_DATE BETWEEN ? AND ? ORDER BY L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ",
                                     {frame::gComCode, grid(2).cellText(2, y), grid(2).cellText(3, y), from, to});
            if (lots.empty()) {
                EXPECT_EQ(grid(3).maxRows(), 1);
                continue;
            }
            ASSERT_EQ(grid(3).maxRows(), int(lots.size()) + 1);
            double kg = 0;
            for (size_t i = 0; i < lots.size(); ++i) {
                EXPECT_EQ(grid(3).cellText(3, int(i) + 1), lots[i][0]);
                kg += lots[i][1].toDouble();
            }
            EXPECT_NEAR(vb::CDbl(grid(3).cellText(5, grid(3).maxRows())), kg, 0.005);
            EXPECT_NEAR(vb::CDbl(grid(2).cellText(9, y)), kg, 0.005) << "the yarn row's own received weight";
        }
    }
    EXPECT_GT(shared, 0) << "the demo has one yarn in two orders of one person";
}

TEST_F(StyleHistoryScreen, LookupsResolveByExactMatchOrThroughTheirList)
{
    // Buyers are ordered by code, the order in which the list is expected to show them.
    const auto buyers = rowsOf(*m_db, "SELECT BUY_NAME FROM MK_BUYER WHERE BUY_CODE IN "
                                      "(SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?) ORDER BY BUY_CODE",
                               {frame::gComCode});
    const auto people = rowsOf(*m_db, "SELECT DISTINCT CUST_EMP FROM MK_JSTYLE WHERE COM_CODE = ? ORDER BY 1",
                               {frame::gComCode});
    const auto representatives = rowsOf(*m_db,
                                        "SELECT A.MPO_NO, B.STYLE_NO FROM MK_MSTYLE A JOIN MK_JSTYLE B ON A.MPO_NO = B.PO_NO "
                                        "AND A.COM_CODE = B.COM_CODE WHERE A.COM_CODE = ? AND A.USE_YN = 'Y'",
                                        {frame::gComCode});
    ASSERT_FALSE(buyers.empty());
    ASSERT_FALSE(people.empty());
    ASSERT_FALSE(representatives.empty());
    QStringList ownBuyers, ownPeople;
    for (const QStringList &r : buyers)
        ownBuyers << r[0];
    for (const QStringList &r : people)
        ownPeople << r[0];

    // Exact names need no list.
    m_screen->TXTBUY_NAME->putText("NORDIC WEAR");
    m_screen->lookupEnter(LookupField::Buyer);
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "B001");
    m_screen->txtDIV_NAME->putText(ownPeople.front());
    m_screen->lookupEnter(LookupField::ChargeMan);
    EXPECT_EQ(m_screen->txtDIV_CODE->Text(), ownPeople.front());
    m_screen->CHK_UNION->click();
    m_screen->TXTMSTYLE_NO90->putText(representatives.front()[1]);
    m_screen->lookupEnter(LookupField::Representative);
    EXPECT_EQ(m_screen->TXTSTYLE_NO901->Text(), representatives.front()[0]);
    EXPECT_EQ(m_screen->conditions().representativeCode, representatives.front()[0]);
    EXPECT_TRUE(m_scripted.dialogs().empty());

    // A changed name drops its code; the start of one lists the buyers it begins,
    // and a pick fills the pair.
    m_screen->TXTBUY_NAME->putText("NORDIC");
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");
    // With 1 the scripted list returns a pick, which fills both code and name. With 0 it is
    // cancelled, which the later check shows leaves the code unchanged.
    auto seen = qmtest::atCodeDialog(m_scripted, 1);
    m_screen->lookupEnter(LookupField::Buyer);
    ASSERT_TRUE(seen->opened);
    EXPECT_EQ(seen->caption, "바이어 찾기 ");
    EXPECT_EQ(seen->letters, "E");
    EXPECT_EQ(seen->names, QStringList{"NORDIC WEAR"});
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "B001");
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), "NORDIC WEAR");

    // The button lists only the customer's own buyers and people in charge.
    seen = qmtest::atCodeDialog(m_scripted, 0);
    m_screen->lookupButton(LookupField::Buyer);
    EXPECT_EQ(seen->caption, "바이어 찾기");
    EXPECT_EQ(seen->letters, "N");
    EXPECT_EQ(seen->names, ownBuyers);
    seen = qmtest::atCodeDialog(m_scripted, 0);
    m_screen->lookupButton(LookupField::ChargeMan);
    EXPECT_EQ(seen->caption, "거래처 담당자 찾기");
    // width1 of 0 hides the code column, so only the names show.
    EXPECT_EQ(seen->width1, 0) << "only the names show";
    EXPECT_EQ(seen->names, ownPeople);
    EXPECT_EQ(m_screen->txtDIV_CODE->Text(), ownPeople.front()) << "a cancelled list changes nothing";

    // Unresolved and cancelled: the name goes with its code.
    struct Gone {
        LookupField field;
        QMOcx::cText *visible, *hidden;
    };
    for (const Gone &g : {Gone{LookupField::Buyer, m_screen->TXTBUY_NAME, m_screen->TXTBUY_CODE},
                          Gone{LookupField::ChargeMan, m_screen->txtDIV_NAME, m_screen->txtDIV_CODE},
                          Gone{LookupField::Representative, m_screen->TXTMSTYLE_NO90, m_screen->TXTSTYLE_NO901}}) {
        g.visible->putText("없는 이름");
        seen = qmtest::atCodeDialog(m_scripted, 0);
        m_screen->lookupEnter(g.field);
        EXPECT_TRUE(seen->opened) << int(g.field);
        EXPECT_EQ(g.visible->Text(), "") << int(g.field);
        EXPECT_EQ(g.hidden->Text(), "") << int(g.field);
    }

    // Without a customer code the people in charge are not listed at all.
    m_screen->setCustCode(QString());
    const size_t dialogs = m_scripted.dialogs().size();
    m_screen->lookupButton(LookupField::ChargeMan);
    EXPECT_EQ(m_scripted.dialogs().size(), dialogs);
    ASSERT_FALSE(m_scripted.messages().empty());
    EXPECT_EQ(m_scripted.messages().back().text, "담당자 조회시 거래처를 입력해야 합니다");
}

// Enter typed in the buyer box goes to its lookup before it can move on as a
// Tab: an exact name resolves and moves on, a start of one opens the list.
TEST_F(StyleHistoryScreen, EnterTypedInTheBuyerBoxResolvesItOrOpensTheList)
{
    QMOcx::cText &box = *m_screen->TXTBUY_NAME;
    // The focus counts as in the box when it sits on the box itself or on any widget inside it.
    const auto inBox = [&box] {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == &box || box.isAncestorOf(focus));
    };
    box.putText("NORDIC WEAR");
    qmtest::pressIn(box, Qt::Key_Return);
    EXPECT_TRUE(m_scripted.dialogs().empty());
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "B001");
    EXPECT_FALSE(inBox()) << "a resolved box moves on";
    // The focus after the resolved Enter is one Tab on. The list path must end on the same widget,
    // which shows that Enter added no second Tab.
    QWidget *afterOneTab = QApplication::focusWidget();

    box.putText("NORDIC");
    auto seen = qmtest::atCodeDialog(m_scripted, 1);
    qmtest::pressIn(box, Qt::Key_Return);
    EXPECT_TRUE(seen->opened);
    EXPECT_EQ(seen->names, QStringList{"NORDIC WEAR"});
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "B001");
    EXPECT_EQ(QApplication::focusWidget(), afterOneTab) << "the list's own Tab moves on, and Enter adds none";

    // A name that matches nothing opens a list that the script cancels. Both boxes are emptied and
    // the focus stays for another try.
    box.putText("없는 이름");
    seen = qmtest::atCodeDialog(m_scripted, 0);
    qmtest::pressIn(box, Qt::Key_Return);
    EXPECT_TRUE(seen->opened);
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");
    EXPECT_TRUE(inBox()) << "an unresolved box keeps the focus for another try";
}

TEST_F(StyleHistoryScreen, AQueryNeverRunsWithATextItDoesNotApply)
{
    // Styles that other companies' representative orders use, so the typed text exists but not for
    // this customer.
    const auto theirs = rowsOf(*m_db, "SELECT B.STYLE_NO FROM MK_MSTYLE A JOIN MK_JSTYLE B ON A.MPO_NO = B.PO_NO "
                                      "AND A.COM_CODE = B.COM_CODE WHERE A.COM_CODE <> ? AND A.USE_YN = 'Y'",
                                      {frame::gComCode});
    ASSERT_FALSE(theirs.empty());
    struct Case {
        const char *name;
        LookupField field;
        QString typed;
    };
    const Case cases[] = {
        {"unknown buyer", LookupField::Buyer, "NORDIC"},
        {"person in charge of no order of the customer", LookupField::ChargeMan, "없는사람"},
        {"another customer's representative style", LookupField::Representative, theirs.front()[0]},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset and a fresh query, so the row count to keep is known.
        m_screen->Data_Insert();
        query();
        const int shown = grid(1).maxRows();
        ASSERT_GT(shown, 3);
        // The representative box shows only while 대표 is on.
        if (c.field == LookupField::Representative)
            m_screen->CHK_UNION->click();
        QMOcx::cText *box = c.field == LookupField::Buyer       ? m_screen->TXTBUY_NAME
                            : c.field == LookupField::ChargeMan ? m_screen->txtDIV_NAME
                                                                : m_screen->TXTMSTYLE_NO90;
        box->putText(c.typed);
        const size_t before = m_scripted.messages().size();
        m_screen->Data_Query();
        qmtest::settle();
        // The query must refuse with exactly one message naming the typed text, open no list, and
        // leave the grid's rows untouched.
        ASSERT_EQ(m_scripted.messages().size(), before + 1);
        EXPECT_TRUE(m_scripted.messages().back().text.contains(c.typed));
        EXPECT_EQ(grid(1).maxRows(), shown) << "the grid keeps the last query's rows";
    }
    EXPECT_TRUE(m_scripted.dialogs().empty());
}

} // namespace
