#pragma once
// The classic mouse-pointer numbers (MousePointer properties and the
// application-wide pointer) as Qt cursor shapes.
#include <Qt>
#include <optional>

namespace win {

// Nothing for 0 (the default of whatever is under the pointer) and for the
// numbers without a shape of their own here (4 icon, 99 custom).
std::optional<Qt::CursorShape> mousePointerShape(int pointer);

} // namespace win
