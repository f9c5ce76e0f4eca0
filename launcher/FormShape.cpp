/*
 * Gives a w-by-h form outline with its top corners cut and its bottom corners square.
 */
#include "launcher/FormShape.h"

namespace launcher {

QPolygon formOutline(int w, int h)
{
    return QPolygon({{0, 5}, {1, 3}, {3, 1}, {5, 0}, {w - 5, 0}, {w - 2, 2}, {w, 6}, {w, h}, {0, h}});
}

} // namespace launcher
