#pragma once
// The outline of the launcher's login and password windows: the two top
// corners cut off, the right-hand cut a little deeper than the left.
#include <QPolygon>

namespace launcher {

// The outline for a window of the given outer size in pixels.
QPolygon formOutline(int widthPixels, int heightPixels);

} // namespace launcher
