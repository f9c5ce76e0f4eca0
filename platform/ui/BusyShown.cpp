#include "platform/ui/BusyShown.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QInputEvent>
#include <algorithm>
#include <deque>

namespace ui::busy {

namespace {

// A stretch of time, in milliseconds of the monotonic clock.
struct Stretch {
    qint64 from;
    qint64 to;
};

// How far back an input's own time is believed: a stamp older than this, or
// from the future, is of another clock (a display on another machine).
constexpr qint64 kBelievedMs = 10 * 60 * 1000;
// A stamp a little ahead of this machine's clock (a coarse tick) is still of it.
constexpr qint64 kLagMs = 20;

struct State {
    bool working = false;
    // Since when the customer sees the program busy; -1 while he does not.
    qint64 shownSince = -1;
    // The stretches he saw it busy in, oldest first, as long as they are believed.
    std::deque<Stretch> past;
};

State &state()
{
    static State s;
    return s;
}

qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

void endStretch()
{
    State &s = state();
    if (s.shownSince < 0)
        return;
    const qint64 now = nowMs();
    while (!s.past.empty() && s.past.front().to < now - kBelievedMs)
        s.past.pop_front();
    s.past.push_back({s.shownSince, now});
    s.shownSince = -1;
}

} // namespace

void workBegan()
{
    state().working = true;
}

void workEnded()
{
    endStretch();
    state().working = false;
}

void shown()
{
    State &s = state();
    if (s.working && s.shownSince < 0)
        s.shownSince = nowMs();
}

void asking()
{
    endStretch();
}

quint32 inputClockNow()
{
    return quint32(nowMs());
}

std::optional<qint64> stretchGivenIn(const QEvent &event)
{
    if (!event.isInputEvent())
        return std::nullopt;
    const quint32 stamp = quint32(static_cast<const QInputEvent &>(event).timestamp());
    // How long ago is told by the difference of the 32-bit stamps, whatever the wrap.
    const qint64 ago = qint32(inputClockNow() - stamp);
    if (stamp == 0 || ago < -kLagMs || ago > kBelievedMs)
        return std::nullopt;
    const State &s = state();
    const qint64 given = nowMs() - std::max<qint64>(ago, 0);
    if (s.shownSince >= 0 && given >= s.shownSince)
        return s.shownSince;
    for (const Stretch &stretch : s.past)
        if (given >= stretch.from && given <= stretch.to)
            return stretch.from;
    return std::nullopt;
}

} // namespace ui::busy
