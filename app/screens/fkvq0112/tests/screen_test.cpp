// The sample work order list as the main window opens it, on the demo database.
#include "app/services/tests/DemoFixture.h"
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0112/SampleList.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"

#include <QComboBox>
#include <QDir>

using namespace fkvq0112;

namespace {

class SampleScreen : public servicestest::DemoFixture {
protected:
    void SetUp() override
    {
        DemoFixture::SetUp();
        m_ui = std::make_unique<ui::ScopedServices>(m_scripted);
        m_scripted.setNow(QDateTime(servicestest::kDemoBase, QTime(9, 30)));
        m_db = connectShared();
        frame::setRightsLookup(frame::rightsFromTable);
        frame::gLoginId = demo::demoLogins().front().id;
        frame::gLoginName = frame::gLoginId;
        frame::gComCode = demo::demoLogins().front().comCode;
        frame::gFormCount = 0;
        frame::sbButtonInit();
        m_main = std::make_unique<frame::FCFMAIN>();
        m_main->resize(1280, 820);
        m_main->show();
        m_screen = qobject_cast<FKVQ0112 *>(m_main->openScreen(QStringLiteral("FKVQ0112")));
        ASSERT_NE(m_screen, nullptr);
        settle();
    }
    void TearDown() override
    {
        m_main.reset();
        frame::setRightsLookup({});
        DemoFixture::TearDown();
    }
    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    spread::Spread &grid() const { return *m_screen->SS; }

    ui::ScriptedServices m_scripted;
    std::unique_ptr<ui::ScopedServices> m_ui;
    std::shared_ptr<ado::Connection> m_db;
    std::unique_ptr<frame::FCFMAIN> m_main;
    FKVQ0112 *m_screen = nullptr;
};

TEST_F(SampleScreen, OpensResetWithTheCustomerAndBothListsInStep)
{
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->FromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->ToDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->CBOSMP_STATUS1->currentText(), "전체");
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentText(), "");
    EXPECT_EQ(m_screen->cboTG_Gubun1->currentIndex(), -1);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().maxCols(), kColumnCount);

    // Choosing the n-th name chooses the n-th code.
    m_screen->CBOSMP_STATUS1->setCurrentIndex(2);
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentIndex(), 2);
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentText(), "20");
    m_screen->cboTG_Gubun1->setCurrentIndex(0);
    EXPECT_EQ(m_screen->cboTG_Gubun->currentText(), "") << "전체 is no fabric group";
    EXPECT_EQ(m_screen->cboTG_Gubun1->currentText(), "전체");
}

TEST_F(SampleScreen, ResetKeepsTeamBuyerDivisionAndFileNumber)
{
    m_screen->FromDate->putText("2024/01/01");
    m_screen->Data_Query();
    settle();
    ASSERT_GT(grid().maxRows(), 3);
    for (QMOcx::cText *box : {m_screen->TxtTeam_NAME, m_screen->TxtTeam_CODE, m_screen->TXTBUY_NAME,
                              m_screen->TXTBUY_CODE, m_screen->txtDIV_NAME, m_screen->txtDIV_CODE,
                              m_screen->TXTSTYLE_NO, m_screen->TxtCHARGE_MAN, m_screen->TXTTALK_NAME,
                              m_screen->TXTTALK_MAN, m_screen->TXTTF_NAME, m_screen->TXTTF_CODE,
                              m_screen->TXTTFS_NAME, m_screen->TXTTFS_CODE, m_screen->TXTYARN_GUBUN})
        box->putText("x");
    m_screen->CBOSMP_STATUS1->setCurrentIndex(1);
    m_screen->cboTG_Gubun1->setCurrentIndex(1);
    m_screen->setCustCode(QString());

    m_screen->Data_Insert();
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(m_screen->FromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentIndex(), 0);
    EXPECT_EQ(m_screen->cboTG_Gubun->currentIndex(), -1);
    for (QMOcx::cText *kept : {m_screen->TxtTeam_NAME, m_screen->TxtTeam_CODE, m_screen->TXTBUY_NAME,
                               m_screen->TXTBUY_CODE, m_screen->txtDIV_NAME, m_screen->txtDIV_CODE,
                               m_screen->TXTSTYLE_NO})
        EXPECT_EQ(kept->Text(), "x");
    for (QMOcx::cText *emptied : {m_screen->TxtCHARGE_MAN, m_screen->TXTTALK_NAME, m_screen->TXTTALK_MAN,
                                  m_screen->TXTTF_NAME, m_screen->TXTTF_CODE, m_screen->TXTTFS_NAME,
                                  m_screen->TXTTFS_CODE, m_screen->TXTYARN_GUBUN})
        EXPECT_EQ(emptied->Text(), "");
}

TEST_F(SampleScreen, HeaderClicksSortDescendingThenAscendingAndDataClicksDoNot)
{
    m_screen->FromDate->putText("2024/01/01");
    m_screen->Data_Query();
    settle();
    const int last = grid().maxRows();
    ASSERT_GT(last, 4);
    emit grid().Click(1, 3);
    EXPECT_EQ(m_screen->sortDirection(), 0) << "a data cell does not sort";
    emit grid().Click(1, 0);
    EXPECT_EQ(m_screen->sortDirection(), 1);
    EXPECT_GE(grid().cellText(1, 1), grid().cellText(1, last - 2));
    emit grid().Click(1, 0);
    EXPECT_EQ(m_screen->sortDirection(), 0);
    EXPECT_LE(grid().cellText(1, 1), grid().cellText(1, last - 2));
    EXPECT_EQ(grid().cellText(1, last - 1), "소계");
    EXPECT_EQ(grid().cellText(1, last), "년계");
}

TEST_F(SampleScreen, LookWrittenForReview)
{
    m_screen->FromDate->putText("2024/04/01");
    m_screen->Data_Query();
    grid().syncView();
    settle();
    ASSERT_GT(grid().maxRows(), 3);
    const QString folder = qEnvironmentVariable("QM_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/look");
    QDir().mkpath(folder);
    ASSERT_TRUE(m_main->grab().toImage().save(folder + QStringLiteral("/fkvq0112.png")));
}

} // namespace
