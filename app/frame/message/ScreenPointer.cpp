#include "app/frame/message/ScreenPointer.h"

#include "platform/win/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace frame {

namespace {

int g_pointer = 0;

} // namespace

int screenMousePointer()
{
    // Other code may have dropped the override (a screen's activation does).
    if (!QApplication::overrideCursor())
        g_pointer = 0;
    return g_pointer;
}

void setScreenMousePointer(int pointer)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    g_pointer = pointer;
    if (pointer != 0)
        QApplication::setOverrideCursor(QCursor(win::mousePointerShape(pointer).value_or(Qt::ArrowCursor)));
}

} // namespace frame
