/*
 * Fills a detail grid from a query: fillDetail opens the call detailCall builds from the procedure
 * name and argument count, copies the first detailColumnCount(kind) field texts of each record,
 * closes the query, and hands the records to buildDetailGrid. Each resulting row is then written
 * into the grid in its own step, with total rows painted and fabric data rows fitted in height,
 * and reportFigureFaults is called once with the first bad or unshowable figure.
 */
#include "app/screens/fkvq0118/DetailFill.h"

#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/OrderFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"

namespace fkvq0118 {

using frame::step;

bool fillDetail(data::clsDataModule &query, spread::SpreadModel &grid, DetailGrid kind, const QString &procedure,
                const QStringList &arguments)
{
    // An unopened statement returns false before the grid is touched.
    if (!services::open(query, services::Statement(detailCall(procedure, int(arguments.size())), arguments)))
        return false;
    const int columns = detailColumnCount(kind);
    std::vector<std::vector<QString>> records;
    step([&] {
        services::forEachRecord(query, [&](data::clsDataModule &record) {
            records.push_back(services::fieldTexts(record, columns));
        });
    });
    step([&] { query.MClose(); });

    std::optional<gridkit::BadNumber> bad, unshowable;
    std::vector<DetailRow> rows = buildDetailGrid(kind, records, &bad, &unshowable);
    const gridkit::RedrawOff quiet(grid);
    // No rows: the grid is emptied to one row and the call still succeeds.
    if (rows.empty()) {
        step([&] { gridkit::emptyGrid(grid, 1); });
        return true;
    }
    step([&] { gridkit::emptyGrid(grid, int(rows.size())); });
    // Written as every list writes: a figure as its number, and a text the
    // "계" line left out nowhere as a figure.
    gridkit::CellFaults faults;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        step([&] {
            gridkit::ListRow line;
            line.kind = rows[r].total ? gridkit::RowKind::Total : gridkit::RowKind::Data;
            line.cells = std::move(rows[r].cells);
            line.figures = std::move(rows[r].figures);
            gridkit::writeListRow(grid, row, line, faults);
            if (!rows[r].total) {
                if (kind == DetailGrid::Fabric)
                    fitFabricRowHeight(grid, row);
                return;
            }
            paintTotalRow(grid, row, 1, columns, QColor(240, 240, 240), QColor(0, 0, 150), detailLabelColumn(kind));
        });
    }
    // firstOf picks between the fault found while building and the one found while writing, so one
    // report covers both.
    gridkit::reportFigureFaults(grid, gridkit::firstOf(bad, faults.refused),
                                gridkit::firstOf(unshowable, faults.unshowable));
    return true;
}

} // namespace fkvq0118
