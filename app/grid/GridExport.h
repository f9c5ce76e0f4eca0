#pragma once
// A grid made ready to be written to a spreadsheet file and put back
// afterwards: its column header rows copied in front of the data rows as
// centred black text, protection off and both scroll bars on while the file
// is written. Both exports (the sheets' and the lists') write this way.
#include "platform/spread/SpreadModel.h"

#include <functional>

namespace gridkit {

// Writes the prepared grid to path; true when the file was written.
using SheetWriter = std::function<bool(spread::SpreadModel &grid, const QString &path)>;

// The grid's own .xls writer, one sheet named "Sheet1", no log.
SheetWriter excelWriter();

class ExportPreparation {
public:
    // Remembers the rows, redraw, protection and scroll bars and turns redraw off.
    explicit ExportPreparation(spread::SpreadModel &grid);
    // Puts every one of them back, whatever happened since; rows added after
    // the data rows (totals) go as well.
    ~ExportPreparation();
    ExportPreparation(const ExportPreparation &) = delete;
    ExportPreparation &operator=(const ExportPreparation &) = delete;

    // The column header rows become the first data rows.
    void putHeaderRows();
    // Protection off and both scroll bars, as the writer needs the grid.
    void unlock();

private:
    spread::SpreadModel &m_grid;
    int m_rows;
    bool m_reDraw;
    bool m_protect;
    int m_scrollBars;
    int m_headerRows = 0;
};

// Rows row..row2 over every column as static text aligned hAlign and centred
// vertically; centred rows are written black.
void styleExportRows(spread::SpreadModel &grid, int row, int row2, int hAlign);

} // namespace gridkit
