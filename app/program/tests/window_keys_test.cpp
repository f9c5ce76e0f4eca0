// Where the keys go when a window of the program's own comes up or goes,
// under a stand-in for a window manager: the please-wait box a query shows
// leaves them with the screen, so that an exit given meanwhile is carried
// out; the find and graph windows take them when they open, the find window
// gets them back after its message, and the lookups open with them where
// they search. Every key goes to the window that is active, as a user's do.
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
#include "controls/entry/dDate.h"
#include "app/services/CodeDic.h"
#include "controls/entry/cText.h"
#include "controls/layout/xToolbar.h"
#include "data/lookup/DicGrid.h"
#include "data/lookup/FrmDatadic.h"
#include "data/lookup/FrmDatadic1.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/Activation.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "testing/screens/ScreenMenu.h"
#include "testing/support/EventCount.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using frame::InquiryScreen;
using notice::NoticeScreen;
using qmtest::settle;
using qmtest::WindowManager;

std::string nameOf(const QWidget *w)
{
    return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nothing";
}

// A key as the window system gives it: to the window that is active.
void keyToActive(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *active = QGuiApplication::focusWindow();
    ASSERT_NE(active, nullptr) << "no window is active";
    QTest::keyClick(active, key, modifiers);
}

// Typed at once, without waiting for the program between the keys.
void typeToActive(const QString &text)
{
    for (const QChar c : text) {
        QWindow *active = QGuiApplication::focusWindow();
        ASSERT_NE(active, nullptr) << "no window is active";
        QTest::keyClick(active, c.toLatin1());
    }
}

bool focusIn(const QWidget &where)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &where || where.isAncestorOf(focus));
}

// Where the menu bar shows the close box of the maximised screen, in the main window.
QPoint screenCloseBox(frame::FCFMAIN &main)
{
    QWidget *buttons = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    if (!buttons)
        return {-1, -1};
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect box =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, buttons);
    return buttons->mapTo(&main, box.center());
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

    // The customer works in the grid of the screen on top, on its fifth row.
    void focusTheGrid(spread::Spread &grid)
    {
        QApplication::setActiveWindow(&mainWindow());
        grid.setActiveCell(4, 1);
        grid.setFocus();
        settle();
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

    // The screen's close box pressed as the pointer glides onto the find
    // window's next button, and let go where the pointer is once the glide is
    // over. The glide's steps wait on the scripted clock, which moves at each
    // turn of their loop: the press comes at the first turn, whatever the
    // machine's pace. The window system knows of it at once; the program
    // reads it at that turn, or, readLate, only once the glide is over.
    void closeBoxPressedAsThePointerGlides(NoticeScreen &screen, bool readLate)
    {
        m_scripted.setCursorMovable(true);
        m_scripted.setAdvancePerProcessEvents(4);
        QWindow &main = *mainWindow().windowHandle();
        const QPoint box = screenCloseBox(mainWindow());
        bool pressed = false;
        m_scripted.duringTurns([&] {
            if (std::exchange(pressed, true))
                return;
            m_scripted.setCursorPos(mainWindow().mapToGlobal(box));
            m_scripted.setMouseButtonsHeld(Qt::LeftButton);
            if (!readLate)
                QTest::mousePress(&main, Qt::LeftButton, {}, box);
        });
        QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
        settle();
        m_scripted.duringTurns({});
        EXPECT_TRUE(pressed) << "the glide took no turn";
        if (readLate)
            QTest::mousePress(&main, Qt::LeftButton, {}, box);
        m_scripted.setMouseButtonsHeld(Qt::NoButton);
        QTest::mouseRelease(&main, Qt::LeftButton, {}, mainWindow().mapFromGlobal(m_scripted.cursorPos()));
        settle();
        m_scripted.setAdvancePerProcessEvents(0);
        m_scripted.setCursorMovable(false);
    }

    // Alt+X given as button's click opens window, and read once the window
    // is active: the window system hands it, stamped with the time it was
    // given, to the window active as it is read.
    void altXReadOnceActive(QAbstractButton &button, QWidget &window)
    {
        const quint32 given = qmtest::inputTimeNow();
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &window) << nameOf(QApplication::activeWindow());
        qmtest::giveKey(Qt::Key_X, Qt::AltModifier, given);
        qmtest::untilInputRead();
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

// The find window: keys typed the moment its button is clicked land in its
// box; a search that finds nothing says so, and once the customer has
// answered with Enter the window has the keys again.
TEST_F(WindowKeys, TheFindWindowKeepsTheKeysFromItsOpeningAndAfterItsMessage)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    spread::Spread &grid = *screen.sheet().grid;
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    for (const auto newWindows : {WindowManager::NewWindows::Activated, WindowManager::NewWindows::Inactive}) {
        const std::string when = newWindows == WindowManager::NewWindows::Inactive ? "all show inactive" : "as seen";
        WindowManager manager(newWindows);
        qmtest::RealDialogs real(m_scripted);
        focusTheGrid(grid);

        // Clicked, and typed on at once, before the window manager has answered.
        manager.answerLater();
        QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
        typeToActive(QStringLiteral("ZZ"));
        manager.answer();
        typeToActive(QStringLiteral("ZQ"));
        settle();
        ASSERT_TRUE(find.isVisible()) << when;
        EXPECT_EQ(QApplication::activeWindow(), &find) << when;
        EXPECT_EQ(find.cboSSFind->currentText(), QStringLiteral("ZZZQ")) << when;
        EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 1)) << when;

        QString said;
        real.whenModal([&](QWidget &message) {
            if (auto *box = qobject_cast<frame::FrmMsgScr *>(&message))
                said = box->lblText().front()->text();
            keyToActive(Qt::Key_Return);
        });
        keyToActive(Qt::Key_Return);
        settle();
        EXPECT_EQ(said, QStringLiteral("지정한 문자열을 찾을 수 없습니다.")) << when;
        EXPECT_EQ(QApplication::activeWindow(), &find) << when << ": " << nameOf(QApplication::activeWindow());
        EXPECT_TRUE(focusIn(*find.cboSSFind)) << when << ": the focus is in " << nameOf(QApplication::focusWidget());
        // What is typed next goes on in the box, not to the grid.
        typeToActive(QStringLiteral("W"));
        settle();
        EXPECT_TRUE(find.cboSSFind->currentText().endsWith(u'W'))
            << when << ": the box holds " << find.cboSSFind->currentText().toStdString();
        EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 1)) << when;
        find.sbSet_SSFind_Close();
        settle();
    }
}

