// What the user does while a query runs, given with real events at the turns
// of the event loop that the query lets happen (its message window, the
// move bar, the statement's wait, the fill): the program lives, the query
// runs once, and only a close waits, to be carried out once the query is done.
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/InquiryScreen.h"
#include "app/frame/MdiWorkspace.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xToolbar.h"
#include "platform/ado/Connection.h"
#include "platform/ado/SqliteBackend.h"
#include "platform/spread/Spread.h"
#include "testing/support/HeldDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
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

const std::vector<Storm> &storms()
{
    static const std::vector<Storm> all = {
        {"F2 again", [](frame::FCFMAIN &, InquiryScreen &s) { QTest::keyClick(&focusIn(s), Qt::Key_F2); },
         After::ScreenStays},
        {"Alt+X", [](frame::FCFMAIN &, InquiryScreen &s) { QTest::keyClick(&focusIn(s), Qt::Key_X, Qt::AltModifier); },
         After::ScreenStays},
        {"exit button",
         [](frame::FCFMAIN &m, InquiryScreen &) { QTest::mouseClick(m.MyToolBar1()->button(10), Qt::LeftButton); },
         After::ScreenStays},
        {"screen's close box", [](frame::FCFMAIN &, InquiryScreen &s) { windowOf(s)->close(); }, After::ScreenCloses},
        {"main window's close box", [](frame::FCFMAIN &m, InquiryScreen &) { m.windowHandle()->close(); },
         After::ProgramEnds},
        {"종료 menu",
         [](frame::FCFMAIN &m, InquiryScreen &) { m.findChild<QAction *>(QStringLiteral("mnuend"))->trigger(); },
         After::ProgramEnds},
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
    int row = 0;
    for (int r = 1; r <= history->SS01->maxRows() && !row; ++r)
        if (!history->SS01->cellText(2, r).isEmpty() && !history->SS01->cellText(9, r).isEmpty())
            row = r;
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
    history->SS01->setActiveCell(8, row);
    emit history->SS01->Click(8, row);
    m_scripted.duringTurns({});
    other.letGo();
    settle();

    EXPECT_GT(turns, 0) << "the loop never turned during the click";
    EXPECT_TRUE(openThroughout) << "closed under the running click";
    EXPECT_EQ(m_engine->calls, 1);
    EXPECT_TRUE(alive.isNull()) << "the close given meanwhile was lost";
    EXPECT_EQ(frame::gFormCount, 0);
}

} // namespace
