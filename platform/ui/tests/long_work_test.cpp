// Work on the UI thread that lasts: the windows paint and timers run at its
// turns, input and closing wait for its end, the pointer says it is busy; and
// what the user gives outside work is a piece of work of its own.
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"
#include "platform/ui/Typing.h"
#include "platform/ui/WaitPointer.h"
#include "platform/ui/tests/WorkInput.h"
#include "testing/support/EventCount.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using ui::LongWork;
using workinput::pauseTyping;
using workinput::Screens;
using workinput::turnUntilClock;
using workinput::Typed;
using workinput::untilSeenBusy;

namespace {

// A scroll bar that tells whether its own repeat still runs: what a wait
// could only hope not to see.
class RepeatingBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    bool repeats() const { return repeatAction() != SliderNoAction; }
};

// Counts what reaches it.
class Probe : public QWidget {
public:
    int paints = 0, keys = 0, clicks = 0;
    // Called as a key, click or close reaches the probe.
    std::function<void()> reached;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
    void keyPressEvent(QKeyEvent *) override
    {
        ++keys;
        if (reached)
            reached();
    }
    void mousePressEvent(QMouseEvent *) override
    {
        ++clicks;
        if (reached)
            reached();
    }
    void closeEvent(QCloseEvent *) override
    {
        if (reached)
            reached();
    }
};

// A key and a click the window system hands the probe at a turn, a way round
// the turns' keeping of its input, and a close the program asks for.
void inputAtTurns(Probe &probe, ui::ScriptedServices &scripted)
{
    scripted.duringTurns([&probe, &scripted] {
        scripted.duringTurns({});
        QTest::keyClick(&probe, Qt::Key_F2);
        QTest::mouseClick(&probe, Qt::LeftButton);
        QCoreApplication::postEvent(&probe, new QCloseEvent);
    });
}

// The work goes on until the probe was painted again (or far too long has passed).
void workUntilPainted(Probe &probe)
{
    const int before = probe.paints;
    QElapsedTimer spent;
    spent.start();
    while (probe.paints == before && spent.elapsed() < 10000)
        LongWork::turn();
}

class LongWorkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_probe.resize(80, 40);
        m_probe.show();
        qmtest::settle();
    }

    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
    Probe m_probe;
};

} // namespace

