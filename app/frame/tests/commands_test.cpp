/*
 * Drives the frame's command routines against a FakeFrameView and a RecordingScreen. sbFormKeyDown
 * maps a key and its modifiers to a button index through fnKeyButton. sbButtonClick then calls the
 * active screen's method of that name, or shows an exclamation message when no screen, method or
 * call succeeds. The tests also check three more things: sbButtonEnable keeps gBtnOn in step with
 * the view's buttons, sbFormTitle sets the title and panels, and the main window returns to its
 * empty state once gFormCount reaches zero or below.
 */
#include "app/frame/tests/FakeFrameView.h"

#include "app/frame/Commands.h"
#include "app/frame/FrameStatus.h"
#include "app/frame/Globals.h"
#include "platform/ui/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace frame;
using frame::testing::FakeFrameView;
using frame::testing::RecordingScreen;

namespace {

// Key codes are the Windows virtual-key values; the modifier values below are bit flags that can
// be combined.
constexpr int16_t F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
                  F10 = 121, F11 = 122, F12 = 123, P = 80, X = 88, Enter = 13;
constexpr int16_t Shift = 1, Ctrl = 2, Alt = 4;

class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts with all key entries on. The view has already registered itself as the
        // frame view in its constructor.
        sbButtonInit();
        view.screen = &screen;
    }

    // The method the key reached, or "" when none.
    QString methodFor(int16_t keyCode, int16_t shift)
    {
        // Cleared first so that an empty string means no method was reached. A key reaches at most
        // one method.
        screen.calls.clear();
        sbFormKeyDown(keyCode, shift);
        EXPECT_LE(screen.calls.size(), 1);
        return screen.calls.value(0);
    }

    // Services are declared first, so messages raised while the view and screen are in use go to
    // the scripted recorder.
    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    FakeFrameView view;
    RecordingScreen screen{QStringLiteral("FKVQ0203")};
};

} // namespace

