#pragma once
// Saving what a sheet shows (header rows, data rows, total rows) as a .xls
// workbook the user names.
#include "app/grid/GridExport.h"
#include "app/grid/SS_SHEET.h"
#include "platform/vb/Error.h"

namespace gridkit {

// Asks for a file (proposing today's date and name), confirms overwriting,
// writes the file and reports the outcome. The grid is the same afterwards,
// whatever happens while the header and total rows are in it.
void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders);

// The same with the step that writes the prepared grid to path given.
void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders, const SheetWriter &write);

// What the user is told of a file the sheet's windows could not write: the
// reason the writer gave, or for a raised error its description; a refusal
// for want of rights (error 70) as a file another program may hold open.
void sheetSaveFailed(const QString &reason);
void sheetSaveFailed(const vb::Error &error);

// The folder the next export offers; empty until the first export.
QString lastExportFolder();
void setLastExportFolder(const QString &folder);

} // namespace gridkit
