// The yarn receipt list as the main window opens it, on the demo database.
#include "app/screens/fkvq0203/tests/ReceiptScreenFixture.h"
#include "app/screens/fkvq0203/Texts.h"
#include "testing/support/LookPath.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "app/frame/SharedConnection.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "platform/spread/Spread.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/HeldDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace fkvq0203;

namespace {

using fkvq0203::test::ReceiptScreen;

// Counts the receipt lines joined to their headers for one company code and date range; the tests
// compare grid rows against it, adding subtotal rows and one closing total row.
const QString kLines = QStringLiteral(
    "SELECT COUNT(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE"
    " AND H.IPHA_NO = L.IPHA_NO WHERE H.COM_CODE = ? AND H.IPHA_DATE BETWEEN ? AND ?");

// Both period ends open on the same date, the customer code is C001, the first option of each
// radio set is checked, the dyeing-class name list holds four entries with neither it nor its code
// partner picked, and the grid starts as one empty row across kFieldCount columns.
TEST_F(ReceiptScreen, OpensWithItsDefaultsAndCombos)
{
    EXPECT_EQ(m_screen->cFromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->cToDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), "C001");
    EXPECT_TRUE(m_screen->OPTR[0]->isChecked());
    EXPECT_TRUE(m_screen->OPTSTYLE[0]->isChecked());
    EXPECT_EQ(m_screen->CBOYNAME->count(), 4);
    EXPECT_EQ(m_screen->CBOYNAME->currentIndex(), -1);
    EXPECT_EQ(m_screen->CBOYCODE->currentIndex(), -1);
    EXPECT_EQ(m_screen->cboTG_Gubun1->itemText(0), "");
    EXPECT_EQ(grid().maxCols(), kFieldCount);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(m_main->SpnTitle()->text(), texts::caption);
}

TEST_F(ReceiptScreen, QueryListsTheCustomersLinesWithSubtotals)
{
    // OPTR[2] widens the query to every order kind, so the count from kLines, which ignores the
    // kind, matches what the grid lists.
    m_screen->OPTR[2]->setChecked(true); // 전체: main and sample orders
    queryPeriod("2024/03/01", "2024/05/31");
    const int lines = countOf(kLines, {"C001", "2024/03/01", "2024/05/31"});
    ASSERT_GT(lines, 10);
    const int groups = subtotalRows(5);
    EXPECT_GT(groups, 1);
    // Each group adds one subtotal row and the end adds one total row: for example, 12 lines in 3
    // styles give 12 + 3 + 1 = 16 rows.
    EXPECT_EQ(grid().maxRows(), lines + groups + 1);
    for (int row = 1; row <= grid().maxRows(); ++row)
        ASSERT_EQ(grid().cellText(1, row), "C001") << row;
    EXPECT_EQ(grid().cellText(3, grid().maxRows()), "총    계");
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ReceiptScreen, GroupingSwitchLaysOutAgainAndQueries)
{
    queryPeriod("2024/03/01", "2024/05/31");
    // The grid reports hidden state for its current column, so setCol has to come before
    // colHidden.
    auto shown = [&](int col) {
        grid().setCol(col);
        return !grid().colHidden();
    };
    EXPECT_TRUE(shown(5));
    EXPECT_EQ(grid().cellText(3, 0), "스타일");
    // Switching to OPTSTYLE[1] lays the grid out again and queries: column 3 is retitled and
    // widened, column 5 and the listed columns are hidden, and the subtotal labels move to column
    // 6; switching back restores column 5 and its subtotals.
    m_screen->OPTSTYLE[1]->click();
    settle();
    EXPECT_EQ(grid().cellText(3, 0), "원사명");
    EXPECT_EQ(grid().colWidth(3) > grid().colWidth(8), true);
    EXPECT_FALSE(shown(5));
    EXPECT_EQ(subtotalRows(5), 0);
    EXPECT_GT(subtotalRows(6), 1) << "the label moves to column 6";
    for (int col : {1, 2, 4, 7, 12, 17})
        EXPECT_FALSE(shown(col)) << col;
    m_screen->OPTSTYLE[0]->click();
    settle();
    EXPECT_TRUE(shown(5));
    EXPECT_GT(subtotalRows(5), 1);
}

