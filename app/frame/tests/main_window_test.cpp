/*
 * Runs the main window FCFMAIN with TestScreen instances registered under two screen codes, opens
 * them from its menus, and checks its title, status panels, toolbar and the calls each screen
 * logs. The fixture answers every rights look-up from its own rights member, so a test can change
 * a screen's rights between activations. Each screen the factories build is kept in screens as a
 * QPointer, which goes null once the frame deletes that screen. Toolbar state is read as an
 * eleven-character picture, one digit per button 0 to 10; button 10 is the exit. Login, company
 * and form-count globals are set before the window is built. The window is destroyed before the
 * shared connection and the rights look-up are cleared.
 */
#include "app/frame/tests/TestScreen.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/MdiWorkspace.h"
#include "app/frame/MenuTable.h"
#include "app/frame/Permissions.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/SharedConnection.h"
#include "controls/layout/xToolbar.h"
#include "data/clsDataInit.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/LookPath.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace frame;
using frame::testing::TestScreen;
using qmtest::app;
using qmtest::settle;

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(home.isValid());
        // A fixed clock makes panel 5 predictable: this afternoon time shows there as 03:04:09
        // with the afternoon marker.
        services.setNow(QDateTime(QDate(2014, 3, 5), QTime(15, 4, 9)));
        // Each factory records the screen it builds, so tests can tell through screens whether the
        // frame deleted it. This one leaves code and caption to TestScreen's defaults; the second
        // factory passes its own.
        registerScreen(QStringLiteral("FKVQ0203"), [this](QWidget *parent) {
            auto *screen = new TestScreen(parent);
            screens << screen;
            return screen;
        });
        registerScreen(QStringLiteral("FKVQ0308"), [this](QWidget *parent) {
            auto *screen = new TestScreen(parent, QStringLiteral("FKVQ0308"), QStringLiteral("거래처 원단 출고 조회"));
            screens << screen;
            return screen;
        });
        // Ignores login and screen code and returns whatever rights holds when the call is made.
        // Tests assign rights between steps to change what the next activation or reset gets.
        setRightsLookup([this](const QString &, const QString &) { return rights; });
        gLoginId = QStringLiteral("cust01");
        gLoginName = QStringLiteral("cust01");
        gComCode = QStringLiteral("C001");
        // gFormCount counts open screens; starting it at zero keeps each test's counts exact.
        gFormCount = 0;
        // A connection object that never connected: screens get query objects
        // on no connection, as after a refused connection.
        gDataInit = std::make_shared<data::clsDataInit>();
        sbButtonInit();
        main = std::make_unique<FCFMAIN>();
        // A fixed size gives the workspace a known viewport for the tiling and placement checks.
        main->resize(1100, 700);
        main->show();
    }

    void TearDown() override
    {
        // The window goes first, so its screens unload while gDataInit still holds the object they
        // were given. The look-up is cleared last so no lambda capturing this fixture outlives it.
        main.reset();
        gDataInit.reset();
        setRightsLookup({});
    }

    // Triggers the menu action and returns the frame's active form as a TestScreen, or null when
    // the action is missing or the active form is another type. EXPECT is used rather than ASSERT
    // because gtest's fatal assertions only work in void functions.
    TestScreen *openFromMenu(const QString &menu, int index)
    {
        QAction *action = main->menuAction(menu, index);
        EXPECT_NE(action, nullptr);
        if (action)
            action->trigger();
        return qobject_cast<TestScreen *>(main->ActiveForm());
    }

    // Character i is 1 when toolbar button i is enabled. For example, 10000010001 means buttons 0,
    // 6 and 10 are on.
    QString buttons() const
    {
        QString picture;
        for (int16_t i = 0; i <= 10; ++i)
            picture += main->MyToolBar1()->BtnEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        return picture;
    }

    // Sends a key to the screen's text box, as typed.
    void type(TestScreen *screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt matches shortcuts against the active window, so the main window is activated and the
        // box focused before the key is sent. settle then lets the work queued by the key finish.
        QApplication::setActiveWindow(main.get());
        screen->field->setFocus();
        QTest::keyClick(screen->field, key, modifiers);
        settle();
    }

    qmtest::TemporaryHome home;
    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    // Starts with all four rights granted, in the save, delete, query, print order that the
    // permissions tests' rights() helper uses.
    std::optional<ScreenRights> rights = ScreenRights{"1", "1", "1", "1"};
    // An entry turns null when the frame deletes its screen, which is how tests see a screen
    // close.
    QList<QPointer<TestScreen>> screens;
    std::unique_ptr<FCFMAIN> main;
};

} // namespace

