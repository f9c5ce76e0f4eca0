#include "platform/ui/BusyShown.h"

#include "platform/ui/LongWork.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QInputEvent>
#include <algorithm>
#include <deque>

namespace ui::busy {

namespace {

struct Past {
    Stretch stretch;
    qint64 to;
};

// How far back an input's own time is believed: a stamp older than this, or
// from the future, is of another clock (a display on another machine).
constexpr qint64 kBelievedMs = 10 * 60 * 1000;
// A stamp a little ahead of this machine's clock (a coarse tick) is still of it.
constexpr qint64 kLagMs = 20;

qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

struct State {
    // Input stamped before this is of another clock.
    qint64 startedAt = nowMs();
    bool working = false;
    quint64 work = 0;
    qint64 workSince = -1;
    // Since when the work says it is busy; -1 while it does not.
    qint64 shownSince = -1;
    // Since when a wait pointer stands; -1 while none does.
    qint64 pointerSince = -1;
    // The stretches he saw it busy in, oldest first, as long as they are believed.
    std::deque<Past> past;
};

// Made as the program starts, so that input given before the first work is believed.
State g_state;

State &state()
{
    return g_state;
}

// When the stretch under way began, as far as it has by now; -1 for none.
qint64 currentFrom(const State &s, qint64 now)
{
    if (!s.working)
        return -1;
    qint64 from = s.shownSince;
    if (s.pointerSince >= 0) {
        const qint64 seen = std::max(s.pointerSince + LongWork::kMomentMs, s.workSince);
        if (seen <= now && (from < 0 || seen < from))
            from = seen;
    }
    return from;
}

void keep(State &s, qint64 from, qint64 now)
{
    while (!s.past.empty() && s.past.front().to < now - kBelievedMs)
        s.past.pop_front();
    s.past.push_back({{from, s.work}, now});
}

void endStretch()
{
    State &s = state();
    const qint64 now = nowMs();
    if (const qint64 from = currentFrom(s, now); from >= 0)
        keep(s, from, now);
    s.shownSince = -1;
    // A pointer still up has to stand a moment anew before it tells again.
    if (s.pointerSince >= 0)
        s.pointerSince = now;
}

} // namespace

void workBegan()
{
    State &s = state();
    s.working = true;
    ++s.work;
    s.workSince = nowMs();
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

void pointerUp()
{
    State &s = state();
    if (s.pointerSince < 0)
        s.pointerSince = nowMs();
}

void pointerDown()
{
    State &s = state();
    const qint64 now = nowMs();
    const qint64 withPointer = currentFrom(s, now);
    s.pointerSince = -1;
    if (withPointer < 0)
        return;
    // The work may go on saying it is busy in its own way; else its stretch ends here.
    if (s.shownSince >= 0)
        s.shownSince = withPointer;
    else
        keep(s, withPointer, now);
}

quint64 currentWork()
{
    return state().work;
}

quint32 inputClockNow()
{
    return quint32(nowMs());
}

std::optional<quint32> believedStamp(const QEvent &event)
{
    if (!event.isInputEvent())
        return std::nullopt;
    const quint32 stamp = quint32(static_cast<const QInputEvent &>(event).timestamp());
    // How long ago is told by the difference of the 32-bit stamps, whatever the wrap.
    const qint64 ago = qint32(inputClockNow() - stamp);
    if (stamp == 0 || ago < -kLagMs || ago > kBelievedMs || nowMs() - std::max<qint64>(ago, 0) < state().startedAt)
        return std::nullopt;
    return stamp;
}

std::optional<Stretch> stretchGivenIn(const QEvent &event)
{
    if (!event.isInputEvent())
        return std::nullopt;
    const State &s = state();
    const qint64 now = nowMs();
    const std::optional<quint32> stamp = believedStamp(event);
    const bool believed = stamp.has_value();
    const qint64 given = believed ? now - std::max<qint64>(qint32(inputClockNow() - *stamp), 0) : now;
    if (const qint64 from = currentFrom(s, now); from >= 0 && (!believed || given >= from))
        return Stretch{from, s.work};
    if (!believed)
        return std::nullopt;
    for (const Past &past : s.past)
        if (given >= past.stretch.from && given <= past.to)
            return past.stretch;
    return std::nullopt;
}

} // namespace ui::busy
