/*
 * Lets an export use the grid's own .xls writer: it refuses data that cannot fit one sheet, builds
 * the failure text and the notice about cells written otherwise than shown, and reshapes the grid
 * for writing. ExportPreparation is built first, which turns redraw off. putHeaderRows and unlock
 * then ready the grid, the writer runs, and the destructor restores the grid.
 */
#include "app/grid/GridExport.h"

#include "app/grid/GridWrite.h"
#include "platform/xls/Workbook.h"

#include <QLocale>
#include <QStringList>

namespace gridkit {

using spread::kHeader;

SheetWriter excelWriter()
{
    return [](spread::SpreadModel &grid, const QString &path, QString &reason, spread::ExportChanges &changes) {
        return grid.exportToExcel(path, QStringLiteral("Sheet1"), QString(), &reason, &changes);
    };
}

std::optional<ExportRefusal> rowsBeyondFile(int dataRows, int otherRows)
{
    // Summed in 64 bits so that a large dataRows plus otherRows cannot overflow int before the
    // comparison; a total equal to the limit still fits.
    if (qint64(dataRows) + otherRows <= xls::kMaxRows)
        return std::nullopt;
    const QLocale c(QLocale::English, QLocale::UnitedStates); // 65,536
    // The second figure is the room left for list rows once otherRows are taken from the sheet's
    // limit.
    return ExportRefusal{QStringLiteral("자료가 너무 많습니다."),
                         QStringLiteral("엑셀 파일(*.xls) 한 시트에는 %1행까지 저장할 수 있어 저장을 취소합니다.\r\n"
                                        "목록은 %2행까지 저장할 수 있으나 조회된 목록은 %3행입니다.")
                             .arg(c.toString(xls::kMaxRows), c.toString(xls::kMaxRows - otherRows),
                                  c.toString(dataRows))};
}

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral("\r\n\r\n") + reason;
}

std::optional<QString> changedCellsText(const spread::SpreadModel &grid, const spread::ExportChanges &changes)
{
    QStringList lines;
    const auto name = [&grid](const QString &line, const spread::CellPlace &place) {
        return line.arg(columnHeading(grid, place.col), QString::number(place.row));
    };
    if (changes.numberAsText)
        lines << name(
            QStringLiteral("'%1' 열 %2행의 값은 엑셀 파일(*.xls)에 숫자로 저장할 수 없어 글자로 저장하였습니다."),
            *changes.numberAsText);
    if (changes.cutText)
        lines << name(QStringLiteral("'%1' 열 %2행의 글은 엑셀 파일(*.xls)의 한 칸에 다 들어가지 않아 앞의 ") +
                          QLocale(QLocale::English, QLocale::UnitedStates).toString(xls::kMaxCellChars) +
                          QStringLiteral("자만 저장하였습니다."),
                      *changes.cutText);
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(QStringLiteral("\r\n"));
}

ExportPreparation::ExportPreparation(spread::SpreadModel &grid)
    : m_grid(grid)
    , m_rows(grid.maxRows())
    , m_reDraw(grid.reDraw())
    , m_protect(grid.protect())
    , m_scrollBars(grid.scrollBars())
{
    m_grid.setReDraw(false);
}

ExportPreparation::~ExportPreparation()
{
    // The destructor may run while an exception from the writer unwinds, and a second exception
    // escaping here would end the program.
    try {
        // The header copies sit at row 1 and come out first; setMaxRows then also drops any total
        // rows appended beyond the original count.
        if (m_headerRows > 0)
            m_grid.deleteRows(1, m_headerRows);
        m_grid.setMaxRows(m_rows);
        m_grid.setProtect(m_protect);
        m_grid.setScrollBars(m_scrollBars);
        // Redraw comes back last, so the grid repaints only once everything else is restored.
        m_grid.setReDraw(m_reDraw);
    } catch (const std::exception &) {
    }
}

void ExportPreparation::putHeaderRows()
{
    const int n = m_grid.colHeaderRows();
    if (n <= 0)
        return;
    // The row count grows by n before the insert, so the data rows pushed down stay inside the
    // grid.
    m_grid.setMaxRows(m_grid.maxRows() + n);
    m_grid.insertRows(1, n);
    // Recorded before the copy and styling, so the destructor removes the inserted rows even if
    // those steps throw.
    m_headerRows = n;
    // With two header rows, rows kHeader and kHeader+1 over every column land on rows 1 and 2.
    m_grid.copyRange(1, kHeader, m_grid.maxCols(), kHeader + n - 1, 1, 1);
    styleExportRows(m_grid, 1, n, spread::HAlignCenter);
}

void ExportPreparation::unlock()
{
    m_grid.setProtect(false);
    m_grid.setScrollBars(spread::ScrollBarsBoth);
}

void styleExportRows(spread::SpreadModel &grid, int row, int row2, int hAlign)
{
    grid.setBlockMode(true);
    grid.setCol(1);
    grid.setCol2(grid.maxCols());
    grid.setRow(row);
    grid.setRow2(row2);
    grid.setCellType(spread::CellStatic);
    // Only centred rows, which are the header copies, have their text colour forced to 0; other
    // alignments keep their colours.
    if (hAlign == spread::HAlignCenter)
        grid.setForeColor(0);
    grid.setTypeHAlign(hAlign);
    grid.setTypeVAlign(spread::VAlignCenter);
    grid.setBlockMode(false);
}

} // namespace gridkit