// The find button's click glides the pointer onto the window's next button;
// what the customer types meanwhile, at once after the click, lands in the
// box whole, on the first opening too, and where the window is slow to open
// (the glide follows the click's work, however long it lasted).
TEST_F(WindowKeys, KeysTypedWhileThePointerGlidesToTheFindWindowLandInItsBox)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    spread::Spread &grid = *screen.sheet().grid;
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    WindowManager manager;
    // Its opening lets the loop no turn for longer than a moment.
    class SlowOpening : public QObject {
    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                QTest::qSleep(2 * ui::LongWork::kMomentMs);
            return false;
        }
    } slowOpening;
    for (const bool slow : {false, true}) {
        const std::string opening = slow ? "a slow opening" : "the first opening";
        if (slow)
            find.installEventFilter(&slowOpening);
        focusTheGrid(grid);
        // The glide's steps wait on the scripted clock, which moves at each turn
        // of their loop; the keys come at the first turn, whatever the machine's
        // pace.
        m_scripted.setCursorMovable(true);
        m_scripted.setAdvancePerProcessEvents(4);
        m_scripted.setCursorPos(grid.mapToGlobal(grid.rect().center()));
        const QPoint before = m_scripted.cursorPos();
        bool typed = false;
        m_scripted.duringTurns([&] {
            if (!std::exchange(typed, true))
                typeToActive(QStringLiteral("HB26-112"));
        });
        QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
        settle();
        m_scripted.duringTurns({});
        m_scripted.setAdvancePerProcessEvents(0);
        m_scripted.setCursorMovable(false);
        find.removeEventFilter(&slowOpening);
        ASSERT_TRUE(typed) << opening << ": the glide took no turn";
        ASSERT_TRUE(find.isVisible()) << opening;
        EXPECT_NE(m_scripted.cursorPos(), before) << opening << ": the pointer did not glide";
        EXPECT_EQ(QApplication::activeWindow(), &find) << opening << ": " << nameOf(QApplication::activeWindow());
        EXPECT_EQ(find.cboSSFind->currentText().toStdString(), "HB26-112") << opening;
        EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 1)) << opening;
        find.sbSet_SSFind_Close();
        find.cboSSFind->setCurrentText({});
        settle();
    }
}

