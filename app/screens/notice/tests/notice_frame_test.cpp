// The notice frame with a screen that adds nothing of its own: reset, the
// reset question, and the condition panel sliding shut and open.
#include "testing/screens/ScreenFixture.h"
#include "app/grid/tests/MessageAnswers.h"
#include "app/screens/notice/NoticeScreen.h"

#include "app/frame/FCFMAIN.h"
#include "app/grid/ControlTag.h"
#include "app/grid/SheetLayout.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>

namespace {

// Fills only what the frame needs: four condition columns and three rows in twips, the 진행구분
// entries with the empty one first, and the graph button's default pair.
notice::NoticeInstance bareInstance()
{
    notice::NoticeInstance i;
    i.formName = QStringLiteral("FKVQ0107_1");
    i.caption = QStringLiteral("통보일지");
    i.conditions.columnLefts = {0, 2970, 6525, 10080};
    i.conditions.rowTops = {0, 405, 810};
    i.gubunItems = {QString(), QStringLiteral("진행"), QStringLiteral("미진행")};
    i.defaultGraphTag = QStringLiteral("[1]2,14");
    return i;
}

// Adds no conditions of its own and records what the frame does to it: each change of the customer
// code, and whether the hourglass was up at each column definition.
class BareNotice : public notice::NoticeScreen {
public:
    BareNotice() : NoticeScreen(bareInstance()) {}
    int customerChanges = 0;
    // Whether the hourglass was up each time the columns were defined.
    std::vector<bool> busyWhenDefined;

protected:
    void buildConditions(services::ConditionPanel &) override {}
    void defineColumns() override
    {
        // The override cursor is null when nothing set one, and only a wait cursor counts as busy.
        const QCursor *pointer = QApplication::overrideCursor();
        busyWhenDefined.push_back(pointer && pointer->shape() == Qt::WaitCursor);
        // Defines columns 0 to 20, so each of the sheet's twenty columns from bindNoticeSheet has
        // a definition.
        for (int c = 0; c <= 20; ++c)
            gridkit::sbSS_COL_SET(sheet(), c, QStringLiteral("C%1").arg(c), 5, 5, 0, 2, 0, false, true, false, false);
    }
    // Counts instead of emptying the boxes, so the tests can see each change reach them.
    void TxtCust_CODE_Change() override { ++customerChanges; }
};

class NoticeFrame : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The panel's slide waits on the clock between its steps.
        m_scripted.setAdvancePerProcessEvents(10);
        m_screen = std::make_unique<BareNotice>();
        m_screen->resize(1200, 620);
        m_screen->show();
        m_screen->load();
        m_screen->activate();
    }
    void TearDown() override
    {
        m_screen.reset();
        ScreenFixture::TearDown();
    }
    std::unique_ptr<BareNotice> m_screen;
};

TEST_F(NoticeFrame, LoadResetsToTodayTheCustomerAndOneEmptyRow)
{
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), "C001");
    // Load and activation together change the customer code once, and the reset leaves 진행구분 with
    // no entry chosen rather than on its empty first entry.
    EXPECT_EQ(m_screen->customerChanges, 1);
    EXPECT_EQ(m_screen->CBOGUBUN->count(), 3);
    EXPECT_EQ(m_screen->CBOGUBUN->currentIndex(), -1);
    // The reset leaves one empty row, and the twenty columns come from colCount.
    EXPECT_EQ(m_screen->sheet().grid->maxRows(), 1);
    EXPECT_EQ(m_screen->sheet().grid->maxCols(), 20);
}

TEST_F(NoticeFrame, ResetAsksOnlyWhenAResultIsShown)
{
    sheettest::MessageAnswers answers(m_scripted);
    m_screen->NOWDate->putText(QStringLiteral("2024/01/02"));
    // The state is kStateNew after the load, so Data_Insert resets without asking.
    m_screen->Data_Insert();
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->customerChanges, 2); // the customer's boxes filled again

    m_screen->NOWDate->putText(QStringLiteral("2024/01/02"));
    // Marks a result as shown without running a query, which is all that Data_Insert checks before
    // it asks.
    m_screen->setJobState(notice::kStateQueried);
    answers.next(3); // No
    m_screen->Data_Insert();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.last().title, "초기화를 확인합니다.");
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/01/02");
    EXPECT_EQ(m_screen->jobState(), notice::kStateQueried);

    answers.next(2); // Yes
    m_screen->Data_Insert();
    EXPECT_EQ(m_screen->NOWDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->jobState(), notice::kStateNew);
    EXPECT_EQ(m_screen->custCode(), "C001");
}

TEST_F(NoticeFrame, ClosedPanelGivesTheResultPanelTheWindowAndAlignmentIsShared)
{
    // Closed, the panel lets the result panel move up to 45 twips and disables the centre button,
    // so clicking it leaves gTopCenter as it was.
    m_screen->optTOP_UpDown_Click(1);
    EXPECT_FALSE(m_screen->conditionPanelOpen());
    EXPECT_EQ(gridkit::topTwips(m_screen->xPanel2), 45);
    EXPECT_FALSE(m_screen->optTOP_UpDown1[0]->isEnabled());
    m_screen->optTOP_UpDown1_Click(0); // off: nothing happens
    EXPECT_FALSE(notice::gTopCenter);

    m_screen->optTOP_UpDown_Click(0);
    EXPECT_TRUE(m_screen->conditionPanelOpen());
    // Open again, the result panel sits 90 twips below the condition panel.
    EXPECT_EQ(gridkit::topTwips(m_screen->xPanel2), gridkit::heightTwips(m_screen->xPanel1) + 90);
    m_screen->optTOP_UpDown1_Click(0);
    EXPECT_TRUE(notice::gTopCenter);
    EXPECT_GT(gridkit::leftTwips(m_screen->fmeTOP_BACK), 135);
    m_screen->optTOP_UpDown1_Click(1);
    // Left alignment puts the frame at 135 twips, and a centred frame stands further right.
    EXPECT_EQ(gridkit::leftTwips(m_screen->fmeTOP_BACK), 135);
}

} // namespace

TEST_F(NoticeFrame, RefreshRunsUnderTheHourglassAndTheGraphButtonTakesItsDefaultOnAnyClick)
{
    m_screen->busyWhenDefined.clear();
    // The refresh button defines the columns again under a BusyPointer, and the override cursor is
    // gone once its scope ends.
    m_screen->sheet().refButton->click();
    ASSERT_EQ(m_screen->busyWhenDefined.size(), 1u);
    EXPECT_TRUE(m_screen->busyWhenDefined[0]);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // No result to draw yet: the click still leaves the default pair behind.
    ASSERT_TRUE(gridkit::tagOf(m_screen->sheet().grpButton).isEmpty());
    // graphClick takes the default pair before it checks for a result, so the tag is set although
    // nothing was queried.
    m_screen->sheet().grpButton->click();
    EXPECT_EQ(gridkit::tagOf(m_screen->sheet().grpButton), QStringLiteral("[1]2,14"));
}
