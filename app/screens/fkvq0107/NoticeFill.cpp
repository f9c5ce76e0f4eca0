#include "app/screens/fkvq0107/NoticeFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace fkvq0107 {

using frame::step;

namespace {

// Columns that hold sums: a text there that is no number is refused by the
// number cell, and was reported once for the query.
std::vector<bool> summedColumns()
{
    std::vector<bool> summed(size_t(kColumnCount), false);
    for (int col : {cOrderQty, cToday, cCumulative, cBalance})
        summed[size_t(col - 1)] = true;
    return summed;
}

void writeTotal(spread::SpreadModel &totalGrid, const gridkit::ListRow &row)
{
    if (totalGrid.maxRows() < 1)
        totalGrid.setMaxRows(1);
    const int last = totalGrid.maxRows();
    for (int col : {cOrderQty, cToday, cCumulative, cBalance})
        totalGrid.setText(col, last, row.text(col));
}

} // namespace

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, spread::SpreadModel &totalGrid,
                         const data::BoundText &statement, const std::function<void()> &filling)
{
    FillOutcome outcome;
    if (!services::open(query, statement))
        return outcome;
    outcome.opened = true;

    bool empty = true;
    step([&] { empty = query.Eof(); });
    outcome.rows = !empty;
    if (!empty) {
        if (filling)
            step(filling);
        const gridkit::RedrawOff quiet(grid);
        const std::vector<bool> summed = summedColumns();
        gridkit::RowHeights heights(grid);
        grid.setMaxRows(0);
        gridkit::ListEngine engine(
            noticeListRules(),
            [&](gridkit::ListRow &&row) {
                if (row.kind == gridkit::RowKind::Total) {
                    writeTotal(totalGrid, row);
                    return;
                }
                const int at = grid.maxRows() + 1;
                grid.setMaxRows(at);
                gridkit::writeListRow(grid, at, row, summed);
                if (row.kind == gridkit::RowKind::Data)
                    heights.fit(at);
            },
            [&](const gridkit::CellSpan &span) {
                grid.addCellSpan(span.col, int(span.firstRow) + 1, 1, int(span.rowCount));
            });
        // An error ends the fill where it stands: no closing rows, spans or total follow.
        outcome.completed = step([&] {
            services::forEachRecord(query, [&](data::clsDataModule &record) {
                std::vector<QString> fields = services::fieldTexts(record, kFieldCount);
                toColumnOrder(fields);
                engine.add(std::move(fields));
            });
            engine.finish();
        });
        outcome.records = int32_t(engine.recordCount());
        outcome.lines = grid.maxRows();
        outcome.firstBadNumber = engine.firstBadNumber();
        if (const auto &bad = outcome.firstBadNumber)
            frame::reportBadNumber(gridkit::columnHeading(grid, bad->column), int(bad->row) + 1);
    }
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0107