// Keys the customer types at once as he answers a message, after reading it
// for a while, go on where the focus lands: in the find window's box after
// its message, down the list after the question a second F2 asks.
TEST_F(WindowKeys, KeysTypedAsAMessageIsAnsweredGoOnWhereTheFocusLands)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    spread::Spread &grid = *screen.sheet().grid;
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    WindowManager manager;
    qmtest::RealDialogs real(m_scripted);
    // Answered with the given keys after a while, and typed on at once: the
    // keys reach the program when it next looks at what the customer gave.
    const auto answerAndTypeOn = [&real](std::vector<Qt::Key> answer, std::function<void()> typeOn) {
        real.whenModal([answer, typeOn](QWidget &) {
            QTest::qSleep(2 * ui::LongWork::kMomentMs);
            for (const Qt::Key key : answer)
                keyToActive(key);
            QMetaObject::invokeMethod(QCoreApplication::instance(), typeOn, Qt::QueuedConnection);
        });
    };

    focusTheGrid(grid);
    QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &find);
    typeToActive(QStringLiteral("ZZZQ"));
    const int opened = real.opened();
    answerAndTypeOn({Qt::Key_Return}, [] { typeToActive(QStringLiteral("HB")); });
    keyToActive(Qt::Key_Return);
    settle();
    ASSERT_EQ(real.opened(), opened + 1) << "the search said nothing";
    EXPECT_EQ(find.cboSSFind->currentText(), QStringLiteral("ZZZQHB"));
    find.sbSet_SSFind_Close();
    settle();

    focusTheGrid(grid);
    // The question's default button is 예; Tab moves on to 아니오.
    answerAndTypeOn({Qt::Key_Tab, Qt::Key_Return}, [] {
        keyToActive(Qt::Key_Down);
        keyToActive(Qt::Key_Down);
    });
    qmtest::pressIn(*grid.view(), Qt::Key_F2);
    settle();
    EXPECT_EQ(real.opened(), opened + 2) << "the second F2 asked nothing";
    EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 3)) << "the Downs typed on were lost";
    EXPECT_EQ(real.unexpected(), 0);
}

// The graph window opened from the move bar has the keys, in its list.
TEST_F(WindowKeys, TheGraphWindowOpensActiveWithItsListFocused)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    const WindowManager manager(WindowManager::NewWindows::Inactive);
    gridkit::FrmSSGraph &graph = gridkit::FrmSSGraph::instance();
    for (int opening = 1; opening <= 2; ++opening) {
        QApplication::setActiveWindow(&mainWindow());
        screen.sheet().grid->setFocus();
        settle();
        QTest::mouseClick(screen.sheet().grpButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(graph.isVisible()) << "opening " << opening;
        EXPECT_EQ(QApplication::activeWindow(), &graph) << "opening " << opening;
        EXPECT_TRUE(focusIn(*graph.SS_TXT))
            << "opening " << opening << ": the focus is in " << nameOf(QApplication::focusWidget());
        graph.sbSet_SSGraph_Close();
        settle();
    }
}

// A window that comes up takes the keys the customer types before the window
// manager has made it active; once the customer has turned to the main window
// with a click on its title bar or Alt+Tab, which the program sees only as the
// activation, the keys are the screen's again: an arrow reaches the grid and
// Alt+X closes the screen. So too once the find window's message is answered.
TEST_F(WindowKeys, KeysGoToTheWindowTheCustomerActivatesAfterANewOne)
{
    struct Row {
        const char *name;
        std::function<QWidget &(NoticeScreen &, WindowManager &)> bringUp;
    };
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    qmtest::RealDialogs real(m_scripted);
    const Row rows[] = {
        {"find window",
         [&](NoticeScreen &screen, WindowManager &) -> QWidget & {
             QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
             return find;
         }},
        {"graph window",
         [](NoticeScreen &screen, WindowManager &) -> QWidget & {
             QTest::mouseClick(screen.sheet().grpButton, Qt::LeftButton);
             return gridkit::FrmSSGraph::instance();
         }},
        {"find window's message",
         [&](NoticeScreen &screen, WindowManager &manager) -> QWidget & {
             QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
             settle();
             manager.answer();
             settle();
             typeToActive(QStringLiteral("ZZ"));
             // Answered with clicks: the release of a key that closed the
             // message would find the find window active and end the following.
             real.whenModal([](QWidget &message) {
                 QTest::mouseClick(dynamic_cast<frame::FrmMsgScr &>(message).cmdCLOSE(0), Qt::LeftButton);
             });
             QTest::mouseClick(find.cmdNEXT, Qt::LeftButton);
             return find;
         }},
    };
    using ModalClose = WindowManager::ModalClose;
    struct When {
        const char *name;
        WindowManager::NewWindows newWindows;
        bool late;
        ModalClose modalClose = ModalClose::ToOwner;
    };
    const When whens[] = {
        {"as seen", WindowManager::NewWindows::Activated, false},
        {"all show inactive", WindowManager::NewWindows::Inactive, false},
        {"answered late", WindowManager::NewWindows::Activated, true},
        {"a closed modal hands the activation to nobody", WindowManager::NewWindows::Activated, false,
         ModalClose::ToNobody},
        {"a closed modal hands off before its answer to the program", WindowManager::NewWindows::Activated, false,
         ModalClose::ToOwnerFirst},
    };
    for (const Row &row : rows)
        for (const When &when : whens) {
            const std::string name = std::string(row.name) + ", " + when.name;
            QPointer<NoticeScreen> screen(&queried("FKVQ0107_1"));
            spread::Spread &grid = *screen->sheet().grid;
            WindowManager manager(when.newWindows, when.modalClose);
            focusTheGrid(grid);
            if (when.late)
                manager.answerLater();
            QWidget &window = row.bringUp(*screen, manager);
            settle();
            manager.answer();
            settle();
            ASSERT_EQ(QApplication::activeWindow(), &window) << name;
            const QString findText = find.cboSSFind->currentText();

            manager.choose(mainWindow());
            settle();
            ASSERT_EQ(QApplication::activeWindow(), &mainWindow()) << name;
            const qmtest::EventCount gridKeys(*grid.view(), QEvent::KeyPress);
            keyToActive(Qt::Key_Down);
            settle();
            EXPECT_EQ(gridKeys.count(), 1) << name << ": the focus is in " << nameOf(QApplication::focusWidget());
            EXPECT_EQ(find.cboSSFind->currentText(), findText) << name;
            keyToActive(Qt::Key_X, Qt::AltModifier);
            settle();
            EXPECT_TRUE(screen.isNull()) << name << ": Alt+X did not close the screen";
            EXPECT_EQ(real.unexpected(), 0) << name;
            delete screen;
            find.sbSet_SSFind_Close();
            gridkit::FrmSSGraph::instance().sbSet_SSGraph_Close();
            settle();
        }
}

