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
class QWidget;

namespace ui::exits {

void markItem(QAction &item);
void markButton(QAbstractButton &button, std::function<QObject *()> window);
void markKey(QWidget &scope, QKeyCombination key, std::function<QObject *()> window);

// An exit that a click lies on: what is clicked (a menu bar's item, a
// marked button, a sub window by its close box) and the window it closes,
// asked for only when it is to close.
struct Exit {
    QObject *control = nullptr;
    std::function<QObject *()> window;
};
// The exit under a left click's press or release, if any. A click is one only when its
// press and its release lie on the same control.
Exit exitUnder(QObject *receiver, const QMouseEvent &click);

// The window that a key given at a turn of work asks to close, if any.
QObject *windowClosedByKey(QObject *receiver, const QEvent &event);

bool isLeft(const QEvent &event);
// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget);

} // namespace ui::exits
