// What the user does while a query runs, given with real events at the turns
// of the event loop that the query lets happen (its message window, the
// move bar, the statement's wait, the fill): the program lives, the query
// runs once, and only a close waits, to be carried out once the query is done.
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/InquiryScreen.h"
#include "app/frame/MdiWorkspace.h"
#include "app/grid/SS_SHEET.h"
#include "app/grid/SheetLayout.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "app/screens/notice/NoticeScreen.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xPanel.h"
#include "controls/layout/xToolbar.h"
#include "platform/ado/Connection.h"
#include "platform/ado/SqliteBackend.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "testing/support/GivenInput.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/RealDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>

namespace {

using frame::InquiryScreen;
using qmtest::settle;

// The program's database engine, counting the calls of one procedure.
class CountingEngine : public ado::Backend {
public:
    explicit CountingEngine(std::unique_ptr<ado::Backend> engine) : m_engine(std::move(engine)) {}

    QString procedure;
    int calls = 0;

    ado::Outcome execute(const ado::Request &request) override
    {
        const QRegularExpression call(QStringLiteral("^\\s*(exec\\s+)?%1(\\s|$)").arg(procedure),
                                      QRegularExpression::CaseInsensitiveOption);
        calls += call.match(request.text).hasMatch();
        return m_engine->execute(request);
    }
    void beginTransaction() override { m_engine->beginTransaction(); }
    void commit() override { m_engine->commit(); }
    void rollback() override { m_engine->rollback(); }
    ado::Dialect dialect() const override { return m_engine->dialect(); }

private:
    std::unique_ptr<ado::Backend> m_engine;
};

enum class After { ScreenStays, ScreenCloses, ProgramEnds };

struct Storm {
    const char *name;
    std::function<void(frame::FCFMAIN &, InquiryScreen &)> give;
    After after;
    // Brings the screen where the storm finds what it gives, before the query.
    std::function<void(InquiryScreen &)> prepare = {};
};

QWidget &focusIn(InquiryScreen &screen)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && screen.isAncestorOf(focus) ? *focus : screen;
}

QMdiSubWindow *windowOf(InquiryScreen &screen)
{
    return qobject_cast<QMdiSubWindow *>(screen.parentWidget());
}

void clickCell(spread::Spread &grid, int col, int row)
{
    spread::SpreadView &view = *grid.view();
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    const QRect cell = view.visualRect(index);
    ASSERT_TRUE(view.viewport()->rect().contains(cell.center())) << "cell " << col << "," << row << " is not shown";
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}

// The first order row of the history whose drill-down finds lines.
int drillRow(fkvq0118::FKVQ0118 &history)
{
    for (int r = 1; r <= history.SS01->maxRows(); ++r)
        if (!history.SS01->cellText(2, r).isEmpty() && !history.SS01->cellText(9, r).isEmpty())
            return r;
    return 0;
}

// Where the menu bar shows 종료.
QPoint endItemAt(frame::FCFMAIN &main)
{
    return main.menuBar()->actionGeometry(main.findChild<QAction *>(QStringLiteral("mnuend"))).center();
}

// Where the menu bar's corner shows one of the maximised screen's boxes, in
// the main window.
QPoint cornerBoxAt(frame::FCFMAIN &main, QStyle::SubControl box)
{
    QWidget *buttons = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    return buttons->mapTo(&main,
                          buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, box, buttons).center());
}

// Where a screen's window shows its close box, in the main window: on its
// title bar, or on the menu bar once the screen is maximised. The style
// draws the boxes; the test that clicks them outside work shows the places.
QPoint closeBoxAt(frame::FCFMAIN &main, QMdiSubWindow &window)
{
    if (window.isMaximized())
        return cornerBoxAt(main, QStyle::SC_MdiCloseButton);
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = window.windowFlags();
    bar.titleBarState = window.windowState();
    bar.rect = QRect(0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
    const QRect box =
        window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, &window);
    return window.mapTo(&main, box.center());
}

void maximise(InquiryScreen &s)
{
    windowOf(s)->showMaximized();
    settle();
}

void restore(InquiryScreen &s)
{
    windowOf(s)->showNormal();
    settle();
}

