#pragma once
// Where the keyboard goes when one of the program's windows of its own comes
// up, and when a modal window over it goes. A window manager may show a new
// window without the activation (a tool window always); when a modal window
// closes, it gives the activation to that window's owner, not to the window
// the modal one was opened over; and it answers an activation asked for a
// moment later, while the customer may already be typing.
#include <QPointer>

class QEvent;
class QObject;
class QWidget;

namespace ui {

// Shows window (a window of its own) in front and gives it the keyboard.
void showActive(QWidget &window);
// Asks the activation for the window that holds window. Key presses and
// releases the customer gives before the window manager has answered, which
// reach another of the program's windows, go to it all the same; shortcuts,
// a key that closes a window where it was given (an exit key) and an input
// method's text do not, nor keys a modal window or a pop-up that came up
// meanwhile takes. The keys follow it until a key finds it
// active, it goes, the customer presses a mouse button in the program or
// makes another window active (a click on its title bar, Alt+Tab), or a
// second has passed. An exit key the customer gave, by its stamp, before the
// window became active, which the window system hands to it as the program
// reads the key only after, is carried out in the window active when he gave
// it.
void takeActivation(QWidget &window);
// The window an exit key closes where the customer gave it, when that is not
// where it was read: given, by its stamp, before the window it reached became
// active, it closes what it would have in the window active then. None for
// any other input.
QObject *windowClosedWhereGiven(QObject *receiver, const QEvent &event);
// The window the customer types in: the one whose activation is on its way
// while his keys follow it (a tool window the window manager showed
// inactive), else the active one; none while no window of the program's has
// the keyboard. A modal window asked for now is that window's.
QWidget *keysWindow();

// The window the keys go to when this is made (keysWindow()) takes the
// activation back when it ends, if it is still shown: made around a modal
// window, it hands the keyboard back to the window the modal one was opened
// over.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn &) = delete;
    ActivationReturn &operator=(const ActivationReturn &) = delete;

private:
    QPointer<QWidget> m_window;
};

} // namespace ui
