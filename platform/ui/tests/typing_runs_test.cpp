// Runs of typing through a piece of work: what the customer types at once
// after the key that starts it lands whole, what he keeps pressing through
// the wait is not carried out after it, and what he gives once the arrow is
// back lands. The program's own keys are the program acting, never judged;
// and a piece of work begins when the key that started it was given.
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"
#include "platform/ui/Typing.h"
#include "platform/ui/tests/WorkInput.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using ui::LongWork;
using workinput::turnUntil;
using workinput::turnUntilClock;
using workinput::untilSeenBusy;

namespace {

// How long the work goes on once the customer could see it busy.
constexpr qint64 kWaitedMs = 1200;

// A form with two boxes; F2 in either starts a piece of work that shows it
// is busy and lasts, as a query does. Every key that reaches a box is noted.
class Form : public QObject {
public:
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
    QStringList reached;
    // When the key that started work found it seen busy.
    qint64 seen = 0;
    // What a key that starts work does inside it, once the work was seen busy.
    std::function<void()> duringWork;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        first->installEventFilter(this);
        second->installEventFilter(this);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(workinput::untilKeyboardIn(window));
        first->setFocus();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        reached << QKeySequence(key.keyCombination()).toString();
        if (key.key() != Qt::Key_F2)
            return false;
        untilSeenBusy();
        seen = ui::busy::nowMs();
        if (duringWork)
            duringWork();
        turnUntilClock(seen + kWaitedMs);
        return true;
    }
};

// The stretch a moment lies in, as the judgement itself tells it.
struct Stretch {
    qint64 from = 0;
    qint64 to = 0;
};

Stretch stretchAround(qint64 inside)
{
    Stretch s{inside, inside};
    while (ui::busy::stretchAt(s.from - 1))
        --s.from;
    while (ui::busy::stretchAt(s.to))
        ++s.to;
    return s;
}

// Waits until the input clock has reached a moment, so that what is given
// then is given at that moment: the customer's own time, not the program's.
void untilInputClock(qint64 at)
{
    while (ui::busy::nowMs() < at)
        QTest::qSleep(1);
}

class TypingRuns : public ::testing::Test {
protected:
    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
};

} // namespace

// F2 starts a query; what the customer gives around it is laid out on the
// input's own clock from the query's own moments: when F2 was given, when he
// could see the program busy (the stretch), when the arrow came back (the
// end). Typing into the box with the keyboard that he began before the
// stretch lands whole, however far into it it goes; any other key is judged
// by its own moment, and one dropped ends the typing it interrupts; what he
// gives once the arrow is back lands, however close it follows what was
// dropped; the key that starts the work ends the run it is in.
TEST_F(TypingRuns, TypingThroughAWaitIsNotCarriedOutAfterIt)
{
    enum class From { F2, Stretch, End };
    struct Key {
        Qt::Key key;
        From from;
        qint64 offset;
    };
    struct Case {
        const char *name;
        // The keys given around the query, in the order given.
        std::function<std::vector<Key>(qint64 f2, const Stretch &)> keys;
        // The keys that land, given the moments.
        std::function<QStringList(qint64 f2, const Stretch &)> landed;
        QString first, second;
    };
    const Case cases[] = {
        {"a date typed at once after F2 lands whole",
         [](qint64, const Stretch &) {
             return std::vector<Key>{{Qt::Key_Home, From::Stretch, -250},
                                     {Qt::Key_2, From::Stretch, -150},
                                     {Qt::Key_0, From::Stretch, -50},
                                     {Qt::Key_2, From::Stretch, 50},
                                     {Qt::Key_4, From::Stretch, 150}};
         },
         [](qint64, const Stretch &) { return QStringList{"F2", "Home", "2", "0", "2", "4"}; }, "2024", ""},
        {"keys pressed on through the wait are dropped, what follows the arrow lands",
         [](qint64 f2, const Stretch &s) {
             std::vector<Key> keys;
             for (qint64 at = f2 + 400; at < s.to - 100; at += 400)
                 keys.push_back({Qt::Key_Down, From::F2, at - f2});
             keys.push_back({Qt::Key_Down, From::End, -100});
             keys.push_back({Qt::Key_7, From::End, 100});
             return keys;
         },
         [](qint64 f2, const Stretch &s) {
             QStringList landed{"F2"};
             for (qint64 at = f2 + 400; at < s.to - 100; at += 400)
                 if (at < s.from)
                     landed << "Down";
             return landed << "7";
         },
         "7", ""},
        {"a key that moves the focus, dropped, ends the typing it interrupts",
         [](qint64, const Stretch &) {
             return std::vector<Key>{{Qt::Key_1, From::Stretch, -100},
                                     {Qt::Key_Tab, From::Stretch, 100},
                                     {Qt::Key_2, From::Stretch, 300},
                                     {Qt::Key_3, From::End, 100}};
         },
         [](qint64, const Stretch &) {
             return QStringList{"F2", "1", "3"};
         },
         "13", ""},
        {"keys given once the arrow is back land, however close to those dropped",
         [](qint64, const Stretch &) {
             return std::vector<Key>{
                 {Qt::Key_X, From::Stretch, 100}, {Qt::Key_X, From::End, -200}, {Qt::Key_Y, From::End, 50}};
         },
         [](qint64, const Stretch &) {
             return QStringList{"F2", "Y"};
         },
         "y", ""},
    };
    for (const Case &c : cases) {
        Form form;
        const qint64 f2 = ui::busy::nowMs();
        qmtest::giveKey(Qt::Key_F2, Qt::NoModifier, quint32(f2));
        // The query is read and runs; nothing else was given yet.
        qmtest::untilInputRead();
        ASSERT_FALSE(LongWork::running()) << c.name;
        const Stretch stretch = stretchAround(form.seen);
        ASSERT_LT(stretch.from, stretch.to) << c.name << ": the query showed no busy stretch";
        // Given on the input's own clock, in order; those past the arrow only
        // once the clock has come to them.
        for (const Key &key : c.keys(f2, stretch)) {
            const qint64 at = (key.from == From::F2        ? f2
                               : key.from == From::Stretch ? stretch.from
                                                           : stretch.to) +
                              key.offset;
            untilInputClock(at);
            qmtest::giveKey(key.key, Qt::NoModifier, quint32(at));
        }
        qmtest::untilInputRead();
        EXPECT_EQ(form.reached, c.landed(f2, stretch)) << c.name;
        EXPECT_EQ(form.first->text(), c.first) << c.name;
        EXPECT_EQ(form.second->text(), c.second) << c.name;
    }
}

