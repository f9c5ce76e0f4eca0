// The rules the input path keeps while work runs, each where the customer
// would meet its absence: when he could first have seen the program busy, who
// gets the keys he typed ahead of a question, what a modifier's release does
// after its key was dropped, whether a program idle after the work reads what
// he gave during it, and whose is the key he answers a question with while a
// please-wait window stands under it. Each key is laid out on the input's own
// clock from the moments the work reports, and read as the window system
// hands it over.
#include "platform/ui/Activation.h"
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"
#include "platform/ui/Typing.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"
#include "testing/support/WindowManager.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ui::LongWork;
namespace busy = ui::busy;

constexpr qint64 kPauseMs = ui::Typing::kPauseMs;

// Turns the loop of the work under way, as a wait of its own does, until done
// holds: no wait pointer comes up at these turns, so the only signs are the
// ones a case raises. False when it still does not hold after a hang guard of
// a minute.
bool workUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer guard(60000);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        ui::services().processEvents();
    }
    return true;
}

// The work lasts until a moment of the input clock has passed: input stamped
// with it was given before the work reads on.
bool workPast(qint64 moment)
{
    return workUntil([moment] { return busy::nowMs() > moment; });
}

// The main window with its menu bar and its workspace, screens in it each with
// a field.
struct Desk {
    QMainWindow main;
    QMdiArea *area = new QMdiArea;

    struct Screen {
        QPointer<QMdiSubWindow> window;
        QLineEdit *field;
    };

    Desk()
    {
        main.menuBar()->addMenu(QStringLiteral("원사관리"))->addAction(QStringLiteral("조회"));
        main.setCentralWidget(area);
        main.resize(400, 300);
    }

    // exitKey: Alt+X closes the screen, given anywhere in it.
    Screen add(bool exitKey = false)
    {
        auto *screen = new QWidget;
        auto *field = new QLineEdit(screen);
        field->setGeometry(10, 10, 80, 20);
        QMdiSubWindow *window = area->addSubWindow(screen);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (exitKey)
            ui::Application::markClosesWindow(*screen, QKeyCombination(Qt::AltModifier, Qt::Key_X),
                                              [window]() -> QObject * { return window; });
        window->showMaximized();
        return {window, field};
    }

    // The customer types into screen's field, the main window active.
    void typeInto(const Screen &screen)
    {
        EXPECT_TRUE(qmtest::showActivated(main));
        area->setActiveSubWindow(screen.window);
        screen.field->setFocus();
    }
};

class InputRules : public ::testing::Test {
protected:
    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
};

} // namespace

// The customer can react to a sign that the program is busy (here a
// please-wait window) only a reaction's time after it came up: a key he gives
// until then he began before he could know, and it lands; one he gives after,
// while the work runs, is dropped.
TEST_F(InputRules, AKeyLandsUntilTheCustomerCouldReactToTheSignAndIsDroppedAfter)
{
    struct Case {
        const char *name;
        // When the key is given, from the moments just before and just after the sign came up.
        std::function<qint64(qint64 before, qint64 after)> at;
        bool lands;
    };
    const Case cases[] = {
        {"as the sign comes up", [](qint64, qint64 after) { return after; }, true},
        {"the last moment before a reaction",
         [](qint64 before, qint64 after) { return std::max(after, before + busy::kReactionMs - 1); }, true},
        {"once a reaction has passed", [](qint64, qint64 after) { return after + busy::kReactionMs; }, false},
    };
    for (const Case &c : cases) {
        Desk desk;
        const Desk::Screen screen = desk.add();
        desk.typeInto(screen);
        {
            const LongWork work(LongWork::Kind::UserInput);
            // After a pause the key is a run of typing of its own, judged by itself.
            ASSERT_TRUE(workPast(busy::nowMs() + kPauseMs)) << c.name;
            const qint64 before = busy::nowMs();
            busy::shown();
            const qint64 after = busy::nowMs();
            const qint64 at = c.at(before, after);
            ASSERT_TRUE(workPast(at)) << c.name;
            qmtest::giveKey(Qt::Key_A, Qt::NoModifier, quint32(at));
            ASSERT_TRUE(workPast(at + kPauseMs)) << c.name;
        }
        qmtest::giveKey(Qt::Key_B);
        qmtest::untilInputRead();
        EXPECT_EQ(screen.field->text(), c.lands ? QStringLiteral("ab") : QStringLiteral("b")) << c.name;
    }
}

