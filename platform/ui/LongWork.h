#pragma once
// Work that runs on the UI thread and may last (a statement, a lock wait, a
// fill). While it lasts the windows go on painting and timers go on firing,
// but no key, click or close reaches the program until the outermost piece of
// work has ended: a command must not start inside another one. The busy
// pointer shows once the work has lasted beyond a moment.
#include <QElapsedTimer>

namespace ui {

class LongWork {
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Lets the event loop turn once a moment has passed since the work began
    // or last turned. Does nothing outside any work, and nothing inside a
    // turn: what a timer does during a turn never turns the loop again.
    static void turn() noexcept;
    // Whether the loop is turning inside work now.
    static bool turning() noexcept;

    // How long a moment is, in milliseconds.
    static constexpr int kMomentMs = 50;
};

} // namespace ui
