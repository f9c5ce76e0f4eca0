#include "platform/ui/BusyShown.h"

#include <QDeadlineTimer>
#include <QInputEvent>
#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

namespace ui::busy {

namespace {

// A stretch the customer saw the program busy in, that has ended.
struct Past {
    qint64 from;
    qint64 to;
    quint64 work;

    // What is given in the millisecond it ended came after it.
    bool holds(qint64 given) const { return given >= from && given < to; }
};

// A piece of work, under way or ended.
struct Work {
    quint64 number = 0;
    // When it began and ended; under way, it has not.
    qint64 from = 0;
    qint64 to = std::numeric_limits<qint64>::max();
    // When the customer gave the input that began it: what he gave from then
    // on, before it began, he gave after that input, and so in this work.
    qint64 askedFrom = 0;
    bool signShown = false;

    bool holds(qint64 given) const { return given >= from && given < to; }
    bool asked(qint64 given) const { return given >= askedFrom && given < from; }
};

// How far back an input's own time is believed: a stamp older than this, or
// from the future, is of another clock (a display on another machine).
constexpr qint64 kBelievedMs = 10 * 60 * 1000;
// A stamp a little ahead of this machine's clock (a coarse tick) is still of it.
constexpr qint64 kLagMs = 20;

struct State {
    // Input stamped before this is of another clock.
    qint64 startedAt = nowMs();
    bool working = false;
    // The outermost piece of work under way, or the last one.
    Work work;
    // The pieces of work that ended, oldest first, as long as they are believed.
    std::deque<Work> pastWork;
    bool pointer = false;
    bool pleaseWait = false;
    int opening = 0;
    // When each question now up came up, innermost last.
    std::vector<qint64> askedSince;
    // Since when the sign under way stands; -1 while none does.
    qint64 signSince = -1;
    // The stretches he saw it busy in, oldest first, as long as they are believed.
    std::deque<Past> past;
};

// Made as the program starts, so that input given before the first work is believed.
State g_state;

State &state()
{
    return g_state;
}

bool signStands(const State &s)
{
    return s.working && (s.pointer || s.pleaseWait) && s.askedSince.empty() && s.opening == 0;
}

template <typename Kept, typename Ended>
void keep(Kept &kept, Ended past)
{
    while (!kept.empty() && kept.front().to < past.to - kBelievedMs)
        kept.pop_front();
    kept.push_back(past);
}

// Follows the sign: one that comes up starts its stretch a reaction later,
// and one that goes keeps the stretch it had come to.
void update()
{
    State &s = state();
    const qint64 now = nowMs();
    const bool stands = signStands(s);
    if (stands && s.signSince < 0) {
        s.signSince = now;
        s.work.signShown = true;
    } else if (!stands && s.signSince >= 0) {
        if (const qint64 from = s.signSince + kReactionMs; from <= now)
            keep(s.past, Past{from, now, s.work.number});
        s.signSince = -1;
    }
}

} // namespace

qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

void workBegan(std::optional<qint64> since)
{
    State &s = state();
    const qint64 now = nowMs();
    s.working = true;
    const qint64 asked = std::min(since.value_or(now), now);
    // One input reaches the program again on its way (its shortcut override,
    // its window, its focus), each time outside work: one piece of work.
    const bool sameInput = since && !s.pastWork.empty() && s.pastWork.back().askedFrom == asked &&
                           s.pastWork.back().number == s.work.number;
    s.work = Work{sameInput ? s.work.number : s.work.number + 1, now, std::numeric_limits<qint64>::max(), asked,
                  sameInput && s.work.signShown};
    update();
}

void workEnded()
{
    State &s = state();
    s.working = false;
    s.pleaseWait = false;
    update();
    s.work.to = nowMs();
    keep(s.pastWork, s.work);
}

void shown()
{
    State &s = state();
    if (s.working)
        s.pleaseWait = true;
    update();
}

void pointerUp()
{
    state().pointer = true;
    update();
}

void pointerDown()
{
    state().pointer = false;
    update();
}

Asked::Asked()
{
    state().askedSince.push_back(nowMs());
    update();
}

Asked::~Asked()
{
    state().askedSince.pop_back();
    update();
}

bool working()
{
    return state().working;
}

bool asked()
{
    return !state().askedSince.empty();
}

Opening::Opening()
{
    ++state().opening;
    update();
}

Opening::~Opening()
{
    --state().opening;
    update();
}

quint64 currentWork()
{
    return state().work.number;
}

quint32 inputClockNow()
{
    return quint32(nowMs());
}

std::optional<qint64> givenAtStamp(quint32 stamp)
{
    // How long ago is told by the difference of the 32-bit stamps, whatever the wrap.
    const qint64 ago = qint32(inputClockNow() - stamp);
    const qint64 given = nowMs() - std::max<qint64>(ago, 0);
    if (stamp == 0 || ago < -kLagMs || ago > kBelievedMs || given < state().startedAt)
        return std::nullopt;
    return given;
}

std::optional<quint32> believedStamp(const QEvent &event)
{
    if (!event.isInputEvent())
        return std::nullopt;
    const quint32 stamp = quint32(static_cast<const QInputEvent &>(event).timestamp());
    return givenAtStamp(stamp) ? std::optional<quint32>(stamp) : std::nullopt;
}

qint64 givenAt(const QEvent &event)
{
    if (!event.isInputEvent())
        return nowMs();
    return givenAtStamp(quint32(static_cast<const QInputEvent &>(event).timestamp())).value_or(nowMs());
}

namespace {

bool stretchAt(qint64 given, bool pastToo)
{
    const State &s = state();
    if (s.signSince >= 0 && given >= s.signSince + kReactionMs)
        return true;
    return pastToo && std::any_of(s.past.begin(), s.past.end(), [given](const Past &p) { return p.holds(given); });
}

} // namespace

bool stretchAt(qint64 givenAt)
{
    return stretchAt(givenAt, true);
}

std::optional<quint64> workGivenIn(const QEvent &event)
{
    const State &s = state();
    const qint64 given = givenAt(event);
    if (s.working && s.work.holds(given))
        return s.work.number;
    if (!believedStamp(event))
        return std::nullopt;
    for (const Work &past : s.pastWork)
        if (past.holds(given))
            return past.number;
    // Given after the input that began a piece of work, before the program
    // read that input: of such pieces (each input read after begins its
    // own), the one whose input came first.
    std::optional<Work> asked;
    const auto consider = [&](const Work &w) {
        if (w.asked(given) && (!asked || w.askedFrom < asked->askedFrom))
            asked = w;
    };
    for (const Work &past : s.pastWork)
        consider(past);
    if (s.working)
        consider(s.work);
    return asked ? std::optional<quint64>(asked->number) : std::nullopt;
}

bool busyWorkBegan(qint64 from, qint64 to)
{
    const State &s = state();
    const auto began = [from, to](const Work &w) { return w.signShown && w.askedFrom >= from && w.askedFrom < to; };
    return (s.working && began(s.work)) || std::any_of(s.pastWork.begin(), s.pastWork.end(), began);
}

bool stretchGivenIn(const QEvent &event)
{
    if (!event.isInputEvent())
        return false;
    // Input of no clock of ours counts as given when it is read: in the
    // stretch under way, if any, and in none that has ended.
    return stretchAt(givenAt(event), believedStamp(event).has_value());
}

} // namespace ui::busy