// Keys typed into a screen before a question came up wait behind it and reach
// that screen once the work has ended. When by then another screen or window
// has the keyboard, or the screen is gone, they are lost: never typed into
// another.
TEST_F(InputRules, KeysTypedAheadOfAQuestionReachOnlyTheScreenTheyWereTypedInto)
{
    // A window of the program's own beside the main one, with a field.
    struct Aside {
        QWidget window;
        QLineEdit *field = new QLineEdit(&window);
    };
    struct Case {
        const char *name;
        // What the work does once the question is answered and the main window has the keyboard back.
        std::function<void(Desk &, const Desk::Screen &typedIn, const Desk::Screen &other, Aside &)> then;
        bool lands;
    };
    const Case cases[] = {
        {"the screen keeps the keyboard", [](Desk &, const Desk::Screen &, const Desk::Screen &, Aside &) {}, true},
        {"another screen is brought forward",
         [](Desk &desk, const Desk::Screen &, const Desk::Screen &other, Aside &) {
             desk.area->setActiveSubWindow(other.window);
             other.field->setFocus();
         },
         false},
        {"another window takes the keyboard",
         [](Desk &, const Desk::Screen &, const Desk::Screen &, Aside &aside) {
             ui::showActive(aside.window);
             aside.field->setFocus();
             ASSERT_TRUE(workUntil([&] { return QGuiApplication::focusWindow() == aside.window.windowHandle(); }));
         },
         false},
        {"the screen closes",
         [](Desk &, const Desk::Screen &typedIn, const Desk::Screen &, Aside &) { typedIn.window->close(); }, false},
    };
    for (const Case &c : cases) {
        const qmtest::WindowManager manager;
        Desk desk;
        const Desk::Screen other = desk.add();
        const Desk::Screen typedIn = desk.add();
        desk.typeInto(typedIn);
        Aside aside;
        qmtest::RealDialogs dialogs(m_scripted);
        dialogs.whenModal([](QWidget &) { qmtest::giveKey(Qt::Key_Escape); });
        int answer = 0;
        {
            const LongWork work(LongWork::Kind::UserInput);
            qmtest::giveText(QStringLiteral("19"));
            answer = ui::msgBox(QStringLiteral("계속할까요?"), QStringLiteral("자료 관리"), ui::Icon::Question,
                                ui::Buttons::YesNo);
            ASSERT_TRUE(workUntil([&] { return QGuiApplication::focusWindow() == desk.main.windowHandle(); }))
                << c.name;
            c.then(desk, typedIn, other, aside);
        }
        qmtest::settle();
        EXPECT_EQ(answer, int(ui::vbNo)) << c.name << ": the keys typed ahead answered the question";
        if (typedIn.window) {
            EXPECT_EQ(typedIn.field->text(), c.lands ? QStringLiteral("19") : QString()) << c.name;
        }
        EXPECT_EQ(other.field->text(), QString()) << c.name;
        EXPECT_EQ(aside.field->text(), QString()) << c.name;
    }
}

