// The shipment notice as the main window opens it, on the demo database.
#include "testing/screens/ScreenFixture.h"
#include "app/grid/tests/MessageAnswers.h"
#include "app/screens/fkvq0107/FKVQ0107.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "testing/support/LookPath.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/tooltip/TipWindow.h"
#include "app/frame/tooltip/ToolTip.h"
#include "app/grid/SheetMenus.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadUnits.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Convert.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScreen>

using namespace fkvq0107;

namespace {

// Each test opens the screen through the main window; MessageAnswers queues the buttons that later
// message boxes are answered with.
class ShipmentNoticeScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0107>(QStringLiteral("FKVQ0107"));
        ASSERT_NE(m_screen, nullptr);
        m_answers = std::make_unique<sheettest::MessageAnswers>(m_scripted);
    }
    void TearDown() override
    {
        // The opener is reset because a test's lambda captures a local by reference and must not
        // outlive that test.
        gridkit::setGraphWindowOpener({});
        ScreenFixture::TearDown();
    }
    spread::Spread &grid() const { return *m_screen->sheet().grid; }
    spread::Spread &total() const { return *m_screen->sheet().totalGrid; }
    void query()
    {
        m_screen->Data_Query();
        qmtest::settle();
    }
    double number(const spread::Spread &g, int col, int row) const
    {
        // Empty cells read as 0; the rest go through vb::CDbl.
        const QString text = g.cellText(col, row);
        return text.isEmpty() ? 0.0 : vb::CDbl(text);
    }

    FKVQ0107 *m_screen = nullptr;
    std::unique_ptr<sheettest::MessageAnswers> m_answers;
};

} // namespace

TEST_F(ShipmentNoticeScreen, OpensWithItsDefaults)
{
    // The screen opens on the base day and the signed-in customer with its name, four progress
    // items with 보류 last, a blank first 원단분류 and a needle count of 0.
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), "C001");
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "한빛어패럴");
    EXPECT_EQ(m_screen->CBOGUBUN->count(), 4);
    EXPECT_EQ(m_screen->CBOGUBUN->itemText(3), "보류");
    EXPECT_EQ(m_screen->CBOTG_NAME->itemText(0), "") << "the first 원단분류 is blank";
    EXPECT_EQ(m_screen->txtCHIM_CNT->Text(), "0");
    EXPECT_TRUE(m_screen->OPTK->isChecked());
    EXPECT_FALSE(m_screen->SSPanel1->isVisible());
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    // Before any query the grid has a single row; row 0 holds the column titles.
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().cellText(cFabric, 0), "원단명");
    // These key columns stay hidden from view.
    for (int col : {cCustomer, cCustomerName, cStep, cNameNo, cSubCom, cOutCom, cNeedles, cPoNo, cWsSerl}) {
        grid().setCol(col);
        EXPECT_TRUE(grid().colHidden()) << col;
    }
    // Both lists of 원단분류 move together, either way.
    m_screen->CBOTG_NAME->setCurrentIndex(2);
    EXPECT_EQ(m_screen->CBOTG_CODE->currentIndex(), 2);
    m_screen->CBOTG_CODE->setCurrentIndex(1);
    EXPECT_EQ(m_screen->CBOTG_NAME->currentIndex(), 1);
    EXPECT_EQ(m_screen->CBOTG_CODE->currentText(), "01");
}

TEST_F(ShipmentNoticeScreen, QueryShowsOnlyTheCustomersNoticeWithTheTotalOfTheTable)
{
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    ASSERT_GT(grid().maxRows(), 10);
    int dataRows = 0;
    // A data row has a NAME_NO and subtotal rows leave it empty, yet every row carries the
    // customer code.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        ASSERT_EQ(grid().cellText(cCustomer, row), "C001") << "row " << row;
        if (!grid().cellText(cNameNo, row).isEmpty())
            ++dataRows;
    }
    auto db = connect();
    // The table's count and sums for the day: order quantity and balance come only from LOT_SEQ =
    // 1 lines, and a missing today's figure counts as 0.
    const auto expected = rowsOf(*db,
                                 "SELECT count(*), SUM(CASE WHEN LOT_SEQ = 1 THEN ORDER_KG ELSE 0 END),"
                                 " SUM(coalesce(TODAY_KG, 0)), SUM(TOTAL_KG), SUM(CASE WHEN LOT_SEQ = 1 THEN REMAIN_KG ELSE 0 END)"
                                 " FROM MK_OUT_NOTICE WHERE COM_CODE = 'C001' AND NOTICE_DATE = '2024/05/31'")
                              .front();
    EXPECT_EQ(QString::number(dataRows), expected[0]);
    const int sums[] = {cOrderQty, cToday, cCumulative, cBalance};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(number(total(), sums[i], 1), expected[size_t(i + 1)].toDouble(), 0.005) << sums[i];

    const frame::ToolTip *tip = m_screen->sheet().tips[gridkit::tipTotal].get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Title(), "조회정보");
    // The tip's lines are joined with \r\n and begin with the base day and the query time.
    EXPECT_TRUE(tip->TipText().startsWith("기준일자 : 2024/05/31\r\n조회일시 : 2024/05/31 09:30:"))
        << tip->TipText().toStdString();
    EXPECT_TRUE(tip->TipText().contains(QStringLiteral("레코드수 : %1 건").arg(dataRows)));
    qmtest::keepLook(mainWindow(), QStringLiteral("fkvq0107.png"));
}

