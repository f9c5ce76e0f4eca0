#include "app/frame/message/ScreenPointer.h"

#include <QApplication>
#include <QCursor>

namespace frame {

namespace {

int g_pointer = 0;

Qt::CursorShape shapeOf(int pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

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
        QApplication::setOverrideCursor(QCursor(shapeOf(pointer)));
}

} // namespace frame