TEST_F(ReceiptScreen, DrillDownMarkQueriesOnceOnActivation)
{
    struct Case { const char *tag; bool queries; const char *tagAfter; };
    // Only the exact upper-case mark queries and is then cleared; the lower-case mark does not
    // match, so nothing runs and the tag stays, and an empty tag does nothing.
    const Case cases[] = {{"FKVQ0107_1", true, ""}, {"fkvq0107_1", false, "fkvq0107_1"}, {"", false, ""}};
    for (const Case &c : cases) {
        // Emptying to zero rows and back to one leaves a single blank row, so more than one row
        // afterwards can only come from this activation.
        grid().setMaxRows(0);
        grid().setMaxRows(1);
        // The from date is moved back each pass so that a query, if one runs, covers enough lines
        // to give more than one row.
        m_screen->cFromDate->putText("2024/03/01");
        m_screen->setTag(c.tag);
        m_screen->activate();
        settle();
        EXPECT_EQ(grid().maxRows() > 1, c.queries) << c.tag;
        EXPECT_EQ(m_screen->Tag(), c.tagAfter) << c.tag;
    }
}

TEST_F(ReceiptScreen, DrillDownWritesTheConditionsAndQueriesOnce)
{
    m_screen->OPTSTYLE[1]->click(); // the grouping is the list's own and stays
    settle();
    // The drill-down carries customer C999 and its own dates, lot and dyeing class; the checks
    // below show which of these the list takes.
    services::ReceiptDrillDown d;
    d.dyeingClassIndex = 2;
    d.lotNo = QStringLiteral("NO-SUCH-LOT");
    d.customerCode = QStringLiteral("C999");
    d.fromDate = QStringLiteral("2024/02/29");
    d.toDate = QStringLiteral("2024/05/31");
    // Two passes through the same list: first with a lot that matches nothing, then with no lot,
    // so the last query lists every lot.
    for (const char *lot : {"NO-SUCH-LOT", ""}) {
        d.lotNo = QString::fromLatin1(lot);
        frame::InquiryScreen *target = services::openReceiptList(mainWindow(), d, texts::drillDownMark);
        settle();
        // openReceiptList hands back the screen that is already open rather than a second one.
        ASSERT_EQ(target, m_screen) << "one list, taken again";
        EXPECT_TRUE(m_screen->Tag().isEmpty());
        EXPECT_EQ(m_screen->TXTLOT_NO->Text(), d.lotNo);
        EXPECT_EQ(m_screen->cFromDate->Text(), d.fromDate);
        // Index 2 is written to the name combo, and the code combo follows it.
        EXPECT_EQ(m_screen->CBOYCODE->currentIndex(), 2) << "the hidden code follows the name";
        EXPECT_TRUE(m_screen->OPTSTYLE[1]->isChecked());
        // The customer code in the drill-down is ignored; the list stays limited to C001.
        EXPECT_EQ(m_screen->custCode(), "C001") << "the signed-in customer's list all the same";
    }
    // Without a lot every lot of the other conditions is listed.
    EXPECT_GT(grid().maxRows(), 1);
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ReceiptScreen, ResetClearsTheListedConditionsOnly)
{
    // Data_Insert is called after a real query and with every condition filled, so each item it
    // resets or keeps can be seen.
    queryPeriod("2024/03/01", "2024/05/31");
    m_screen->SS1->setText(1, 1, "블록");
    for (QMOcx::cText *box : {m_screen->TXTSTYLE_NO, m_screen->TXTCM, m_screen->TXTNUM, m_screen->TXTMI,
                              m_screen->TXTBUY_NAME, m_screen->txtDIV_NAME, m_screen->TXTCOLOR, m_screen->TXTETC,
                              m_screen->TXTLOT_NO})
        box->putText("X");
    m_screen->TXTPO_NO->putText("P1");
    m_screen->CBOYNAME->setCurrentIndex(2);
    m_screen->setCustCode("C999");
    m_screen->Data_Insert();
    // The from date returns to its default, seven condition boxes are emptied while colour, remark
    // and lot keep their text, the dyeing class is unset and the customer reverts to C001.
    EXPECT_EQ(m_screen->cFromDate->Text(), "2024/05/31");
    for (QMOcx::cText *box : {m_screen->TXTSTYLE_NO, m_screen->TXTPO_NO, m_screen->TXTCM, m_screen->TXTNUM,
                              m_screen->TXTMI, m_screen->TXTBUY_NAME, m_screen->txtDIV_NAME})
        EXPECT_TRUE(box->Text().isEmpty());
    for (QMOcx::cText *box : {m_screen->TXTCOLOR, m_screen->TXTETC, m_screen->TXTLOT_NO})
        EXPECT_EQ(box->Text(), "X");
    EXPECT_EQ(m_screen->CBOYCODE->currentIndex(), -1);
    EXPECT_EQ(m_screen->custCode(), "C001");
    // The result grid drops to one empty row, while the block list SS1 keeps the text written into
    // it.
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_TRUE(grid().cellText(3, 1).isEmpty());
    EXPECT_EQ(m_screen->SS1->cellText(1, 1), "블록");
    EXPECT_FALSE(m_screen->TxtSmp_Style->isVisible());
}