TEST_F(MainWindow, StartsEmptyWithEveryMenuItemAndTheMainTitle)
{
    EXPECT_EQ(main->windowTitle(), QStringLiteral("입출고 관리"));
    EXPECT_EQ(main->SpnTitle()->text(), QStringLiteral("입출고 관리"));
    EXPECT_EQ(main->SpnTitle()->font().pointSize(), 16);
    EXPECT_EQ(main->panelText(1), QStringLiteral("입출고 관리 화면 입니다!"));
    EXPECT_EQ(main->panelText(2), QStringLiteral("오스타 큐엠섬유"));
    EXPECT_EQ(main->panelText(3), QStringLiteral("cust01"));
    EXPECT_EQ(main->panelText(4), QStringLiteral("FCFMAIN"));
    EXPECT_EQ(main->panelText(5), QStringLiteral("2014/03/05  03:04:09  오후"));
    // With no screen open, only button 10, the exit, is on.
    EXPECT_EQ(buttons(), QStringLiteral("00000000001"));

    // An item is enabled only when its screen code has a factory, so here only the items for the
    // two codes registered in SetUp are on.
    for (const ScreenMenuItem &item : screenMenuItems()) {
        QAction *action = main->menuAction(item.menu, item.index);
        ASSERT_NE(action, nullptr) << item.screenCode.toStdString();
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->isEnabled(), isScreenRegistered(item.screenCode)) << item.screenCode.toStdString();
    }
    // mnusub01 item 0 is the one that opens FKVQ0203 in the other tests.
    EXPECT_TRUE(main->menuAction(QStringLiteral("mnusub01"), 0)->isEnabled());
    QStringList menus;
    for (QAction *action : main->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("원사관리"), QStringLiteral("원단관리"), QStringLiteral("윈도우"),
                                  QStringLiteral("종료")}));
}

TEST_F(MainWindow, OpeningAScreenLoadsCountsAndActivatesIt)
{
    TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->calls, (QStringList{QStringLiteral("Form_Load"), QStringLiteral("sbForm_Default")}));
    // The count rises by one for each screen actually created.
    EXPECT_EQ(gFormCount, 1);
    EXPECT_EQ(screen->activations, 1);
    EXPECT_TRUE(screen->parentWidget()->isMaximized());
    EXPECT_EQ(screen->custCode(), QStringLiteral("C001"));
    EXPECT_EQ(main->SpnTitle()->text(), QStringLiteral("원사 입고.반품 내역 조회"));
    EXPECT_EQ(main->panelText(1), QStringLiteral("원사 입고.반품 내역 조회 화면 입니다!"));
    EXPECT_EQ(main->panelText(4), QStringLiteral("FKVQ0203"));
    // Query and new served; find, moves, save, delete and print not.
    EXPECT_EQ(buttons(), QStringLiteral("10000010001"));

    // The same menu again: no second copy, and no second activation.
    EXPECT_EQ(openFromMenu(QStringLiteral("mnusub01"), 0), screen);
    // A single sub-window shows the menu found the open screen instead of building a second copy.
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    EXPECT_EQ(screen->activations, 1);
    EXPECT_EQ(gFormCount, 1);
}