TEST_F(ShipmentNoticeScreen, ResultTipOfAMaximisedWindowStaysOnTheScreen)
{
    // The main window takes the screen as the program starts it, the notice maximised in it.
    const QRect area = mainWindow().screen()->availableGeometry();
    mainWindow().setGeometry(area);
    auto *window = qobject_cast<QMdiSubWindow *>(m_screen->parentWidget());
    ASSERT_NE(window, nullptr);
    window->showMaximized();
    qmtest::settle();
    query();
    frame::TipWindow *tip = m_screen->sheet().tips[gridkit::tipTotal]->window();
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->tipText().count(QStringLiteral("\r\n")), 3) << "the four lines of the result";
    // The tip pops up at the left middle and at the bottom right corner of the total grid; each
    // time it must lie inside the available area and end above the point.
    for (const QPoint at : {QPoint(20, total().height() / 2), QPoint(total().width() - 5, total().height() - 2)}) {
        ASSERT_TRUE(area.contains(total().mapToGlobal(at))) << "the total grid is on the screen";
        tip->popUp(at);
        qmtest::settle();
        EXPECT_TRUE(tip->isVisible());
        EXPECT_TRUE(area.contains(tip->geometry()))
            << "tip " << tip->geometry().top() << ".." << tip->geometry().bottom() << " on " << area.bottom();
        EXPECT_LT(tip->geometry().bottom(), total().mapToGlobal(at).y()) << "above the place, not over it";
        tip->hide();
    }
}

TEST_F(ShipmentNoticeScreen, RequeryAskedAndDeclinedKeepsTheResultAnEmptyOneSaysSo)
{
    query();
    const int rows = grid().maxRows();
    // A shown result makes the next query ask first, and this queued answer declines, leaving rows
    // and state as they were.
    m_answers->next(3); // 아니오
    query();
    ASSERT_EQ(m_answers->shown.size(), 1u);
    EXPECT_EQ(m_answers->shown[0].title, "조회 확인");
    EXPECT_EQ(grid().maxRows(), rows);
    EXPECT_EQ(m_screen->jobState(), notice::kStateQueried);

    m_screen->NOWDate->putText("1999/01/01");
    // 예 answers the re-query question and 0 the no-data message, after which grid, state and tip
    // are reset.
    m_answers->next(2); // 예
    m_answers->next(0);
    query();
    ASSERT_EQ(m_answers->shown.size(), 3u);
    EXPECT_EQ(m_answers->shown[2].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    EXPECT_EQ(m_screen->sheet().tips[gridkit::tipTotal]->TipText(), "없음");
}

TEST_F(ShipmentNoticeScreen, ABadDayStopsWithItsMessage)
{
    // February 30th is refused with its message before anything is queried, and the state stays
    // new.
    m_screen->NOWDate->putText("2024/02/30");
    m_answers->next(0);
    query();
    ASSERT_EQ(m_answers->shown.size(), 1u);
    EXPECT_EQ(m_answers->shown[0].title, "조회일자 확인");
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
}

TEST_F(ShipmentNoticeScreen, ConditionsNarrowTheQueryAndATypedBuyerIsResolvedFirst)
{
    query();
    const QString buyer = grid().cellText(cBuyer, 1);
    int others = 0;
    // Counts data rows of other buyers, so narrowing to one buyer is seen to drop lines.
    for (int row = 1; row <= grid().maxRows(); ++row)
        others += !grid().cellText(cNameNo, row).isEmpty() && grid().cellText(cBuyer, row) != buyer;
    ASSERT_GT(others, 0);

    // Typed but never resolved: the query resolves it by exact match before it runs.
    m_screen->TXTBUY_NAME->putText(buyer);
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");
    // Answers the re-query question, a result being shown already.
    m_answers->next(2);
    query();
    // The code is filled from the typed name before the query runs, and only that buyer's data
    // rows come back.
    EXPECT_FALSE(m_screen->TXTBUY_CODE->Text().isEmpty());
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!grid().cellText(cNameNo, row).isEmpty()) {
            ASSERT_EQ(grid().cellText(cBuyer, row), buyer) << row;
        }
    }

    // Emptying the box drops its code at once.
    m_screen->TXTBUY_NAME->putText(QString());
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");

    // A shipping place that names none: the query stops with the lookup's message.
    const int rows = grid().maxRows();
    m_screen->TxtOut_Name->putText("NO SUCH MILL");
    m_answers->next(2);
    query();
    ASSERT_FALSE(m_scripted.messages().empty());
    EXPECT_EQ(m_scripted.messages().back().text, "출고처 'NO SUCH MILL'을(를) 찾을 수 없습니다.");
    EXPECT_EQ(grid().maxRows(), rows) << "the shown result stays";
}

