#pragma once
// A sheet on its screen: binding the screen's controls, preparing both grids,
// laying out grids and move bar, giving the grid its rows, and keeping the
// move bar's scroll bar and line boxes in step with the rows.
#include "app/grid/SS_SHEET.h"

namespace gridkit {

// The name a control of element index carries on its form, e.g. "SS(0)".
QString controlName(const QString &name, int index);

// Finds the sheet's controls on form by name and element index (SS_SUM only
// when hasTotal is −1) and puts up the seven tooltips.
void sbSS_MOVE_BIND(QWidget &form, SS_SHEET &sheet, int16_t index);
// Header rows, fonts and column count of both grids, empty definitions, the
// buttons' tags and the bar's range. headerRows, colCount and totalRows first.
void sbSS_MOVE_INIT(SS_SHEET &sheet);
// Lets go of the controls, the definitions and the tooltips.
void sbSS_MOVE_FREE(SS_SHEET &sheet);
// Grid, total grid, back strip, scroll bar and lower frame for a container
// containerHeight twips high; both line boxes back in their place.
void sbSS_MOVE_RESIZE(SS_SHEET &sheet, int32_t containerHeight);
// The line boxes widen leftwards out of the back strip, over the grids; a
// figure under a box reads as another figure, so the grids end before the
// widest the boxes take for the row count, focused or not (the current line
// never has more digits), and scrolling moves nothing.
void keepGridsClearOfLineBoxes(SS_SHEET &sheet);
// The buttons, the scroll bar and the lower frame inside the back strip.
void sbSS_MOVE_BTNPOS(SS_SHEET &sheet);
// Places the current-line box (which 0) or the line-count box (1); focused
// widens it leftwards while its number has four digits or more.
void sbSS_MOVE_TXTPOS(SS_SHEET &sheet, int16_t which, bool focused);
// Places both line boxes again whenever their text changes, so that a longer
// number is never cut (connected once per box).
void followLineBoxes(SS_SHEET &sheet);
// n data rows, emptied first; the total grid's cells cleared.
void sbSS_MOVE_ROWS(SS_SHEET &sheet, int16_t n);
// The move bar before a query: boxes reset, moves off, go-to panel hidden.
void sbSS_MOVE_CLEAR(SS_SHEET &sheet);
// Rows in a view, the bar's page, value and enabling, and both line boxes.
void sbSS_MOVE_REFRESH(SS_SHEET &sheet);
// The rows a page move steps by, taken again into visibleRows: where rows keep
// heights of their own, the rows the view shows whole from its top row
// (fixedVisibleRows before the view is laid out).
int pageRows(SS_SHEET &sheet);
// The last top row, where the view shows the last row: where rows keep
// heights of their own, the view's, for the rows at the end may show more or
// fewer than a page from the top.
int endTopRow(SS_SHEET &sheet);
// Follows a column-width change (kind 1, columns first..last) into the total
// grid, or a row-height change (other kinds, row first) into every data row.
void sbSS_MOVE_SIZECHG(SS_SHEET &sheet, int16_t kind, int32_t first, int32_t last);

// Twips geometry of the move bar's plain controls (15 twips a pixel).
int leftTwips(const QWidget *w);
int topTwips(const QWidget *w);
int widthTwips(const QWidget *w);
int heightTwips(const QWidget *w);
void moveTwips(QWidget *w, int left, int top, int width, int height);

// "###,###,##0" as the line boxes show numbers.
QString lineText(double number);

} // namespace gridkit