TEST_F(LongWorkTest, TurnsPaintAndRunTimersWhileInputAndClosingAreDropped)
{
    int ticks = 0;
    bool tickInsideTurn = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        tickInsideTurn = LongWork::turning();
    });
    timer.start(1);
    {
        const LongWork work;
        m_probe.update();
        inputAtTurns(m_probe, m_scripted);
        workUntilPainted(m_probe);
        EXPECT_GT(m_scripted.processEventsCalls(), 0);
        EXPECT_GT(ticks, 0);
        EXPECT_TRUE(tickInsideTurn);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_GT(m_probe.paints, 0);
    EXPECT_EQ(m_probe.keys, 0);
    EXPECT_EQ(m_probe.clicks, 0);
    EXPECT_TRUE(m_probe.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Once the work has ended, the window takes input again.
    QCoreApplication::postEvent(&m_probe, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
    qmtest::settle();
    EXPECT_EQ(m_probe.keys, 1);
}

TEST_F(LongWorkTest, NoTurnOutsideWorkNorInsideATurn)
{
    m_probe.update();
    LongWork::turn();
    EXPECT_EQ(m_scripted.processEventsCalls(), 0);

    int nestedTurns = -1;
    QTimer::singleShot(0, [&] {
        const int before = m_scripted.processEventsCalls();
        const LongWork inner;
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2 * LongWork::kMomentMs)
            LongWork::turn();
        nestedTurns = m_scripted.processEventsCalls() - before;
    });
    {
        const LongWork work;
        workUntilPainted(m_probe);
    }
    qmtest::settle();
    EXPECT_EQ(nestedTurns, 0);
}

TEST_F(LongWorkTest, AWaitOfTheWorksOwnDropsInputAndAClosingWaitsForTheEnd)
{
    // A message window or a glide asks the services for a turn at once,
    // without LongWork::turn; the user acts right then.
    struct Case {
        const char *name;
        std::function<void(Probe &)> close;
    };
    const Case cases[] = {
        {"window system", [](Probe &p) { p.windowHandle()->close(); }},
        {"program", [](Probe &p) { p.close(); }},
        {"posted", [](Probe &p) { QCoreApplication::postEvent(&p, new QCloseEvent); }},
    };
    for (const Case &c : cases) {
        Probe probe;
        probe.show();
        qmtest::settle();
        bool openThroughout = true;
        m_scripted.duringTurns([&] {
            QTest::keyClick(&probe, Qt::Key_F2);
            QTest::mouseClick(&probe, Qt::LeftButton);
            c.close(probe);
        });
        {
            const LongWork work;
            for (int i = 0; i < 3; ++i) {
                ui::services().processEvents();
                openThroughout = openThroughout && probe.isVisible();
            }
        }
        m_scripted.duringTurns({});
        EXPECT_TRUE(openThroughout) << c.name;
        EXPECT_EQ(probe.keys, 0) << c.name;
        EXPECT_EQ(probe.clicks, 0) << c.name;
        qmtest::settle();
        EXPECT_FALSE(probe.isVisible()) << c.name << ": the close asked for during the work was lost";
    }
}

TEST_F(LongWorkTest, AModalWindowTheWorkOpensTakesTheUsersKeysWhileItWaits)
{
    QDialog question;
    auto *answer = new Probe;
    answer->setParent(&question);
    answer->setFocusPolicy(Qt::StrongFocus);
    int keysDuringWait = -1;
    QTimer::singleShot(0, &question, [&] {
        QApplication::setActiveWindow(&question);
        answer->setFocus();
        // The window's own wait, as the glide to its default button.
        m_scripted.duringTurns([&] { QTest::keyClick(answer, Qt::Key_Return); });
        ui::services().processEvents();
        m_scripted.duringTurns({});
        keysDuringWait = answer->keys;
        question.accept();
    });
    {
        const LongWork work;
        question.exec();
    }
    EXPECT_EQ(keysDuringWait, 1);
}

TEST_F(LongWorkTest, AWindowATimerOpensAtATurnTakesTheUsersKeysAndCloses)
{
    // A message or a menu a timer brings up while the loop turns inside work.
    struct Case {
        const char *name;
        bool menu;
        bool byEscape; // else by the program's own close
    };
    const Case cases[] = {
        {"dialog, rejected", false, false},
        {"dialog, Esc", false, true},
        {"menu, closed", true, false},
        {"menu, Esc", true, true},
    };
    for (const Case &c : cases) {
        QDialog dialog;
        auto *field = new QLineEdit(&dialog);
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        menu.addAction(QStringLiteral("two"));
        QWidget &window = c.menu ? static_cast<QWidget &>(menu) : dialog;
        bool opened = false, keyReached = false, hung = false;
        QTimer::singleShot(0, &m_probe, [&] {
            opened = true;
            // The user at the window, once it is up.
            QTimer::singleShot(50, &window, [&] {
                if (!c.menu) {
                    QApplication::setActiveWindow(&dialog);
                    field->setFocus();
                }
                QTest::keyClick(window.windowHandle(), c.menu ? Qt::Key_Down : Qt::Key_A);
                keyReached = c.menu ? menu.activeAction() != nullptr : field->text() == QStringLiteral("a");
                if (c.byEscape)
                    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
                else if (c.menu)
                    menu.close();
                else
                    dialog.reject();
            });
            // Had it not closed, the work would wait for it for ever.
            QTimer::singleShot(3000, &window, [&] {
                hung = window.isVisible();
                window.hide();
            });
            if (c.menu)
                menu.exec(QPoint(10, 10));
            else
                dialog.exec();
        });
        {
            const LongWork work;
            QElapsedTimer spent;
            spent.start();
            while (!opened && spent.elapsed() < 2000)
                ui::services().processEvents();
        }
        ASSERT_TRUE(opened) << c.name;
        EXPECT_TRUE(keyReached) << c.name << ": the window took no key";
        EXPECT_FALSE(hung) << c.name << ": the window did not close";
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_FALSE(LongWork::running()) << c.name;
    }
}

TEST_F(LongWorkTest, WhatTheUserGivesOutsideWorkIsAPieceOfWorkOfItsOwn)
{
    struct Seen {
        bool running = false, commandMayStart = false, closeMustWait = false, commandInsideWork = true;
    };
    struct Case {
        const char *name;
        std::function<void(Probe &)> give;
        bool closing;
    };
    const Case cases[] = {
        {"key", [](Probe &p) { QTest::keyClick(&p, Qt::Key_F2); }, false},
        {"click", [](Probe &p) { QTest::mouseClick(&p, Qt::LeftButton); }, false},
        {"close", [](Probe &p) { p.close(); }, true},
        {"close by the window system", [](Probe &p) { p.windowHandle()->close(); }, true},
    };
    for (const Case &c : cases) {
        Seen seen;
        m_probe.reached = [&] {
            seen = {LongWork::running(), LongWork::commandMayStart(), LongWork::closeMustWait(), false};
            const LongWork inner;
            seen.commandInsideWork = LongWork::commandMayStart();
        };
        m_probe.show();
        qmtest::settle();
        c.give(m_probe);
        m_probe.reached = {};
        EXPECT_TRUE(seen.running) << c.name;
        // The input's own handler starts a command; what that runs does not.
        EXPECT_EQ(seen.commandMayStart, !c.closing) << c.name;
        EXPECT_FALSE(seen.commandInsideWork) << c.name;
        // A close given outside work is carried out at once; one the input's
        // handler asks for waits for the handler's end.
        EXPECT_EQ(seen.closeMustWait, !c.closing) << c.name;
        EXPECT_FALSE(LongWork::running()) << c.name;
    }
}

TEST_F(LongWorkTest, AButtonReleasedDuringWorkGoesUpWithoutAClick)
{
    // A button whose press starts a repeat that only its release stops.
    struct Case {
        const char *name;
        std::function<void(QToolButton &, bool)> give;
    };
    const Case cases[] = {
        {"on the button",
         [](QToolButton &b, bool press) {
             if (press)
                 QTest::mousePress(&b, Qt::LeftButton);
             else
                 QTest::mouseRelease(&b, Qt::LeftButton);
         }},
        {"through its window",
         [](QToolButton &b, bool press) {
             QWindow *window = b.window()->windowHandle();
             const QPoint at = b.mapTo(b.window(), b.rect().center());
             if (press)
                 QTest::mousePress(window, Qt::LeftButton, {}, at);
             else
                 QTest::mouseRelease(window, Qt::LeftButton, {}, at);
         }},
    };
    for (const Case &c : cases) {
        QWidget window;
        auto *button = new QToolButton(&window);
        button->setGeometry(10, 10, 40, 20);
        QTimer repeat;
        int released = 0, clicked = 0;
        QObject::connect(button, &QToolButton::pressed, [&] { repeat.start(10); });
        QObject::connect(button, &QToolButton::released, [&] {
            ++released;
            repeat.stop();
        });
        QObject::connect(button, &QToolButton::clicked, [&] { ++clicked; });
        window.show();
        qmtest::settle();
        c.give(*button, true);
        ASSERT_TRUE(repeat.isActive()) << c.name;
        m_scripted.duringTurns([&] { c.give(*button, false); });
        {
            const LongWork work;
            ui::services().processEvents();
        }
        m_scripted.duringTurns({});
        EXPECT_FALSE(repeat.isActive()) << c.name << ": the repeat outlived its button";
        EXPECT_FALSE(button->isDown()) << c.name;
        EXPECT_EQ(released, 1) << c.name;
        EXPECT_EQ(clicked, 0) << c.name << ": the click ran inside the work";
    }
}

TEST_F(LongWorkTest, AScrollBarReleasedDuringWorkStopsItsRepeat)
{
    // Its arrow and its page area repeat while held, as a button does.
    const struct {
        const char *name;
        QPoint at;
    } places[] = {{"arrow", {10, 195}}, {"page area", {10, 150}}};
    for (const auto &place : places) {
        RepeatingBar bar(Qt::Vertical);
        bar.setRange(0, 100000);
        bar.resize(20, 200);
        bar.show();
        qmtest::settle();
        QTest::mousePress(&bar, Qt::LeftButton, {}, place.at);
        m_scripted.duringTurns([&] { QTest::mouseRelease(&bar, Qt::LeftButton, {}, place.at); });
        {
            const LongWork work;
            ui::services().processEvents();
        }
        m_scripted.duringTurns({});
        EXPECT_FALSE(bar.repeats()) << place.name << ": the repeat outlived the press";
    }
}

// However the press of a held button or scroll bar ends while work runs, its
// repeat stops with it and no click runs: let go at a turn, let go while a
// modal window the work opened is up (the window system gives the release to
// nobody then), or taken from under it when its window loses the activation.
TEST_F(LongWorkTest, APressEndingAnyWayDuringWorkStopsItsRepeatWithoutAClick)
{
    struct Held {
        QWidget window;
        QToolButton *button = new QToolButton(&window);
        RepeatingBar *bar = new RepeatingBar(Qt::Vertical, &window);
        // What has the focus while the mouse holds a button, as a grid does.
        QLineEdit *field = new QLineEdit(&window);
        QTimer repeat;
        int released = 0, clicked = 0;

        Held()
        {
            button->setGeometry(10, 10, 40, 20);
            bar->setGeometry(60, 0, 20, 200);
            bar->setRange(0, 100000);
            field->setGeometry(100, 10, 80, 20);
            QObject::connect(button, &QToolButton::pressed, [this] { repeat.start(10); });
            QObject::connect(button, &QToolButton::released, [this] {
                ++released;
                repeat.stop();
            });
            QObject::connect(button, &QToolButton::clicked, [this] { ++clicked; });
        }
        // Where the mouse holds the control: the button, or the scroll bar's page area.
        QPoint at(bool onBar) const
        {
            return onBar ? bar->mapTo(&window, QPoint(10, 150)) : button->geometry().center();
        }
    };
    const auto mouse = [](Held &h, bool onBar, bool press) {
        if (press)
            QTest::mousePress(h.window.windowHandle(), Qt::LeftButton, {}, h.at(onBar));
        else
            QTest::mouseRelease(h.window.windowHandle(), Qt::LeftButton, {}, h.at(onBar));
    };
    const auto space = [](Held &h, bool press) {
        if (press)
            QTest::keyPress(h.window.windowHandle(), Qt::Key_Space);
        else
            QTest::keyRelease(h.window.windowHandle(), Qt::Key_Space);
    };
    struct Way {
        const char *name;
        bool byKey;
        // Ends the press inside the work.
        std::function<void(Held &, bool onBar, ui::ScriptedServices &)> end;
    };
    const auto atATurn = [](std::function<void(Held &, bool)> give) {
        return [give](Held &h, bool onBar, ui::ScriptedServices &scripted) {
            scripted.duringTurns([&] { give(h, onBar); });
            ui::services().processEvents();
            scripted.duringTurns({});
        };
    };
    const auto whileAQuestionIsUp = [](std::function<void(Held &, bool)> give) {
        return [give](Held &h, bool onBar, ui::ScriptedServices &) {
            QDialog question;
            QTimer::singleShot(0, &question, [&] {
                give(h, onBar);
                QTimer::singleShot(100, &question, &QDialog::reject);
            });
            question.exec();
        };
    };
    QWidget other;
    other.resize(50, 50);
    other.show();
    const Way ways[] = {
        {"mouse let go at a turn", false, atATurn([&](Held &h, bool onBar) { mouse(h, onBar, false); })},
        {"Space let go at a turn", true, atATurn([&](Held &h, bool) { space(h, false); })},
        {"mouse let go while a question is up", false,
         whileAQuestionIsUp([&](Held &h, bool onBar) { mouse(h, onBar, false); })},
        {"Space let go while a question is up", true, whileAQuestionIsUp([&](Held &h, bool) { space(h, false); })},
        {"its window loses the activation", false, atATurn([&](Held &, bool) { other.activateWindow(); })},
    };
    for (const Way &way : ways) {
        for (const bool onBar : {false, true}) {
            if (onBar && way.byKey)
                continue;
            const std::string name = std::string(way.name) + (onBar ? ", scroll bar" : ", button");
            Held h;
            h.window.show();
            qmtest::settle();
            QApplication::setActiveWindow(&h.window);
            if (way.byKey)
                h.button->setFocus();
            else
                h.field->setFocus();
            if (way.byKey)
                space(h, true);
            else
                mouse(h, onBar, true);
            ASSERT_TRUE(onBar || h.repeat.isActive()) << name;
            {
                const LongWork work;
                way.end(h, onBar, m_scripted);
            }
            EXPECT_FALSE(h.repeat.isActive()) << name << ": the repeat outlived the press";
            EXPECT_FALSE(h.bar->repeats()) << name << ": the repeat outlived the press";
            EXPECT_FALSE(h.button->isDown()) << name;
            EXPECT_EQ(h.released, onBar ? 0 : 1) << name;
            // The user's hand comes up at last, wherever the release goes.
            mouse(h, onBar, false);
            space(h, false);
            qmtest::settle();
            EXPECT_EQ(h.clicked, 0) << name << ": a click ran";
        }
    }
}

// What the guard does with each kind of input: given outside work it reaches
// its widget; given at a turn of work it is dropped, a close waiting for the
// work's end; what is not the user's input (a move of the pointer) reaches it
// all the same.
TEST_F(LongWorkTest, EachKindOfInputAtATurnOfWorkAndOutside)
{
    class Counter : public QWidget {
    public:
        QHash<QEvent::Type, int> seen;

    protected:
        bool event(QEvent *e) override
        {
            ++seen[e->type()];
            return QWidget::event(e);
        }
    };
    const QPointF at(5, 5);
    const QPointingDevice *pointer = QPointingDevice::primaryPointingDevice();
    const auto mouse = [at](QEvent::Type type) {
        return std::make_unique<QMouseEvent>(type, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    };
    const auto key = [](QEvent::Type type) {
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    };
    static QPointingDevice *const screen = QTest::createTouchDevice();
    const auto touch = [at](QEvent::Type type, QEventPoint::State state) {
        return std::make_unique<QTouchEvent>(type, screen, Qt::NoModifier,
                                             QList<QEventPoint>{QEventPoint(1, state, at, at)});
    };
    struct Kind {
        QEvent::Type type;
        std::function<std::unique_ptr<QEvent>()> make;
        bool input;
    };
    const Kind kinds[] = {
        {QEvent::KeyPress, [&] { return key(QEvent::KeyPress); }, true},
        {QEvent::KeyRelease, [&] { return key(QEvent::KeyRelease); }, true},
        {QEvent::ShortcutOverride, [&] { return key(QEvent::ShortcutOverride); }, true},
        {QEvent::Shortcut, [] { return std::make_unique<QShortcutEvent>(QKeySequence(QStringLiteral("Ctrl+A")), 1); },
         true},
        {QEvent::MouseButtonPress, [&] { return mouse(QEvent::MouseButtonPress); }, true},
        {QEvent::MouseButtonRelease, [&] { return mouse(QEvent::MouseButtonRelease); }, true},
        {QEvent::MouseButtonDblClick, [&] { return mouse(QEvent::MouseButtonDblClick); }, true},
        {QEvent::NonClientAreaMouseButtonPress, [&] { return mouse(QEvent::NonClientAreaMouseButtonPress); }, true},
        {QEvent::NonClientAreaMouseButtonRelease, [&] { return mouse(QEvent::NonClientAreaMouseButtonRelease); }, true},
        {QEvent::NonClientAreaMouseButtonDblClick, [&] { return mouse(QEvent::NonClientAreaMouseButtonDblClick); },
         true},
        {QEvent::Wheel,
         [&] {
             return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                  Qt::NoScrollPhase, false);
         },
         true},
        {QEvent::ContextMenu,
         [&] { return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, at.toPoint()); }, true},
        {QEvent::TouchBegin, [&] { return touch(QEvent::TouchBegin, QEventPoint::State::Pressed); }, true},
        {QEvent::TouchUpdate, [&] { return touch(QEvent::TouchUpdate, QEventPoint::State::Updated); }, true},
        {QEvent::TouchEnd, [&] { return touch(QEvent::TouchEnd, QEventPoint::State::Released); }, true},
        {QEvent::TabletPress,
         [&] {
             return std::make_unique<QTabletEvent>(QEvent::TabletPress, pointer, at, at, 0.5, 0, 0, 0, 0, 0,
                                                   Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
         },
         true},
        {QEvent::TabletRelease,
         [&] {
             return std::make_unique<QTabletEvent>(QEvent::TabletRelease, pointer, at, at, 0, 0, 0, 0, 0, 0,
                                                   Qt::NoModifier, Qt::LeftButton, Qt::NoButton);
         },
         true},
        {QEvent::InputMethod,
         [] { return std::make_unique<QInputMethodEvent>(QStringLiteral("a"), QList<QInputMethodEvent::Attribute>()); },
         true},
        {QEvent::MouseMove,
         [at] {
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                                  Qt::NoModifier);
         },
         false},
    };
    for (const Kind &kind : kinds) {
        for (const auto &[atATurn, byWindowSystem] :
             {std::pair{false, true}, std::pair{true, true}, std::pair{false, false}, std::pair{true, false}}) {
            const std::string name = std::to_string(int(kind.type)) + (atATurn ? " at a turn" : " outside work") +
                                     (byWindowSystem ? ", from the window system" : ", sent by the program");
            // What the program sends itself is the program acting, and lands
            // wherever it is sent; a shortcut or an input method's text is
            // Qt's own answer to the window system's key.
            bool programActs = false;
            Counter counter;
            // Takes what a widget takes only when asking for it: touches, and
            // the pointer's moves with no button held.
            counter.setAttribute(Qt::WA_AcceptTouchEvents);
            counter.setAttribute(Qt::WA_WState_AcceptedTouchBeginEvent);
            counter.setMouseTracking(true);
            counter.resize(40, 40);
            counter.show();
            qmtest::settle();
            const auto give = [&] {
                std::unique_ptr<QEvent> event = kind.make();
                programActs = !byWindowSystem && event->isInputEvent();
                if (!byWindowSystem) {
                    QCoreApplication::sendEvent(&counter, event.get());
                    return;
                }
                // As Qt hands on what the window system gives (sendEvent would
                // take it for the program's own).
                QSpontaneKeyEvent::setSpontaneous(event.get());
                qApp->notify(&counter, event.get());
            };
            if (atATurn) {
                m_scripted.duringTurns(give);
                const LongWork work;
                ui::services().processEvents();
                m_scripted.duringTurns({});
            } else {
                give();
            }
            EXPECT_EQ(counter.seen.value(kind.type), atATurn && kind.input && !programActs ? 0 : 1) << name;
        }
    }

    // A close given at a turn waits; outside work it is carried out at once.
    for (const bool atATurn : {false, true}) {
        Counter counter;
        counter.show();
        qmtest::settle();
        bool openThroughWork = true;
        if (atATurn) {
            m_scripted.duringTurns([&] { counter.close(); });
            const LongWork work;
            ui::services().processEvents();
            openThroughWork = counter.isVisible();
            m_scripted.duringTurns({});
        } else {
            counter.close();
        }
        EXPECT_TRUE(openThroughWork);
        qmtest::settle();
        EXPECT_FALSE(counter.isVisible()) << (atATurn ? "at a turn" : "outside work");
    }

    // The edges: what is still given at a turn of work, and so dropped, and
    // what asks for no close.
    // A key given to a counter at two turns of a piece of work, after what
    // an edge does at the first.
    Counter counter;
    counter.show();
    const auto keyToCounter = [&] {
        std::unique_ptr<QEvent> event = key(QEvent::KeyPress);
        QSpontaneKeyEvent::setSpontaneous(event.get());
        qApp->notify(&counter, event.get());
    };
    const auto twoTurns = [&](const std::function<void()> &first) {
        m_scripted.duringTurns([&] {
            first();
            keyToCounter();
        });
        const LongWork work;
        ui::services().processEvents();
        m_scripted.duringTurns(keyToCounter);
        ui::services().processEvents();
        m_scripted.duringTurns({});
    };
    // A window with an exit of each kind (a marked button, a menu bar's item,
    // a screen's close box) and a place to press that is none of them.
    struct Exits {
        QMainWindow window;
        QAction *item = window.menuBar()->addAction(QStringLiteral("종료"));
        QMdiArea *area = new QMdiArea;
        QMdiSubWindow *screen = area->addSubWindow(new QWidget);
        QToolButton *button = new QToolButton(screen->widget());
        QLineEdit *field = new QLineEdit(screen->widget());
        int itemClicks = 0;

        Exits()
        {
            window.setCentralWidget(area);
            window.resize(500, 400);
            screen->resize(300, 200);
            button->setGeometry(10, 10, 40, 20);
            field->setGeometry(60, 10, 80, 20);
            ui::Application::markClosesWindow(*item);
            ui::Application::markClosesWindow(*button, [this]() -> QObject * { return screen; });
            QObject::connect(item, &QAction::triggered, [this] { ++itemClicks; });
            window.show();
            qmtest::settle();
        }
        QPoint inWindow(QWidget *on, QPoint at) const { return on->mapTo(&window, at); }
        QPoint itemAt() const { return inWindow(window.menuBar(), window.menuBar()->actionGeometry(item).center()); }
        QPoint buttonAt() const { return inWindow(button, button->rect().center()); }
        QPoint fieldAt() const { return inWindow(field, field->rect().center()); }
        // The close box on the screen's title bar, or on the menu bar once it is maximised.
        QPoint closeBoxAt() const
        {
            if (screen->isMaximized()) {
                QWidget *buttons = window.menuBar()->cornerWidget(Qt::TopRightCorner);
                QStyleOptionComplex option;
                option.initFrom(buttons);
                option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
                return inWindow(
                    buttons, buttons->style()
                                 ->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, buttons)
                                 .center());
            }
            QStyleOptionTitleBar bar;
            bar.initFrom(screen);
            bar.subControls = QStyle::SC_All;
            bar.titleBarFlags = screen->windowFlags();
            bar.titleBarState = screen->windowState();
            bar.rect =
                QRect(0, 0, screen->width(), screen->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, screen));
            return inWindow(screen,
                            screen->style()
                                ->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, screen)
                                .center());
        }
        void press(QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
        void release(QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }
    };
    struct Edge {
        const char *name;
        std::function<void(const char *name)> run;
    };
    const Edge edges[] = {
        {"a modal window up before the work goes away at a turn",
         [&](const char *name) {
             QDialog question;
             question.setWindowModality(Qt::ApplicationModal);
             question.show();
             qmtest::settle();
             const int before = counter.seen.value(QEvent::KeyPress);
             twoTurns([&] { question.hide(); });
             EXPECT_EQ(counter.seen.value(QEvent::KeyPress), before) << name << ": a key reached the counter";
         }},
        {"the guard lets a held scroll bar go",
         [&](const char *name) {
             QScrollBar bar(Qt::Vertical);
             bar.setRange(0, 100);
             bar.resize(20, 200);
             bar.show();
             qmtest::settle();
             QStyleOptionSlider option;
             option.initFrom(&bar);
             option.orientation = Qt::Vertical;
             option.minimum = bar.minimum();
             option.maximum = bar.maximum();
             option.pageStep = bar.pageStep();
             const QPoint thumb =
                 bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).center();
             QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
             ASSERT_TRUE(bar.isSliderDown()) << name;
             // What a scroll bar's release runs (a grid fetching its new
             // rows) may wait, and the user's input meanwhile comes in.
             QObject::connect(&bar, &QScrollBar::sliderReleased, keyToCounter);
             const int before = counter.seen.value(QEvent::KeyPress);
             twoTurns([&] { QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb); });
             EXPECT_FALSE(bar.isSliderDown()) << name;
             EXPECT_EQ(counter.seen.value(QEvent::KeyPress), before) << name << ": a key reached the counter";
         }},
        {"a release over an exit pressed elsewhere",
         [&](const char *name) {
             const struct {
                 const char *exit;
                 std::function<QPoint(Exits &)> at;
                 bool maximised;
             } kinds[] = {
                 {"marked button", [](Exits &e) { return e.buttonAt(); }, false},
                 {"menu bar's item", [](Exits &e) { return e.itemAt(); }, false},
                 {"close box", [](Exits &e) { return e.closeBoxAt(); }, false},
                 {"maximised screen's close box", [](Exits &e) { return e.closeBoxAt(); }, true},
             };
             for (const auto &kind : kinds) {
                 for (const bool pressedOnIt : {false, true}) {
                     const std::string what = std::string(name) + ", " + kind.exit +
                                              (pressedOnIt ? ", pressed on it" : ", pressed elsewhere");
                     Exits e;
                     if (kind.maximised) {
                         e.screen->showMaximized();
                         qmtest::settle();
                     }
                     const QPoint exit = kind.at(e);
                     const QPoint pressed = pressedOnIt ? exit : e.fieldAt();
                     m_scripted.duringTurns([&] {
                         e.press(pressed);
                         e.release(exit);
                     });
                     {
                         const LongWork work;
                         ui::services().processEvents();
                         m_scripted.duringTurns({});
                     }
                     qmtest::settle();
                     const bool closed =
                         kind.exit == std::string("menu bar's item") ? !e.window.isVisible() : !e.screen->isVisible();
                     EXPECT_EQ(closed, pressedOnIt) << what;
                     EXPECT_EQ(e.itemClicks, 0) << what;
                 }
             }
         }},
        {"a release over a button that holds objects of its own, no mark among them",
         [&](const char *name) {
             Exits e;
             auto *plain = new QToolButton(e.screen->widget());
             plain->setGeometry(10, 40, 40, 20);
             for (int i = 0; i < 3; ++i)
                 new QTimer(plain);
             plain->show();
             const QPoint at = e.inWindow(plain, plain->rect().center());
             m_scripted.duringTurns([&] {
                 e.press(at);
                 e.release(at);
             });
             {
                 const LongWork work;
                 ui::services().processEvents();
                 m_scripted.duringTurns({});
             }
             qmtest::settle();
             EXPECT_TRUE(e.screen->isVisible()) << name;
         }},
    };
    for (const Edge &edge : edges)
        edge.run(edge.name);
}

