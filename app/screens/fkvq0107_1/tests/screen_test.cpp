// The yarn receipt notice as the main window opens it, on the demo database.
#include "app/grid/tests/MessageAnswers.h"
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"
#include "app/screens/fkvq0107_1/NoticeList.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "testing/demo/ThreeDecimalOrder.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/support/LookPath.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/tooltip/ToolTip.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/report/Report.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadUnits.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/xls/tests/XlsReader.h"
#include "testing/support/RealDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace fkvq0107_1;

namespace {

// Opens FKVQ0107_1 through the main window for each test. m_answers answers the message boxes that
// m_scripted would otherwise show.
class NoticeScreenTest : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // open returns null when the screen cannot be opened. The ASSERT ends SetUp there, so no
        // test uses a null screen.
        m_screen = open<FKVQ0107_1>(QStringLiteral("FKVQ0107_1"));
        ASSERT_NE(m_screen, nullptr);
        // next(n) chooses the button that answers the next message box. shown records each box
        // that appeared, and the tests read it after acting.
        m_answers = std::make_unique<sheettest::MessageAnswers>(m_scripted);
    }
    // grid is the notice sheet. total is the sheet whose row 1 holds the sums.
    spread::Spread &grid() const { return *m_screen->sheet().grid; }
    spread::Spread &total() const { return *m_screen->sheet().totalGrid; }
    void query()
    {
        // settle lets the work posted during the query finish before the test reads the grid.
        m_screen->Data_Query();
        qmtest::settle();
    }
    // The first data row whose LOT NO is not empty.
    int lotRow() const
    {
        // Data rows are numbered from 1 because row 0 holds the headers. Rows whose column 9 reads
        // "계" are yarn totals and are skipped. The function returns 0 when no lot is found, and
        // callers assert against that.
        for (int row = 1; row <= grid().maxRows(); ++row)
            if (!grid().cellText(kLotColumn, row).isEmpty() && grid().cellText(9, row) != "계")
                return row;
        return 0;
    }

    // Whether row is a line (not the "계" row) of the order's yarn.
    bool isLineOfYarn(int row, const QString &po, const QString &yarn) const
    {
        // PO NO is in kPoColumn and the yarn code in column 8. A "계" row carries the same PO and
        // yarn, so column 9 is needed to exclude it.
        return grid().cellText(kPoColumn, row) == po && grid().cellText(8, row) == yarn &&
               grid().cellText(9, row) != "계";
    }
    // Answers the question whether to query again with yes, and queries.
    void queryAgain()
    {
        m_answers->next(2); // 다시 조회: 예
        query();
    }

    FKVQ0107_1 *m_screen = nullptr;
    std::unique_ptr<sheettest::MessageAnswers> m_answers;
};

TEST_F(NoticeScreenTest, OpensWithItsDefaults)
{
    // The demo database fixes today as 2024/05/31 and the signed-in customer as C001. The screen
    // shows both as soon as it opens.
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), "C001");
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "한빛어패럴");
    // The list starts with "전체", but no item is selected until the user picks one.
    EXPECT_EQ(m_screen->CBOYNAME->itemText(0), "전체");
    EXPECT_EQ(m_screen->CBOYNAME->currentIndex(), -1);
    EXPECT_EQ(m_screen->CBOGUBUN->count(), 3);
    // A new screen has only the header row 0 and one blank row.
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().cellText(kPoColumn, 0), "PO NO");
    // A 선염구분 pick selects the code of the same item.
    m_screen->CBOYNAME->setCurrentIndex(2);
    // The name combo and the code combo share item order, so picking name index 2 shows code "2".
    EXPECT_EQ(m_screen->CBOYCODE->currentText(), "2");
    // A reset keeps the customer known, so STYLE NO can still be looked up.
    m_screen->Data_Insert();
    // Data_Insert clears the combos back to no selection, but the customer stays filled.
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "한빛어패럴");
    EXPECT_EQ(m_screen->CBOYNAME->currentIndex(), -1);
}

TEST_F(NoticeScreenTest, QueryShowsTheCustomersNoticeWithTotalsTipAndMoveBar)
{
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    ASSERT_GT(grid().maxRows(), 10);
    for (int row = 1; row <= grid().maxRows(); ++row)
        ASSERT_EQ(grid().cellText(1, row), "C001") << "row " << row;
    EXPECT_FALSE(total().cellText(11, 1).isEmpty());
    const frame::ToolTip *tip = m_screen->sheet().tips[gridkit::tipTotal].get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Title(), "조회정보");
    // Only the text up to the minute is compared, so the seconds of the query time may differ.
    EXPECT_TRUE(tip->TipText().startsWith("기준일자 : 2024/05/31\r\n조회일시 : 2024/05/31 09:30:"))
        << tip->TipText().toStdString();
    // Which move button is enabled depends on where the cursor stands, so either one is accepted.
    EXPECT_TRUE(m_screen->sheet().topButton->isEnabled() || m_screen->sheet().endButton->isEnabled());
    EXPECT_TRUE(m_answers->shown.empty());
    qmtest::keepLook(mainWindow(), QStringLiteral("fkvq0107_1.png"));

    // Asked again once a notice is shown; No leaves it as it is.
    const QString before = grid().cellText(4, 1);
    const int rows = grid().maxRows();
    // Button 3 answers the question asked when a notice is already shown. Matching row count and
    // cell text show that nothing was loaded again.
    m_answers->next(3);
    query();
    ASSERT_EQ(m_answers->shown.size(), 1u);
    EXPECT_EQ(m_answers->last().title, "조회 확인");
    EXPECT_EQ(grid().maxRows(), rows);
    EXPECT_EQ(grid().cellText(4, 1), before);
}

