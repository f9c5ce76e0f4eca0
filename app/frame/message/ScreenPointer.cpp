/*
 * Remembers the program-wide mouse pointer that fnMsgScr sets and applies it through
 * ui::WaitPointer. The remembered value drops to 0 once that shape is no longer shown.
 */
#include "app/frame/message/ScreenPointer.h"

#include "platform/ui/WaitPointer.h"
#include "platform/win/MousePointer.h"

#include <QCursor>

namespace frame {

namespace {

int g_pointer = 0;

} // namespace

int screenMousePointer()
{
    // A screen's activation takes the program's shape down.
    if (!ui::WaitPointer::programShapeShown())
        g_pointer = 0;
    return g_pointer;
}

void setScreenMousePointer(int pointer)
{
    g_pointer = pointer;
    ui::WaitPointer::setProgramShape(
        pointer == 0 ? std::nullopt
                     : std::optional<QCursor>(QCursor(win::mousePointerShape(pointer).value_or(Qt::ArrowCursor))));
}

} // namespace frame