TEST_F(MainWindow, ComingBackToAnOpenScreenRunsItsActivationAgain)
{
    TestScreen *first = openFromMenu(QStringLiteral("mnusub01"), 0);
    TestScreen *second = openFromMenu(QStringLiteral("mnusub02"), 10);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(gFormCount, 2);
    EXPECT_EQ(main->panelText(4), QStringLiteral("FKVQ0308"));
    // The rights change while the first screen is in the background. Coming back must look them up
    // again, which the picture below shows with button 0 off.
    rights = ScreenRights{"1", "1", "0", "1"};
    EXPECT_EQ(openFromMenu(QStringLiteral("mnusub01"), 0), first);
    EXPECT_EQ(first->activations, 2);
    EXPECT_EQ(main->panelText(4), QStringLiteral("FKVQ0203"));
    EXPECT_EQ(buttons(), QStringLiteral("00000010001")); // no query right now

    // The close done by Data_Exit completes only after settle lets queued events run; then one
    // screen and one sub-window remain.
    second->Data_Exit();
    settle();
    EXPECT_EQ(gFormCount, 1);
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
}

TEST_F(MainWindow, KeysReachTheActiveScreenUnlessTheirCommandIsOff)
{
    TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
    ASSERT_NE(screen, nullptr);
    screen->calls.clear();
    // Each row holds a key, its modifiers, and the first call the screen should log. A null call
    // means the key's command is off for this screen and nothing may reach it. Of these keys, only
    // F2 and F3 get through after loading with full rights.
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; const char *call; } cases[] = {
        {Qt::Key_F2, Qt::NoModifier, "fnDataSSQuery"},  // Data_Query, through fnDataQuery
        {Qt::Key_F2, Qt::ShiftModifier, nullptr},       // find is off on this screen
        {Qt::Key_F11, Qt::NoModifier, nullptr},
        {Qt::Key_F12, Qt::ShiftModifier, nullptr},
        {Qt::Key_F10, Qt::NoModifier, nullptr},
        {Qt::Key_P, Qt::ControlModifier, nullptr},
        {Qt::Key_F5, Qt::NoModifier, nullptr},
        {Qt::Key_F4, Qt::NoModifier, nullptr},
        {Qt::Key_Return, Qt::NoModifier, nullptr},
        {Qt::Key_F9, Qt::NoModifier, nullptr},
        {Qt::Key_F3, Qt::NoModifier, "clearResult"},  // Data_Insert: clear, defaults, rights
    };
    for (const auto &c : cases) {
        // Calls are cleared per key, so each check sees only that key's effect.
        screen->calls.clear();
        type(screen, c.key, c.modifiers);
        if (c.call) {
            ASSERT_FALSE(screen->calls.isEmpty()) << c.key;
            EXPECT_EQ(screen->calls.first(), QString::fromLatin1(c.call)) << c.key;
        } else {
            EXPECT_TRUE(screen->calls.isEmpty()) << c.key << " " << screen->calls.join(',').toStdString();
        }
    }
    // The key still reaches the focused box.
    type(screen, Qt::Key_A);
    EXPECT_EQ(screen->field->text(), QStringLiteral("a"));

    // Reset put the defaults back and the rights on again.
    screen->calls.clear();
    type(screen, Qt::Key_F3);
    EXPECT_EQ(screen->calls, (QStringList{QStringLiteral("clearResult"), QStringLiteral("sbForm_Default")}));
    // After the reset the picture is back to the loaded one: query, new and exit.
    EXPECT_EQ(buttons(), QStringLiteral("10000010001"));

    // Alt+X closes the screen; the main window returns to its empty state.
    type(screen, Qt::Key_X, Qt::AltModifier);
    settle();
    EXPECT_TRUE(screens.first().isNull());
    EXPECT_EQ(gFormCount, 0);
    // The empty-state title text differs from the one shown at startup, while the font keeps its
    // 16 points.
    EXPECT_EQ(main->SpnTitle()->text(), QStringLiteral("입출고관리시스템"));
    EXPECT_EQ(main->SpnTitle()->font().pointSize(), 16);
    EXPECT_EQ(main->panelText(1), QString());
    EXPECT_EQ(main->panelText(4), QStringLiteral("FCFMAIN"));
    EXPECT_EQ(buttons(), QStringLiteral("00000000001"));
}

