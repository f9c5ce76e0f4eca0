// The message window as callers drive it: questions answered through the
// scripted ui, please-wait and progress windows shown, updated and closed.
#include "app/frame/Globals.h"
#include "app/frame/message/FrmMsgScr.h"
#include "app/frame/message/MsgScr.h"
#include "app/frame/message/ScreenPointer.h"
#include "app/frame/uitools/GlidePath.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/LookPath.h"
#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace frame;
using qmtest::settle;

namespace {

// Message lines split only on CR LF, so multi-line texts in these tests are joined with this.
const QString kCrLf = QStringLiteral("\r\n");

class MsgScrWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A clock that moves with each pass of the event loop ends the glide's waits.
        ui.setAdvancePerProcessEvents(10);
        // Clears the remembered default button and the last result, so defaultAfterShow starts
        // every test from 0.
        gMsgDefault = 0;
        gMsgResult = 0;
    }
    void TearDown() override
    {
        // Closes whatever window a test left open; settle then runs the deferred deletion before
        // the next test.
        fnMsgScr(1, 0, 0, {}, {});
        settle();
    }

    // Answers the next question by pressing button `index` (-1: closes it without one).
    void answerWith(int index, std::function<void(FrmMsgScr &)> look = {})
    {
        // The scripted ui calls this in place of the modal loop. The handler's 0 is not the
        // answer: fnMsgScr reports the clicked button, and button 3 gives 4.
        ui.onDialog([index, look](QDialog &d) {
            // dynamic_cast on a reference throws std::bad_cast if some other dialog was shown.
            auto &w = dynamic_cast<FrmMsgScr &>(d);
            if (look)
                look(w);
            if (index >= 0)
                w.cmdCLOSE(index)->click();
            else
                w.close();
            return 0;
        });
    }

    static QStringList texts(const FrmMsgScr &w)
    {
        QStringList out;
        for (QLabel *l : w.lblText())
            out << l->text();
        return out;
    }

    // Members are built in declaration order, so the application exists before ui, and ui before
    // scope installs it as the services for the test's lifetime.
    qmtest::AppInit init;
    ui::ScriptedServices ui;
    ui::ScopedServices scope{ui};
};

} // namespace

TEST_F(MsgScrWindow, YesNoQuestionIsAnsweredThroughTheScriptedUi)
{
    const QString text = QStringLiteral("입력된 조회조건이 없습니다.") + kCrLf + QStringLiteral("모든 데이타를 조회 하시겠습니까?");
    answerWith(3, [&](FrmMsgScr &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" MessageBox..."));
        EXPECT_EQ(w.lblTitle()->text(), QStringLiteral("조회 확인"));
        EXPECT_EQ(texts(w), text.split(kCrLf));
        EXPECT_EQ(w.lblInfor()->text(), QStringLiteral("버튼을 선택하십시오."));
        EXPECT_TRUE(w.isModal());
        EXPECT_TRUE(w.cmdCLOSE(0)->isHidden());
        EXPECT_FALSE(w.cmdCLOSE(2)->isHidden());
        EXPECT_FALSE(w.cmdCLOSE(3)->isHidden());
        // While the window waits, the global result reads -1; it takes the answer only once the
        // window closes.
        EXPECT_EQ(gMsgResult, -1) << "in progress while the window is up";
    });
    // The arguments are mode 0 (show), style 3, icon 2, title, text, percent 0, default button 1
    // and pointer 0. Pressing button 3 answers 4.
    EXPECT_EQ(fnMsgScr(0, 3, 2, QStringLiteral("조회 확인"), text, 0, 1, 0), 4);
    EXPECT_EQ(gMsgResult, 4);
    EXPECT_EQ(ui.dialogs(), std::vector<QString>{QStringLiteral(" MessageBox...")});
    // Icon 2 beeps with kind 0x20, the same as msgKind(2).beep.
    EXPECT_EQ(ui.beepKinds(), std::vector<unsigned>{0x20});
    EXPECT_EQ(msgScrWindow(), nullptr) << "a closed window is destroyed";

    answerWith(2);
    EXPECT_EQ(fnMsgScr(0, 3, 2, QStringLiteral("조회 확인"), text, 0, 1, 0), 3);
}

