#pragma once
// Keys the customer typed ahead of the work: given before it showed him it
// was busy, or while it asked him something, but read at one of its turns.
// They are held, in the order given, and handed to whatever has the focus
// once the work has ended and what it queued to follow it has run, as keys
// the window system held back would be; a key read meanwhile outside work
// waits behind them.
class QEvent;
class QObject;

namespace ui::typedAhead {

// Holds a key (its shortcut override, press or release) read at a turn or
// behind held keys, as it reaches receiver; false for any other input, which
// the caller judges. A key whose window goes before it is handed on is lost.
bool hold(QObject *receiver, QEvent &event);
// Whether a release belongs to a press still held: it goes with it.
bool pressWasHeld(const QEvent &event);
// Whether keys wait to be handed on.
bool pending();
// Whether the key reaching the program now is one handed on: it was judged
// when it was read.
bool handingOn();
// The outermost piece of work has ended: the first key held is handed on
// from the event loop, after what the work queued to follow it.
void workEnded();

} // namespace ui::typedAhead