TEST_F(MainWindow, ToolbarClicksGoToTheScreenOrEndTheProgramWhenNoneIsOpen)
{
    TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
    ASSERT_NE(screen, nullptr);
    screen->calls.clear();
    // Button 0 runs the active screen's query.
    main->MyToolBar1()->button(0)->click();
    EXPECT_EQ(screen->calls, QStringList{QStringLiteral("fnDataSSQuery")});
    // With a screen open, button 10 closes that screen only; the main window stays shown.
    main->MyToolBar1()->button(10)->click();
    settle();
    EXPECT_TRUE(screens.first().isNull());
    EXPECT_TRUE(main->isVisible());

    // With no screen open, the same button hides the main window.
    main->MyToolBar1()->button(10)->click();
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindow, RefusedRightsCloseTheScreen)
{
    // With no row, the look-up refuses.
    rights = std::nullopt;
    // The result is ignored because the refused screen is gone once settle returns.
    openFromMenu(QStringLiteral("mnusub01"), 0);
    settle();
    // Exactly one message box appears, carrying the rights refusal text and title.
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, QStringLiteral("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));
    EXPECT_EQ(services.messages()[0].title, QStringLiteral("사용권한"));
    EXPECT_TRUE(screens.first().isNull());
    EXPECT_EQ(gFormCount, 0);
    EXPECT_EQ(main->panelText(4), QStringLiteral("FCFMAIN"));
}

TEST_F(MainWindow, AResetTheRightsRefuseKeepsTheScreenOpenWithOnlyTheExit)
{
    TestScreen *first = openFromMenu(QStringLiteral("mnusub01"), 0);
    TestScreen *second = openFromMenu(QStringLiteral("mnusub02"), 10);
    ASSERT_TRUE(first && second && first != second);
    ASSERT_EQ(openFromMenu(QStringLiteral("mnusub01"), 0), first);
    // Withdrawn from the first screen only, while both are open.
    setRightsLookup([](const QString &, const QString &screen) -> std::optional<ScreenRights> {
        if (screen == QLatin1String("FKVQ0203"))
            return std::nullopt;
        return ScreenRights{"1", "1", "1", "1"};
    });
    first->calls.clear();
    // F3 runs the reset, which looks the rights up again and is now refused.
    type(first, Qt::Key_F3);
    EXPECT_EQ(first->calls, (QStringList{QStringLiteral("clearResult"), QStringLiteral("sbForm_Default")}));
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].title, QStringLiteral("사용권한"));
    // Open and still the active screen, but nothing the rights refuse is left on.
    ASSERT_FALSE(screens[0].isNull());
    EXPECT_EQ(gFormCount, 2);
    EXPECT_EQ(main->panelText(4), QStringLiteral("FKVQ0203"));
    // Everything but the exit is off. A refusal at opening, by contrast, closes the screen.
    EXPECT_EQ(buttons(), QStringLiteral("00000000001"));
    type(first, Qt::Key_F2);
    // F2 reaches nothing now that query is off.
    EXPECT_EQ(first->calls.count(QStringLiteral("fnDataSSQuery")), 0);

    // The other screen keeps its own rights when it comes back.
    EXPECT_EQ(openFromMenu(QStringLiteral("mnusub02"), 10), second);
    EXPECT_EQ(main->panelText(4), QStringLiteral("FKVQ0308"));
    EXPECT_EQ(buttons(), QStringLiteral("10000010001"));
    // No second message appears, because the other screen's look-up succeeded.
    EXPECT_EQ(services.messages().size(), 1u);
}