const std::vector<Storm> &storms()
{
    static const std::vector<Storm> all = {
        {"F2 again", [](frame::FCFMAIN &, InquiryScreen &s) { QTest::keyClick(&focusIn(s), Qt::Key_F2); },
         After::ScreenStays},
        {"Alt+X", [](frame::FCFMAIN &, InquiryScreen &s) { QTest::keyClick(&focusIn(s), Qt::Key_X, Qt::AltModifier); },
         After::ScreenCloses},
        {"Alt+X through the window",
         [](frame::FCFMAIN &m, InquiryScreen &) { QTest::keyClick(m.windowHandle(), Qt::Key_X, Qt::AltModifier); },
         After::ScreenCloses},
        {"exit button",
         [](frame::FCFMAIN &m, InquiryScreen &) { QTest::mouseClick(m.MyToolBar1()->button(10), Qt::LeftButton); },
         After::ScreenCloses},
        {"exit button clicked through the window",
         [](frame::FCFMAIN &m, InquiryScreen &) {
             QToolButton *exit = m.MyToolBar1()->button(10);
             QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, exit->mapTo(&m, exit->rect().center()));
         },
         After::ScreenCloses},
        {"screen's close", [](frame::FCFMAIN &, InquiryScreen &s) { windowOf(s)->close(); }, After::ScreenCloses},
        {"screen's close box clicked",
         [](frame::FCFMAIN &m, InquiryScreen &s) {
             QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, closeBoxAt(m, *windowOf(s)));
         },
         After::ScreenCloses, restore},
        {"maximised screen's close box clicked on the menu bar",
         [](frame::FCFMAIN &m, InquiryScreen &s) {
             QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, closeBoxAt(m, *windowOf(s)));
         },
         After::ScreenCloses, maximise},
        {"the window menu's close key",
         [](frame::FCFMAIN &m, InquiryScreen &) { QTest::keyClick(m.windowHandle(), Qt::Key_F4, Qt::ControlModifier); },
         After::ScreenCloses},
        {"main window's close box", [](frame::FCFMAIN &m, InquiryScreen &) { m.windowHandle()->close(); },
         After::ProgramEnds},
        {"종료 clicked on the menu bar",
         [](frame::FCFMAIN &m, InquiryScreen &) { QTest::mouseClick(m.menuBar(), Qt::LeftButton, {}, endItemAt(m)); },
         After::ProgramEnds},
        {"종료 clicked through the window",
         [](frame::FCFMAIN &m, InquiryScreen &) {
             QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, m.menuBar()->mapTo(&m, endItemAt(m)));
         },
         After::ProgramEnds},
        {"another menu item clicked",
         [](frame::FCFMAIN &m, InquiryScreen &) {
             QMenuBar &bar = *m.menuBar();
             QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(bar.actions().first()).center());
         },
         After::ScreenStays},
    };
    return all;
}

struct QueryScreen {
    const char *code;
    const char *procedure;
};

class BusyCommands : public qmtest::ScreenFixture, public ::testing::WithParamInterface<QueryScreen> {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_db->close();
        auto engine = std::make_unique<CountingEngine>(ado::SqliteBackend::open(m_demo->path(), 5));
        m_engine = engine.get();
        m_db->openWith(std::move(engine));
    }

    // The main window as the program shows it, a new one after the last ended.
    frame::FCFMAIN &shownMain()
    {
        if (!m_main->isVisible()) {
            m_main = std::make_unique<frame::FCFMAIN>();
            m_main->resize(1280, 820);
            m_main->show();
            settle();
        }
        return *m_main;
    }

    // F2 on the screen; act is given at every turn of the loop while the
    // query runs. Another user may hold the database for the first turns, so
    // that the statement waits too.
    enum class Held { No, ForAWhile };
    void queryWhile(InquiryScreen &screen, Held held, const std::function<void()> &act, bool &openThroughout)
    {
        qmtest::OtherUser other(m_demo->path());
        if (held == Held::ForAWhile)
            other.hold();
        int turns = 0;
        QPointer<InquiryScreen> alive(&screen);
        QPointer<frame::FCFMAIN> main(m_main.get());
        m_scripted.duringTurns([&] {
            openThroughout = openThroughout && alive && windowOf(*alive)->isVisible() && main && main->isVisible();
            if (++turns == 3)
                other.letGo();
            if (alive)
                act();
        });
        m_engine->calls = 0;
        // As pressIn does, but the screen may be gone once the key has done its work.
        QApplication::setActiveWindow(m_main.get());
        QWidget &target = focusIn(screen);
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_F2);
        m_scripted.duringTurns({});
        other.letGo();
        EXPECT_GT(turns, 0) << "the loop never turned during the query";
    }

    CountingEngine *m_engine = nullptr;
};