TEST_F(ReceiptScreen, DyeingClassPairsNameAndCode)
{
    // Name and code stay paired in both directions; index 0 is the "전체" entry, whose empty code
    // puts no dyeing-class limit on the conditions.
    m_screen->CBOYNAME->setCurrentIndex(0);
    EXPECT_EQ(m_screen->CBOYNAME->currentText(), "전체");
    EXPECT_EQ(m_screen->CBOYCODE->currentIndex(), 0);
    EXPECT_EQ(m_screen->conditions().dyeingClassCode, "");
    m_screen->CBOYNAME->setCurrentIndex(2);
    EXPECT_EQ(m_screen->conditions().dyeingClassCode, "2");
    // Clearing the code combo clears the name combo too.
    m_screen->CBOYCODE->setCurrentIndex(-1);
    EXPECT_EQ(m_screen->CBOYNAME->currentIndex(), -1);
}

TEST_F(ReceiptScreen, EmptyingTheStyleBoxDropsItsHiddenPoNumber)
{
    // Once a style has been picked together with its PO, any edit to the style drops the PO from
    // the conditions; a style of only spaces also empties the PO box itself.
    m_screen->TXTSTYLE_NO->putText("HB24-101");
    m_screen->TXTPO_NO->putText("P24-00001");
    m_screen->TXTSTYLE_NO->putText("HB24-10");
    EXPECT_EQ(m_screen->conditions().poNo, "") << "an edited style no longer stands for the picked order";
    m_screen->TXTSTYLE_NO->putText("  ");
    EXPECT_TRUE(m_screen->TXTPO_NO->Text().isEmpty());
    EXPECT_TRUE(m_screen->conditions().poNo.isEmpty());
}

TEST_F(ReceiptScreen, ClickedRowListsItsBlocks)
{
    queryPeriod("2024/03/01", "2024/05/31");
    int dataRow = 0, subtotalRow = 0;
    // The scan stops as soon as both are found: the first subtotal row, marked by " 계" at the end
    // of column 5, and the first line row, which has a date in column 9.
    for (int row = 1; row <= grid().maxRows() && !(dataRow && subtotalRow); ++row) {
        if (grid().cellText(5, row).endsWith(" 계"))
            subtotalRow = subtotalRow ? subtotalRow : row;
        else if (!grid().cellText(9, row).isEmpty())
            dataRow = dataRow ? dataRow : row;
    }
    ASSERT_TRUE(dataRow && subtotalRow);
    // Counts the receipt lines matching the clicked row's PO (column 17), yarn code (4), receiving
    // company (7), lot (6) and date (9); the block list should show one row per line.
    const int expected = countOf(
        "SELECT COUNT(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO"
        " WHERE H.PO_NO = ? AND H.COM_CODE = ? AND L.YARN_CODE = ? AND L.IPGO_COM = ? AND L.LOT_NO = ? AND L.IPHA_DATE = ?",
        {grid().cellText(17, dataRow), "C001", grid().cellText(4, dataRow), grid().cellText(7, dataRow),
         grid().cellText(6, dataRow), grid().cellText(9, dataRow)});
    ASSERT_GT(expected, 0);

    emit grid().Click(3, dataRow);
    EXPECT_EQ(m_screen->SS1->maxRows(), expected);
    EXPECT_TRUE(m_screen->SS1->cellText(1, 1).startsWith("제")) << qPrintable(m_screen->SS1->cellText(1, 1));

    // A subtotal row has fields the lookup can bind, but it matches nothing, so SS1 is cleared to
    // one empty row.
    emit grid().Click(3, subtotalRow); // passes the test, finds nothing
    EXPECT_EQ(m_screen->SS1->maxRows(), 1);
    EXPECT_TRUE(m_screen->SS1->cellText(1, 1).isEmpty());

    m_screen->SS1->setText(1, 1, "kept");
    // A row past the end is not read at all, so SS1 keeps what was written into it.
    emit grid().Click(3, grid().maxRows() + 5); // outside the rows: nothing to read
    EXPECT_EQ(m_screen->SS1->cellText(1, 1), "kept");
}

