#include "testing/support/ToolWindows.h"

#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qmtest {

ToolWindowsShowInactive::ToolWindowsShowInactive()
{
    app();
    qApp->installEventFilter(this);
}

ToolWindowsShowInactive::~ToolWindowsShowInactive()
{
    qApp->removeEventFilter(this);
}

bool ToolWindowsShowInactive::eventFilter(QObject *watched, QEvent *event)
{
    // Sent once the platform has shown the window, and so queued its
    // activation, but before the code that showed it goes on: the activation
    // asked for here comes after the platform's and before the program's.
    if (event->type() != QEvent::ShowToParent)
        return false;
    auto *shown = qobject_cast<QWidget *>(watched);
    if (!shown || !shown->isWindow() || shown->windowType() != Qt::Tool)
        return false;
    QWidget *active = QApplication::activeWindow();
    if (active && active != shown && active->windowHandle())
        active->windowHandle()->requestActivate();
    return false;
}

} // namespace qmtest