TEST_P(BusyCommands, WhatTheUserGivesDuringAQueryIsDroppedAndAClosingWaitsForItsEnd)
{
    const QString code = QString::fromLatin1(GetParam().code);
    for (const Storm &storm : storms()) {
        frame::FCFMAIN &main = shownMain();
        InquiryScreen *screen = open(code);
        ASSERT_NE(screen, nullptr) << storm.name;
        m_engine->procedure = QString::fromLatin1(GetParam().procedure);
        if (storm.prepare)
            storm.prepare(*screen);
        QPointer<InquiryScreen> alive(screen);
        bool openThroughout = true;
        const auto give = [&] { storm.give(main, *alive); };
        queryWhile(*screen, Held::ForAWhile, give, openThroughout);
        settle();

        EXPECT_TRUE(openThroughout) << storm.name << ": closed under the running query";
        EXPECT_EQ(m_engine->calls, 1) << storm.name;
        EXPECT_EQ(alive.isNull(), storm.after != After::ScreenStays) << storm.name;
        EXPECT_EQ(main.isVisible(), storm.after != After::ProgramEnds) << storm.name;
        if (alive) {
            // Still the user's: the next command runs.
            alive->Data_Exit();
            settle();
        }
        EXPECT_EQ(frame::gFormCount, 0) << storm.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BusyCommands,
                         ::testing::Values(QueryScreen{"FKVQ0107_1", "FKVQ0107_7"},
                                           QueryScreen{"FKVQ0107", "FKVQ0107_4"}, QueryScreen{"FKVQ0203", "FKVQ0203"}),
                         [](const ::testing::TestParamInfo<QueryScreen> &info) {
                             return std::string(info.param.code);
                         });

TEST_F(BusyCommands, TheOtherOfTwoOpenScreensSwitchedToAndClosedDuringAQueryGoesOnceItEnds)
{
    InquiryScreen *list = open(QStringLiteral("FKVQ0203"));
    InquiryScreen *notice = open(QStringLiteral("FKVQ0107_1"));
    ASSERT_TRUE(list && notice);
    m_engine->procedure = QStringLiteral("FKVQ0107_7");
    QPointer<InquiryScreen> other(list);
    bool openThroughout = true;
    // Nobody holds the database: the switch runs the list's activation, whose
    // statement would wait for the other user with the loop not turning.
    const auto switchAndClose = [&] {
        if (!other)
            return;
        m_main->workspace()->setActiveSubWindow(windowOf(*other));
        QTest::keyClick(&focusIn(*other), Qt::Key_X, Qt::AltModifier);
        windowOf(*other)->close();
    };
    queryWhile(*notice, Held::No, switchAndClose, openThroughout);
    settle();

    EXPECT_TRUE(openThroughout);
    EXPECT_EQ(m_engine->calls, 1);
    EXPECT_TRUE(other.isNull());
    ASSERT_EQ(m_main->ActiveForm(), notice);
    EXPECT_EQ(frame::gFormCount, 1);
    EXPECT_EQ(m_main->panelText(4), QStringLiteral("FKVQ0107_1"));
}

// A click on a row drills down through two statements of its own; a close
// given while they wait waits for the whole click, not only for the statement
// under way, and the keys given meanwhile are dropped.
TEST_F(BusyCommands, AClosingGivenDuringADrillDownWaitsForTheWholeClick)
{
    auto *history = qobject_cast<fkvq0118::FKVQ0118 *>(open(QStringLiteral("FKVQ0118")));
    ASSERT_NE(history, nullptr);
    history->cFromDate->putText(QStringLiteral("2023/06/01"));
    qmtest::pressIn(*history, Qt::Key_F2);
    settle();
    const int row = drillRow(*history);
    ASSERT_GT(row, 0);

    m_engine->procedure = QStringLiteral("FKVQ0118_3"); // the click's last statement
    m_engine->calls = 0;
    QPointer<InquiryScreen> alive(history);
    bool openThroughout = true;
    int turns = 0;
    qmtest::OtherUser other(m_demo->path());
    other.hold();
    m_scripted.duringTurns([&] {
        openThroughout = openThroughout && alive && windowOf(*alive)->isVisible();
        if (++turns == 3)
            other.letGo();
        if (!alive)
            return;
        QTest::keyClick(&focusIn(*alive), Qt::Key_X, Qt::AltModifier);
        windowOf(*alive)->close();
    });
    clickCell(*history->SS01, 8, row);
    m_scripted.duringTurns({});
    other.letGo();
    settle();

    EXPECT_GT(turns, 0) << "the loop never turned during the click";
    EXPECT_TRUE(openThroughout) << "closed under the running click";
    EXPECT_EQ(m_engine->calls, 1);
    EXPECT_TRUE(alive.isNull()) << "the close given meanwhile was lost";
    EXPECT_EQ(frame::gFormCount, 0);
}

// A handler a screen connects to one of its controls, started by a real event.
struct Handler {
    const char *name;
    const char *code;
    // Brings the screen where the handler has something to do.
    std::function<void(InquiryScreen &)> prepare;
    std::function<void(InquiryScreen &)> start;
    // The statement counted while the handler runs, and how often it runs:
    // the handler's own, or the screen's query that an F2 given meanwhile
    // must not start.
    const char *procedure;
    int calls;
};

notice::NoticeScreen &noticeOf(InquiryScreen &s)
{
    return *qobject_cast<notice::NoticeScreen *>(&s);
}

void queryOn(InquiryScreen &s)
{
    qmtest::pressIn(focusIn(s), Qt::Key_F2);
}

const std::vector<Handler> &handlers()
{
    static const std::vector<Handler> all = [] {
        std::vector<Handler> list;
        for (const auto &[code, query] : {std::pair{"FKVQ0107_1", "FKVQ0107_7"}, std::pair{"FKVQ0107", "FKVQ0107_4"}}) {
            list.push_back({"condition panel slides shut", code, [](InquiryScreen &) {},
                            [](InquiryScreen &s) { QTest::mouseClick(noticeOf(s).optTOP_UpDown[1], Qt::LeftButton); },
                            query, 0});
            list.push_back({"condition panel slides open", code,
                            [](InquiryScreen &s) {
                                QTest::mouseClick(noticeOf(s).optTOP_UpDown[1], Qt::LeftButton);
                                settle();
                            },
                            [](InquiryScreen &s) { QTest::mouseClick(noticeOf(s).optTOP_UpDown[0], Qt::LeftButton); },
                            query, 0});
            list.push_back({"go-to box glides out", code, queryOn,
                            [](InquiryScreen &s) { QTest::mouseDClick(noticeOf(s).sheet().nowBox, Qt::LeftButton); },
                            query, 0});
        }
        list.push_back({"grouping option queries", "FKVQ0203", [](InquiryScreen &) {},
                        [](InquiryScreen &s) {
                            QTest::mouseClick(qobject_cast<fkvq0203::FKVQ0203 *>(&s)->OPTSTYLE[1], Qt::LeftButton);
                        },
                        "FKVQ0203", 1});
        const auto historyOf = [](InquiryScreen &s) -> fkvq0118::FKVQ0118 & {
            return *qobject_cast<fkvq0118::FKVQ0118 *>(&s);
        };
        const auto queriedHistory = [historyOf](InquiryScreen &s) {
            historyOf(s).cFromDate->putText(QStringLiteral("2023/06/01"));
            queryOn(s);
        };
        const auto drilledHistory = [historyOf, queriedHistory](InquiryScreen &s) {
            queriedHistory(s);
            clickCell(*historyOf(s).SS01, 8, drillRow(historyOf(s)));
        };
        list.push_back({"order row drills down", "FKVQ0118", queriedHistory,
                        [historyOf](InquiryScreen &s) { clickCell(*historyOf(s).SS01, 8, drillRow(historyOf(s))); },
                        "FKVQ0118_3", 1});
        list.push_back({"yarn row shows its receipts", "FKVQ0118", drilledHistory,
                        [historyOf](InquiryScreen &s) { clickCell(*historyOf(s).SS02, 2, 1); }, "FKVQ0118_2", 1});
        list.push_back({"fabric row shows its shipments", "FKVQ0118", drilledHistory,
                        [historyOf](InquiryScreen &s) { clickCell(*historyOf(s).SS04, 2, 1); }, "FKVQ0118_4", 1});
        return list;
    }();
    return all;
}

// What the user gives at every turn of the loop a handler lets happen:
// the screen's exit, the close of its window and the query.
void stormOn(InquiryScreen &s)
{
    QTest::keyClick(&focusIn(s), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(&focusIn(s), Qt::Key_F2);
    windowOf(s)->close();
}

TEST_F(BusyCommands, WhatTheUserGivesDuringAHandlerWaitsForItsEnd)
{
    // The slides and glides wait on the clock.
    m_scripted.setAdvancePerProcessEvents(10);
    for (const Handler &h : handlers()) {
        InquiryScreen *screen = open(QString::fromLatin1(h.code));
        ASSERT_NE(screen, nullptr) << h.name;
        QApplication::setActiveWindow(m_main.get());
        h.prepare(*screen);
        settle();
        ASSERT_TRUE(m_main->isVisible()) << h.name;

        QPointer<InquiryScreen> alive(screen);
        bool openThroughout = true, asWork = true;
        int turns = 0;
        qmtest::OtherUser other(m_demo->path());
        other.hold();
        m_scripted.duringTurns([&] {
            openThroughout = openThroughout && alive && windowOf(*alive)->isVisible();
            asWork = asWork && ui::LongWork::turning();
            if (++turns == 3)
                other.letGo();
            if (alive)
                stormOn(*alive);
        });
        m_engine->procedure = QString::fromLatin1(h.procedure);
        m_engine->calls = 0;
        h.start(*screen);
        m_scripted.duringTurns({});
        other.letGo();
        const bool openAfter = !alive.isNull();
        settle();

        const std::string name = std::string(h.code) + ": " + h.name;
        EXPECT_GT(turns, 0) << name << ": the loop never turned";
        EXPECT_TRUE(asWork) << name << ": turned the loop outside work";
        EXPECT_TRUE(openThroughout && openAfter) << name << ": closed under the handler";
        EXPECT_EQ(m_engine->calls, h.calls) << name;
        EXPECT_TRUE(alive.isNull()) << name << ": the close given meanwhile was lost";
        ASSERT_TRUE(m_main->isVisible()) << name;
        EXPECT_EQ(frame::gFormCount, 0) << name;
    }
}

// Two notice screens open: while one slides its panel, the user switches to
// the other, gives its exit and query and closes it.
TEST_F(BusyCommands, TheOtherScreenSwitchedToDuringASlideClosesOnceItEnds)
{
    m_scripted.setAdvancePerProcessEvents(10);
    InquiryScreen *first = open(QStringLiteral("FKVQ0107"));
    InquiryScreen *sliding = open(QStringLiteral("FKVQ0107_1"));
    ASSERT_TRUE(first && sliding);
    QApplication::setActiveWindow(m_main.get());
    QPointer<InquiryScreen> other(first);
    bool slidingThroughout = true, otherThroughout = true, asWork = true;
    int turns = 0;
    m_scripted.duringTurns([&] {
        ++turns;
        slidingThroughout = slidingThroughout && windowOf(*sliding)->isVisible();
        asWork = asWork && ui::LongWork::turning();
        otherThroughout = otherThroughout && other && windowOf(*other)->isVisible();
        if (!otherThroughout)
            return;
        m_main->workspace()->setActiveSubWindow(windowOf(*other));
        stormOn(*other);
    });
    m_engine->procedure = QStringLiteral("FKVQ0107_4");
    m_engine->calls = 0;
    QTest::mouseClick(noticeOf(*sliding).optTOP_UpDown[1], Qt::LeftButton);
    m_scripted.duringTurns({});
    settle();

    EXPECT_GT(turns, 0);
    EXPECT_TRUE(asWork);
    EXPECT_TRUE(slidingThroughout);
    EXPECT_TRUE(otherThroughout) << "the other screen closed in the middle of the slide";
    EXPECT_EQ(m_engine->calls, 0);
    EXPECT_TRUE(other.isNull());
    EXPECT_FALSE(noticeOf(*sliding).xPanel1->isVisible()) << "the slide did not end";
    EXPECT_EQ(m_main->ActiveForm(), sliding);
    EXPECT_EQ(frame::gFormCount, 1);
}

// The user holds a notice screen's page-down button, work begins meanwhile and
// the user lets go before it has ended: the view stops where the press took it.
TEST_F(BusyCommands, AMoveButtonLetGoDuringWorkStopsItsRepeat)
{
    InquiryScreen *screen = open(QStringLiteral("FKVQ0107_1"));
    ASSERT_NE(screen, nullptr);
    QApplication::setActiveWindow(m_main.get());
    queryOn(*screen);
    gridkit::SS_SHEET &s = noticeOf(*screen).sheet();
    QAbstractButton *pageDown = s.pdnButton;
    QTest::mousePress(pageDown, Qt::LeftButton);
    const int pressedTo = s.grid->topRow();
    ASSERT_GT(pressedTo, 1);
    ASSERT_LT(pressedTo, gridkit::endTopRow(s)) << "too few rows to see a repeat";
    m_scripted.duringTurns([&] { QTest::mouseRelease(pageDown, Qt::LeftButton); });
    {
        const ui::LongWork work;
        ui::services().processEvents();
    }
    m_scripted.duringTurns({});
    settle();
    // Only the main window's ticks page the list on: with them stopped it
    // stays, however long the customer looks.
    EXPECT_FALSE(m_main->timss_move()->isActive()) << "the repeat runs on";
    EXPECT_EQ(s.grid->topRow(), pressedTo);
    EXPECT_FALSE(pageDown->isDown());
}

// The places where the storms click a screen's close box are its close box:
// clicked there outside work, the screen closes.
TEST_F(BusyCommands, TheCloseBoxesTheStormsClickCloseTheScreen)
{
    for (const bool maximised : {false, true}) {
        InquiryScreen *screen = open(QStringLiteral("FKVQ0203"));
        ASSERT_NE(screen, nullptr);
        if (maximised)
            maximise(*screen);
        else
            restore(*screen);
        QPointer<InquiryScreen> alive(screen);
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, closeBoxAt(*m_main, *windowOf(*screen)));
        settle();
        EXPECT_TRUE(alive.isNull()) << (maximised ? "maximised" : "on its title bar");
    }
}

// Two screens open: the exit asked again and again while one queries closes
// that one, once; the other stays.
TEST_F(BusyCommands, AnExitAskedOftenDuringAQueryClosesItsScreenOnce)
{
    const struct {
        const char *name;
        std::function<void(InquiryScreen &)> give;
    } exits[] = {
        {"exit button",
         [this](InquiryScreen &) { QTest::mouseClick(m_main->MyToolBar1()->button(10), Qt::LeftButton); }},
        {"Alt+X", [](InquiryScreen &s) { QTest::keyClick(&focusIn(s), Qt::Key_X, Qt::AltModifier); }},
        {"all of them",
         [this](InquiryScreen &s) {
             QTest::keyClick(&focusIn(s), Qt::Key_X, Qt::AltModifier);
             QTest::mouseClick(m_main->MyToolBar1()->button(10), Qt::LeftButton);
             QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, closeBoxAt(*m_main, *windowOf(s)));
             QTest::keyClick(m_main->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
         }},
    };
    for (const auto &exit : exits) {
        InquiryScreen *other = open(QStringLiteral("FKVQ0107"));
        InquiryScreen *querying = open(QStringLiteral("FKVQ0203"));
        ASSERT_TRUE(other && querying) << exit.name;
        m_engine->procedure = QStringLiteral("FKVQ0203");
        QPointer<InquiryScreen> alive(querying);
        bool openThroughout = true;
        queryWhile(
            *querying, Held::ForAWhile, [&] { exit.give(*alive); }, openThroughout);
        settle();
        EXPECT_TRUE(openThroughout) << exit.name;
        EXPECT_EQ(m_engine->calls, 1) << exit.name;
        EXPECT_TRUE(alive.isNull()) << exit.name << ": the exit asked during the query was lost";
        EXPECT_EQ(frame::gFormCount, 1) << exit.name << ": the other screen closed too";
        EXPECT_EQ(m_main->ActiveForm(), other) << exit.name;
        other->Data_Exit();
        settle();
    }
}

// With one of the menu bar's menus down, the window system gives a click to
// the menu's pop-up, which closes; a click there on 종료 ends the program all
// the same, with a screen open or none.
TEST_F(BusyCommands, OneClickOnTheEndItemEndsTheProgramWithAMenuDown)
{
    for (const char *menu : {"mnuwinsub", "mnusub01"}) {
        for (const bool withScreen : {false, true}) {
            const std::string name = std::string(menu) + (withScreen ? ", a screen open" : "");
            frame::FCFMAIN &main = shownMain();
            if (withScreen) {
                ASSERT_NE(open(QStringLiteral("FKVQ0203")), nullptr);
            }
            QApplication::setActiveWindow(&main);
            QMenuBar &bar = *main.menuBar();
            auto *dropped = main.findChild<QMenu *>(QString::fromLatin1(menu));
            ASSERT_NE(dropped, nullptr) << name;
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                              bar.mapTo(&main, bar.actionGeometry(dropped->menuAction()).center()));
            settle();
            ASSERT_TRUE(dropped->isVisible()) << name;
            QWindow *popup = dropped->windowHandle();
            const QPoint end = popup->mapFromGlobal(bar.mapToGlobal(endItemAt(main)));
            QTest::mousePress(popup, Qt::LeftButton, {}, end);
            QTest::mouseRelease(popup, Qt::LeftButton, {}, end);
            settle();
            EXPECT_FALSE(main.isVisible()) << name << ": one click on 종료 did not end the program";
            EXPECT_EQ(frame::gFormCount, 0) << name;
        }
    }
}

