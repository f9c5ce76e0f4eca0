#pragma once
// The notice's sheet: the values the screen gives its sheet record before
// binding, and the 21 column definitions (column 0 the row headers).
#include "app/grid/SS_SHEET.h"

namespace fkvq0107 {

// One total row, one header row, 20 columns, locked columns coloured, rows
// as the fill sizes them, 11 rows a page.
void setNoticeSheetValues(gridkit::SS_SHEET &sheet);

// Stores the 21 definitions; nothing reaches the grids yet.
void defineNoticeColumns(gridkit::SS_SHEET &sheet);

} // namespace fkvq0107