// An exit asked at a turn waits for the work's end, and for a question the
// work opens after it, however often it was asked; then its window closes.
TEST_F(LongWorkTest, AnExitAskedDuringWorkWaitsForTheQuestionTheWorkOpens)
{
    QWidget window;
    auto *exit = new QToolButton(&window);
    exit->setGeometry(10, 10, 40, 20);
    auto *field = new QLineEdit(&window);
    field->setGeometry(60, 10, 80, 20);
    ui::Application::markClosesWindow(*exit, [&]() -> QObject * { return &window; });
    ui::Application::markClosesWindow(window, QKeyCombination(Qt::AltModifier, Qt::Key_X),
                                      [&]() -> QObject * { return &window; });
    const qmtest::EventCount closes(window, QEvent::Close);
    window.show();
    qmtest::settle();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    bool openWhileAsked = false;
    m_scripted.duringTurns([&] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, exit->geometry().center());
        QTest::keyClick(window.windowHandle(), Qt::Key_X, Qt::AltModifier);
    });
    {
        const LongWork work;
        for (int i = 0; i < 3; ++i)
            ui::services().processEvents();
        m_scripted.duringTurns({});
        QDialog question;
        QTimer::singleShot(300, &question, [&] {
            openWhileAsked = window.isVisible();
            question.reject();
        });
        question.exec();
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_TRUE(openWhileAsked) << "closed under the question";
    qmtest::settle();
    EXPECT_FALSE(window.isVisible()) << "the exit asked during the work was lost";
    EXPECT_EQ(closes.count(), 1);
}

