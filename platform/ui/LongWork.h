#pragma once
// Work that runs on the UI thread and may last (a command, a statement, a lock
// wait, a fill). While it lasts the windows go on painting and timers go on
// firing, but its turns of the loop read none of the user's input: the window
// system keeps his keys, clicks and closes, in the order given, and the
// windows read them once the work has ended, where the application
// (ui::Application) judges each by when he gave it (ui::busy): dropped when
// given once he could see the program busy, carried out as typed when given
// before. What the work queued to follow it runs before that input. A close
// the program itself asks for meanwhile waits and is carried out once the
// work has ended. The busy pointer shows once a piece of work has lasted
// beyond a moment, and stays until the outermost piece has ended.
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <optional>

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

    // since: when the customer gave the input that starts it, on the input's
    // clock (ui::busy::givenAt); what he gives after that comes during it,
    // however late the program reads that input.
    explicit LongWork(Kind kind = Kind::Work, std::optional<qint64> since = std::nullopt);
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

    // Hands the pending events on through pump, with the flags to pump them
    // with. Inside work this is one of its turns, which leaves the user's
    // input with the window system, except in a modal window the work itself
    // opened, which takes its input as long as it is up.
    // Every wait of the services goes through here.
    static void turnWith(const std::function<void(QEventLoop::ProcessEventsFlags)> &pump);

    // Runs then from the event loop once no work is under way, as a closing
    // piece of work of its own: never from inside the caller, and not before
    // the work running by then has ended. Dropped when context is gone.
    static void whenIdle(QObject *context, std::function<void()> then);
    // Runs then from the event loop once no work is under way, as whenIdle
    // does, but as no piece of work: what it hands on is judged as input.
    static void afterWork(QObject *context, std::function<void()> then);
    // Closes a window (a widget or a window of the platform's) once no work
    // is under way; asked again meanwhile, it still closes once.
    static void closeWhenIdle(QObject *window);
    // Closes a window: at once outside work, as a closing piece of work of
    // its own; inside work once it has ended.
    static void close(QObject *window);

    // How long a moment is, in milliseconds.
    static constexpr int kMomentMs = 50;
};

} // namespace ui
