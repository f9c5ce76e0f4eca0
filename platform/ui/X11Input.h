#pragma once
// Input the X server addressed to a window of the program's that has gone
// since: Qt's X layer drops it before any handler of the program's sees it.
// A menu's pop-up is one: it holds the keyboard and the pointer until the
// Return that chose its item is read, and closing, it loses its X window; what
// was given after that Return, read later, would be lost. Such input is
// readdressed, as it arrives from the server, to the window it was meant for.
#include <QPoint>
#include <QtGui/qwindowdefs.h>

#include <functional>

class QWindow;

namespace ui::x11Input {

struct Readdress {
    // The window a key addressed to the gone window goes to; none leaves it.
    std::function<QWindow *(WId gone)> key;
    // The window a click addressed to the gone window goes to, given where on
    // the screen it was made; none leaves it.
    std::function<QWindow *(WId gone, QPoint at)> press;
};

// Puts the readdressing in place on an X display; elsewhere nothing.
void install(Readdress readdress);

} // namespace ui::x11Input