namespace {

// What a piece of work that the user's click began queues to follow it (a
// step once a window is up, a glide) runs after it, however long the work
// let the loop no turn; so do its timers.
TEST_F(LongWorkTest, WhatTheWorkQueuesToFollowItRunsAfterIt)
{
    std::vector<QString> order;
    {
        const LongWork work(LongWork::Kind::UserInput);
        QTimer::singleShot(0, &m_probe, [&] { order.push_back(QStringLiteral("queued step")); });
        QMetaObject::invokeMethod(
            &m_probe, [&] { order.push_back(QStringLiteral("queued call")); }, Qt::QueuedConnection);
        QTimer::singleShot(1, &m_probe, [&] { order.push_back(QStringLiteral("timer")); });
        // The rest of a handler that lets the loop no turn for longer than a moment.
        QTest::qSleep(2 * LongWork::kMomentMs);
        order.push_back(QStringLiteral("handler done"));
    }
    order.push_back(QStringLiteral("work ended"));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), size_t(5), 60000);
    EXPECT_EQ(order[0], QStringLiteral("handler done"));
    EXPECT_EQ(order[1], QStringLiteral("work ended"));
}

} // namespace

// What the customer gives while work runs stays with the window system until
// the work has ended, and is then judged by when he gave it: before he could
// see the program busy, while it asked him something, and after, it lands in
// the order given; once he could see it busy, it is dropped.
TEST_F(LongWorkTest, InputGivenDuringWorkIsReadAfterItAndJudgedByWhenItWasGiven)
{
    Typed t;
    QString whileWorking;
    {
        const LongWork work(LongWork::Kind::UserInput);
        qmtest::giveKey(Qt::Key_A); // before the work showed it was busy
        untilSeenBusy();
        pauseTyping();
        qmtest::giveKey(Qt::Key_X); // once he could see it busy
        pauseTyping();
        {
            const ui::Asked asked;
            qmtest::giveKey(Qt::Key_B); // while he is asked something
            pauseTyping();
        }
        untilSeenBusy();
        pauseTyping();
        qmtest::giveKey(Qt::Key_Y); // once it showed it was busy anew
        pauseTyping();
        whileWorking = t.field->text();
    }
    qmtest::giveKey(Qt::Key_C); // after the work
    qmtest::untilInputRead();
    EXPECT_EQ(whileWorking, QString()) << "the work's turns read the customer's keys";
    EXPECT_EQ(t.field->text(), QStringLiteral("abc"));
}