namespace {

// Counts the progress windows a query opens: one for each query that runs.
class QueryCounter : public QObject {
public:
    // The filter is installed on the application, so every widget's Show event passes through it.
    // The destructor removes it, which limits the count to the counter's lifetime.
    QueryCounter() { qApp->installEventFilter(this); }
    ~QueryCounter() override { qApp->removeEventFilter(this); }
    int queries = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only non-modal FrmMsgScr windows count. Modal windows are message boxes and are left
        // out.
        if (event->type() == QEvent::Show && watched->inherits("frame::FrmMsgScr")
            && !static_cast<QDialog *>(watched)->isModal())
            ++queries;
        // Returning false passes the event on, so the window still shows.
        return false;
    }
};

} // namespace

TEST_F(NoticeScreenTest, F2AsksOnceAndQueriesOnceWhereverTheCursorIs)
{
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    // With real dialogs the modal windows actually open. opened() counts them, whenModal sets the
    // keys to press in each, and unexpected() must stay zero.
    qmtest::RealDialogs real(m_scripted);
    struct Start {
        const char *where;
        std::function<void()> focus;
    };
    // The four starts cover a date box, the grid, a combo whose value has just changed with the
    // Down key, and a lookup box. F2 must behave the same from each.
    const std::vector<Start> starts = {
        {"일자", [&] { m_screen->NOWDate->setFocus(); }},
        {"grid", [&] { grid().setFocus(); }},
        {"combo changed", [&] {
             m_screen->CBOYNAME->setFocus();
             qmtest::pressKey(Qt::Key_Down);
         }},
        {"STYLE NO", [&] { m_screen->TXTSTYLE_NO->setFocus(); }},
    };
    for (const Start &start : starts) {
        // The window is made active again each round, because the previous round's dialog may have
        // taken activation.
        QApplication::setActiveWindow(m_screen->window());
        start.focus();
        qmtest::settle();
        // A new counter each round counts only the query started by this F2.
        QueryCounter counter;
        const int opened = real.opened();
        real.whenModal([](QWidget &) { qmtest::pressKey(Qt::Key_Return); }); // 예, the default
        // With a notice already shown, F2 must open one dialog, the question to query again, and
        // run exactly one query after Return.
        qmtest::pressKey(Qt::Key_F2);
        qmtest::settle();
        EXPECT_EQ(real.opened() - opened, 1) << start.where;
        EXPECT_EQ(counter.queries, 1) << start.where;
        EXPECT_EQ(real.unexpected(), 0) << start.where;
        EXPECT_EQ(m_screen->jobState(), notice::kStateQueried) << start.where;
    }

    // A bad day is told once, from the grid or from the box (the grid first:
    // leaving a box with a bad day is told by the box itself).
    m_screen->NOWDate->putText(QStringLiteral("2024/02/30"));
    // The bad day is tried from the grid first. Each F2 must open exactly one dialog, the day
    // warning, and nothing more.
    for (const Start &start : {starts[1], starts[0]}) {
        QApplication::setActiveWindow(m_screen->window());
        start.focus();
        qmtest::settle();
        const int opened = real.opened();
        real.whenModal([](QWidget &) { qmtest::pressKey(Qt::Key_Return); });
        qmtest::pressKey(Qt::Key_F2);
        qmtest::settle();
        EXPECT_EQ(real.opened() - opened, 1) << start.where;
        EXPECT_EQ(real.unexpected(), 0) << start.where;
    }

    // After a reset by F3 the next F2 queries at once.
    m_screen->NOWDate->putText(QStringLiteral("2024/05/31"));
    // The state must still be queried, or F3 would have nothing to reset and would ask no
    // question.
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    QApplication::setActiveWindow(m_screen->window());
    grid().setFocus();
    qmtest::settle();
    real.whenModal([](QWidget &) { qmtest::pressKey(Qt::Key_Return); }); // 초기화 예
    // F3 asks whether to reset, and Return accepts the default answer.
    qmtest::pressKey(Qt::Key_F3);
    qmtest::settle();
    EXPECT_EQ(real.unexpected(), 0) << "F3";
    ASSERT_EQ(m_screen->jobState(), notice::kStateNew);
    QueryCounter counter;
    // After the reset no notice is shown, so no question may be asked: unexpected() stays zero and
    // one query runs.
    qmtest::pressKey(Qt::Key_F2);
    qmtest::settle();
    EXPECT_EQ(counter.queries, 1);
    EXPECT_EQ(real.unexpected(), 0) << "F2 after F3";
    EXPECT_EQ(m_screen->jobState(), notice::kStateQueried);
}