TEST_F(Commands, KeyTableReachesTheActiveScreensMethodByName)
{
    // Each row gives a key, its modifiers and the screen method it must reach, or an empty method
    // when the filter rejects the key.
    const struct { int16_t key; int16_t shift; const char *method; } cases[] = {
        {F2, 0, "Data_Query"},
        {F2, Shift, "Data_Find"},
        {F11, Shift, "Data_Top"},
        {F11, 0, "Data_Previous"},
        {F12, 0, "Data_Next"},
        {F12, Shift, "Data_Bottom"},
        {F3, 0, "Data_Insert"},
        {F4, 0, "Data_del"},
        {F10, 0, "Data_Print"},
        {P, Ctrl, "Data_Print"},
        {X, Alt, "Data_Exit"},
        // Shift decides, Ctrl is not looked at once the filter let the key pass.
        {F2, Ctrl | Shift, "Data_Find"},
        {F2, Ctrl | Alt, "Data_Query"},
        {F12, Ctrl | Shift, "Data_Bottom"},
        // What the filter rejects.
        {P, Ctrl | Shift, ""},
        {P, 0, ""},
        {X, 0, ""},
        {X, Shift | Alt, ""},
        {X, Ctrl, ""},
        {F2, Ctrl, ""},
        {F2, Alt, ""},
        {F3, Shift, ""},
        {F10, Ctrl, ""},
        {F1, 0, ""}, {F6, 0, ""}, {F7, 0, ""}, {F8, 0, ""},
        {F9, 0, ""},
        {Enter, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(methodFor(c.key, c.shift), QString::fromLatin1(c.method))
            << "key " << c.key << " shift " << c.shift;
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(Commands, AnEntrySwitchedOffIsNotReplacedByItsPartner)
{
    // Each row switches off one entry, then presses the key that uses it. Ctrl+P shares entry 9
    // with F10, so fnKeyButton is asked about F10 for that row.
    const struct { int off; int16_t key; int16_t shift; } cases[] = {
        {1, F2, Shift}, {0, F2, 0}, {2, F11, Shift}, {3, F11, 0}, {5, F12, Shift}, {10, X, Alt}, {9, P, Ctrl},
    };
    for (const auto &c : cases) {
        sbButtonInit();
        gBtnOn[c.off] = false;
        // A switched-off entry gives kNoCommand; it does not fall back to the same key's other
        // shift state.
        EXPECT_EQ(fnKeyButton(c.key == P ? F10 : c.key, c.key == P ? 0 : c.shift), kNoCommand) << c.off;
        EXPECT_EQ(methodFor(c.key, c.shift), QString()) << c.off;
    }
    sbButtonInit();
    // After a fresh init, Shift+F2 is entry 1 and Alt+X is entry 10 again.
    EXPECT_EQ(fnKeyButton(F2, Shift), 1);
    EXPECT_EQ(fnKeyButton(X, Alt), 10);
}

TEST_F(Commands, DisabledButtonsAreNotReachedFromTheKeyboard)
{
    // Ranges are inclusive: switching off 1 to 5 and 7 to 9 leaves only 0 and 6 on among buttons 0
    // to 9.
    sbButtonEnable(1, 5, false);
    sbButtonEnable(7, 9, false);
    EXPECT_EQ(view.buttonPicture(), QStringLiteral("1000001000"));
    EXPECT_EQ(view.keyPicture(), QStringLiteral("1000001000"));
    for (const auto &[key, shift] : std::vector<std::pair<int16_t, int16_t>>{
             {F2, Shift}, {F11, 0}, {F11, Shift}, {F12, 0}, {F12, Shift}, {F5, 0}, {F4, 0}, {F10, 0}, {P, Ctrl}})
        EXPECT_EQ(methodFor(key, shift), QString()) << key << " " << shift;
    // Entries 0 and 6 are still on, and Alt+X uses entry 10, which sbButtonEnable did not touch
    // here.
    EXPECT_EQ(methodFor(F2, 0), QStringLiteral("Data_Query"));
    EXPECT_EQ(methodFor(F3, 0), QStringLiteral("Data_Insert"));
    EXPECT_EQ(methodFor(X, Alt), QStringLiteral("Data_Exit"));
}

TEST_F(Commands, DispatchFailuresAreShownInAWarningBoxTitledGMsgTitle)
{
    QObject bare;
    // Three failures, each giving one exclamation message with an empty title: no active screen, a
    // screen without the method, and a method that throws, whose exception text is shown.
    const struct { QObject *screen; int16_t index; const char *text; } cases[] = {
        {nullptr, 0, "개체 변수 또는 With 블록 변수가 설정되지 않았습니다."},
        {&bare, 0, "개체가 이 속성 또는 메서드를 지원하지 않습니다."},
        {&screen, 7, "save failed"},
    };
    for (const auto &c : cases) {
        view.screen = c.screen;
        const size_t before = services.messages().size();
        // Index 7 reaches Data_Save, which throws in RecordingScreen.
        sbButtonClick(c.index);
        ASSERT_EQ(services.messages().size(), before + 1) << c.text;
        const ui::RecordedMessage &m = services.messages().back();
        EXPECT_EQ(m.text, QString::fromUtf8(c.text));
        EXPECT_EQ(m.title, QString());
        EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    }
    // Indexes outside the table do nothing.
    view.screen = &screen;
    const size_t before = services.messages().size();
    // Indexes below 0 or above 10 show no message and call nothing.
    for (int16_t index : {-1, 11, 9999})
        sbButtonClick(index);
    EXPECT_EQ(services.messages().size(), before);
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(Commands, TitlesPanelsAndTheMainWindowsOwnState)
{
    // The login name goes into panel 3 for every screen.
    gLoginName = QStringLiteral("cust01");
    const struct { const char *caption; const char *name; std::optional<int> size; bool noTitle;
                   const char *title; int titleSize; const char *buttons; } cases[] = {
        {"원사 입고.반품 내역 조회", "FKVQ0203", std::nullopt, false, "원사 입고.반품 내역 조회", 16, "1111111111"},
        {"일 (S/#) 원사입고 소요량 통보일지 조회", "FKVQ0107_1", 10, false, "일 (S/#) 원사입고 소요량 통보일지 조회", 10, "1111111111"},
        // A report screen keeps the title it has, but the size still changes.
        {"보고서", "FKVR0001", 13, false, "before", 13, "1111111111"},
        {"no title", "FKVQ0308", std::nullopt, true, "before", 16, "1111111111"},
        {"입출고 관리", "FCFMAIN", std::nullopt, false, "입출고 관리", 16, "0000000000"},
        {"lower", "xxxmain", std::nullopt, false, "lower", 16, "0000000000"},
    };
    for (const auto &c : cases) {
        // All buttons are switched on first, so each picture shows only what sbFormTitle changed.
        sbButtonAllOn();
        view.title = QStringLiteral("before");
        sbFormTitle(QString::fromUtf8(c.caption), QString::fromLatin1(c.name), c.size, c.noTitle);
        EXPECT_EQ(view.title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(view.titleSize, c.titleSize) << c.name;
        EXPECT_EQ(view.panels[1], QString::fromUtf8(c.caption) + QStringLiteral(" 화면 입니다!"));
        EXPECT_EQ(view.panels[2], QStringLiteral("오스타 큐엠섬유"));
        EXPECT_EQ(view.panels[3], QStringLiteral("cust01"));
        EXPECT_EQ(view.panels[4], QString::fromLatin1(c.name));
        EXPECT_EQ(view.buttonPicture(), QString::fromLatin1(c.buttons)) << c.name;
        EXPECT_EQ(view.keyPicture(), QString::fromLatin1(c.buttons)) << c.name;
        // Button 10 stays on in every case.
        EXPECT_TRUE(view.buttons[10]);
    }
    gLoginName.clear();
}

TEST_F(Commands, ScreenCountReturnsToTheEmptyStateWithTheLastScreen)
{
    // gFormCount is global, so it is set here and reset at the end for the other tests.
    gFormCount = 0;
    sbFormOpen();
    sbFormOpen();
    sbButtonAllOn();
    view.title = QStringLiteral("screen");
    view.titleSize = 10;

    // With one screen still open, closing leaves the title and buttons as they were and puts the
    // active screen's name in panel 4.
    sbFormClose(QStringLiteral("FKVQ0203"));
    EXPECT_EQ(gFormCount, 1);
    EXPECT_EQ(view.panels[4], QStringLiteral("FKVQ0203")); // the active screen's name
    EXPECT_EQ(view.title, QStringLiteral("screen"));
    EXPECT_EQ(view.buttonPicture(), QStringLiteral("1111111111"));

    // With no active screen and the count at zero, the close sets panel 4 to FCFMAIN, restores the
    // main title at size 16 and switches buttons 0 to 9 off.
    view.screen = nullptr;
    sbFormClose(QStringLiteral("FKVQ0203"));
    EXPECT_EQ(gFormCount, 0);
    EXPECT_EQ(view.panels[4], QStringLiteral("FCFMAIN"));
    EXPECT_EQ(view.title, QStringLiteral("입출고관리시스템"));
    EXPECT_EQ(view.titleSize, 16);
    EXPECT_EQ(view.buttonPicture(), QStringLiteral("0000000000"));
    EXPECT_EQ(view.keyPicture(), QStringLiteral("0000000000"));
    EXPECT_TRUE(view.buttons[10]);

    // A count that falls below zero still gives the empty state.
    sbButtonAllOn();
    view.panels[4] = QStringLiteral("x");
    // Closing at count 0 drops it to -1, and the empty state is applied all the same.
    sbFormClose(QString());
    EXPECT_EQ(gFormCount, -1);
    EXPECT_EQ(view.panels[4], QStringLiteral("FCFMAIN"));
    EXPECT_EQ(view.buttonPicture(), QStringLiteral("0000000000"));
    gFormCount = 0;
}