// The keys and exits given during one piece of work take effect in the order
// given, each where it was typed: keys typed ahead reach the screen worked on
// before an exit given later closes it, and nothing reaches the screen behind.
// Of the exits given during it, one closes the screen worked on: a second
// would find the screen used before on top. Alt+X is one input: its Alt
// leaves the menu bar alone, and the next keys go where the focus lands.
TEST_F(LongWorkTest, KeysAndExitsGivenDuringWorkTakeEffectInOrderWhereTheyWereTyped)
{
    struct Case {
        const char *name;
        // The exits he gives once he could see the program busy.
        std::function<void(Screens &, const Screens::Screen &)> exits;
    };
    using workinput::clickExitButton;
    using workinput::giveExitKey;
    const Case cases[] = {
        {"Alt+X", giveExitKey},
        {"the exit button", clickExitButton},
        {"Alt+X twice",
         [&](Screens &s, const Screens::Screen &on) {
             giveExitKey(s, on);
             pauseTyping();
             giveExitKey(s, on);
         }},
        {"Alt+X, then the exit button",
         [&](Screens &s, const Screens::Screen &on) {
             giveExitKey(s, on);
             pauseTyping();
             clickExitButton(s, on);
         }},
    };
    for (const Case &c : cases) {
        workinput::BehindAndWorkedOn screens;
        auto &[s, behind, workedOn, typedInto] = screens;
        {
            const LongWork work(LongWork::Kind::UserInput);
            qmtest::giveKey(Qt::Key_Home);
            qmtest::giveText(QStringLiteral("19"));
            untilSeenBusy();
            pauseTyping();
            c.exits(s, workedOn);
            pauseTyping();
        }
        ASSERT_TRUE(qmtest::settleUntil([&] { return workedOn.window.isNull(); })) << c.name;
        EXPECT_EQ(typedInto, QStringLiteral("19")) << c.name << ": the keys typed ahead missed their screen";
        ASSERT_FALSE(behind.window.isNull()) << c.name << ": a second exit closed the screen behind";
        EXPECT_EQ(behind.field->text(), QStringLiteral("behind")) << c.name;
        // Nothing left the menu bar in keyboard mode: the next keys type.
        behind.field->setFocus();
        qmtest::giveText(QStringLiteral("z"));
        qmtest::untilInputRead();
        EXPECT_EQ(s.main.menuBar()->activeAction(), nullptr) << c.name;
        EXPECT_EQ(behind.field->text(), QStringLiteral("behindz")) << c.name;
    }
}

