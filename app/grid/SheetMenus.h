#pragma once
// The right-click menus of the move bar's refresh and graph buttons, and the
// opening of the graph window for a sheet.
#include "app/grid/SS_SHEET.h"

#include "app/grid/MenuItems.h"

#include <functional>

namespace gridkit {

// The arrangement menu; mode 2 only when enabled. True when another mode than
// the current one was chosen (stored in the refresh button's Tag).
bool fnSS_MOVE_REFMENU(SS_SHEET &sheet, bool enabled);
// The menu of X/Y column pairs of the given ranges. True when a pair was
// chosen (stored in the graph button's Tag as "[n]x,y").
bool fnSS_MOVE_GRPMENU(SS_SHEET &sheet, int16_t firstX, int16_t lastX, int16_t firstY, int16_t lastY,
                       const QString &xText, const QString &yText);

// What opens the graph window: grid, X column, Y column, title, X and Y
// captions, sort. The graph window installs itself here.
using GraphWindowOpener = std::function<void(spread::Spread &grid, int xCol, int yCol, const QString &title,
                                             const QString &xCaption, const QString &yCaption, bool sort)>;
void setGraphWindowOpener(GraphWindowOpener opener);
// Opens the graph window on the sheet's grid; nothing while none is installed.
void sbSS_MOVE_GRAPH(SS_SHEET &sheet, int xCol, int yCol, const QString &title, const QString &xCaption,
                     const QString &yCaption, bool sort);

// The X and Y of the graph button's Tag, after an empty Tag takes fallback.
GraphTag graphPairOfButton(SS_SHEET &sheet, const QString &fallback);

} // namespace gridkit
