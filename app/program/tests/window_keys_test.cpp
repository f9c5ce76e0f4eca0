// Where the keys go when a window of the program's own comes up or goes,
// under a stand-in for a window manager: the please-wait box a query shows
// leaves them with the screen, so that an exit given meanwhile is carried
// out. Every key goes to the window that is active, as a user's do.
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/FrmRptView.h"
#include "app/frame/Globals.h"
#include "app/frame/InquiryScreen.h"
#include "app/frame/MdiWorkspace.h"
#include "app/frame/message/FrmMsgScr.h"
#include "app/frame/message/MsgScr.h"
#include "app/grid/FrmSSFind.h"
#include "app/grid/SS_SHEET.h"
#include "app/grid/graph/FrmSSGraph.h"
#include "app/screens/notice/NoticeScreen.h"
#include "app/services/CodeDic.h"
#include "controls/entry/cText.h"
#include "data/lookup/DicGrid.h"
#include "data/lookup/FrmDatadic.h"
#include "data/lookup/FrmDatadic1.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/ToolWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using frame::InquiryScreen;
using notice::NoticeScreen;
using qmtest::settle;
using qmtest::WindowManager;

// A key as the window system gives it: to the window that is active.
void keyToActive(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *active = QGuiApplication::focusWindow();
    ASSERT_NE(active, nullptr) << "no window is active";
    QTest::keyClick(active, key, modifiers);
}

class WindowKeys : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The offscreen platform cannot move the pointer, and with the real
        // dialogs' loop the glides would wait on the real clock.
        m_scripted.setCursorMovable(false);
        gridkit::installGraphWindow();
    }
    void TearDown() override
    {
        gridkit::FrmSSFind::instance().sbSet_SSFind_Close();
        gridkit::FrmSSGraph::instance().sbSet_SSGraph_Close();
        settle();
        ScreenFixture::TearDown();
    }

    NoticeScreen &queried(const char *code)
    {
        auto *screen = open<NoticeScreen>(QString::fromLatin1(code));
        EXPECT_NE(screen, nullptr) << code;
        QApplication::setActiveWindow(&mainWindow());
        qmtest::pressIn(*screen->sheet().grid, Qt::Key_F2);
        settle();
        EXPECT_TRUE(screen->queried()) << code;
        return *screen;
    }
};

// Alt+X while the query's please-wait box is up, the database held by another
// user for a while: given to the window that is active, the exit is the
// screen's, carried out once the query is done.
TEST_F(WindowKeys, AltXGivenWhileThePleaseWaitBoxIsUpClosesTheScreenAfterTheQuery)
{
    const WindowManager manager;
    for (const char *code : {"FKVQ0107_1", "FKVQ0107"}) {
        auto *screen = open<NoticeScreen>(QString::fromLatin1(code));
        ASSERT_NE(screen, nullptr) << code;
        QApplication::setActiveWindow(&mainWindow());
        screen->sheet().grid->setFocus();
        settle();

        qmtest::OtherUser other(m_demo->path());
        other.hold();
        QPointer<NoticeScreen> alive(screen);
        int turns = 0, boxTurns = 0, given = 0;
        bool openThroughout = true, boxActive = false;
        m_scripted.duringTurns([&] {
            openThroughout = openThroughout && alive;
            if (++turns == 6)
                other.letGo();
            frame::FrmMsgScr *box = frame::msgScrWindow();
            if (!box || !box->isVisible())
                return;
            boxActive = boxActive || box->isActiveWindow();
            // Once the box has been up for a turn, as the customer sees it.
            if (++boxTurns < 2)
                return;
            ++given;
            keyToActive(Qt::Key_X, Qt::AltModifier);
        });
        qmtest::pressIn(*screen->sheet().grid, Qt::Key_F2);
        m_scripted.duringTurns({});
        other.letGo();
        settle();

        EXPECT_GT(given, 0) << code << ": the box was never up at a turn";
        EXPECT_FALSE(boxActive) << code << ": the please-wait box took the keyboard";
        EXPECT_TRUE(openThroughout) << code << ": closed under the running query";
        EXPECT_TRUE(alive.isNull()) << code << ": the exit given during the query was lost";
        EXPECT_EQ(frame::gFormCount, 0) << code;
        EXPECT_TRUE(mainWindow().isVisible()) << code;
    }
}

// A question the work asks keeps its keys: shown while the please-wait box is
// up, it is active and its buttons answer the keys.
TEST_F(WindowKeys, AQuestionAskedDuringWorkTakesTheKeys)
{
    const WindowManager manager;
    qmtest::RealDialogs real(m_scripted);
    QApplication::setActiveWindow(&mainWindow());
    settle();
    const frame::ProgressWindow wait(0, 1, QStringLiteral("조회중입니다."), QStringLiteral("잠시만요"), 11);
    settle();
    ASSERT_FALSE(frame::msgScrWindow()->isActiveWindow());
    bool active = false;
    real.whenModal([&](QWidget &question) {
        active = question.isActiveWindow();
        keyToActive(Qt::Key_Tab);
        keyToActive(Qt::Key_Return);
    });
    // No, the second button, is the one Tab reaches from Yes.
    const int answer = frame::fnMsgScr(0, 3, 2, QStringLiteral("확인"), QStringLiteral("계속 하시겠습니까?"), 0, 1, 0);
    EXPECT_TRUE(active);
    EXPECT_EQ(answer, 4);
    EXPECT_EQ(real.opened(), 1);
}

} // namespace