TEST_F(ShipmentNoticeScreen, TheCustomerIsNamedAfterEveryResetAndANewOneEmptiesStyleAndPersonInCharge)
{
    for (QMOcx::cText *box : {m_screen->TXTSTYLE_NO, m_screen->TXTPO_NO, m_screen->txtDIV_CODE, m_screen->txtDIV_NAME})
        box->putText("x");
    m_screen->TxtOut_Name->putText("x");
    // Data_Insert empties the condition boxes and names the customer again.
    m_screen->Data_Insert();
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "한빛어패럴") << "the same customer keeps its name";
    for (QMOcx::cText *box : {m_screen->TXTSTYLE_NO, m_screen->TXTPO_NO, m_screen->txtDIV_CODE, m_screen->txtDIV_NAME,
                              m_screen->TxtOut_Name})
        EXPECT_EQ(box->Text(), "");

    // The signed-in customer code is swapped for C002 and set back at the end; a failed EXPECT
    // does not stop the test, so the restore still runs.
    const QString signedIn = frame::gComCode;
    frame::gComCode = "C002";
    m_screen->TXTSTYLE_NO->putText("x");
    m_screen->Data_Insert();
    EXPECT_EQ(m_screen->custCode(), "C002");
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "세림물산");
    EXPECT_EQ(m_screen->TXTSTYLE_NO->Text(), "");
    frame::gComCode = signedIn;
}

TEST_F(ShipmentNoticeScreen, GraphFirstShowsBuyerAgainstTodaysShipments)
{
    struct Opened { int x = 0, y = 0; int calls = 0; } opened;
    // The opener is replaced by one that only records its arguments, so no window opens.
    gridkit::setGraphWindowOpener([&opened](spread::Spread &, int x, int y, const QString &, const QString &,
                                            const QString &, bool) {
        opened.x = x;
        opened.y = y;
        ++opened.calls;
    });
    m_screen->sheet().grpButton->click();
    EXPECT_EQ(opened.calls, 0) << "nothing to draw before a query";
    query();
    m_screen->sheet().grpButton->click();
    ASSERT_EQ(opened.calls, 1);
    EXPECT_EQ(opened.x, 2);
    EXPECT_EQ(opened.y, 12);
}

TEST_F(ShipmentNoticeScreen, PrintsNothingBeforeAQueryNorFromASubtotalRow)
{
    // Without a result Data_Print opens no dialog, and a double click on a "계" subtotal row opens
    // none either.
    m_screen->Data_Print();
    EXPECT_TRUE(m_scripted.dialogs().empty());
    query();
    int subtotal = 0;
    for (int row = 1; row <= grid().maxRows() && !subtotal; ++row)
        if (grid().cellText(cFabric, row) == "계")
            subtotal = row;
    ASSERT_GT(subtotal, 0);
    emit grid().DblClick(cFabric, subtotal);
    EXPECT_TRUE(m_scripted.dialogs().empty());
}

TEST_F(ShipmentNoticeScreen, LeavingAnUnresolvedMiddleClassOpensItsList)
{
    m_screen->TXTTF_NAME->putText("없는 분류");
    // LostFocus is emitted directly, as leaving the box would; the unresolved name opens the 중분류
    // list, which the scripted services cancel.
    emit m_screen->TXTTF_NAME->LostFocus();
    ASSERT_EQ(m_scripted.dialogs().size(), 1u);
    EXPECT_EQ(m_scripted.dialogs().back(), "중분류 찾기 ");
    // The cancelled list leaves no text without its code.
    EXPECT_EQ(m_screen->TXTTF_NAME->Text(), "");
    EXPECT_EQ(m_screen->TXTTF_CODE->Text(), "");
}

TEST_F(ShipmentNoticeScreen, ARowTallerThanTheGridAllowsIsCappedAndTheQueryGoesOn)
{
    // Every C001 worksheet name becomes 1500 lines, far taller than a row may be; the row height
    // is capped at kMaxRowHeight, no message appears and the query completes.
    rowsOf(*m_db, "UPDATE MK_WORKSHEET SET WS_NAME = ? WHERE COM_CODE = 'C001'",
           {QStringLiteral("줄\n").repeated(1500)});
    query();
    EXPECT_EQ(m_screen->jobState(), notice::kStateQueried);
    EXPECT_TRUE(m_scripted.messages().empty());
    ASSERT_GT(grid().maxRows(), 1);
    EXPECT_EQ(grid().rowHeight(1), spread::kMaxRowHeight);
}