// The user holds a notice screen's page-down button and presses F2 or F3,
// whose question comes up; the mouse is let go while it is up, which the
// window system gives to nobody, and the question is answered 아니오: the
// list stays where it is.
TEST_F(BusyCommands, AMoveButtonHeldWhenAQuestionComesUpStopsItsRepeat)
{
    InquiryScreen *screen = open(QStringLiteral("FKVQ0107_1"));
    ASSERT_NE(screen, nullptr);
    QApplication::setActiveWindow(m_main.get());
    queryOn(*screen);
    settle();
    gridkit::SS_SHEET &s = noticeOf(*screen).sheet();
    qmtest::RealDialogs real(m_scripted);
    QWindow *window = m_main->windowHandle();
    QAbstractButton *pageDown = s.pdnButton;
    const QPoint at = pageDown->mapTo(m_main.get(), pageDown->rect().center());
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3}) {
        QApplication::setActiveWindow(m_main.get());
        s.grid->setFocus();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        ASSERT_TRUE(pageDown->isDown());
        real.whenModal([&](QWidget &question) {
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            for (QAbstractButton *answer : question.findChildren<QAbstractButton *>())
                if (answer->text() == QStringLiteral("아니오") && answer->isVisible())
                    QTest::mouseClick(question.windowHandle(), Qt::LeftButton, {},
                                      answer->mapTo(&question, answer->rect().center()));
        });
        const int opened = real.opened();
        qmtest::pressKey(key);
        settle();
        ASSERT_EQ(real.opened(), opened + 1) << "no question came up";
        const int answeredAt = s.grid->topRow();
        ASSERT_LT(answeredAt, gridkit::endTopRow(s)) << "too few rows to see a repeat";
        // Only the main window's ticks page the list on: with them stopped it
        // stays, however long the customer looks.
        EXPECT_FALSE(m_main->timss_move()->isActive()) << QTest::toString(key) << ": the repeat runs on";
        EXPECT_EQ(s.grid->topRow(), answeredAt) << QTest::toString(key) << ": the list paged on by itself";
        EXPECT_FALSE(pageDown->isDown());
        EXPECT_EQ(real.unexpected(), 0);
    }
}