// The program's own keys (Enter taken as Tab, a lookup's code filled in)
// are the program acting on what the customer gave: carried out however
// long the work showed it was busy, sent inside it or posted to a turn.
TEST_F(TypingRuns, TheProgramsOwnKeysAreNeverJudged)
{
    struct Case {
        const char *name;
        std::function<void(QWidget &focus)> send;
    };
    const auto tab = [](QEvent::Type type) {
        return QKeyEvent(type, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    };
    const Case cases[] = {
        {"sent inside the work",
         [&](QWidget &focus) {
             QKeyEvent press = tab(QEvent::KeyPress), release = tab(QEvent::KeyRelease);
             QApplication::sendEvent(&focus, &press);
             QApplication::sendEvent(&focus, &release);
         }},
        {"posted, and taken at a turn",
         [&](QWidget &focus) {
             QCoreApplication::postEvent(&focus, new QKeyEvent(tab(QEvent::KeyPress)));
             QCoreApplication::postEvent(&focus, new QKeyEvent(tab(QEvent::KeyRelease)));
             turnUntil([&focus] { return !focus.hasFocus(); }, "the posted Tab");
         }},
    };
    for (const Case &c : cases) {
        Form form;
        form.duringWork = [&] {
            workinput::pauseTyping();
            c.send(*form.first);
        };
        qmtest::giveKey(Qt::Key_F2);
        qmtest::untilInputRead();
        EXPECT_TRUE(form.second->hasFocus()) << c.name << ": the program's Tab was dropped";
        qmtest::giveText(QStringLiteral("a"));
        qmtest::untilInputRead();
        EXPECT_EQ(form.second->text(), QStringLiteral("a")) << c.name;
    }
}

// A piece of work begins when the key that started it was given, not when
// the program read it: an exit the customer gave just after F2, read after
// the query, is the query's one exit, and one given during the query then
// finds it taken; the screen behind stays.
TEST_F(TypingRuns, AnExitGivenJustAfterTheKeyThatStartsWorkIsThatWorksExit)
{
    workinput::Screens s;
    const workinput::Screens::Screen behind = s.add();
    const workinput::Screens::Screen worked = s.add();
    s.show(worked);
    bool exitGivenDuring = false;
    class Query : public QObject {
    public:
        std::function<void()> run;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F2)
                return false;
            run();
            return true;
        }
    } query;
    query.run = [&] {
        untilSeenBusy();
        workinput::pauseTyping();
        qmtest::giveKey(Qt::Key_X, Qt::AltModifier);
        exitGivenDuring = true;
        workinput::pauseTyping();
    };
    worked.field->installEventFilter(&query);
    // Both given before the program reads F2.
    qmtest::giveKey(Qt::Key_F2);
    qmtest::giveKey(Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(qmtest::settleUntil([&] { return worked.window.isNull(); }));
    qmtest::untilInputRead();
    EXPECT_TRUE(exitGivenDuring);
    EXPECT_FALSE(behind.window.isNull()) << "a second exit closed the screen behind";
}