TEST_F(NoticeScreenTest, BadDaysAndEmptyResultsAreTold)
{
    struct Case {
        const char *day;
        const char *title;
    };
    // An impossible day, an empty day and a day with dashes each give the day warning. A valid day
    // without data gives the empty-result box. Every case leaves the state new with one row.
    for (const Case &c : {Case{"2024/02/30", "조회일자 확인"}, Case{"", "조회일자 확인"}, Case{"2024-05-31", "조회일자 확인"},
                          Case{"2019/01/01", "조회된 데이타가 없습니다."}}) {
        m_screen->NOWDate->putText(QString::fromUtf8(c.day));
        // Button 0 answers whichever box appears.
        m_answers->next(0);
        query();
        ASSERT_FALSE(m_answers->shown.empty()) << c.day;
        EXPECT_EQ(m_answers->last().title, QString::fromUtf8(c.title)) << c.day;
        EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
        EXPECT_EQ(grid().maxRows(), 1);
    }
    // After the failed queries the tooltip reads "없음" in place of the query details.
    EXPECT_EQ(m_screen->sheet().tips[gridkit::tipTotal]->TipText(), "없음");
}

TEST_F(NoticeScreenTest, PrintDoesNothingWithoutANotice)
{
    // Without a notice Data_Print shows no message and opens no dialog.
    m_screen->Data_Print();
    EXPECT_TRUE(m_answers->shown.empty());
    EXPECT_TRUE(m_scripted.dialogs().empty());
}

TEST_F(NoticeScreenTest, DrillDownPeriodIsThreeCalendarMonthsBack)
{
    query();
    const int row = lotRow();
    ASSERT_GT(row, 0);
    // The period starts three calendar months earlier, clamped to the length of that month: 05/31
    // gives 02/29 in a leap year, 03/31 gives 12/31 across the year, and 01/15 gives 10/15.
    for (const auto &[day, from] : std::initializer_list<std::pair<const char *, const char *>>{
             {"2024/05/31", "2024/02/29"}, {"2024/03/31", "2023/12/31"}, {"2024/01/15", "2023/10/15"}}) {
        // The box is changed after the query. drillDownOf therefore reads the current NOWDate
        // text, not the day that was queried.
        m_screen->NOWDate->putText(QString::fromUtf8(day));
        const services::ReceiptDrillDown d = m_screen->drillDownOf(row);
        EXPECT_EQ(d.fromDate, QString::fromUtf8(from)) << day;
        EXPECT_EQ(d.toDate, QString::fromUtf8(day));
    }
}

TEST_F(NoticeScreenTest, LotDoubleClickOpensTheReceiptListWithTheConditionsAndQueriesOnce)
{
    query();
    const int row = lotRow();
    ASSERT_GT(row, 0);
    const QString lot = grid().cellText(kLotColumn, row);
    // Conditions as the user left them after the query; the codes written
    // after their names, as a lookup leaves them.
    m_screen->CBOYNAME->setCurrentIndex(2);
    // The charge man's code box holds the same text as its name, because the charge man keeps its
    // typed text.
    const std::pair<QMOcx::cText *, const char *> typed[] = {
        {m_screen->txtYARN_GROUP, "면"},       {m_screen->txtTHICK_NAME, "30/1"}, {m_screen->TXTCOLOR, "NAVY "},
        {m_screen->TXTMI, "멜란지"},           {m_screen->TXTETC, "슬럽"},        {m_screen->TXTSTYLE_NO, "HB24-100"},
        {m_screen->TXTPO_NO, "P24-00001"},     {m_screen->TXTBUY_NAME, "바이어"},  {m_screen->TXTBUY_CODE, "B001"},
        {m_screen->txtDIV_NAME, "김민수"},     {m_screen->txtDIV_CODE, "김민수"}};
    for (const auto &[box, text] : typed)
        box->putText(QString::fromUtf8(text));
    // The row's own customer never reaches the list: the signed-in one does.
    grid().setText(1, row, "C002");

    m_answers->next(0); // the list may find nothing under all of them
    // A double click on the LOT NO cell of a data row opens FKVQ0203 as the active form.
    emit grid().DblClick(kLotColumn, row);
    qmtest::settle();
    auto *list = qobject_cast<fkvq0203::FKVQ0203 *>(mainWindow().ActiveForm());
    ASSERT_NE(list, nullptr);
    // The list's Tag is left empty after it takes over the conditions.
    EXPECT_TRUE(list->Tag().isEmpty());
    EXPECT_EQ(list->CBOYNAME->currentIndex(), 2);
    EXPECT_EQ(list->CBOYCODE->currentText(), "2");
    // The yarn group reaches TXTCM and the thick reaches TXTNUM. The colour keeps its trailing
    // space, LOT NO comes from the clicked row, and the customer name comes from the screen, not
    // from C002.
    const std::pair<QMOcx::cText *, QString> expected[] = {
        {list->TXTCM, "면"},           {list->TXTNUM, "30/1"},       {list->TXTCOLOR, "NAVY "},
        {list->TXTMI, "멜란지"},       {list->TXTETC, "슬럽"},       {list->TXTLOT_NO, lot},
        {list->TXTPO_NO, "P24-00001"}, {list->TXTSTYLE_NO, "HB24-100"}, {list->txtCust_NAME, "한빛어패럴"},
        {list->TXTBUY_CODE, "B001"},   {list->TXTBUY_NAME, "바이어"},  {list->txtDIV_CODE, "김민수"},
        {list->txtDIV_NAME, "김민수"}};
    for (const auto &[box, text] : expected)
        EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
    // Although the row was changed to C002, the list queries for the signed-in C001.
    EXPECT_EQ(list->custCode(), "C001");
    // The list's dates are the drill-down period: three months back to the notice day.
    EXPECT_EQ(list->cFromDate->Text(), "2024/02/29");
    EXPECT_EQ(list->cToDate->Text(), "2024/05/31");

    // The mark is spent: coming back to the list does not query again.
    list->SS->setMaxRows(0);
    mainWindow().openScreen(QStringLiteral("FKVQ0107_1"));
    qmtest::settle();
    mainWindow().openScreen(QStringLiteral("FKVQ0203"));
    qmtest::settle();
    EXPECT_EQ(list->SS->maxRows(), 0);

    // Header cells and rows without a style do nothing.
    mainWindow().openScreen(QStringLiteral("FKVQ0107_1"));
    qmtest::settle();
    const size_t windows = m_answers->windows();
    // Row 0 is the header. A double click there leaves this screen active and opens no message
    // window.
    emit grid().DblClick(kLotColumn, 0);
    EXPECT_EQ(mainWindow().ActiveForm(), m_screen);
    EXPECT_EQ(m_answers->windows(), windows);
}

