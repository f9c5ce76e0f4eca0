#pragma once
// The exits the application object knows in the user's input: a menu bar's
// item, a button or a key marked as closing a window, and a sub window's own
// close box and close key. Given while work runs, an exit is the one input
// that is not lost: its window closes once the work has ended.
#include <QKeyCombination>

#include <functional>

class QAbstractButton;
class QAction;
class QEvent;
class QMouseEvent;
class QObject;
class QPoint;
class QWidget;

namespace ui::exits {

void markItem(QAction &item);
void markButton(QAbstractButton &button, std::function<QObject *()> window);
void markKey(QWidget &scope, QKeyCombination key, std::function<QObject *()> window);

// The window that an input given at a turn of work asks to close, if any.
QObject *windowToClose(QObject *receiver, const QEvent &event);

// An item of a menu bar, marked as closing its window, under a point.
QAction *closingItemAt(QWidget *clicked, const QPoint &global);

bool isLeft(const QEvent &event);
// The widget a click was given to: the receiver itself, or the one at the
// click's place when the click reaches its window first.
QWidget *clickedWidget(QObject *receiver, const QMouseEvent &click);
// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget);

} // namespace ui::exits
