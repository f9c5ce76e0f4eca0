#include "app/screens/fkvq0107_1/NoticeFill.h"

#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0107_1/NoticeList.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"

#include <algorithm>

namespace fkvq0107_1 {

bool openNotice(data::clsDataModule &query, const Conditions &conditions)
{
    return services::open(query, services::Statement(procedureCall(), procedureArguments(conditions)));
}

FillOutcome fillNotice(data::clsDataModule &query, spread::SpreadModel &grid, spread::SpreadModel &total)
{
    FillOutcome outcome;
    outcome.opened = true;
    const gridkit::ListRules &rules = noticeRules();
    const gridkit::RedrawOff quiet(grid);
    gridkit::ListFill fill(grid, rules);
    std::vector<bool> summed(size_t(kColumns), false);
    for (const gridkit::SummedField &s : rules.sums)
        summed[size_t((s.column > 0 ? s.column : s.field + 1) - 1)] = true;

    gridkit::RowHeights heights(grid);
    gridkit::ListEngine engine(
        rules,
        [&](gridkit::ListRow &&row) {
            if (row.kind == gridkit::RowKind::Total) {
                gridkit::writeListRow(total, 1, row, summed);
                return;
            }
            fill.row(row);
            if (row.kind == gridkit::RowKind::Data)
                heights.fit(grid.maxRows());
        },
        fill.spanSink());
    const int fields = std::min<int>(int(query.MaxCols().toLong()), kRecordFields);
    services::forEachRecord(query, [&](data::clsDataModule &record) {
        engine.add(noticeRecord(services::fieldTexts(record, fields)));
    });
    engine.finish();
    outcome.records = engine.recordCount();
    outcome.lines = grid.maxRows();
    outcome.firstBadNumber = engine.firstBadNumber();
    return outcome;
}

} // namespace fkvq0107_1