TEST_F(MainWindow, WhileACommandRunsAnotherIsDroppedAndAClosingWaitsForItsEnd)
{
    // What reaches the frame in the middle of a query from elsewhere than the
    // user's keys and clicks (those the loop's turns drop): a call the query
    // lets run, a dialog's handler.
    enum class After { ScreenStays, ScreenCloses, ProgramEnds };
    // name labels failures, arrive runs inside the query, and after says what must remain once
    // events settle.
    struct Case {
        const char *name;
        std::function<void(TestScreen &)> arrive;
        After after;
    };
    // Rows that close the screen or end the program must wait until the query returns.
    // openWhenDone checks that the screen and the main window are both still shown right after
    // arrive finishes.
    const Case cases[] = {
        {"the query again", [](TestScreen &) { sbButtonClick(0); }, After::ScreenStays},
        {"another screen from the menu",
         [this](TestScreen &) { main->menuAction(QStringLiteral("mnusub02"), 10)->trigger(); }, After::ScreenStays},
        {"the screen's exit", [](TestScreen &s) { s.Data_Exit(); }, After::ScreenCloses},
        {"its close box", [](TestScreen &s) { s.parentWidget()->close(); }, After::ScreenCloses},
        {"its rights withdrawn",
         [this](TestScreen &s) {
             rights = std::nullopt;
             s.applyPermissions();
         },
         After::ScreenCloses},
        {"the 종료 menu", [this](TestScreen &) { main->findChild<QAction *>("mnuend")->trigger(); },
         After::ProgramEnds},
        {"the main window's close box", [this](TestScreen &) { main->windowHandle()->close(); }, After::ProgramEnds},
    };
    for (const Case &c : cases) {
        // The two program-ending rows hide the main window, so a new one is built before the next
        // row.
        if (!main->isVisible()) {
            main = std::make_unique<FCFMAIN>();
            main->show();
        }
        // The rights-withdrawn row leaves rights empty, so each row starts again from full rights
        // and an empty screens list.
        rights = ScreenRights{"1", "1", "1", "1"};
        screens.clear();
        TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
        ASSERT_NE(screen, nullptr) << c.name;
        QPointer<TestScreen> alive(screen);
        bool openWhenDone = false;
        // Runs inside fnDataSSQuery. It captures c, screen and openWhenDone by reference, and all
        // of them live through this iteration.
        screen->duringQuery = [&] {
            c.arrive(*screen);
            openWhenDone = alive && screen->parentWidget()->isVisible() && main->isVisible();
        };
        screen->calls.clear();
        // The click starts the query, which calls arrive part-way through.
        main->MyToolBar1()->button(0)->click();
        EXPECT_TRUE(openWhenDone) << c.name << ": closed under the running query";
        settle();
        // Only one screen was built, so a menu trigger in mid-query opened no second one.
        EXPECT_EQ(screens.size(), 1) << c.name;
        EXPECT_EQ(alive.isNull(), c.after != After::ScreenStays) << c.name;
        EXPECT_EQ(main->isVisible(), c.after != After::ProgramEnds) << c.name;
        if (alive) {
            // A query arriving during the query was dropped, so exactly one ran.
            EXPECT_EQ(alive->calls.count(QStringLiteral("fnDataSSQuery")), 1) << c.name;
            alive->Data_Exit();
            settle();
        }
        // Each row ends with no screen open, whether the row closed it or Data_Exit above did.
        EXPECT_EQ(gFormCount, 0) << c.name;
    }
}

TEST_F(MainWindow, ClosingTheMainWindowUnloadsEveryScreenFirst)
{
    TestScreen *first = openFromMenu(QStringLiteral("mnusub01"), 0);
    TestScreen *second = openFromMenu(QStringLiteral("mnusub02"), 10);
    ASSERT_TRUE(first && second);
    // settle lets the deferred deletions of both screens happen before the checks.
    main->close();
    settle();
    EXPECT_EQ(gFormCount, 0);
    EXPECT_TRUE(screens[0].isNull());
    EXPECT_TRUE(screens[1].isNull());
}