// The lookups and the report window open active over the window they were
// asked from, with the focus where the customer works in them, and give the
// keys back to it when they close; so do a message, the save dialog and the
// colour chooser.
TEST_F(WindowKeys, TheModalWindowsOpenActiveAndGiveTheKeysBack)
{
    NoticeScreen &screen = *open<NoticeScreen>(QStringLiteral("FKVQ0107_1"));
    qmtest::RealDialogs real(m_scripted);
    struct Modal {
        const char *name;
        std::function<void()> ask;
        std::function<QWidget *(QWidget &)> searchBox; // none: where the dialog puts it
    };
    std::vector<services::DIC_ITEM> items;
    int16_t counter = 0;
    services::sbDicColAdd(items, "COLOR", "C", "칼라", 30, 0, counter, screen.TXTSTYLE_NO, 1, "", true);
    const Modal modals[] = {
        {"code and name",
         [&] {
             services::fnCodeDic("바이어 찾기", "MK_BUYER", "BUY_CODE", "BUY_NAME", {}, "A", screen.TXTBUY_CODE,
                                 "바이어 코드", 10, "바이어명", 27, nullptr, false, "", "", 0);
         },
         // It lists at once, to be picked from.
         [](QWidget &w) -> QWidget * { return dynamic_cast<data::lookup::FrmDatadic &>(w).SS().widget(); }},
        {"report window",
         [] {
             frame::FrmRptView window;
             ui::services().execDialog(window);
         },
         [](QWidget &w) -> QWidget * { return dynamic_cast<frame::FrmRptView &>(w).CRViewer1; }},
        {"several columns",
         [&] {
             services::fnCodeDic1(items, frame::gDicCaption, "MK_YARN_CODE", {"from MK_YARN_CODE where 1 = 1"}, "A", 0,
                                  false, "", 0);
         },
         [](QWidget &w) -> QWidget * { return dynamic_cast<data::lookup::FrmDatadic1 &>(w).TxtQry(); }},
        {"message", [] { ui::services().messageBox(QStringLiteral("확인"), QStringLiteral("조회")); }, {}},
        {"save dialog", [] { ui::services().saveFileName(ui::SaveFileRequest{}); }, {}},
        {"colour chooser", [] { ui::services().chooseColor(Qt::white); }, {}},
    };
    // However the window manager hands the activation on as a modal window
    // closes, the window it was opened over gets it back.
    using ModalClose = WindowManager::ModalClose;
    const std::pair<ModalClose, const char *> closes[] = {
        {ModalClose::ToOwner, "to its owner"},
        {ModalClose::ToNobody, "to nobody"},
        {ModalClose::ToOwnerFirst, "to its owner before its answer to the program"},
    };
    for (const auto &[modalClose, handOff] : closes) {
        WindowManager manager(WindowManager::NewWindows::Inactive, modalClose);
        for (const Modal &modal : modals) {
            const std::string name = std::string(modal.name) + ", handed " + handOff;
            QApplication::setActiveWindow(&mainWindow());
            screen.TXTSTYLE_NO->setFocus();
            settle();
            bool active = false;
            std::string focus;
            real.whenModal([&](QWidget &window) {
                active = window.isActiveWindow();
                focus =
                    !modal.searchBox || focusIn(*modal.searchBox(window)) ? "" : nameOf(QApplication::focusWidget());
                keyToActive(Qt::Key_Escape);
            });
            modal.ask();
            // The window manager's turns: the hand-off, then its answer to
            // what the program asked.
            manager.handOff();
            settle();
            manager.answer();
            settle();
            EXPECT_TRUE(active) << name;
            EXPECT_EQ(focus, "") << name << ": the focus is in " << focus;
            EXPECT_EQ(QApplication::activeWindow(), &mainWindow())
                << name << ": " << nameOf(QApplication::activeWindow());
        }
    }
}