TEST_F(NoticeScreenTest, EmptiedLookupBoxDropsItsCodeAndUnresolvedTextStopsTheQuery)
{
    // Emptying a lookup's name box also empties its code box. This holds for the buyer and for the
    // charge man.
    m_screen->TXTBUY_NAME->putText("NIKE");
    m_screen->TXTBUY_CODE->putText("B001");
    m_screen->TXTBUY_NAME->putText(QString());
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");

    m_screen->txtDIV_NAME->putText("김민수");
    m_screen->txtDIV_CODE->putText("김민수");
    m_screen->txtDIV_NAME->putText(QString());
    EXPECT_EQ(m_screen->txtDIV_CODE->Text(), "");

    // A buyer name without a code and with no matching buyer stops the query. The message quotes
    // the typed text, and the state stays new.
    m_screen->TXTBUY_NAME->putText("없는 바이어");
    query();
    ASSERT_FALSE(m_scripted.messages().empty());
    EXPECT_EQ(m_scripted.messages().back().text, "바이어 '없는 바이어'을(를) 찾을 수 없습니다.");
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
}

TEST_F(NoticeScreenTest, ThickWithoutAYarnKindGoesToItsListOnEnterAndIsLeftAloneOnLeaving)
{
    // Leaving 번수 when no 사종 is chosen shows nothing and keeps the typed text.
    m_screen->txtTHICK_NAME->putText("150D");
    emit m_screen->txtTHICK_NAME->LostFocus();
    EXPECT_TRUE(m_scripted.messages().empty());
    EXPECT_TRUE(m_scripted.dialogs().empty());
    EXPECT_EQ(m_screen->txtTHICK_NAME->Text(), "150D");

    // KeyDown takes its arguments by reference, so they are held in variables. Key 13 is Enter,
    // which opens the 번수 list without a message.
    int16_t key = 13, shift = 0;
    emit m_screen->txtTHICK_NAME->KeyDown(key, shift);
    EXPECT_TRUE(m_scripted.messages().empty());
    ASSERT_EQ(m_scripted.dialogs().size(), 1u);
    EXPECT_EQ(m_scripted.dialogs().back(), "번수 찾기");
}

TEST_F(NoticeScreenTest, FiguresShowWithTheirSignAndWrappedNamesGetTheirLines)
{
    // Requirements far beyond the receipts leave an eleven-digit negative balance.
    rowsOf(*m_db, "UPDATE MK_SYARN SET NEED_KG = NEED_KG - 10000000 WHERE COM_CODE = 'C001'");
    // Gives every yarn of C001 one long name, so that names wrap in column 9.
    rowsOf(*m_db, "UPDATE MK_YARN_CODE SET YARN_NAME = '폴리에스터 150D NAVY 멜란지'"
                  " WHERE YARN_CODE IN (SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = 'C001')");
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    // After NEED_KG is lowered by ten million, the total balance in column 17 is negative and has
    // at least eleven digits.
    const QString balance = total().cellText(17, 1);
    ASSERT_TRUE(balance.startsWith(u'-')) << balance.toStdString();
    ASSERT_GE(balance.count(QRegularExpression(QStringLiteral("[0-9]"))), 11) << balance.toStdString();
    // The figure columns 6, 11 and 14 to 17 must be at least as wide as each figure, in the totals
    // and in every grid row, so no figure is clipped.
    for (int col : {6, 11, 14, 15, 16, 17}) {
        EXPECT_GE(total().colWidth(col), total().textWidth(total().cellText(col, 1), col, 1))
            << "total " << col << " " << total().cellText(col, 1).toStdString();
        for (int row = 1; row <= grid().maxRows(); ++row)
            ASSERT_GE(grid().colWidth(col), grid().textWidth(grid().cellText(col, row), col, row))
                << "column " << col << " row " << row << " " << grid().cellText(col, row).toStdString();
    }

    // A name broken over two lines stands in a row of two lines at least.
    int wrapped = 0;
    // A long name wider than column 9 must be in a row taller than one and a half default rows,
    // which means at least two lines. The count proves that such a row occurred.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const QString name = grid().cellText(9, row);
        if (name.contains("멜란지") && grid().textWidth(name, 9, row) > grid().colWidth(9)) {
            ++wrapped;
            EXPECT_GT(grid().rowHeight(row), 1.5 * spread::kDefaultRowHeight) << "row " << row;
        }
    }
    EXPECT_GT(wrapped, 0);
}

