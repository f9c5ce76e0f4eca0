#pragma once
// When the customer could see that the program was busy, and so what his
// input meant. A piece of work shows it is busy by a sign: a wait pointer
// over the program's windows, or a please-wait window. What he gives once he
// could have seen the sign and reacted to it, until the work ends, he gave
// during the work (a stretch); what he gave before that he typed ahead. No
// sign stands while he is asked something (a message, a question, a dialog,
// the report preview): he waits for no work then, whatever the work had
// shown, until the work shows its sign anew once he has answered. A screen's
// opening is no work he waits on: what he types as it opens is meant for it.
// Each input is judged by its own time, as the window system stamped it, so
// nothing has to be read early to find out.
//
// The stretch begins kReactionMs after the sign came up. A customer typing
// with his eyes on the keyboard or on a field takes in a change of the
// pointer or a window coming up at the edge of his view: simple reactions
// to a light take a fifth to a quarter of a second, one to something seen
// aside longer. Up to then, what he gives is what he began before he could
// know, and it is his.
//
// The stamps are taken to be of this machine's monotonic clock, in
// milliseconds, as an X server on this machine stamps them. A stamp that
// cannot be of it (from before the program began, older than the stretches
// kept, or from the future) counts as given when it is read. A display on
// another machine whose clock runs a little behind ours still passes for
// ours: input given there just after a busy stretch may be taken as given
// during it, and dropped.
#include <QtGlobal>

#include <optional>

class QEvent;

namespace ui::busy {

// How long after a sign comes up the customer could have seen it and reacted.
constexpr qint64 kReactionMs = 300;

// The outermost piece of work has begun or ended: an end takes every sign down.
// It began when the input that started it was given (since, on the input's
// clock), or now; input given during another piece of work begins its own
// only as it is read.
void workBegan(std::optional<qint64> since = std::nullopt);
void workEnded();
// A please-wait window came up: a sign until the work ends.
void shown();
// The wait shape came up over the program's windows, or went.
void pointerUp();
void pointerDown();

// Whether a piece of work is under way.
bool working();

// While one lives, the customer is asked something: no sign stands.
class Asked {
public:
    Asked();
    ~Asked();
    Asked(const Asked &) = delete;
    Asked &operator=(const Asked &) = delete;
};
// Whether the customer is asked something now.
bool asked();

// While one lives, a screen opens: no sign it shows counts.
class Opening {
public:
    Opening();
    ~Opening();
    Opening(const Opening &) = delete;
    Opening &operator=(const Opening &) = delete;
};

// Whether he gave this input in a stretch in which he saw the program busy;
// whether a moment lies in one.
bool stretchGivenIn(const QEvent &event);
bool stretchAt(qint64 givenAt);

// The outermost piece of work under way or past when he gave this input; none
// where he gave it outside any.
std::optional<quint64> workGivenIn(const QEvent &event);

// Whether a piece of work that showed the customer it was busy began in
// [from, to): what he typed before the key that started it and what he typed
// after are two pieces of typing.
bool busyWorkBegan(qint64 from, qint64 to);

// When an input was given, in milliseconds of this machine's monotonic
// clock: its stamp where that is of this clock, else now.
qint64 givenAt(const QEvent &event);
// When input with this stamp was given, where the stamp is of this clock.
std::optional<qint64> givenAtStamp(quint32 stamp);

// An input's stamp where it is of this machine's clock; none where it cannot
// be (see above), and the input counts as given when it is read.
std::optional<quint32> believedStamp(const QEvent &event);

// The outermost piece of work under way, or the last one.
quint64 currentWork();

// Now, on the clock the window system stamps the input with: milliseconds of
// the machine's monotonic clock, cut to 32 bits as the stamps are.
quint32 inputClockNow();
// Now, in milliseconds of the same clock, uncut.
qint64 nowMs();

} // namespace ui::busy
