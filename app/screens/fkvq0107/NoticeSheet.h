#pragma once
// The notice's sheet columns: the 21 definitions (column 0 the row headers),
// shared by the window and the benchmark.
#include "app/grid/SS_SHEET.h"

namespace fkvq0107 {

// Stores the 21 definitions; nothing reaches the grids yet.
void defineNoticeColumns(gridkit::SS_SHEET &sheet);

} // namespace fkvq0107