TEST_F(MsgScrWindow, EachStyleAnswersWithItsButtonsResult)
{
    struct Case {
        int style, icon, button, result;
        unsigned beep;
    };
    // Each answer is the button index plus one. A close without a button answers 0. The beep
    // follows the icon's kind, and icon 0 is silent.
    const Case cases[] = {
        {1, 1, 0, 1, 0x40}, {2, 4, 1, 2, 0x10}, {3, 2, 2, 3, 0x20}, {3, 3, 3, 4, 0x30},
        {1, 0, -1, 0, 0},   {2, 1, -1, 0, 0x40}, {3, 2, -1, 0, 0x20}, // closed without a button
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " button " << c.button);
        const size_t beepsBefore = ui.beepKinds().size();
        answerWith(c.button, [&](FrmMsgScr &w) {
            for (int b = 0; b < 4; ++b)
                EXPECT_EQ(!w.cmdCLOSE(b)->isHidden(), (c.style == 3 ? b >= 2 : b == c.style - 1)) << b;
        });
        EXPECT_EQ(fnMsgScr(0, c.style, c.icon, QStringLiteral("제목"), QStringLiteral("본문"), 0, 1, 0), c.result);
        EXPECT_EQ(gMsgResult, c.result);
        EXPECT_EQ(ui.beepKinds().size() - beepsBefore, c.beep ? 1u : 0u);
        if (c.beep) {
            EXPECT_EQ(ui.beepKinds().back(), c.beep);
        }
    }
}

