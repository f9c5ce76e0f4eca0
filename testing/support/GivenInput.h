#pragma once
// The customer's keys, clicks and closes as the window system hands them
// over: queued in the order given, each stamped with when it was given, for
// the program to read when its loop next reads input (a piece of work's
// turns read none; untilInputRead() reads them). A key goes to the window
// active at that moment (a pop-up menu, while it grabs the keys), a click to
// the window it was given in. A key with modifiers goes as the keyboard gives
// it: the modifiers' presses first, their releases last, each carrying, as
// the X server sends it, the modifiers held as it came, itself not yet
// counted: Qt's key event counts it in, and a menu bar tells a lone Alt by
// that.
//
// On an X server (platform xcb) the input goes through it, as the
// customer's does: the keys and the pointer through XTest, the close to the
// window manager (_NET_CLOSE_WINDOW, as its close box asks it). The server
// stamps it and sends it to the window with its input focus (a click to the
// window under the pointer then), and each call returns once the server and
// the window manager have passed it on. A time to come is given as the
// server's delay, and the call returns once it has come. A time already
// past cannot be given through the server: such input is queued in Qt as
// offscreen, stamped with it, and reaches the program ahead of what the
// server still holds.
#include <QPoint>
#include <QString>
#include <Qt>
#include <QtGlobal>

#include <optional>

class QWindow;

namespace qmtest {

// Now, on the clock the window system stamps its input with.
quint32 inputTimeNow();

// A key pressed and let go, given at givenAt (now when none).
void giveKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, std::optional<quint32> givenAt = {});
void giveKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, std::optional<quint32> givenAt = {});
void giveKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, std::optional<quint32> givenAt = {});
// The modifiers' own keys pressed, or let go, as a hand holds them down for a
// while: between, giveKeyWhileHeld gives a key as the keyboard gives it then,
// with no modifier's key of its own.
void giveModifierPresses(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt = {});
void giveModifierReleases(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt = {});
void giveKeyWhileHeld(Qt::Key key, Qt::KeyboardModifiers held, std::optional<quint32> givenAt = {});
// Each character of text as its key, all given at givenAt (now when none),
// with Shift for capitals (on an X server, for whatever its keyboard gives
// only with Shift).
void giveText(const QString &text, std::optional<quint32> givenAt = {});
// A left click at pos in window, pressed and let go at givenAt (now when none);
// to the pop-up up, if any, which holds the pointer.
void giveClick(QWindow &window, QPoint pos, std::optional<quint32> givenAt = {});
// The window manager's close of window (its close box, Alt+F4).
void giveClose(QWindow &window);

} // namespace qmtest
