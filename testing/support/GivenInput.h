#pragma once
// The user's keys and clicks as the window system hands them over: stamped
// with the time they were given, which may lie before the program reads them
// (a long piece of work lets it read nothing meanwhile).
#include <QPoint>
#include <Qt>
#include <QtGlobal>

class QWidget;
class QWindow;

namespace qmtest {

// Now, on the clock the window system stamps its input with.
quint32 inputTimeNow();

// A key pressed and let go at the given time, reaching what has the
// keyboard in window's widget (or that widget), through its shortcuts first.
void keyClickGivenAt(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 givenAt);
// A left click at pos in window, pressed and let go at the given time.
void mouseClickGivenAt(QWindow &window, QPoint pos, quint32 givenAt);

} // namespace qmtest