TEST_F(ReceiptScreen, HeaderClickListsTheActiveRowsBlocks)
{
    queryPeriod("2024/03/01", "2024/05/31");
    int dataRow = 0;
    for (int row = 1; row <= grid().maxRows() && !dataRow; ++row)
        if (!grid().cellText(9, row).isEmpty() && !grid().cellText(5, row).endsWith(" 계"))
            dataRow = row;
    ASSERT_GT(dataRow, 0);
    // A header click (row 0) has no row of its own, so the blocks come from the active cell's row.
    grid().setActiveCell(3, dataRow);
    emit grid().Click(8, 0);
    ASSERT_GE(m_screen->SS1->maxRows(), 1);
    EXPECT_TRUE(m_screen->SS1->cellText(1, 1).startsWith("제")) << qPrintable(m_screen->SS1->cellText(1, 1));
}

TEST_F(ReceiptScreen, EnterMovesToTheNextField)
{
    // Focus goes to a widget only in the active window, so the main window is made active first.
    QApplication::setActiveWindow(m_main.get());
    m_screen->TXTCM->setFocus();
    QWidget *before = QApplication::focusWidget();
    // cText can hand its focus to an inner editor, so the check is by ancestry rather than
    // equality.
    ASSERT_TRUE(before && m_screen->TXTCM->isAncestorOf(before));
    QTest::keyClick(before, Qt::Key_Return);
    settle();
    QWidget *after = QApplication::focusWidget();
    EXPECT_TRUE(after && !m_screen->TXTCM->isAncestorOf(after) && after != m_screen->TXTCM);
}

TEST_F(ReceiptScreen, RefusedStatementClosesTheScreen)
{
    // Removing the screen's entry from sys_procedures makes the database refuse its statement.
    rowsOf(*m_db, "DELETE FROM sys_procedures WHERE name = 'FKVQ0203'");
    // The failed query may delete the screen, so it is watched through a QPointer rather than used
    // directly.
    QPointer<FKVQ0203> screen = m_screen;
    m_screen->Data_Query();
    settle();
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    // The form count drops to zero and a message titled "자료 관리" is shown.
    EXPECT_EQ(frame::gFormCount, 0);
    ASSERT_FALSE(m_scripted.messages().empty());
    EXPECT_EQ(m_scripted.messages().front().title, "자료 관리");
}