TEST_F(NoticeScreenTest, EveryFigureShowsAndExportsAsTheNumberItIs)
{
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);

    // Saved through the move bar's button, clicked.
    QTemporaryDir dir;
    // The file lives in a temporary folder that is removed when dir goes out of scope. The queued
    // name answers the save dialog.
    const QString path = dir.filePath(QStringLiteral("notice.xls"));
    m_scripted.queueSaveFileName(path);
    // Button 0 answers the box that reports the save.
    m_answers->next(0);
    QAbstractButton *xls = m_screen->sheet().xlsButton;
    // The button must be visible and enabled, or the click would do nothing.
    ASSERT_TRUE(xls && xls->isVisible() && xls->isEnabled());
    QTest::mouseClick(xls, Qt::LeftButton);
    qmtest::settle();
    ASSERT_FALSE(m_answers->shown.empty());
    ASSERT_EQ(m_answers->last().title, "저장하였습니다.");
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    // Grid row r is file row headers + r - 1, and grid column c is file column c - 1, because the
    // file counts from zero.
    const int headers = grid().colHeaderRows();

    // 오더량, 필요량, 금일입고, 금일반품, 입고누계 and 입고잔량 of every row, a
    // lot's balance and a yarn's repeated order quantity among them: a number
    // cell of two places on the screen, the same number in the file.
    const QRegularExpression twoPlaces(QStringLiteral("^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})*)?\\.[0-9]{2}$"));
    // lotBalances counts column-17 cells on lot lines. repeatedOrders counts order quantities on
    // "계" rows. negativeLot is the first lot row with a negative balance.
    int lotBalances = 0, repeatedOrders = 0, negativeLot = 0;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const bool yarnTotal = grid().cellText(9, row) == "계";
        for (int col : {6, 11, 14, 15, 16, 17}) {
            const QString shown = grid().cellText(col, row);
            const xlstest::ReadCell &cell = sheet.at(headers + row - 1, col - 1);
            const std::string where =
                "column " + std::to_string(col) + " row " + std::to_string(row) + " '" + shown.toStdString() + "'";
            // A cell empty on screen must be empty in the file too, not a zero.
            if (shown.isEmpty()) {
                EXPECT_EQ(cell.kind, xlstest::ReadCell::Empty) << where;
                continue;
            }
            EXPECT_TRUE(spread::isNumberCell(grid().cellStyle(col, row))) << where;
            EXPECT_TRUE(twoPlaces.match(shown).hasMatch()) << where;
            ASSERT_EQ(cell.kind, xlstest::ReadCell::Number)
                << where << " exports as '" << cell.text.toStdString() << "'";
            // Commas are removed before comparing, so "1,234.50" is compared as 1234.5.
            EXPECT_DOUBLE_EQ(cell.number, QString(shown).remove(u',').toDouble()) << where;
            if (col == 17 && !yarnTotal && !grid().cellText(kLotColumn, row).isEmpty()) {
                ++lotBalances;
                if (shown.startsWith(u'-') && !negativeLot)
                    negativeLot = row;
            }
            // Adding a bool counts 1 for each column-6 cell on a "계" row.
            repeatedOrders += col == 6 && yarnTotal;
        }
    }
    EXPECT_GT(lotBalances, 10);
    EXPECT_GT(repeatedOrders, 3);
    ASSERT_GT(negativeLot, 0) << "a lot whose yarn has not all arrived";

    // A negative balance is drawn in red, merged over its yarn's lots.
    int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
    // A merged balance is drawn only at its anchor cell. When the cell is not merged, the row
    // itself is the anchor.
    if (!grid().getCellSpan(17, negativeLot, anchorCol, anchorRow, cols, rows))
        anchorRow = negativeLot; // a yarn of one lot
    EXPECT_EQ(grid().cellText(17, anchorRow), grid().cellText(17, negativeLot));
    // Paints just the anchor cell into a white image and counts its pixels. Red digits must appear
    // and no black ones.
    QImage image(200, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        spread::SpreadPainter(grid()).paint(p, image.rect(), 17, anchorRow, {});
    }
    int red = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red when red is above 150 and green and blue are under 100. It
            // counts as dark when all three are under 100.
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            dark += c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(red, 5) << grid().cellText(17, anchorRow).toStdString();
    EXPECT_EQ(dark, 0) << "no black digits";
}

