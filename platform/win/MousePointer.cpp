/*
 * Maps the classic pointer numbers to Qt cursor shapes through a single switch, with no state.
 */
#include "platform/win/MousePointer.h"

namespace win {

std::optional<Qt::CursorShape> mousePointerShape(int pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    // 15 shares the four-way sizing shape with 5; 0, 4, anything above 15 and any other unlisted
    // number give nothing.
    case 15: return Qt::SizeAllCursor;
    default: return std::nullopt;
    }
}

} // namespace win