// A modal window belongs to the window it was asked from, where the customer
// types, which the window manager hands the activation back to as it goes: a
// screen's question to the main window, the find window's message to the
// find window, also while the window manager has yet to make it active for
// the keys that follow it, the graph window's colour chooser to the graph
// window and a lookup's message to the lookup.
TEST_F(WindowKeys, AModalWindowIsOwnedByTheWindowItWasAskedFrom)
{
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    gridkit::FrmSSGraph &graph = gridkit::FrmSSGraph::instance();
    WindowManager manager;
    qmtest::RealDialogs real(m_scripted);
    struct Case {
        const char *name;
        // Asks for a modal window the test answers; gives the window it was asked from.
        std::function<const QWidget *(NoticeScreen &)> ask;
    };
    // The owner of the modal window last answered, and its name while it lived.
    const QWidget *owner = nullptr;
    std::string ownerName;
    int answered = 0;
    const auto noteOwnerAndClose = [&](QWidget &modal) {
        const QWidget *window = WindowManager::ownerOf(modal);
        owner = window;
        ownerName = nameOf(window);
        ++answered;
        keyToActive(qobject_cast<frame::FrmMsgScr *>(&modal) ? Qt::Key_Return : Qt::Key_Escape);
    };
    const auto openFind = [&](NoticeScreen &screen) {
        QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &find);
        typeToActive(QStringLiteral("ZZ"));
    };
    const Case cases[] = {
        {"a screen's question",
         [&](NoticeScreen &) -> const QWidget * {
             real.whenModal(noteOwnerAndClose);
             keyToActive(Qt::Key_F2);
             return &mainWindow();
         }},
        {"the find window's message",
         [&](NoticeScreen &screen) -> const QWidget * {
             openFind(screen);
             real.whenModal(noteOwnerAndClose);
             keyToActive(Qt::Key_Return);
             return &find;
         }},
        {"the find window's message, the find window not yet active",
         [&](NoticeScreen &screen) -> const QWidget * {
             openFind(screen);
             manager.choose(mainWindow());
             settle();
             EXPECT_EQ(QApplication::activeWindow(), &mainWindow());
             // Called back, as its button does, and typed in before the
             // window manager has answered: the keys follow it.
             ui::takeActivation(find);
             real.whenModal(noteOwnerAndClose);
             keyToActive(Qt::Key_Return);
             return &find;
         }},
        {"the graph window's colour chooser",
         [&](NoticeScreen &screen) -> const QWidget * {
             QTest::mouseClick(screen.sheet().grpButton, Qt::LeftButton);
             settle();
             EXPECT_EQ(QApplication::activeWindow(), &graph);
             graph.SS_TXT->syncView();
             spread::SpreadView &view = *graph.SS_TXT->view();
             real.whenModal(noteOwnerAndClose);
             QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                               view.visualRect(view.model()->index(0, 0)).center());
             return &graph;
         }},
        {"a lookup's message",
         [&](NoticeScreen &screen) -> const QWidget * {
             const QWidget *lookup = nullptr;
             real.whenModal([&](QWidget &window) {
                 lookup = &window;
                 dynamic_cast<data::lookup::FrmDatadic &>(window).TxtCodeQry()->setFocus();
                 real.whenModal(noteOwnerAndClose);
                 // A code no buyer has.
                 typeToActive(QStringLiteral("ZZZZ"));
                 keyToActive(Qt::Key_Return);
                 keyToActive(Qt::Key_Escape);
             });
             services::fnCodeDic("바이어 찾기", "MK_BUYER", "BUY_CODE", "BUY_NAME", {}, "A", screen.TXTBUY_CODE,
                                 "바이어 코드", 10, "바이어명", 27, nullptr, false, "", "", 0);
             return lookup;
         }},
    };
    for (const Case &c : cases) {
        QPointer<NoticeScreen> screen(&queried("FKVQ0107_1"));
        QApplication::setActiveWindow(&mainWindow());
        screen->sheet().grid->setFocus();
        settle();
        owner = nullptr;
        ownerName.clear();
        const int before = answered;
        const QWidget *askedFrom = c.ask(*screen);
        settle();
        EXPECT_EQ(answered, before + 1) << c.name << ": no modal window came up";
        EXPECT_TRUE(askedFrom && owner == askedFrom) << c.name << ": owned by " << ownerName;
        find.sbSet_SSFind_Close();
        graph.sbSet_SSGraph_Close();
        if (screen)
            screen->parentWidget()->close();
        settle();
    }
    EXPECT_EQ(real.unexpected(), 0);
}

