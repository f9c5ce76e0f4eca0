// What the customer gives before a window the work brings up has come into
// his sight (a question, a progress window) was meant for the window he gave
// it in: it never answers the question nor goes to the window that came up,
// and it is never lost because that window blocks the one he gave it to.
// Keys wait behind it and reach their screen once the work has ended; an
// exit is the work's exit and closes its screen then. What the window system
// addressed to a pop-up that has closed since goes where the keyboard went.
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"
#include "platform/ui/tests/WorkInput.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using ui::LongWork;
using workinput::Screens;
using workinput::untilSeenBusy;

namespace {

// Runs act as each modal window is about to come up: shown, not yet seen.
class AsModalShows : public QObject {
public:
    explicit AsModalShows(std::function<void()> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~AsModalShows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->isModal() && m_act)
                std::exchange(m_act, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> m_act;
};

class AheadOfWindows : public ::testing::Test {
protected:
    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
};

} // namespace

// F2, then keys typed at once, all before the re-query question comes up:
// given before the question was made, or as it shows, they go to the screen
// once the question is answered, never to the question; Alt+X given so is
// the work's exit and closes the screen.
TEST_F(AheadOfWindows, WhatIsGivenBeforeAQuestionIsSeenNeverAnswersIt)
{
    enum class When { BeforeItIsMade, AsItShows };
    struct Input {
        const char *name;
        std::function<void()> give;
        QString typed;
        int returns;
        bool closes;
    };
    const Input inputs[] = {
        {"a date", [] { qmtest::giveText(QStringLiteral("12")); }, QStringLiteral("12"), 0, false},
        {"Return", [] { qmtest::giveKey(Qt::Key_Return); }, QString(), 1, false},
        {"Alt+X", [] { qmtest::giveKey(Qt::Key_X, Qt::AltModifier); }, QString(), 0, true},
    };
    for (const When when : {When::BeforeItIsMade, When::AsItShows}) {
        for (const Input &input : inputs) {
            const std::string name =
                std::string(input.name) + (when == When::BeforeItIsMade ? ", before it is made" : ", as it shows");
            Screens s;
            const Screens::Screen screen = s.add();
            s.show(screen);
            int returns = 0;
            QObject::connect(screen.field, &QLineEdit::returnPressed, [&returns] { ++returns; });
            int answer = 0;
            {
                qmtest::RealDialogs dialogs(m_scripted);
                dialogs.whenModal([](QWidget &) { qmtest::giveKey(Qt::Key_Escape); });
                AsModalShows asItShows(when == When::AsItShows ? input.give : std::function<void()>());
                const LongWork work(LongWork::Kind::UserInput);
                if (when == When::BeforeItIsMade)
                    input.give();
                answer = ui::msgBox(QStringLiteral("조회된 데이타가 있습니다. 다시 조회를 하시겠습니까?"),
                                    QStringLiteral("자료 관리"), ui::Icon::Question, ui::Buttons::YesNo);
            }
            qmtest::untilInputRead();
            if (input.closes)
                ASSERT_TRUE(qmtest::settleUntil([&] { return screen.window.isNull(); })) << name;
            else
                ASSERT_TRUE(workinput::untilKeyboardIn(s.main)) << name;
            qmtest::untilInputRead();
            EXPECT_EQ(answer, int(ui::vbNo)) << name << ": what was given before the question answered it";
            EXPECT_EQ(screen.window.isNull(), input.closes) << name;
            if (!screen.window.isNull()) {
                EXPECT_EQ(screen.field->text(), input.typed) << name;
                EXPECT_EQ(returns, input.returns) << name;
            }
        }
    }
}

// A customer who keeps pressing Return through a wait has his Returns
// dropped; the question the work then asks takes the first he presses on it.
TEST_F(AheadOfWindows, AQuestionTakesAKeyPressedOnItThoughTypingThroughTheWaitWasDropped)
{
    workinput::Typed t;
    qmtest::RealDialogs dialogs(m_scripted);
    bool answeredAtOnce = false;
    dialogs.whenModal([&](QWidget &question) {
        qmtest::giveKey(Qt::Key_Return);
        answeredAtOnce = qmtest::settleUntil([&question] { return !question.isVisible(); });
        if (!answeredAtOnce) {
            workinput::pauseTyping();
            qmtest::giveKey(Qt::Key_Escape);
        }
    });
    int answer = 0;
    {
        const LongWork work(LongWork::Kind::UserInput);
        untilSeenBusy();
        for (int i = 0; i < 3; ++i) {
            qmtest::giveKey(Qt::Key_Return);
            workinput::turnUntilClock(ui::busy::nowMs() + ui::Typing::kPauseMs / 3);
        }
        answer = ui::msgBox(QStringLiteral("계속할까요?"), QStringLiteral("자료 관리"), ui::Icon::Question,
                            ui::Buttons::YesNo);
    }
    qmtest::untilInputRead();
    EXPECT_TRUE(answeredAtOnce) << "the Return pressed on the question was dropped with those before it";
    EXPECT_EQ(answer, int(ui::vbYes));
}

// A query that ends by bringing up a progress window of its own, modal over
// the program (a report's template fetched again): the exits given during
// the query close the screen worked on once the query is done, after the
// keys typed ahead of them have reached it; the screen behind stays.
TEST_F(AheadOfWindows, WhatIsGivenBeforeAProgressWindowComesUpReachesWhereItWasMeant)
{
    struct Case {
        const char *name;
        std::function<void(Screens &, const Screens::Screen &)> exit;
        bool closes;
    };
    const Case cases[] = {
        {"nothing", [](Screens &, const Screens::Screen &) {}, false},
        {"Alt+X", workinput::giveExitKey, true},
        {"the exit button", workinput::clickExitButton, true},
    };
    for (const Case &c : cases) {
        workinput::BehindAndWorkedOn screens;
        auto &[s, behind, worked, typedInto] = screens;
        {
            const LongWork work(LongWork::Kind::UserInput);
            qmtest::giveText(QStringLiteral("19"));
            untilSeenBusy();
            workinput::pauseTyping();
            c.exit(s, worked);
            QDialog progress(nullptr, Qt::Tool | Qt::FramelessWindowHint);
            progress.setWindowModality(Qt::ApplicationModal);
            progress.resize(200, 60);
            progress.show();
            // Its own turns, as a download's: they take what the window system held.
            const QDeadlineTimer guard(60000);
            while (!progress.windowHandle()->isExposed() && !guard.hasExpired())
                ui::services().processEvents();
            ASSERT_TRUE(progress.windowHandle()->isExposed()) << c.name << ": the progress window never showed";
            ui::services().processEvents();
            progress.hide();
        }
        if (c.closes)
            ASSERT_TRUE(qmtest::settleUntil([&] { return worked.window.isNull(); })) << c.name;
        else
            ASSERT_TRUE(workinput::untilKeyboardIn(s.main)) << c.name;
        qmtest::untilInputRead();
        EXPECT_EQ(typedInto, QStringLiteral("19")) << c.name << ": the keys typed ahead missed their screen";
        EXPECT_EQ(worked.window.isNull(), c.closes) << c.name;
        ASSERT_FALSE(behind.window.isNull()) << c.name << ": the screen behind closed";
        EXPECT_EQ(behind.field->text(), QStringLiteral("behind")) << c.name;
    }
}

// A menu's pop-up holds the keyboard and the pointer until the Return that
// chose its item has been read; read late, what is given after it is
// addressed to the pop-up, given before the program reads the Return or as
// it reads it (then the pop-up is gone by the time the rest is read). The
// keys go where the keyboard went as it closed, to the screen the item
// opened, and a click to what lies under it, as they would have had the
// program read the Return at once.
TEST_F(AheadOfWindows, KeysTypedAfterTheReturnThatChoseAMenuItemReachTheScreenItOpens)
{
    struct Case {
        const char *name;
        // Given as the screen opens, whose exit lies where the first one's does.
        std::function<void(Screens &, const Screens::Screen &first)> give;
        QString typed;
        bool closes;
    };
    const Case cases[] = {
        {"a date", [](Screens &, const Screens::Screen &) { qmtest::giveText(QStringLiteral("19")); },
         QStringLiteral("19"), false},
        {"Alt+X", workinput::giveExitKey, QString(), true},
        {"the exit button", workinput::clickExitButton, QString(), true},
    };
    // Gives the rest as the program reads the Return, before the menu has it.
    class AsTheReturnIsRead : public QObject {
    public:
        std::function<void()> give;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (give && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
                std::exchange(give, {})();
            return false;
        }
    };
    for (const bool asItIsRead : {false, true})
        for (const Case &c : cases) {
            const std::string name = std::string(c.name) + (asItIsRead ? ", as the Return is read" : ", before");
            Screens s;
            const Screens::Screen first = s.add();
            s.show(first);
            QMenu *yarn = s.main.menuBar()->addMenu(QStringLiteral("출고관리"));
            QAction *item = yarn->addAction(QStringLiteral("출고현황"));
            Screens::Screen opened{};
            bool openedOnce = false;
            QObject::connect(item, &QAction::triggered, [&] {
                // A screen's opening, whose hourglass stands for a while.
                const ui::busy::Opening opening;
                opened = s.add();
                s.area->setActiveSubWindow(opened.window);
                opened.field->setFocus();
                workinput::turnUntilClock(ui::busy::nowMs() + 2 * ui::busy::kReactionMs);
                openedOnce = true;
            });
            AsTheReturnIsRead asRead;
            yarn->installEventFilter(&asRead);
            const QPoint title = s.main.menuBar()->actionGeometry(yarn->menuAction()).center();
            qmtest::giveClick(*s.main.windowHandle(), s.main.menuBar()->mapTo(&s.main, title));
            ASSERT_TRUE(qmtest::settleUntil([yarn] { return yarn->isVisible(); })) << name;
            // All given before the program has done with the Return.
            qmtest::giveKey(Qt::Key_Down);
            qmtest::giveKey(Qt::Key_Return);
            if (asItIsRead)
                asRead.give = [&] { c.give(s, first); };
            else
                c.give(s, first);
            ASSERT_TRUE(qmtest::settleUntil([&] { return openedOnce; })) << name;
            qmtest::untilInputRead();
            EXPECT_FALSE(asRead.give) << name << ": the Return was never read";
            if (c.closes)
                EXPECT_TRUE(qmtest::settleUntil([&] { return opened.window.isNull(); })) << name;
            else
                EXPECT_EQ(opened.field->text(), c.typed) << name;
            EXPECT_FALSE(first.window.isNull()) << name << ": the screen behind closed";
            EXPECT_FALSE(yarn->isVisible()) << name;
        }
}