TEST_F(MsgScrWindow, NoStyleOffersTheWindowManagerAButton)
{
    // A window manager's close would answer 0, which callers take for no;
    // only a frameless window is sure to get no button from every manager.
    const auto expectNoButtons = [](const QWidget &w, int style) {
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_TRUE(flags & Qt::FramelessWindowHint) << style;
        for (Qt::WindowType offered :
             {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags & offered) << style << " offers " << std::hex << int(offered);
    };
    for (int style : {1, 2, 3}) {
        // Each style is answered with a button that style actually shows.
        answerWith(style == 3 ? 3 : style - 1, [&](FrmMsgScr &w) { expectNoButtons(w, style); });
        fnMsgScr(0, style, 2, QStringLiteral("제목"), QStringLiteral("본문"), 0, 1, 0);
    }
    // Modeless styles return at once, so their window is checked directly and then closed.
    for (int style : {0, 4}) {
        fnMsgScr(0, style, 1, QStringLiteral("조회중입니다."), QStringLiteral("본문"), 0, 0, 0);
        ASSERT_NE(msgScrWindow(), nullptr);
        expectNoButtons(*msgScrWindow(), style);
        fnMsgScr(1, 0, 0, {}, {});
    }
}

TEST_F(MsgScrWindow, DefaultNoTakesTheFocusAndThePointerGlidesOntoIt)
{
    struct Case {
        int defaultButton;
        int target; // button the pointer ends on
        bool focusOnNo;
    };
    // Default 2 puts the focus on No (button 3) and sends the pointer there. Default 1 leaves the
    // focus elsewhere and sends the pointer to button 2.
    for (const Case c : {Case{2, 3, true}, Case{1, 2, false}}) {
        SCOPED_TRACE(c.defaultButton);
        // The glide starts from a known place, so its end point can be compared exactly.
        ui.setCursorPos(QPoint(3, 4));
        QPoint expected;
        answerWith(3, [&](FrmMsgScr &w) {
            w.show();
            settle(); // activation runs after the show
            QWidget *b = w.cmdCLOSE(c.target);
            // The button's pixel position is scaled by 15 into the layout's units, where a button
            // is 1335 by 435, then passed to glideTarget.
            expected = w.mapToGlobal(QPoint(0, 0)) + glideTarget(QRectF(b->x() * 15, b->y() * 15, 1335, 435));
            EXPECT_EQ(w.focusWidget() == w.cmdCLOSE(3), c.focusOnNo);
        });
        const size_t movesBefore = ui.cursorMoves().size();
        EXPECT_EQ(fnMsgScr(0, 3, 2, QStringLiteral("덮어쓰기"), QStringLiteral("파일이 있습니다."), 0, c.defaultButton, 0), 4);
        // The glide makes eight intermediate moves and one final move onto the target.
        EXPECT_EQ(ui.cursorMoves().size() - movesBefore, 9u) << "eight steps and the exact target";
        EXPECT_EQ(ui.cursorPos(), expected);
    }
}

TEST_F(MsgScrWindow, ProgressWindowIsUpdatedThreeTimesAndClosed)
{
    // A style-4 show with pointer 11 returns 0 at once and leaves the window up, without a modal
    // loop.
    EXPECT_EQ(fnMsgScr(0, 4, 1, QStringLiteral("조회중입니다."),
                       QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다.") + kCrLf + QStringLiteral("둘째 줄"), 0, 0, 11),
              0);
    FrmMsgScr *w = msgScrWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->lblInfor()->text(), QStringLiteral("잠시만 기다려 주십시오."));
    EXPECT_TRUE(w->picProgr()->isVisibleTo(w));
    // Pointer 11 appears as a wait-cursor override until the close at the end.
    EXPECT_EQ(screenMousePointer(), 11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(ui.beepKinds().empty()) << "modeless windows are silent";

    // Cover expectations use the width the layout actually chose for this text.
    const double W = w->currentLayout().textWidth;
    struct Step {
        QString title, text;
        float percent;
        QString shownTitle, percentText;
        QStringList lines;
        double cover;
    };
    // An empty title keeps the last one, and a title is trimmed. Text with fewer lines than the
    // window blanks the rest, extra lines are dropped, and empty text leaves the lines as they
    // were. Percents are clamped as in progressText.
    const Step steps[] = {
        {"", "화면에 표시중입니다.", -5, "조회중입니다.", "0.0%", {"화면에 표시중입니다.", ""}, 30},
        {"  표시중  ", "a" + kCrLf + "b" + kCrLf + "c", 37.5f, "표시중", "37.5%", {"a", "b"}, (W - 30) * 0.375 + 30},
        {"", "", 150, "표시중", "100.0%", {"a", "b"}, W},
    };
    for (const Step &s : steps) {
        const int eventsBefore = ui.processEventsCalls();
        // Mode 2 updates the open window; the style and icon arguments are passed as 4 and 0.
        EXPECT_EQ(fnMsgScr(2, 4, 0, s.title, s.text, s.percent, 0, 0), 0);
        EXPECT_EQ(msgScrWindow(), w) << "an update never makes another window";
        EXPECT_GE(ui.processEventsCalls(), eventsBefore + 1) << "the window repaints while the caller works";
        EXPECT_EQ(w->lblTitle()->text(), s.shownTitle);
        EXPECT_EQ(texts(*w), s.lines) << "the window never grows on an update";
        EXPECT_EQ(w->lblProgr()->text(), s.percentText);
        EXPECT_DOUBLE_EQ(w->picProgr()->coverLeft(), s.cover);
    }

    EXPECT_EQ(fnMsgScr(1, 0, 0, {}, {}), 0);
    EXPECT_EQ(msgScrWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a close puts the default pointer back";
    EXPECT_EQ(screenMousePointer(), 0);
}

TEST_F(MsgScrWindow, SecondShowWhileOpenUpdatesThatWindow)
{
    ASSERT_EQ(fnMsgScr(0, 0, 1, QStringLiteral("조회중입니다."), QStringLiteral("한 줄") + kCrLf + QStringLiteral("두 줄"), 0, 0, 11), 0);
    FrmMsgScr *w = msgScrWindow();
    ASSERT_NE(w, nullptr);

    const QString three = QStringLiteral("하나") + kCrLf + QStringLiteral("둘") + kCrLf + QStringLiteral("셋");
    // A second mode-0 show reuses the open window. It takes the new kind and title and lays out
    // again: three style-4 lines give 810 + 600 = 1410.
    EXPECT_EQ(fnMsgScr(0, 4, 3, QStringLiteral("다시"), three, 0, 0, 0), 0);
    EXPECT_EQ(msgScrWindow(), w);
    EXPECT_EQ(texts(*w), three.split(kCrLf));
    EXPECT_EQ(w->lblTitle()->text(), QStringLiteral("다시"));
    EXPECT_EQ(w->kind(), 3);
    EXPECT_EQ(w->currentLayout().textHeight, 810 + 600) << "laid out afresh for the new lines";
    EXPECT_TRUE(w->picProgr()->isVisibleTo(w));
    EXPECT_TRUE(w->isVisible());

    // Going back to style 0 hides the bar and drops the lines the earlier show added.
    EXPECT_EQ(fnMsgScr(0, 0, 1, QStringLiteral("끝"), QStringLiteral("한 줄"), 0, 0, 0), 0);
    EXPECT_EQ(texts(*w), QStringList{QStringLiteral("한 줄")}) << "the earlier show's extra lines are gone";
    EXPECT_FALSE(w->picProgr()->isVisibleTo(w));

    // A question while it is open takes the window's place.
    answerWith(0);
    // The open window gives way to the question, and settle runs its deferred deletion.
    EXPECT_EQ(fnMsgScr(0, 1, 4, QStringLiteral("오류"), QStringLiteral("실패"), 0, 1, 0), 1);
    settle();
    EXPECT_EQ(msgScrWindow(), nullptr);
}

TEST_F(MsgScrWindow, FailuresAndOtherModes)
{
    // An icon or style outside 0 to 4 fails with -1 before any dialog is shown.
    EXPECT_EQ(fnMsgScr(0, 1, 5, QStringLiteral("t"), QStringLiteral("x"), 0, 1, 0), -1) << "no picture for icon 5";
    EXPECT_EQ(fnMsgScr(0, 9, 1, QStringLiteral("t"), QStringLiteral("x"), 0, 1, 0), -1) << "no such style";
    EXPECT_TRUE(ui.dialogs().empty());

    // Any mode other than 0, 1 or 2 only sets the pointer and leaves the result at -1.
    EXPECT_EQ(fnMsgScr(7, 0, 0, {}, {}, 0, 0, 11), 0) << "another mode only applies the pointer";
    EXPECT_EQ(gMsgResult, -1);
    EXPECT_EQ(screenMousePointer(), 11);
    EXPECT_EQ(msgScrWindow(), nullptr);
    // An update with no window open still returns 0.
    EXPECT_EQ(fnMsgScr(2, 4, 0, QStringLiteral("t"), QStringLiteral("x"), 50), 0) << "an update with no window";
    EXPECT_EQ(fnMsgScr(1, 0, 0, {}, {}), 0);
    EXPECT_EQ(screenMousePointer(), 0);
}

TEST_F(MsgScrWindow, CallerFailureStillClosesTheWindow)
{
    try {
        // ProgressWindow shows the window on construction. When the exception unwinds, its
        // destructor closes the window and removes the pointer override.
        ProgressWindow wait(0, 1, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."));
        ASSERT_NE(msgScrWindow(), nullptr);
        wait.update({}, QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        throw std::runtime_error("query failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(msgScrWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MsgScrWindow, WorkerThreadIsNeverHeldUp)
{
    int32_t shown = -2, updated = -2, asked = -2;
    // From a worker thread, shows and updates return at once and take effect later on the ui
    // thread. A question cannot run there and returns -1.
    std::thread worker([&] {
        shown = fnMsgScr(0, 4, 1, QStringLiteral("조회중입니다."), QStringLiteral("작업 중"));
        updated = fnMsgScr(2, 4, 0, {}, QStringLiteral("절반"), 50);
        asked = fnMsgScr(0, 3, 2, QStringLiteral("질문"), QStringLiteral("계속?"), 0, 1);
    });
    worker.join(); // returns without the user-interface thread having run anything
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(asked, -1) << "a question needs the user-interface thread";
    EXPECT_EQ(msgScrWindow(), nullptr);
    // Only once the ui thread runs its events do the queued show and update appear, the update's
    // 50% and text included.
    settle();
    FrmMsgScr *w = msgScrWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblProgr()->text(), QStringLiteral("50.0%"));
    EXPECT_EQ(w->lblText()[0]->text(), QStringLiteral("절반"));
}

TEST_F(MsgScrWindow, LookOfEachStyle)
{
    QM_LOOK_ONLY();
    struct Case {
        int style, icon;
        const char *name;
        QString title, text;
    };
    const Case cases[] = {
        {0, 1, "msgscr_style0_wait.png", "조회중입니다.", "데이타베이스에서 데이타를 조회하고 있습니다."},
        {1, 1, "msgscr_style1_ok.png", "조회일자 확인",
         "일자가 입력되지 않았거나, 잘못 입력되었습니다." + kCrLf + "확인하여 다시 입력하여 주십시오." + kCrLf + kCrLf
             + "※ 형식 : YYYY/MM/DD (예:2000/01/01)"},
        {2, 4, "msgscr_style2_close.png", "파일 저장 실패", "파일을 저장하지 못했습니다."},
        {3, 2, "msgscr_style3_yesno.png", "초기화를 확인합니다.",
         "입력된 조회조건 및 조회된 데이타를 모두" + kCrLf + "초기화 하시겠습니까?" + kCrLf
             + "초기화를 원하시면 예 버튼을 누르십시오."},
        {3, 3, "msgscr_style3_warning.png", "덮어쓰기 확인", "같은 이름의 파일이 있습니다." + kCrLf + "덮어쓰시겠습니까?"},
        {4, 1, "msgscr_style4_progress.png", "엑셀로 저장중입니다.", "자료를 파일로 옮기고 있습니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto grab = [&](FrmMsgScr &w) {
            w.show();
            settle();
            qmtest::keepLook(w, QString::fromLatin1(c.name));
        };
        // Modal styles are captured from inside the dialog handler and then closed without a
        // button. The others are shown, style 4 set to 62.5%, captured and closed.
        if (c.style == 1 || c.style == 2 || c.style == 3) {
            answerWith(-1, grab);
            fnMsgScr(0, c.style, c.icon, c.title, c.text, 0, 1, 0);
        } else {
            fnMsgScr(0, c.style, c.icon, c.title, c.text);
            if (c.style == 4)
                fnMsgScr(2, 4, 0, {}, {}, 62.5f);
            grab(*msgScrWindow());
            fnMsgScr(1, 0, 0, {}, {});
        }
    }
}

namespace {

// The program's own services: a real modal loop.
struct RealServices {
    // setServices returns the services it replaces, and the destructor restores them, so later
    // tests get the scripted ui back.
    RealServices() : previous(ui::setServices(nullptr)) {}
    ~RealServices() { ui::setServices(previous); }
    ui::Services *previous;
};

} // namespace

TEST(MsgScrModalLoop, ButtonsEndTheRealLoopAndEscapeDoesNot)
{
    qmtest::app();
    RealServices real;
    // A zero timer fires inside the modal loop that the fnMsgScr call below starts.
    QTimer::singleShot(0, [] {
        FrmMsgScr *w = msgScrWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // With no cancel button, Escape must not close the window or produce an answer.
        QApplication::sendEvent(w, &escape);
        EXPECT_TRUE(w->isVisible()) << "no cancel button: Escape answers nothing";
        w->cmdCLOSE(2)->click();
    });
    // Button 2 (Yes) answers 3 and ends the real loop.
    EXPECT_EQ(fnMsgScr(0, 3, 2, QStringLiteral("조회 확인"), QStringLiteral("다시 조회를 하시겠습니까?"), 0, 1, 0), 3);
    EXPECT_EQ(msgScrWindow(), nullptr);

    // A close that arrives while the question waits ends it without an answer.
    QTimer::singleShot(0, [] { fnMsgScr(1, 0, 0, {}, {}); });
    // A mode-1 close arriving during the loop ends the question with 0.
    EXPECT_EQ(fnMsgScr(0, 1, 1, QStringLiteral("알림"), QStringLiteral("닫힙니다."), 0, 1, 0), 0);
    settle();
    EXPECT_EQ(msgScrWindow(), nullptr);
}