// The find window's message belongs to the find window: answered with Enter,
// it goes, and the window manager hands the activation straight back to its
// owner, so the keys the customer types at once, before the program has
// called any window back, go on in the find window's box, not to the grid
// behind.
TEST_F(WindowKeys, KeysTypedTheMomentTheFindWindowsMessageIsAnsweredGoOnInItsBox)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    spread::Spread &grid = *screen.sheet().grid;
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    using ModalClose = WindowManager::ModalClose;
    const std::pair<ModalClose, const char *> closes[] = {
        {ModalClose::ToOwner, "handed on as it goes"},
        {ModalClose::ToOwnerFirst, "handed on at the window manager's next turn"},
    };
    for (const auto &[modalClose, handOff] : closes) {
        WindowManager manager(WindowManager::NewWindows::Activated, modalClose);
        qmtest::RealDialogs real(m_scripted);
        focusTheGrid(grid);
        QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &find) << handOff;
        typeToActive(QStringLiteral("ZZZQ"));
        const qmtest::EventCount gridKeys(*grid.view(), QEvent::KeyPress);

        QWidget *handedTo = nullptr;
        real.whenModal([&](QWidget &message) {
            keyToActive(Qt::Key_Return);
            manager.handOff();
            // The window manager's turn, and none of the program's: the
            // message's loop has not let the program go on yet.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    handedTo = QApplication::activeWindow();
                    return handedTo && handedTo != &message;
                },
                60000))
                << "the message handed the activation to no window";
            typeToActive(QStringLiteral("HB"));
        });
        keyToActive(Qt::Key_Return);
        settle();
        manager.answer();
        settle();
        EXPECT_EQ(real.opened(), 1) << handOff << ": the search said nothing";
        EXPECT_EQ(handedTo, &find) << handOff << ": the message handed the activation to " << nameOf(handedTo);
        EXPECT_EQ(find.cboSSFind->currentText().toStdString(), "ZZZQHB") << handOff;
        EXPECT_EQ(gridKeys.count(), 0) << handOff;
        EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 1)) << handOff;
        EXPECT_EQ(QApplication::activeWindow(), &find) << handOff << ": " << nameOf(QApplication::activeWindow());
        find.sbSet_SSFind_Close();
        settle();
    }
}

// The find window's message closes: the window manager hands the activation
// to the message's owner, the find window, and answers the program's call
// for it later. What the customer types meanwhile goes on in the find
// window's box, not to the grid behind.
TEST_F(WindowKeys, KeysTypedAsTheFindWindowsMessageClosesStayWithTheFindWindow)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    spread::Spread &grid = *screen.sheet().grid;
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    WindowManager manager(WindowManager::NewWindows::Activated, WindowManager::ModalClose::ToOwnerFirst);
    qmtest::RealDialogs real(m_scripted);
    focusTheGrid(grid);
    QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &find);
    typeToActive(QStringLiteral("ZZ"));

    QWidget *owner = nullptr;
    real.whenModal([&](QWidget &message) {
        owner = WindowManager::ownerOf(message);
        QTest::mouseClick(dynamic_cast<frame::FrmMsgScr &>(message).cmdCLOSE(0), Qt::LeftButton);
    });
    QTest::mouseClick(find.cmdNEXT, Qt::LeftButton);
    ASSERT_EQ(owner, &find) << "the message is owned by " << nameOf(owner);
    manager.handOff();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &find) << "no hand-off: " << nameOf(QApplication::activeWindow());
    const qmtest::EventCount gridKeys(*grid.view(), QEvent::KeyPress);
    typeToActive(QStringLiteral("Q"));
    settle();
    manager.answer();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &find) << nameOf(QApplication::activeWindow());
    EXPECT_EQ(find.cboSSFind->currentText(), QStringLiteral("ZZQ"));
    EXPECT_EQ(gridKeys.count(), 0);
    EXPECT_EQ(real.unexpected(), 0);
}

// Alt+X is no text: given in the find window, it leaves its box as it was.
TEST_F(WindowKeys, AltXInTheFindWindowTypesNothingIntoItsBox)
{
    NoticeScreen &screen = queried("FKVQ0107_1");
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    const WindowManager manager;
    QApplication::setActiveWindow(&mainWindow());
    screen.sheet().grid->setFocus();
    settle();
    QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &find);
    typeToActive(QStringLiteral("ZZ"));
    keyToActive(Qt::Key_X, Qt::AltModifier);
    settle();
    EXPECT_EQ(find.cboSSFind->currentText().toStdString(), "ZZ");
    EXPECT_TRUE(find.isVisible());
}

