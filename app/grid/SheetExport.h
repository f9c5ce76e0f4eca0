#pragma once
// Saving what a sheet shows (header rows, data rows, total rows) as a .xls
// workbook the user names.
#include "app/grid/GridExport.h"
#include "app/grid/SS_SHEET.h"

namespace gridkit {

// Asks for a file (proposing today's date and name), confirms overwriting,
// writes the file and reports the outcome. The grid is the same afterwards,
// whatever happens while the header and total rows are in it.
void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders);

// The same with the step that writes the prepared grid to path given.
void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders, const SheetWriter &write);

// The folder the next export offers; empty until the first export.
QString lastExportFolder();
void setLastExportFolder(const QString &folder);

} // namespace gridkit
