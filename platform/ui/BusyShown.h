#pragma once
// When the customer could see that the program was busy, and so what his
// input meant. Once a piece of work has shown it is busy (the pointer that
// comes when the work lasts beyond a moment, a please-wait window), what he
// gives until the work ends is given during the work, even where the work let
// the loop no turn and it is read only afterwards; before that, and from the
// moment he is asked something (a message, a question, a dialog) until the
// work shows it is busy anew, it is what he types ahead. Each input is judged
// by its own time, as the window system stamped it, so nothing else (a timer,
// a call the work queued to follow it) has to be read early to find out.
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

// The stretch of work that had shown the customer it was busy, and had not
// ended yet, when he gave this input, by the time it began; none where he gave
// it outside any. An input that carries no time of this machine's clock counts
// as given when it is read.
std::optional<qint64> stretchGivenIn(const QEvent &event);

// Now, on the clock the window system stamps the input with: milliseconds of
// the machine's monotonic clock, cut to 32 bits as the stamps are.
quint32 inputClockNow();

} // namespace ui::busy