TEST_F(MainWindow, ClockRepeatTimerAndTitleBoxPlace)
{
    // Just after midnight shows as 12 on the 12-hour clock, with the morning marker.
    services.setNow(QDateTime(QDate(2014, 12, 31), QTime(0, 5, 0)));
    main->Timer1_Timer();
    EXPECT_EQ(main->panelText(5), QStringLiteral("2014/12/31  12:05:00  오전"));

    // A tick with no screen does nothing; with one it repeats the move.
    EXPECT_FALSE(main->timss_move()->isActive());
    main->timss_move_Timer();
    EXPECT_TRUE(services.messages().empty());
    TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
    ASSERT_NE(screen, nullptr);
    screen->calls.clear();
    // With a screen open, the tick is forwarded to the screen's sbSS_MOVE_AUTO.
    main->timss_move_Timer();
    EXPECT_EQ(screen->calls, QStringList{QStringLiteral("sbSS_MOVE_AUTO")});

    // At both widths the title box sits 12 pixels from the right edge and 4 from the top, so it
    // follows the resize.
    for (int width : {900, 1300}) {
        main->resize(width, 600);
        settle();
        QWidget *box = main->SpnTitle()->parentWidget();
        EXPECT_EQ(main->width() - (box->x() + box->width()), 12) << width;
        EXPECT_EQ(box->y(), 4);
    }
}

TEST_F(MainWindow, WindowMenuTilesTheScreens)
{
    TestScreen *first = openFromMenu(QStringLiteral("mnusub01"), 0);
    TestScreen *second = openFromMenu(QStringLiteral("mnusub02"), 10);
    ASSERT_TRUE(first && second);
    const QRect area = main->workspace()->viewport()->rect();
    // Item 0 puts the two screens side by side, each half the viewport wide; item 1 stacks them,
    // each half the viewport high.
    main->arrangeWindows(0);
    EXPECT_EQ(first->parentWidget()->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(second->parentWidget()->geometry().left(), area.width() / 2);
    main->arrangeWindows(1);
    EXPECT_EQ(first->parentWidget()->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(second->parentWidget()->geometry().top(), area.height() / 2);
    // Arranging windows neither opens nor closes screens.
    EXPECT_EQ(gFormCount, 2);
}

TEST_F(MainWindow, CascadeLeavesEveryScreenUsable)
{
    TestScreen *first = openFromMenu(QStringLiteral("mnusub01"), 0);
    TestScreen *second = openFromMenu(QStringLiteral("mnusub02"), 10);
    ASSERT_TRUE(first && second);
    const QRect area = main->workspace()->viewport()->rect();
    main->arrangeWindows(int(WindowMenuItem::Cascade));
    settle();
    QRect previous;
    // Each frame must lie inside the viewport, be at least half its size each way, and start lower
    // than the one before.
    for (TestScreen *screen : {first, second}) {
        const QRect frame = screen->parentWidget()->geometry();
        EXPECT_FALSE(screen->parentWidget()->isMaximized());
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(screen->width(), area.width() / 2) << "not a bare title bar";
        EXPECT_GE(screen->height(), area.height() / 2) << "not a bare title bar";
        if (!previous.isNull()) {
            EXPECT_GT(frame.top(), previous.top()) << "each below the one before";
        }
        previous = frame;
    }
}

TEST_F(MainWindow, LookEmptyAndWithAScreenFillingTheWorkspace)
{
    main->resize(1280, 720);
    settle();
    qmtest::keepLook(*main, QStringLiteral("main_window.png"));

    TestScreen *screen = openFromMenu(QStringLiteral("mnusub01"), 0);
    ASSERT_NE(screen, nullptr);
    settle();
    EXPECT_TRUE(screen->parentWidget()->isMaximized());
    // A maximized screen's frame covers the whole viewport.
    EXPECT_EQ(screen->parentWidget()->geometry(), main->workspace()->viewport()->rect());
    qmtest::keepLook(*main, QStringLiteral("main_window_screen.png"));
}
