#pragma once
// A grid made ready to be written to a spreadsheet file and put back
// afterwards: its column header rows copied in front of the data rows as
// centred black text, protection off and both scroll bars on while the file
// is written. Both exports (the sheets' and the lists') write this way.
#include "platform/spread/SpreadModel.h"

#include <functional>
#include <optional>

namespace gridkit {

// Writes the prepared grid to path; true when the file was written, with the
// cells it holds otherwise than the grid shows them in changes; else false
// with what stopped it in reason.
using SheetWriter = std::function<bool(spread::SpreadModel &grid, const QString &path, QString &reason,
                                       spread::ExportChanges &changes)>;

// The grid's own .xls writer, one sheet named "Sheet1", no log.
SheetWriter excelWriter();

// Data rows that, with the header and total rows written beside them, do not
// fit one sheet of the file: the title and text that say so and how many rows
// a list may have. Nothing when they fit.
struct ExportRefusal {
    QString title;
    QString text;
};
std::optional<ExportRefusal> rowsBeyondFile(int dataRows, int otherRows);

// The failure text followed by the reason the writer gave, when it gave one.
QString withReason(const QString &text, const QString &reason);

// What the user is told once a file is written that holds a cell otherwise
// than the grid shows it: the first cell of each kind, by its column's
// heading and its row in the file. Nothing when every cell went as it shows.
std::optional<QString> changedCellsText(const spread::SpreadModel &grid, const spread::ExportChanges &changes);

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
