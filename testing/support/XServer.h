#pragma once
// The tests' own connection to the X server the program runs on (platform
// xcb), standing for the customer's keyboard and mouse (XTest) and for what
// he asks of the window manager (a close box, a click on a title bar): the X
// server stamps that input and sends it to the window with its input focus,
// as it does his. Its stamps must be of the clock ui::busy::inputClockNow()
// reads; where they are not, or the server lacks XTest, every request fails
// the test, saying why.
#include <QPoint>
#include <QString>
#include <QtGlobal>

class QWindow;

namespace qmtest::xserver {

// Whether the program runs on an X server.
bool inUse();
// Whether a window manager runs there, as it says on the root window (EWMH).
bool windowManagerRunning();
// The atom of name, the same on every connection to the server.
quint32 atom(const char *name);

// A key of the keyboard that gives keysym, pressed or let go, delayMs after
// the server takes the request. False, and the test failed, when none does.
bool key(quint32 keysym, bool press, quint32 delayMs = 0);
// Whether the keyboard gives keysym only with Shift held.
bool shifted(quint32 keysym);
// The pointer moved to global, on the screen's own coordinates.
void pointerTo(QPoint global, quint32 delayMs = 0);
// The left button pressed or let go where the pointer is.
void leftButton(bool press, quint32 delayMs = 0);
// The window manager asked to close window, as its close box does; with
// none running, the close it would send (WM_DELETE_WINDOW).
void close(const QWindow &window);
// The window manager asked to activate window, as a click on its title bar or
// a pager asks it.
void activate(const QWindow &window);
// A message of type with data sent to window, which the program made: it
// comes after every input given before it.
void send(quint32 window, quint32 type, const quint32 (&data)[3]);

// Returns once the server has carried out every request of the program's and
// the tests' so far, and the window manager has handled what it got from
// them. Input given before is stamped and on its way to the program, which
// reads it when its loop next reads input; input given after comes after
// what the window manager did in answer to the program (a window it
// activated, the activation handed back as a modal window went), as the
// customer's comes once he has seen it on the screen.
void caughtUp();

} // namespace qmtest::xserver