// Alt pressed before the customer could see the program busy lands; a key he
// gives with it once he could is dropped, and Alt's release with it: let go
// alone, it would put the menu bar into keyboard mode, which would take the
// keys he types next.
TEST_F(InputRules, AModifiersReleaseIsDroppedWithTheKeyItWasHeldFor)
{
    const struct {
        const char *name;
        Qt::Key key;
        bool exitKey; // Alt+X closes the screen
    } cases[] = {
        {"Alt+X where it closes nothing", Qt::Key_X, false},
        {"Alt+K beside the screen's exit key", Qt::Key_K, true},
    };
    for (const auto &c : cases) {
        Desk desk;
        const Desk::Screen screen = desk.add(c.exitKey);
        desk.typeInto(screen);
        {
            const LongWork work(LongWork::Kind::UserInput);
            // After a pause Alt begins a run of typing of its own.
            ASSERT_TRUE(workPast(busy::nowMs() + kPauseMs)) << c.name;
            const qint64 altDown = busy::nowMs();
            qmtest::giveModifierPresses(Qt::AltModifier, quint32(altDown));
            busy::shown();
            // The key comes once he could see the program busy, a run of its own.
            qint64 at = 0;
            ASSERT_TRUE(workUntil([&] {
                at = busy::nowMs();
                return busy::stretchAt(at) && at > altDown + kPauseMs;
            })) << c.name;
            qmtest::giveKeyWhileHeld(c.key, Qt::AltModifier, quint32(at));
            qmtest::giveModifierReleases(Qt::AltModifier, quint32(at));
            ASSERT_TRUE(workPast(at + kPauseMs)) << c.name;
        }
        qmtest::settle();
        qmtest::giveText(QStringLiteral("z"));
        qmtest::untilInputRead();
        EXPECT_EQ(desk.main.menuBar()->activeAction(), nullptr) << c.name << ": the menu bar took the keyboard";
        EXPECT_EQ(screen.field->text(), QStringLiteral("z")) << c.name;
    }
}

// A program idle after work sleeps until something wakes its loop. The work's
// turns left the key given during it with the window system, and the wake the
// key brought went to a turn: the end of the work wakes the loop for it, or
// the key would wait for the next paint or tick.
TEST_F(InputRules, TheEndOfWorkWakesTheIdleLoopForTheKeyGivenDuringIt)
{
    // Takes the keys, with no caret blinking that would wake the loop.
    class Catcher : public QWidget {
    public:
        std::function<void()> reached;

    protected:
        void keyPressEvent(QKeyEvent *) override { reached(); }
    };
    Catcher catcher;
    catcher.setFocusPolicy(Qt::StrongFocus);
    catcher.resize(80, 40);
    ASSERT_TRUE(qmtest::showActivated(catcher));
    catcher.setFocus();
    qmtest::settle();

    QEventLoop idle;
    bool read = false, guarded = false;
    catcher.reached = [&] {
        read = true;
        idle.quit();
    };
    {
        const LongWork work(LongWork::Kind::UserInput);
        qmtest::giveKey(Qt::Key_A);
        ui::services().processEvents();
    }
    ASSERT_FALSE(read) << "a turn of the work read the key";
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guarded = true;
        idle.quit();
    });
    guard.start(60000);
    idle.exec();
    EXPECT_TRUE(read);
    EXPECT_FALSE(guarded) << "the idle loop slept on the key given during the work";
}

// A please-wait window stays up while the work asks the customer something,
// but he waits for no work then: the key he answers with is the question's,
// however long he had seen the program busy before.
TEST_F(InputRules, AQuestionOverAPleaseWaitWindowTakesTheKeyItIsAnsweredWith)
{
    Desk desk;
    const Desk::Screen screen = desk.add();
    desk.typeInto(screen);
    qmtest::RealDialogs dialogs(m_scripted);
    bool guarded = false;
    dialogs.whenModal([&](QWidget &question) {
        qmtest::giveKey(Qt::Key_Escape);
        // Had the key been dropped, the question would wait for ever.
        QTimer::singleShot(60000, &question, [&] {
            guarded = true;
            static_cast<QDialog &>(question).done(0);
        });
    });
    int answer = 0;
    const qint64 start = busy::nowMs();
    {
        const LongWork work(LongWork::Kind::UserInput);
        busy::shown();
        // He could see the program busy, and his answer is a run of typing of its own.
        ASSERT_TRUE(workUntil([&] { return busy::stretchAt(busy::nowMs()) && busy::nowMs() > start + kPauseMs; }));
        answer = ui::msgBox(QStringLiteral("계속할까요?"), QStringLiteral("자료 관리"), ui::Icon::Question,
                            ui::Buttons::YesNo);
    }
    EXPECT_FALSE(guarded) << "the answer was dropped";
    EXPECT_EQ(answer, int(ui::vbNo));
}