TEST_F(NoticeScreenTest, ABalanceThatIsNoNumberShowsAsItIsAndIsReportedOnceByItsColumn)
{
    query();
    const int lot = lotRow();
    ASSERT_GT(lot, 0);
    const int rows = grid().maxRows();
    // Records every cell beforehand, so the later comparison shows that only the targeted cells
    // changed.
    std::vector<QStringList> before;
    for (int row = 1; row <= rows; ++row) {
        QStringList cells;
        for (int col = 1; col <= kColumns; ++col)
            cells << grid().cellText(col, row);
        before.push_back(cells);
    }
    const QString totals = total().cellText(17, 1);
    // The shown balance (not the one the sums add) of the first lot's yarn
    // comes as a text that is no number.
    const QString po = grid().cellText(kPoColumn, lot), yarn = grid().cellText(8, lot);
    // This text must match the stored procedure body exactly, spaces and line break included, or
    // replace changes nothing. The check that follows catches that.
    const QString shownBalance = QStringLiteral("       S.NEED_KG - COALESCE(Q.TO_DATE, 0),\n       J.PO_NO");
    // Rewrites FKVQ0107_7 so the shown balance becomes 'x' for this PO and yarn only. arg fills %1
    // with the PO and %2 with the yarn.
    rowsOf(*m_db, "UPDATE sys_procedures SET body = replace(body, ?, ?) WHERE name = 'FKVQ0107_7'",
           {shownBalance, QStringLiteral("CASE WHEN J.PO_NO = '%1' AND S.YARN_CODE = '%2' THEN 'x' ELSE"
                                         " S.NEED_KG - COALESCE(Q.TO_DATE, 0) END,\n J.PO_NO")
                              .arg(po, yarn)});
    // instr returns a position above 0 only if the rewritten text is present, which gives the row
    // "1".
    ASSERT_EQ(rowsOf(*m_db, "SELECT instr(body, 'THEN ''x''') > 0 FROM sys_procedures WHERE name = 'FKVQ0107_7'"),
              std::vector<QStringList>{{"1"}});

    // A notice is already shown, so the new query must answer yes to the question first.
    queryAgain();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    ASSERT_EQ(grid().maxRows(), rows);
    int texts = 0;
    for (int row = 1; row <= rows; ++row) {
        const bool lotOfYarn = isLineOfYarn(row, po, yarn);
        for (int col = 1; col <= kColumns; ++col) {
            // Only column 17 on this yarn's lines shows "x" as text. Every other cell must match
            // its earlier text.
            if (col == 17 && lotOfYarn) {
                EXPECT_EQ(grid().cellText(col, row), "x") << "row " << row;
                EXPECT_FALSE(spread::isNumberCell(grid().cellStyle(col, row))) << "row " << row;
                ++texts;
                continue;
            }
            EXPECT_EQ(grid().cellText(col, row), before[size_t(row - 1)][col - 1])
                << "column " << col << " row " << row;
        }
    }
    EXPECT_GT(texts, 0);
    EXPECT_EQ(total().cellText(17, 1), totals) << "the sums leave it out";
    ASSERT_EQ(m_scripted.messages().size(), 1u) << "one box for the whole query";
    // The message names the column by its header and gives the row of the first affected line,
    // which is the first lot row.
    EXPECT_EQ(m_scripted.messages()[0].text,
              QStringLiteral("형식이 일치하지 않습니다.\r\n'입고잔량' 열 %1행에 숫자가 아닌 값이 있습니다.").arg(lot));
}

TEST_F(NoticeScreenTest, AFigureNoDigitsShowIsAnEmptyCellMergedAsOnNormalDataAndToldOnce)
{
    query();
    const int lot = lotRow();
    ASSERT_GT(lot, 0);
    const int rows = grid().maxRows();
    // Records each cell's text and whether it merges with the cell above, to check after the
    // overflowing query.
    std::vector<QStringList> texts;
    std::vector<std::vector<bool>> merged;
    for (int row = 1; row <= rows; ++row) {
        texts.emplace_back();
        merged.emplace_back();
        for (int col = 1; col <= kColumns; ++col) {
            texts.back() << grid().cellText(col, row);
            merged.back().push_back(grid().mergesWithAbove(col, row));
        }
    }
    // The embedded engine holds what no server column can: a loss rate and a
    // requirement beyond the largest double, the balance shown on each line
    // of the yarn with it.
    const QString po = grid().cellText(kPoColumn, lot), yarn = grid().cellText(8, lot);
    // 9e999 is out of double range and stored as infinity. The LOSS_RATE and NEED_KG of this PO's
    // yarn are set with bound values.
    rowsOf(*m_db,
           "UPDATE MK_SYARN SET LOSS_RATE = 9e999, NEED_KG = -9e999 WHERE COM_CODE = 'C001' AND PO_NO = ? AND "
           "YARN_CODE = ?",
           {po, yarn});

    queryAgain();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);
    ASSERT_EQ(grid().maxRows(), rows);
    int lines = 0;
    for (int row = 1; row <= rows; ++row) {
        const bool lineOfYarn = isLineOfYarn(row, po, yarn);
        lines += lineOfYarn;
        for (int col = 1; col <= kColumns; ++col) {
            const std::string where = "column " + std::to_string(col) + " row " + std::to_string(row);
            const QString shown = grid().cellText(col, row);
            // Infinity must never show as text in any cell.
            EXPECT_FALSE(shown.contains(QStringLiteral("Inf"))) << where;
            // Columns 10, 11 and 17 on this yarn's lines become empty. All other columns keep
            // their earlier text, except 11 and 17, which are not compared on other rows.
            if (lineOfYarn && (col == 10 || col == 11 || col == 17)) {
                EXPECT_EQ(shown, "") << where << ": " << qPrintable(shown);
            } else if (col != 11 && col != 17) {
                EXPECT_EQ(shown, texts[size_t(row - 1)][col - 1]) << where;
            }
            // The empty cells merge exactly as the normal figures did.
            EXPECT_EQ(grid().mergesWithAbove(col, row), merged[size_t(row - 1)][size_t(col - 1)]) << where;
        }
    }
    EXPECT_GT(lines, 1);
    // All the overflowing cells produce a single message box for the query.
    ASSERT_EQ(m_scripted.messages().size(), 1u) << "one box for the whole query";
    EXPECT_TRUE(m_scripted.messages()[0].text.startsWith(QStringLiteral("오버플로입니다.\r\n")))
        << qPrintable(m_scripted.messages()[0].text);

    // Copied and saved as shown.
    grid().setBlockMode(true);
    grid().setCol(1), grid().setCol2(kColumns), grid().setRow(1), grid().setRow2(rows);
    EXPECT_FALSE(grid().clip().contains(QStringLiteral("Inf")));
    grid().setBlockMode(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notice.xls"));
    m_scripted.queueSaveFileName(path);
    m_answers->next(0);
    QTest::mouseClick(m_screen->sheet().xlsButton, Qt::LeftButton);
    qmtest::settle();
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    for (const auto &row : book.sheets.at(0).rows)
        for (const xlstest::ReadCell &cell : row)
            EXPECT_FALSE(cell.text.contains(QStringLiteral("Inf"))) << qPrintable(cell.text);
}