// An exit the customer gives as the find window opens is the screen's, and
// closes it: Alt+X given while the find button's click runs, or typed before
// the window manager has made the new window active, which the keys typed
// then follow, or read only once the new window (the graph window too) is
// active; the screen's close box clicked while the pointer glides onto the
// find window's next button, which lets go of the pointer from the press
// on, though the program reads the press only later.
TEST_F(WindowKeys, AnExitGivenAsTheFindWindowOpensClosesTheScreen)
{
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    struct Way {
        const char *name;
        std::function<void(NoticeScreen &, WindowManager &)> give;
    };
    const Way ways[] = {
        {"Alt+X given while the click runs",
         [&](NoticeScreen &screen, WindowManager &) {
             // Read once the click's work is done, as the window system hands it on.
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                 QCoreApplication::postEvent(mainWindow().windowHandle(),
                                             new QKeyEvent(type, Qt::Key_X, Qt::AltModifier, QStringLiteral("x")));
             QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
             settle();
         }},
        {"Alt+X typed before the window manager has answered",
         [&](NoticeScreen &screen, WindowManager &manager) {
             manager.answerLater();
             QTest::mouseClick(screen.sheet().fndButton, Qt::LeftButton);
             keyToActive(Qt::Key_X, Qt::AltModifier);
             manager.answer();
             settle();
         }},
        {"the close box pressed as the pointer glides",
         [&](NoticeScreen &screen, WindowManager &) { closeBoxPressedAsThePointerGlides(screen, false); }},
        {"the close box pressed as the pointer glides, the press read once the glide is over",
         [&](NoticeScreen &screen, WindowManager &) { closeBoxPressedAsThePointerGlides(screen, true); }},
        {"Alt+X given with the find button's click, read once the find window is active",
         [&](NoticeScreen &screen, WindowManager &) { altXReadOnceActive(*screen.sheet().fndButton, find); }},
        {"Alt+X given with the graph button's click, read once the graph window is active",
         [&](NoticeScreen &screen, WindowManager &) {
             altXReadOnceActive(*screen.sheet().grpButton, gridkit::FrmSSGraph::instance());
         }},
        {"Alt+X given once the find button's click showed it was busy, read once the find window is active",
         [&](NoticeScreen &screen, WindowManager &) {
             QAbstractButton &button = *screen.sheet().fndButton;
             quint32 given = 0;
             // The click's work says it is busy, as a please-wait window does, and Alt+X comes then.
             const QMetaObject::Connection busy = QObject::connect(&button, &QAbstractButton::clicked, [&] {
                 ui::busy::shown();
                 given = qmtest::inputTimeNow();
             });
             QTest::mouseClick(&button, Qt::LeftButton);
             QObject::disconnect(busy);
             settle();
             ASSERT_EQ(QApplication::activeWindow(), &find) << nameOf(QApplication::activeWindow());
             qmtest::giveKey(Qt::Key_X, Qt::AltModifier, given);
             qmtest::untilInputRead();
         }},
    };
    for (const auto newWindows : {WindowManager::NewWindows::Activated, WindowManager::NewWindows::Inactive})
        for (const Way &way : ways) {
            const std::string name = std::string(way.name) +
                                     (newWindows == WindowManager::NewWindows::Inactive ? ", all show inactive" : "");
            QPointer<NoticeScreen> screen(&queried("FKVQ0107_1"));
            WindowManager manager(newWindows);
            QApplication::setActiveWindow(&mainWindow());
            screen->sheet().grid->setFocus();
            find.cboSSFind->setEditText(QString());
            settle();

            way.give(*screen, manager);
            // The close the exit asked for, queued behind the work it waited for.
            settle();
            EXPECT_TRUE(screen.isNull()) << name << ": the exit was lost";
            EXPECT_FALSE(find.isVisible()) << name;
            EXPECT_FALSE(find.cboSSFind->currentText().contains(u'x'))
                << name << ": the find window's box holds " << find.cboSSFind->currentText().toStdString();
            find.sbSet_SSFind_Close();
            gridkit::FrmSSGraph::instance().sbSet_SSGraph_Close();
            if (screen)
                screen->parentWidget()->close();
            settle();
        }
}

} // namespace

namespace {

// Keys as the window system keeps them while the program reads none, typed
// in one go.
void typeAheadToMainWindow(frame::FCFMAIN &, const std::vector<std::pair<Qt::Key, QString>> &keys)
{
    for (const auto &[key, text] : keys)
        qmtest::giveKey(key);
}

} // namespace