// Two screens open, both maximised, and a query on the one on top. What the
// user gives while its fill runs through a stretch that lets the loop no
// turn is read only after the stretch, yet it was given during the work:
// the exits close the screen worked on, once, and the rest is dropped (the
// restore box, a menu, the find, the print and the next record); the screen
// under it stays.
TEST_F(BusyCommands, WhatIsGivenInAStretchWithoutTurnsIsTakenAsGivenDuringTheWork)
{
    const struct {
        QueryScreen screen;
        std::function<spread::Spread &(InquiryScreen &)> list;
    } cases[] = {
        {{"FKVQ0203", "FKVQ0203"},
         [](InquiryScreen &s) -> spread::Spread & { return *qobject_cast<fkvq0203::FKVQ0203 *>(&s)->SS; }},
        {{"FKVQ0107_1", "FKVQ0107_7"}, [](InquiryScreen &s) -> spread::Spread & { return *noticeOf(s).sheet().grid; }},
    };
    for (const auto &c : cases) {
        const char *name = c.screen.code;
        frame::FCFMAIN &main = shownMain();
        InquiryScreen *under = open(QStringLiteral("FKVQ0118"));
        ASSERT_NE(under, nullptr) << name;
        maximise(*under);
        InquiryScreen *worked = open(QString::fromLatin1(name));
        ASSERT_NE(worked, nullptr) << name;
        maximise(*worked);
        QPointer<InquiryScreen> alive(worked), stays(under);

        quint32 givenAt = 0;
        const auto clickAt = [&main, &givenAt](const std::function<QPoint()> &at) {
            qmtest::giveClick(*main.windowHandle(), at(), givenAt);
        };
        const auto buttonAt = [&main](int index) {
            return [&main, index] {
                QToolButton *button = main.MyToolBar1()->button(index);
                return button->mapTo(&main, button->rect().center());
            };
        };
        const auto give = [&] {
            clickAt([&main] { return cornerBoxAt(main, QStyle::SC_MdiNormalButton); });
            clickAt([&main] {
                QMenuBar &bar = *main.menuBar();
                const QMenu *yarn = main.findChild<QMenu *>(QStringLiteral("mnusub01"));
                return bar.mapTo(&main, bar.actionGeometry(yarn->menuAction()).center());
            });
            for (const int command : {1, 9, 4}) // find, print, next
                clickAt(buttonAt(command));
            qmtest::giveKey(Qt::Key_X, Qt::AltModifier, givenAt);
            clickAt(buttonAt(10));
            clickAt([&main, alive] { return alive ? closeBoxAt(main, *windowOf(*alive)) : QPoint(); });
        };

        // The list's rows come into its view at the end of the fill, which has
        // shown it is busy; from there on to the end of the work the loop does
        // not turn.
        spread::Spread &list = c.list(*worked);
        bool given = false;
        int turnsAfter = 0;
        const QMetaObject::Connection hook =
            QObject::connect(list.view()->model(), &QAbstractItemModel::modelReset, [&] {
                if (given || list.maxRows() <= 1)
                    return;
                // A long fill has lasted beyond a moment: at its turn the
                // busy pointer shows, and the customer sees it.
                while (!ui::busy::stretchAt(ui::busy::nowMs()))
                    ui::LongWork::turn();
                given = true;
                givenAt = qmtest::inputTimeNow();
                give();
                // As long as a long fill's last stretch.
                QTest::qSleep(2 * ui::LongWork::kMomentMs);
            });
        m_scripted.duringTurns([&] { turnsAfter += given; });
        m_engine->procedure = QString::fromLatin1(c.screen.procedure);
        m_engine->calls = 0;
        const size_t dialogs = m_scripted.dialogs().size();
        const size_t messages = m_scripted.messages().size();
        main.activateWindow();
        ASSERT_TRUE(qmtest::settleUntil([&main] { return QGuiApplication::focusWindow() == main.windowHandle(); }));
        QWidget &target = focusIn(*worked);
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_F2);
        QObject::disconnect(hook);
        m_scripted.duringTurns({});
        settle();

        ASSERT_TRUE(given) << name << ": the fill showed no rows";
        EXPECT_EQ(turnsAfter, 0) << name << ": the loop turned after the input was given";
        // Read after the query, the exits close the screen once that is done.
        EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 60000))
            << name << ": the exits given during the query were lost";
        settle();
        ASSERT_FALSE(stays.isNull()) << name << ": the screen under the one worked on closed too";
        EXPECT_EQ(frame::gFormCount, 1) << name;
        EXPECT_EQ(main.ActiveForm(), under) << name;
        EXPECT_TRUE(windowOf(*under)->isMaximized()) << name << ": the restore box was clicked";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name << ": a menu came down";
        EXPECT_EQ(m_engine->calls, 1) << name << ": the next record was queried";
        EXPECT_EQ(m_scripted.dialogs().size(), dialogs) << name << ": the find or the print opened a window";
        EXPECT_EQ(m_scripted.messages().size(), messages) << name;
        under->Data_Exit();
        settle();
        EXPECT_EQ(frame::gFormCount, 0) << name;
    }
}

} // namespace
