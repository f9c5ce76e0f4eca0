#pragma once
// Work that runs on the UI thread and may last (a command, a statement, a lock
// wait, a fill). While it lasts the windows go on painting and timers go on
// firing, but no command of the user's starts inside it: what he gives at its
// turns of the loop, or gives during it and is read only after it, is judged
// by when he gave it (ui::busy, ui::Application): dropped once the work showed
// it was busy, typed ahead before. Nothing is read early for it, so what the
// work queued to follow it runs after it. A close asked for meanwhile waits
// and is carried out once the work has ended. The busy pointer shows once a
// piece of work has lasted beyond a moment. The program's application
// (ui::Application) is what judges the input and makes each input given
// outside work one piece of work.
#include <QElapsedTimer>
#include <functional>

class QObject;

namespace ui {

class LongWork {
public:
    // What a piece of work is to the commands and closes asked inside it.
    enum class Kind {
        Work,      // the program's own: a command, a statement, a fill
        UserInput, // a key or click of the user's, given while no work ran
        Closing,   // a close, or a call held back until no work ran: what it closes goes at once
    };

    explicit LongWork(Kind kind = Kind::Work);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Lets the event loop turn once a moment has passed since the work began
    // or last turned. Does nothing outside any work, and nothing inside a
    // turn: what a timer does during a turn never turns the loop again.
    static void turn() noexcept;
    // Whether the loop is turning inside work now, and the input is the
    // turn's: a modal window or pop-up that came up during the turn (a timer's
    // message, a menu) takes the user's input and closes as it would outside.
    static bool turning() noexcept;
    // Whether any work is under way.
    static bool running() noexcept;
    // Whether a command of the user's may start now: outside work, or as what
    // the user's input itself does; never inside other work.
    static bool commandMayStart() noexcept;
    // Whether a close asked now must wait for the work under way: inside any
    // work but a closing one, the window would go from under it.
    static bool closeMustWait() noexcept;

    // Hands the pending events on through pump. Inside work this is one of
    // its turns (input judged by when it was given, closes held back), except
    // in a modal window the work itself opened, which owns the user's input
    // as long as it is up.
    // Every wait of the services goes through here.
    static void turnWith(const std::function<void()> &pump);

    // Runs then from the event loop once no work is under way, as a closing
    // piece of work of its own: never from inside the caller, and not before
    // the work running by then has ended. Dropped when context is gone.
    static void whenIdle(QObject *context, std::function<void()> then);
    // Closes a window (a widget or a window of the platform's) once no work
    // is under way; asked again meanwhile, it still closes once.
    static void closeWhenIdle(QObject *window);

    // How long a moment is, in milliseconds.
    static constexpr int kMomentMs = 50;
};

} // namespace ui