// Keys typed at once after Return on a screen's menu item, while the screen
// opens, land in the box the screen opens with, as the same keys typed once
// it is open do.
TEST_F(WindowKeys, KeysTypedAsAScreenOpensFromItsMenuLandWhereItOpensWithTheFocus)
{
    const std::vector<std::pair<Qt::Key, QString>> keys = {{Qt::Key_Home, {}}, {Qt::Key_1, "1"}, {Qt::Key_9, "9"},
                                                           {Qt::Key_9, "9"},   {Qt::Key_9, "9"}, {Qt::Key_0, "0"},
                                                           {Qt::Key_1, "1"},   {Qt::Key_0, "0"}, {Qt::Key_1, "1"}};
    const QString code = QStringLiteral("FKVQ0107_1");
    const WindowManager windowManager;
    frame::FCFMAIN &main = mainWindow();
    QApplication::setActiveWindow(&main);
    const auto focusText = [] {
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return box ? box->text() : QStringLiteral("(no box has the focus)");
    };

    // Typed once the screen is open.
    QMenu *menu = qmtest::menuAtItemOf(main, code);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    const QString opened = focusText();
    typeAheadToMainWindow(main, keys);
    qmtest::untilInputRead();
    const QString typedAfter = focusText();
    ASSERT_NE(typedAfter, opened) << "the keys typed into an open screen changed nothing";
    QPointer<QMdiSubWindow> window = main.workspace()->activeSubWindow();
    ASSERT_NE(window, nullptr);
    window->close();
    ASSERT_TRUE(qmtest::settleUntil([&] { return window.isNull(); }));

    // Typed ahead of the opening.
    menu = qmtest::menuAtItemOf(main, code);
    ASSERT_NE(menu, nullptr);
    qmtest::giveKey(Qt::Key_Return);
    typeAheadToMainWindow(main, keys);
    qmtest::untilInputRead();
    EXPECT_EQ(focusText(), typedAfter);
}

// An exit given as a screen opens from its menu is the customer's answer to
// that screen: once it is open, it closes it, and never the screen behind.
TEST_F(WindowKeys, AnExitGivenAsAScreenOpensClosesThatScreenOnce)
{
    const struct {
        const char *name;
        std::function<void(frame::FCFMAIN &)> exit;
    } exits[] = {
        {"Alt+X", [](frame::FCFMAIN &) { qmtest::giveKey(Qt::Key_X, Qt::AltModifier); }},
        {"the exit button",
         [](frame::FCFMAIN &main) {
             QToolButton *exit = main.MyToolBar1()->button(10);
             qmtest::giveClick(*main.windowHandle(), exit->mapTo(&main, exit->rect().center()));
         }},
    };
    const WindowManager windowManager;
    frame::FCFMAIN &main = mainWindow();
    for (const auto &e : exits) {
        QPointer<InquiryScreen> behind = open(QStringLiteral("FKVQ0107"));
        ASSERT_NE(behind, nullptr) << e.name;
        QApplication::setActiveWindow(&main);
        QMenu *menu = qmtest::menuAtItemOf(main, QStringLiteral("FKVQ0107_1"));
        ASSERT_NE(menu, nullptr) << e.name;
        qmtest::giveKey(Qt::Key_Return);
        e.exit(main);
        qmtest::untilInputRead();
        EXPECT_TRUE(qmtest::settleUntil([&] { return main.workspace()->subWindowList().size() <= 1; }))
            << e.name << ": the screen that opened stays";
        ASSERT_FALSE(behind.isNull()) << e.name << ": the exit closed the screen behind";
        EXPECT_EQ(main.ActiveForm(), behind.data()) << e.name;
        behind->Data_Exit();
        settle();
    }
}

// F2 on a filled notice screen, the caret in its date box, and the customer
// types on at once, all before the re-query question comes up: the keys wait
// behind the question and, once it is answered and the window manager has
// handed the keyboard back, land in the date box.
TEST_F(WindowKeys, KeysTypedBeforeTheRequeryQuestionLandInTheDateBoxOnceItIsAnswered)
{
    const WindowManager windowManager;
    NoticeScreen &screen = queried("FKVQ0107_1");
    frame::FCFMAIN &main = mainWindow();
    QApplication::setActiveWindow(&main);
    screen.NOWDate->setFocus();
    settle();
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr) << nameOf(QApplication::focusWidget());
    const QString before = box->text();
    ASSERT_FALSE(before.startsWith(QStringLiteral("2019")));
    qmtest::RealDialogs real(m_scripted);
    QString asked;
    real.whenModal([&](QWidget &question) {
        if (auto *message = qobject_cast<frame::FrmMsgScr *>(&question))
            for (const QLabel *line : message->lblText())
                asked += line->text();
        // 아니오, the second button, is the one Tab reaches.
        qmtest::giveKey(Qt::Key_Tab);
        qmtest::giveKey(Qt::Key_Return);
    });
    qmtest::giveKey(Qt::Key_F2);
    qmtest::giveKey(Qt::Key_Home);
    qmtest::giveText(QStringLiteral("2019"));
    ASSERT_TRUE(qmtest::settleUntil([&] { return real.opened() == 1 && !ui::LongWork::running(); }));
    ASSERT_TRUE(qmtest::settleUntil([&] { return QGuiApplication::focusWindow() == main.windowHandle(); }));
    qmtest::untilInputRead();
    EXPECT_TRUE(asked.contains(QStringLiteral("다시 조회를 하시겠습니까?"))) << asked.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box) << nameOf(QApplication::focusWidget());
    EXPECT_EQ(box->text(), QStringLiteral("2019") + before.mid(4));
}
