#include "app/grid/SheetExport.h"

#include "app/frame/uitools/FileNameClean.h"
#include "app/grid/SheetServices.h"
#include "platform/spread/CellFormat.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace gridkit {

using spread::kHeader;

namespace {

QString &exportFolder()
{
    static QString folder;
    return folder;
}

bool sheetIsEmpty(const SS_SHEET &sheet)
{
    spread::Spread &grid = *sheet.grid;
    if (grid.maxRows() > 1)
        return false;
    grid.setRow(1);
    for (int c = 1; c <= sheet.colCount; ++c) {
        grid.setCol(c);
        if (!grid.text().trimmed().isEmpty())
            return false;
    }
    return true;
}

void appendTotals(const SS_SHEET &sheet, spread::Spread &grid)
{
    spread::Spread &total = *sheet.totalGrid;
    for (int i = 1; i <= sheet.totalRows; ++i) {
        grid.setMaxRows(grid.maxRows() + 1);
        const int row = grid.maxRows();
        styleExportRows(grid, row, row, spread::HAlignRight);
        for (int j = 1; j <= grid.maxCols(); ++j) {
            total.setCol(j);
            total.setRow(i);
            grid.setCol(j);
            grid.setRow(row);
            // The text goes in as it shows before the cell takes the total's
            // number look, which reads it as the figure it is: a total stays
            // the number it is, so the file sums as the grid does, and one no
            // number cell holds (beyond the largest double) stays its text.
            grid.setText(total.text());
            if (spread::isNumberCell(total.cellStyle(j, i))) {
                grid.setCellStyleFrom(total, j, i);
                grid.setTypeHAlign(spread::HAlignRight);
                grid.setTypeVAlign(spread::VAlignCenter);
            }
            grid.setForeColor(total.foreColor());
            grid.setBackColor(total.backColor());
        }
    }
    const int first = grid.maxRows() - sheet.totalRows + 1;
    grid.addCellSpan(1, first, 1, sheet.totalRows);
    grid.setText(1, first, total.cellText(kHeader, 1));
}

// Writes the prepared grid; true when the file was written (with what it holds
// otherwise than the grid shows), else false and why.
bool writeSheet(const SS_SHEET &sheet, bool withHeaders, const QString &path, const SheetWriter &write, QString &reason,
                spread::ExportChanges &changes)
{
    spread::Spread &grid = *sheet.grid;
    ExportPreparation prepared(grid);
    if (withHeaders)
        prepared.putHeaderRows();
    if (sheet.hasTotal == -1)
        appendTotals(sheet, grid);
    prepared.unlock();
    return write(grid, path, reason, changes);
}

} // namespace

void sheetSaveFailed(const QString &reason)
{
    sheetMessage(1, 3, QStringLiteral("저장을 실패하였습니다."),
                 withReason(QStringLiteral("정상적으로 저장되지 않았습니다."), reason));
}

void sheetSaveFailed(const vb::Error &error)
{
    if (error.number() == vb::errPermissionDenied)
        sheetMessage(1, 3, QStringLiteral("오류가 발생했습니다."),
                     error.description() + QStringLiteral("\r\n파일이 사용중이면 닫아주십시오."));
    else
        sheetSaveFailed(error.description());
}

QString lastExportFolder()
{
    return exportFolder();
}

void setLastExportFolder(const QString &folder)
{
    exportFolder() = folder;
}

void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders)
{
    sbSS_MOVE_EXCEL(sheet, name, withHeaders, excelWriter());
}

void sbSS_MOVE_EXCEL(SS_SHEET &sheet, const QString &name, bool withHeaders, const SheetWriter &write)
{
    bool prepared = false;
    try {
        if (sheetIsEmpty(sheet)) {
            sheetMessage(1, 1, QStringLiteral("조회된 데이타가 없습니다."),
                         QStringLiteral("저장할 데이타가 존재하지 않아 저장을 취소합니다."));
            return;
        }
        // Said before a file is asked for: the rows could not all go into it.
        const int otherRows = (withHeaders ? sheet.grid->colHeaderRows() : 0) + (sheet.hasTotal == -1 ? sheet.totalRows : 0);
        if (const auto refusal = rowsBeyondFile(sheet.grid->maxRows(), otherRows)) {
            sheetMessage(1, 3, refusal->title, refusal->text);
            return;
        }
        if (exportFolder().isEmpty())
            exportFolder() = win::programDirectory() + u'/';
        ui::SaveFileRequest request;
        request.title = QStringLiteral("엑셀로 내보내기");
        request.initialDir = exportFolder();
        request.fileName = ui::services().now().toString(QStringLiteral("yyyyMMdd")) + u' ' + frame::fnFileNameClean(name, QString());
        request.filter = QStringLiteral("Excel File (*.xls)");
        request.defaultExt = QStringLiteral("xls");
        const std::optional<QString> chosen = ui::services().saveFileName(request);
        if (!chosen)
            return; // cancelled: no message
        if (chosen->isEmpty()) {
            sheetMessage(1, 3, QStringLiteral("작업을 취소하셨습니다."),
                         QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."));
            return;
        }
        const QString path = *chosen;
        exportFolder() = QFileInfo(path).absolutePath() + u'/';
        if (QFileInfo::exists(path)) {
            if (!sheetMessage(3, 2, QStringLiteral("파일이 이미 존재합니다."), QStringLiteral("파일을 덮어쓰시겠습니까?"), 2))
                return;
            // The old file stays until the new one has replaced it whole (the
            // writer saves through a temporary file), so a failed export loses
            // nothing; a folder that would not let it be replaced is refused
            // here, as removing it first was.
            if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
                vb::raise(vb::errPermissionDenied);
        }
        prepared = true;
        QString reason;
        spread::ExportChanges changes;
        const bool saved = writeSheet(sheet, withHeaders, path, write, reason, changes);
        if (saved) {
            sheetMessage(1, 1, QStringLiteral("저장하였습니다."),
                         QStringLiteral("아래 경로로 저장하였습니다.\r\n\r\n경로 : ") + path);
            if (const auto changed = changedCellsText(*sheet.grid, changes))
                sheetMessage(1, 3, QStringLiteral("그대로 저장하지 못한 값이 있습니다."), *changed);
        } else {
            sheetSaveFailed(reason);
        }
    } catch (const vb::Error &e) {
        if (prepared || e.number() == vb::errPermissionDenied)
            sheetSaveFailed(e);
    } catch (const std::exception &e) {
        if (prepared)
            sheetSaveFailed(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace gridkit