// A figure as the customer reads it, in cents: "1,234.50", ".00" and "-9.75".
long long cents(QString text)
{
    // Rounds after multiplying by 100, so a binary fraction just below a cent is not cut off. For
    // example "1,234.50" gives 123450, ".00" gives 0 and "-9.75" gives -975.
    return std::llround(text.remove(u',').toDouble() * 100);
}

// The printed pages as lines: the texts that share a top on a page, left to right.
std::vector<QStringList> printedLines(const report::Report &printed)
{
    // Text items are grouped by their exact top and then sorted by left, using map order. Items
    // whose tops differ by even one unit become separate lines. Pages follow one after another.
    std::vector<QStringList> lines;
    for (const report::Page &page : printed.pages().pages) {
        std::map<int, std::map<int, QString>> byTop;
        for (const report::PageItem &item : page.items)
            if (item.kind == report::PageItem::Text)
                byTop[item.rect.top()][item.rect.left()] = item.text;
        for (const auto &[top, texts] : byTop) {
            QStringList line;
            for (const auto &[left, text] : texts)
                line << text;
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(NoticeScreenTest, GridPrintAndReceiptListAgreeToTheCentOnLotsOfThreeDecimals)
{
    // Adds an order whose lots have three decimals, so rounding to the cent can be checked.
    qmtest::addThreeDecimalOrder(*m_db);
    query();
    ASSERT_EQ(m_screen->jobState(), notice::kStateQueried);

    // 필요량, 금일입고, 금일반품, 입고누계 and 입고잔량 of a grid row, in cents.
    const auto shown = [](const spread::Spread &g, int row) {
        // Reads 필요량, 금일입고, 금일반품, 입고누계 and 입고잔량 from a row, in cents.
        std::vector<long long> figures;
        for (int col : {11, 14, 15, 16, 17})
            figures.push_back(cents(g.cellText(col, row)));
        return figures;
    };
    // The rows that close the order's yarns, its style and its buyer.
    const auto rowAfter = [&](int from, int col, const QString &label) {
        // Returns the first row from `from` whose column holds the label, or 0 when there is none.
        // The nested calls find a yarn's line and then the "계" row after it.
        for (int row = from; row <= grid().maxRows(); ++row)
            if (grid().cellText(col, row) == label)
                return row;
        return 0;
    };
    const int yarnA = rowAfter(rowAfter(1, 9, qmtest::kThreeDecimalYarnA), 9, QStringLiteral("계"));
    const int yarnB = rowAfter(rowAfter(1, 9, qmtest::kThreeDecimalYarnB), 9, QStringLiteral("계"));
    const int style = rowAfter(yarnB, 4, QStringLiteral("소계"));
    const int buyer = rowAfter(style, 3, QStringLiteral("바이어계"));
    ASSERT_GT(yarnA, 0);
    ASSERT_GT(yarnB, yarnA);
    ASSERT_GT(style, yarnB);
    ASSERT_GT(buyer, style);
    EXPECT_EQ(grid().cellText(3, style), qmtest::kThreeDecimalBuyer);
    // A lot shows its own weight to the cent; the yarn adds the lots' weights.
    EXPECT_EQ(grid().cellText(14, yarnA - 1), "1.38");
    using Figures = std::vector<long long>;
    // The yarn totals come from the raw values. Yarn A received 4.128, shown as 413 cents, and its
    // balance is 5.872, shown as 587.
    EXPECT_EQ(shown(grid(), yarnA), (Figures{1000, 413, 0, 413, 587})) << "4.128 received, 5.872 missing";
    EXPECT_EQ(shown(grid(), yarnB), (Figures{500, 113, 0, 113, 387}));
    // The style sum rounds the raw total, not the rounded figures: 4.128 + 1.126 = 5.254 gives 525
    // cents, where 413 + 113 would give 526. Likewise 9.746 gives 975.
    EXPECT_EQ(shown(grid(), style), (Figures{1500, 525, 0, 525, 975})) << "5.254 received, 9.746 missing";
    EXPECT_EQ(shown(grid(), buyer), shown(grid(), style));

    // The print: a yarn's line, then its style's and its buyer's sums, and the grand total.
    auto printed = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0107_9.RPT"));
    // The report reads the same SQLite demo database through the QMSALE alias.
    printed->logOn({qmtest::alias(qmtest::Engine::Sqlite), QStringLiteral("QMSALE"), {}, {}});
    // The print uses the request this screen would send, with parameters numbered from 1.
    const ReportRequest request = noticeReport(m_screen->conditions(), QStringLiteral("홍길동"), m_screen->caption());
    for (int i = 0; i < request.parameters.size(); ++i)
        printed->setParameterValue(i + 1, request.parameters[i]);
    printed->run();
    const std::vector<QStringList> lines = printedLines(*printed);
    // When the text is not found, the function returns lines.size(). printedFigures then returns
    // nothing, and the comparison fails.
    const auto lineAfter = [&](size_t from, const QString &text) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return lines.size();
    };
    // Its last five figures are the row's.
    const auto printedFigures = [&](size_t line) {
        std::vector<long long> figures;
        // Takes the last five texts of the line, or all of them on a shorter line.
        if (line < lines.size())
            for (qsizetype i = std::max<qsizetype>(lines[line].size() - 5, 0); i < lines[line].size(); ++i)
                figures.push_back(cents(lines[line][i]));
        return figures;
    };
    const size_t printedB = lineAfter(0, qmtest::kThreeDecimalYarnB);
    // The printed subtotal label has spaces inside it: "소    계".
    const size_t printedStyle = lineAfter(printedB, QStringLiteral("소    계"));
    EXPECT_EQ(printedFigures(lineAfter(0, qmtest::kThreeDecimalYarnA)), shown(grid(), yarnA));
    EXPECT_EQ(printedFigures(printedB), shown(grid(), yarnB));
    EXPECT_EQ(printedFigures(printedStyle), shown(grid(), style));
    EXPECT_EQ(printedFigures(lineAfter(printedStyle, QStringLiteral("바이어계"))), shown(grid(), buyer));
    // The grand total printed must match row 1 of the total grid.
    EXPECT_EQ(printedFigures(lineAfter(0, QStringLiteral("합    계"))), shown(total(), 1));

    // The receipt list of the day, by style and by yarn, adds the same lots.
    mainWindow().openScreen(QStringLiteral("FKVQ0203"));
    qmtest::settle();
    auto *list = qobject_cast<fkvq0203::FKVQ0203 *>(mainWindow().ActiveForm());
    ASSERT_NE(list, nullptr);
    // A one-day range on the notice day, so the list adds only that day's receipts.
    list->cFromDate->putText(QStringLiteral("2024/05/31"));
    list->cToDate->putText(QStringLiteral("2024/05/31"));
    list->Data_Query();
    qmtest::settle();
    // Finds the "<group> 계" row and returns its column 11 in cents. It returns -1 when the row is
    // missing, which never matches a figure.
    const auto received = [&](int labelCol, const QString &group) {
        for (int row = 1; row <= list->SS->maxRows(); ++row)
            if (list->SS->cellText(labelCol, row) == group + QStringLiteral(" 계"))
                return cents(list->SS->cellText(11, row));
        return -1LL;
    };
    EXPECT_EQ(received(5, qmtest::kThreeDecimalStyle), shown(grid(), style)[1]);
    // The second option groups by yarn, which puts the group labels in column 6.
    list->OPTSTYLE[1]->click();
    qmtest::settle();
    EXPECT_EQ(received(6, qmtest::kThreeDecimalYarnA), shown(grid(), yarnA)[1]);
    EXPECT_EQ(received(6, qmtest::kThreeDecimalYarnB), shown(grid(), yarnB)[1]);
}

TEST_F(NoticeScreenTest, ARowTallerThanTheGridAllowsIsCappedAndTheQueryGoesOn)
{
    // Gives the first yarn of C001 a name of 1500 lines, far taller than a row may be.
    rowsOf(*m_db,
           "UPDATE MK_YARN_CODE SET YARN_NAME = ? WHERE YARN_CODE ="
           " (SELECT MIN(YARN_CODE) FROM MK_SYARN WHERE COM_CODE = 'C001')",
           {QStringLiteral("줄\n").repeated(1500)});
    query();
    EXPECT_EQ(m_screen->jobState(), notice::kStateQueried);
    EXPECT_TRUE(m_answers->shown.empty());
    EXPECT_TRUE(m_scripted.messages().empty());
    double tallest = 0;
    for (int row = 1; row <= grid().maxRows(); ++row)
        tallest = std::max(tallest, grid().rowHeight(row));
    // Row height stops at kMaxRowHeight, with no message, and the query still completes.
    EXPECT_EQ(tallest, spread::kMaxRowHeight);
}

TEST_F(NoticeScreenTest, AFillThatFailsKeepsItsRowsAndShowsOnlyTheError)
{
    // A total grid without the figure columns fails the fill at its last step.
    total().setMaxCols(5);
    query();
    // The rows already filled stay, but the state returns to new. The error is shown, and the
    // empty-result box must not appear.
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    EXPECT_GT(grid().maxRows(), 10);
    EXPECT_EQ(grid().cellText(1, 1), "C001");
    EXPECT_FALSE(m_scripted.messages().empty());
    for (const auto &shown : m_answers->shown)
        EXPECT_NE(shown.title, "조회된 데이타가 없습니다.");
}

} // namespace
