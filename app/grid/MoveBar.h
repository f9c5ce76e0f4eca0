#pragma once
// The move bar beside a sheet's grid: six move buttons, a scroll bar that
// pages by whole views, the current-line box and the go-to panel. The grid and
// the bar move each other; the skip flags keep either side from answering the
// change the other side made.
#include "app/grid/SS_SHEET.h"

#include <functional>

namespace gridkit {

// Moves the top row by tag ("TOP", "PUP", "1UP", "1DN", "PDN", "END"); the four
// stepping tags also start the main window's repeat timer.
void sbSS_MOVE_GO(SS_SHEET &sheet, const QString &tag);
// A move button was released: the repeat stops, the grid takes the focus.
void sbSS_MOVE_STOP(SS_SHEET &sheet);
// The bar's value changed (a click in its trough): one view up or down.
void sbSS_MOVE_SCLCHG(SS_SHEET &sheet);
// The bar's thumb is dragged: the top row in proportion.
void sbSS_MOVE_SCLPOS(SS_SHEET &sheet);
// The grid moved its top row itself: the bar and the line box follow.
void sbSS_MOVE_TOPCHG(SS_SHEET &sheet);
// The current-line box was double-clicked: the go-to panel slides out, or hides.
void sbSS_MOVE_GOSHOW(SS_SHEET &sheet);
// The go-to number changed: kept within 1 and the last top row.
void sbSS_MOVE_GOCHECK(SS_SHEET &sheet);
// A key in the go-to box: 13 jumps, 27 (also its focus loss) hides the panel.
void sbSS_MOVE_GOKEY(SS_SHEET &sheet, int16_t keyCode);

// What a screen passes to connectMoveBar: whether a query result is shown,
// and the screen's own handlers of the export, find, graph and refresh buttons.
struct MoveBarHandlers {
    std::function<bool()> queried;
    std::function<void()> exportClick;
    std::function<void()> findClick;
    std::function<void()> graphClick;
    std::function<void()> refreshClick;
    std::function<void()> graphMenu;
    std::function<void()> refreshMenu;
    // The height of the panel that holds the sheet, for the layout after a
    // column-width change.
    std::function<int()> containerHeight;
};

// Connects the events of a bound sheet's grids and move bar to the routines
// above, as every sheet screen wires them.
void connectMoveBar(SS_SHEET &sheet, QObject *context, MoveBarHandlers handlers);

} // namespace gridkit
