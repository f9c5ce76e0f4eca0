#include "controls/grid/HandOff.h"

#include "platform/spread/ExcelLooks.h"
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

// The rows that go, each with the columns of its cells that go.
struct Place {
    int row;
    std::vector<int> cols;
};

std::vector<int> everyColumn(const SpreadModel &grid)
{
    std::vector<int> cols;
    for (int c = 1; c <= grid.maxCols(); ++c)
        cols.push_back(c);
    return cols;
}

std::vector<Place> handOffPlaces(SpreadModel &grid)
{
    std::vector<Place> places;
    const int mode = grid.operationMode();
    const std::vector<int> all = everyColumn(grid);
    if (mode == OperationMulti || mode == OperationExtended) {
        places.push_back({0, all});
        // Every selected row once, in the grid's order, however many there are.
        for (int r = grid.getMultiSelItem(0); r > 0; ) {
            places.push_back({r, all});
            const int next = grid.getMultiSelItem(r);
            if (next <= r)
                break;
            r = next;
        }
        return places;
    }
    const int last = grid.dataRowCnt();
    if (mode != OperationNormal && grid.isBlockSelected()) {
        for (int r = 0; r <= last; ++r) {
            Place place{r, {}};
            for (int c : all)
                if (grid.isCellSelected(c, r))
                    place.cols.push_back(c);
            if (!place.cols.empty())
                places.push_back(std::move(place));
        }
        return places;
    }
    for (int r = 0; r <= last; ++r)
        places.push_back({r, all});
    return places;
}

std::vector<QStringList> textsAt(SpreadModel &grid, const std::vector<Place> &places)
{
    std::vector<QStringList> rows;
    rows.reserve(places.size());
    for (const Place &place : places) {
        grid.setRow(place.row);
        QStringList cells;
        for (int c : place.cols)
            cells.append(cellText(grid, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The workbooks handed off in this run, removed when the program ends: they
// hold the customer's rows and nobody else clears the temporary folder.
class HandOffFiles {
public:
    ~HandOffFiles() { removeAll(); }
    void add(const QString &path) { m_paths.append(path); }
    void removeAll()
    {
        for (const QString &path : std::as_const(m_paths))
            QFile::remove(path);
        m_paths.clear();
    }

private:
    QStringList m_paths;
};

HandOffFiles &handOffFiles()
{
    static HandOffFiles files;
    return files;
}

// The workbook lands in the temporary folder, where the spreadsheet program
// finds it while it stays open. Number cells go as numbers in their own look,
// so the program can sum them.
QString writeWorkbook(const SpreadModel &grid, const std::vector<Place> &places, const std::vector<QStringList> &rows)
{
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    ExcelLooks looks(grid, book);
    for (size_t r = 0; r < rows.size() && int(r) < xls::kMaxRows; ++r)
        for (int c = 0; c < rows[r].size() && c < xls::kMaxCols; ++c)
            if (!rows[r][c].isEmpty())
                looks.write(sheet, int(r), c, grid.store().styleId(places[r].cols[size_t(c)], places[r].row),
                            QStringView(rows[r][c]));
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("qmsale-XXXXXX.xls")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString path = file.fileName();
    file.close();
    handOffFiles().add(path);
    if (!book.save(path, nullptr)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace

void removeHandOffFiles()
{
    handOffFiles().removeAll();
}

std::vector<QStringList> handOffRows(SpreadModel &grid)
{
    return textsAt(grid, handOffPlaces(grid));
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
    const std::vector<Place> places = handOffPlaces(grid);
    const std::vector<QStringList> rows = textsAt(grid, places);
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
    const QString path = writeWorkbook(grid, places, rows);
    if (!path.isEmpty())
        services.openDocument(path);
    return true;
}

} // namespace QMOcx
