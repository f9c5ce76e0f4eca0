#pragma once
// What the tests of the input path share: turns of a piece of work that wait
// for what they wait for, never for a count of passes, and the windows the
// customer types in.
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Typing.h"
#include "testing/support/GivenInput.h"
#include "testing/support/TestApplication.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace workinput {

// Turns the work until done holds; fails the test past a hang guard of a
// minute, which no machine's speed comes near.
inline bool turnUntil(const std::function<bool()> &done, const char *what)
{
    const QDeadlineTimer guard(60000);
    while (!done()) {
        if (guard.hasExpired()) {
            ADD_FAILURE() << "still waiting for " << what << " after a minute";
            return false;
        }
        ui::LongWork::turn();
    }
    return true;
}

// Turns the work until the customer could have seen it busy: its sign up,
// and the time to react to it gone.
inline void untilSeenBusy()
{
    turnUntil([] { return ui::busy::stretchAt(ui::busy::nowMs()); }, "the busy stretch");
}

// Turns the work until the input clock reads at least at.
inline void turnUntilClock(qint64 at)
{
    turnUntil([at] { return ui::busy::nowMs() >= at; }, "the clock");
}

// The customer pauses, so that what he gives next is a run of typing of its own.
inline void pauseTyping()
{
    turnUntilClock(ui::busy::nowMs() + ui::Typing::kPauseMs + 1);
}

// Waits outside work until the window has the keyboard, as the customer
// waits for it before typing on.
inline bool untilKeyboardIn(QWidget &window)
{
    return qmtest::settleUntil([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// A window with a field that has the keyboard, as the customer types in it.
struct Typed {
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);

    Typed()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(untilKeyboardIn(window));
        field->setFocus();
    }
};

// A screen of a workspace with an exit button, an exit key (Alt+X) and a
// field. Its exits close it when they land, as a screen's own do.
struct Screens {
    QMainWindow main;
    QMdiArea *area = new QMdiArea(&main);
    QMenu *menu = main.menuBar()->addMenu(QStringLiteral("원사관리"));

    struct Screen {
        QPointer<QMdiSubWindow> window;
        QToolButton *exit;
        QLineEdit *field;
    };

    Screens()
    {
        menu->addAction(QStringLiteral("one"));
        main.setCentralWidget(area);
        main.resize(400, 300);
    }

    Screen add()
    {
        auto *screen = new QWidget;
        auto *exit = new QToolButton(screen);
        exit->setGeometry(10, 10, 40, 20);
        auto *field = new QLineEdit(screen);
        field->setGeometry(60, 10, 80, 20);
        QMdiSubWindow *window = area->addSubWindow(screen);
        window->setAttribute(Qt::WA_DeleteOnClose);
        ui::Application::markClosesWindow(*exit, [window]() -> QObject * { return window; });
        ui::Application::markClosesWindow(*screen, QKeyCombination(Qt::AltModifier, Qt::Key_X),
                                          [window]() -> QObject * { return window; });
        QObject::connect(exit, &QToolButton::clicked, window, &QWidget::close);
        auto *exitKey = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_X), screen);
        exitKey->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(exitKey, &QShortcut::activated, window, &QWidget::close);
        window->showMaximized();
        return Screen{window, exit, field};
    }

    void show(const Screen &typedIn)
    {
        main.show();
        main.activateWindow();
        EXPECT_TRUE(untilKeyboardIn(main));
        area->setActiveSubWindow(typedIn.window);
        typedIn.field->setFocus();
    }

    QPoint exitAt(const Screen &screen) const { return screen.exit->mapTo(&main, screen.exit->rect().center()); }
};

// A screen behind, holding a text of its own, and the screen worked on above
// it with the keyboard; what is typed into the latter is noted.
struct BehindAndWorkedOn {
    Screens s;
    Screens::Screen behind = s.add();
    Screens::Screen workedOn = s.add();
    QString typedInto;

    BehindAndWorkedOn()
    {
        behind.field->setText(QStringLiteral("behind"));
        s.show(workedOn);
        QObject::connect(workedOn.field, &QLineEdit::textChanged, workedOn.field,
                         [this](const QString &text) { typedInto = text; });
    }
    BehindAndWorkedOn(const BehindAndWorkedOn &) = delete;
    BehindAndWorkedOn &operator=(const BehindAndWorkedOn &) = delete;
};

// A screen's exits as the customer gives them: its exit key, its exit button.
inline void giveExitKey(Screens &, const Screens::Screen &)
{
    qmtest::giveKey(Qt::Key_X, Qt::AltModifier);
}

inline void clickExitButton(Screens &s, const Screens::Screen &on)
{
    qmtest::giveClick(*s.main.windowHandle(), s.exitAt(on));
}

} // namespace workinput
