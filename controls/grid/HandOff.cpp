#include "controls/grid/HandOff.h"

#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/ui/Services.h"
#include "platform/xls/Workbook.h"

#include <QDir>
#include <QTemporaryFile>

namespace QMOcx {

using namespace spread;

namespace {

QString cellText(SpreadModel &grid, int col)
{
    grid.setCol(col);
    QString text = grid.text();
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QStringList wholeRow(SpreadModel &grid, int row)
{
    grid.setRow(row);
    QStringList cells;
    const int cols = grid.maxCols();
    for (int c = 1; c <= cols; ++c)
        cells.append(cellText(grid, c));
    return cells;
}

// The workbook lands in the temporary folder, where the spreadsheet program
// finds it while it stays open; the program, not this one, decides its end.
QString writeWorkbook(const std::vector<QStringList> &rows)
{
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    for (size_t r = 0; r < rows.size() && int(r) < xls::kMaxRows; ++r)
        for (int c = 0; c < rows[r].size() && c < xls::kMaxCols; ++c)
            if (!rows[r][c].isEmpty())
                sheet.setText(int(r), c, rows[r][c]);
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("qmsale-XXXXXX.xls")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString path = file.fileName();
    file.close();
    if (!book.save(path, nullptr)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace

std::vector<QStringList> handOffRows(SpreadModel &grid)
{
    std::vector<QStringList> rows;
    const int mode = grid.operationMode();
    if (mode == OperationMulti || mode == OperationExtended) {
        rows.push_back(wholeRow(grid, 0));
        // Every selected row once, in the grid's order, however many there are.
        for (int r = grid.getMultiSelItem(0); r > 0; ) {
            rows.push_back(wholeRow(grid, r));
            const int next = grid.getMultiSelItem(r);
            if (next <= r)
                break;
            r = next;
        }
        return rows;
    }
    const int last = grid.dataRowCnt();
    if (mode != OperationNormal && grid.isBlockSelected()) {
        const int cols = grid.maxCols();
        for (int r = 0; r <= last; ++r) {
            grid.setRow(r);
            QStringList cells;
            for (int c = 1; c <= cols; ++c)
                if (grid.isCellSelected(c, r))
                    cells.append(cellText(grid, c));
            if (!cells.isEmpty())
                rows.push_back(cells);
        }
        return rows;
    }
    for (int r = 0; r <= last; ++r)
        rows.push_back(wholeRow(grid, r));
    return rows;
}

QString handOffText(const std::vector<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            text += cell;
            text += u'\t';
        }
        text += u'\n';
    }
    return text;
}

bool sbSSToExcel(SpreadModel &grid)
{
    const std::vector<QStringList> rows = handOffRows(grid);
    const QString text = handOffText(rows);
    ui::Services &services = ui::services();
    services.clearClipboard();
    services.setClipboardText(text);
    // Another program may hold the clipboard; pasting what it holds would hand over the wrong rows.
    if (services.clipboardText() != text) {
        ui::msgBox(QStringLiteral("클립보드에 자료를 넣을 수 없어 Excel로 보내지 못했습니다."), QStringLiteral("자료 관리"),
                   ui::Icon::Exclamation);
        return false;
    }
    const QString path = writeWorkbook(rows);
    if (!path.isEmpty())
        services.openDocument(path);
    return true;
}

} // namespace QMOcx