TEST_F(ReceiptScreen, LookShadesGroupAndGrandTotalRowsApart)
{
    // Every order kind over one week keeps both a style subtotal and the grand total on the first
    // page, so both can be captured.
    m_screen->OPTR[2]->setChecked(true);
    // A week's lines fit on one page, with both shades of total rows.
    queryPeriod("2024/05/27", "2024/05/31");
    ASSERT_GT(grid().maxRows(), 5);
    // Clicking row 1 fills SS1; both views are synced and events settled so that the grab shows
    // the painted state.
    emit grid().Click(3, 1);
    grid().syncView();
    m_screen->SS1->syncView();
    settle();
    const QImage picture = grid().grab().toImage();
    auto shadeAt = [&](int col, int row) {
        int x = 0, y = 0, w = 0, h = 0;
        EXPECT_TRUE(grid().getCellPos(col, row, x, y, w, h)) << col << "," << row;
        // Samples a pixel two in from the cell's left edge, at half its height, after dividing the
        // cell position by 15 to get image pixels.
        return picture.pixelColor(x / 15 + 2, (y + h / 2) / 15);
    };
    int groupRow = 0;
    for (int row = 1; row <= grid().maxRows() && !groupRow; ++row)
        if (grid().cellText(5, row).endsWith(" 계"))
            groupRow = row;
    ASSERT_GT(groupRow, 0);
    const int totalRow = grid().maxRows();
    ASSERT_EQ(grid().cellText(3, totalRow), "총    계");
    EXPECT_EQ(shadeAt(10, groupRow), QColor(230, 230, 230)) << "a style's subtotal";
    EXPECT_EQ(shadeAt(10, totalRow), QColor(220, 220, 220)) << "the grand total, darker";
    qmtest::keepLook(*m_main, QStringLiteral("fkvq0203.png"));
}

// Counts, for one window, the paints of its widgets and the keys that reach them.
class WindowWatch : public QObject {
public:
    // The filter is installed on the whole application so that events for every widget pass
    // through it; the destructor removes it, tying the counting to the object's lifetime.
    explicit WindowWatch(QWidget &window) : m_window(window) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    int paints = 0, keys = 0;

    bool eventFilter(QObject *target, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(target);
        // Only widgets whose top-level window is the watched one are counted.
        if (widget && widget->window() == &m_window) {
            paints += event->type() == QEvent::Paint;
            keys += event->type() == QEvent::KeyPress;
        }
        // Returning false lets every event continue to its target; counting never blocks delivery.
        return false;
    }

private:
    QWidget &m_window;
};

TEST_F(ReceiptScreen, AQueryWaitingForAnotherUsersLockKeepsTheWindowAliveAndTakesNoKeys)
{
    m_screen->OPTR[2]->setChecked(true);
    settle();
    qmtest::OtherUser other(m_demo->path());
    // The other user holds a lock the query needs, so the query waits until letGo.
    other.hold();
    WindowWatch watch(mainWindow());
    // Run only when the event loop turns during the wait: the window is asked
    // to paint, the user presses F2 again, and the other user lets go.
    int paintsAsked = -1;
    std::optional<Qt::CursorShape> pointer;
    QTimer during;
    // The timer ticks every 10 ms but acts only once, on the first tick while LongWork reports
    // that the loop is turning; paintsAsked >= 0 marks that it has already acted.
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (!ui::LongWork::turning() || paintsAsked >= 0)
            return;
        // Records the paints seen so far, asks for repaints, notes the override cursor and sends
        // F2, all from inside the wait.
        paintsAsked = watch.paints;
        mainWindow().update();
        m_screen->update();
        if (QGuiApplication::overrideCursor())
            pointer = QGuiApplication::overrideCursor()->shape();
        // As the window system would hand it, read at the turn.
        QTest::keyClick(m_screen->cFromDate, Qt::Key_F2);
        // Releasing the lock only after 300 ms keeps the query waiting long enough for the
        // requested paints to arrive.
        QTimer::singleShot(300, [&] { other.letGo(); });
    });
    during.start(10);
    queryPeriod("2024/03/01", "2024/05/31");

    ASSERT_GE(paintsAsked, 0) << "the loop never turned during the wait";
    // During the wait the window painted again, showed the wait cursor and passed no key press to
    // any of its widgets; afterwards the cursor is restored, no second query was refused, and the
    // grid holds the full result.
    EXPECT_GT(watch.paints, paintsAsked);
    EXPECT_EQ(pointer, Qt::WaitCursor);
    EXPECT_EQ(watch.keys, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(m_scripted.messages().empty()) << "no second query was refused";
    const int lines = countOf(kLines, {"C001", "2024/03/01", "2024/05/31"});
    EXPECT_EQ(grid().maxRows(), lines + subtotalRows(5) + 1);
}

} // namespace