// While the customer is asked something, the arrow shows over the work's
// windows and he sees no work busy: the keys he types as he answers land,
// however long the question stood. Keys he typed before it came up were meant
// for the screen: they wait behind it, never answer it, and reach the screen
// once the work has ended and the window manager has handed the keyboard back
// there, before what he types then.
TEST_F(LongWorkTest, AQuestionTakesItsAnswerAndTheKeysTypedBeforeItWaitBehindIt)
{
    Typed t;
    qmtest::RealDialogs dialogs(m_scripted);
    std::optional<Qt::CursorShape> overQuestion;
    dialogs.whenModal([&](QWidget &) {
        // He reads the question for longer than a reaction takes.
        pauseTyping();
        const QCursor *shown = QGuiApplication::overrideCursor();
        overQuestion = shown ? shown->shape() : Qt::ArrowCursor;
        qmtest::giveKey(Qt::Key_Escape);
    });
    int answer = 0;
    QString whileWorking;
    {
        const LongWork work(LongWork::Kind::UserInput);
        // Typed in one go as the work began, before he could know of the question.
        qmtest::giveText(QStringLiteral("19"));
        untilSeenBusy();
        answer = ui::msgBox(QStringLiteral("계속할까요?"), QStringLiteral("자료 관리"), ui::Icon::Question,
                            ui::Buttons::YesNo);
        whileWorking = t.field->text();
    }
    // The work ends before the window manager has handed the keyboard back;
    // he types on once it is back.
    ASSERT_TRUE(workinput::untilKeyboardIn(t.window));
    qmtest::giveKey(Qt::Key_K);
    qmtest::untilInputRead();
    EXPECT_EQ(answer, int(ui::vbNo)) << "the keys typed before the question answered it";
    ASSERT_TRUE(overQuestion.has_value());
    EXPECT_EQ(*overQuestion, Qt::ArrowCursor) << "the wait pointer stood over the question";
    EXPECT_EQ(whileWorking, QString());
    EXPECT_EQ(t.field->text(), QStringLiteral("19k"));
}

