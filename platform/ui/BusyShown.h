#pragma once
// When the customer could see that the program was busy, and so what his
// input meant. Once a piece of work has shown it is busy (the pointer that
// comes when the work lasts beyond a moment, a wait pointer that has stood a
// moment, a please-wait window), what he gives until the work ends is given
// during the work, whether it is read at a turn of the work or only after it;
// before that, and from the moment he is asked something (a message, a
// question, a dialog) until the work shows it is busy anew, it is what he
// types ahead. Each input is judged by its own time, as the window system
// stamped it, so nothing else (a timer, a call the work queued to follow it)
// has to be read early to find out.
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

// The outermost piece of work has begun or ended.
void workBegan();
void workEnded();
// The work shows the customer it is busy: its pointer at a turn, a please-wait window.
void shown();
// A modal window came up: the customer is asked, and waits for no work.
void asking();
// A wait pointer went up or came down. Standing a moment, it tells the
// customer the work is busy; a shorter one he does not see.
void pointerUp();
void pointerDown();

// A stretch in which the customer saw the program busy: when it began, and
// the piece of work it belonged to (counted from 1; the outermost pieces).
struct Stretch {
    qint64 from = 0;
    quint64 work = 0;
};

// The stretch that had shown the customer the program was busy when he gave
// this input; none where he gave it outside any. Read at a turn of work, an
// input given after the stretch under way began lies in it.
std::optional<Stretch> stretchGivenIn(const QEvent &event);

// An input's stamp where it is of this machine's clock; none where it cannot
// be (see above), and the input counts as given when it is read.
std::optional<quint32> believedStamp(const QEvent &event);

// The outermost piece of work under way, or the last one.
quint64 currentWork();

// Now, on the clock the window system stamps the input with: milliseconds of
// the machine's monotonic clock, cut to 32 bits as the stamps are.
quint32 inputClockNow();

} // namespace ui::busy
