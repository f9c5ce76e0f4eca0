/*
 * Exports the list grid to a .xls file chosen by the user. It refuses an empty list, then a row
 * count the file cannot hold, before asking for a path. Next it asks for the path, with a
 * date-based proposed name, and confirms any overwrite. It then prepares the grid (header rows in,
 * cells unlocked) and hands it to the SheetWriter. Success is reported with the path and any
 * changed cells; a failure is reported with the reason the writer gave or the exception carried.
 */
#include "app/grid/ListExport.h"

#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/win/Paths.h"

#include <QFileInfo>

namespace gridkit {

namespace {

const QString kTitle = QStringLiteral("내보내기");
// The messages end in five blanks, as the users know them.
const QString kPad = QStringLiteral("     ");

bool listIsEmpty(const spread::SpreadModel &grid)
{
    // A grid of one row (or none) whose first cell is blank or only spaces counts as empty; a grid
    // of two or more rows never does, whatever it holds.
    return grid.maxRows() <= 1 && grid.cellText(1, 1).trimmed().isEmpty();
}

} // namespace

void exportList(spread::SpreadModel &grid, const QString &nameSuffix, const SheetWriter &write)
{
    ui::Services &ui = ui::services();
    if (listIsEmpty(grid)) {
        ui.messageBox(QStringLiteral("조회된 데이타가 없습니다.") + kPad, kTitle, ui::Icon::Information);
        return;
    }
    // Said before a file is asked for: the rows could not all go into it.
    if (const auto refusal = rowsBeyondFile(grid.maxRows(), grid.colHeaderRows())) {
        ui.messageBox(refusal->text + kPad, kTitle, ui::Icon::Exclamation);
        return;
    }
    QString path;
    // Any exception while asking for the path or confirming the overwrite ends the export without
    // a message.
    try {
        ui::SaveFileRequest request;
        request.title = QStringLiteral("엑셀로 내보내기");
        request.initialDir = win::programDirectory() + u'/';
        request.fileName = ui.now().toString(QStringLiteral("yyyyMMdd")) + nameSuffix;
        request.filter = QStringLiteral("Excel File (*.xls)");
        request.defaultExt = QStringLiteral("xls");
        const std::optional<QString> chosen = ui.saveFileName(request);
        // A cancelled dialog (no value) and an empty name both end the export quietly.
        if (!chosen || chosen->isEmpty())
            return;
        path = *chosen;
        // An existing file is replaced only on an explicit Yes; any other answer returns before
        // anything is prepared.
        if (QFileInfo::exists(path)
            && ui.messageBox(QStringLiteral("파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?") + kPad, kTitle,
                             ui::Icon::Question, ui::Buttons::YesNo) != ui::vbYes)
            return;
    } catch (const std::exception &) {
        return; // nothing was changed or written
    }

    // The writer replaces an existing file only once the new one is complete.
    bool saved = false;
    QString reason;
    spread::ExportChanges changes;
    try {
        // prepared lives only inside this try block, so it is destroyed before any message box
        // shows, also when write throws.
        ExportPreparation prepared(grid);
        prepared.putHeaderRows();
        prepared.unlock();
        // write reports success through its result and fills reason and changes; a throw leaves
        // saved false, and the exception's text becomes the reason.
        saved = write(grid, path, reason, changes);
    } catch (const vb::Error &e) {
        reason = e.description();
    } catch (const std::exception &e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    if (saved) {
        ui.messageBox(QStringLiteral("아래 경로로 저장하였습니다.") + kPad + QStringLiteral("\r\n\r\n경로 : ") + path + kPad,
                      QStringLiteral("저장성공"), ui::Icon::Information);
        // The changed-cells warning follows only a successful save, and only when changedCellsText
        // returns a text.
        if (const auto changed = changedCellsText(grid, changes))
            ui.messageBox(*changed, kTitle, ui::Icon::Exclamation);
    } else
        ui.messageBox(withReason(QStringLiteral("저장을 실패하였습니다.") + kPad, reason), QString(), ui::Icon::Exclamation);
}

} // namespace gridkit