// A screen's opening is no work the customer waits on: what he types as it
// opens lands in it, however long its hourglass stands.
TEST_F(LongWorkTest, WhatIsTypedAsAScreenOpensLandsHoweverLongItsHourglassStands)
{
    Typed t;
    {
        const LongWork work(LongWork::Kind::UserInput);
        const ui::busy::Opening opening;
        const ui::WaitPointer hourglass;
        const qint64 since = ui::busy::nowMs();
        while (ui::busy::nowMs() < since + 2 * ui::busy::kReactionMs)
            LongWork::turn();
        qmtest::giveText(QStringLiteral("19"));
    }
    qmtest::untilInputRead();
    EXPECT_EQ(t.field->text(), QStringLiteral("19"));
}

// Once work has shown the wait pointer, the arrow comes back only when the
// outermost piece of work has ended: not as an inner piece ends, nor as a
// pointer put up inside it is let go. While a question is up, the arrow shows.
TEST_F(LongWorkTest, TheArrowComesBackOnlyWhenTheWorkHasEnded)
{
    const auto shape = [] {
        const QCursor *shown = QGuiApplication::overrideCursor();
        return shown ? shown->shape() : Qt::ArrowCursor;
    };
    std::vector<std::pair<const char *, Qt::CursorShape>> seen;
    {
        const LongWork work(LongWork::Kind::UserInput);
        {
            const ui::WaitPointer search;
            seen.emplace_back("during the search", shape());
        }
        seen.emplace_back("between the search and the fill", shape());
        {
            const LongWork fill;
            QTest::qSleep(LongWork::kMomentMs);
            LongWork::turn();
            seen.emplace_back("during the fill", shape());
        }
        seen.emplace_back("after the fill, the command going on", shape());
        {
            const ui::Asked asked;
            seen.emplace_back("while a question is up", shape());
        }
        seen.emplace_back("after the question", shape());
    }
    seen.emplace_back("after the work", shape());
    const std::vector<std::pair<const char *, Qt::CursorShape>> expected = {
        {"during the search", Qt::WaitCursor},       {"between the search and the fill", Qt::WaitCursor},
        {"during the fill", Qt::WaitCursor},         {"after the fill, the command going on", Qt::WaitCursor},
        {"while a question is up", Qt::ArrowCursor}, {"after the question", Qt::WaitCursor},
        {"after the work", Qt::ArrowCursor},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(seen[i].second, expected[i].second) << seen[i].first;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
