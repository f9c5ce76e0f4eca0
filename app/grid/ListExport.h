#pragma once
// The lists' own export: the grid as it shows (column header rows, then every
// row with its subtotal and total rows) into a .xls file the user names,
// proposed as today's date followed by the list's name.
#include "app/grid/GridExport.h"

namespace gridkit {

// nameSuffix follows the date in the proposed name (" 원단출고 조회"). The
// grid is the same afterwards, whatever fails once its header rows are in,
// and a failure is reported.
void exportList(spread::SpreadModel &grid, const QString &nameSuffix, const SheetWriter &write = excelWriter());

} // namespace gridkit
