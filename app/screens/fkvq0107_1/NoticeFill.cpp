/*
 * Opens the notice procedure for a set of conditions. It then runs the result through the list
 * engine with the notice's rules and field placement, filling the grid and its total grid.
 */
#include "app/screens/fkvq0107_1/NoticeFill.h"

#include "app/grid/ListFill.h"
#include "app/screens/fkvq0107_1/NoticeList.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"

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
    // The number of fields read is capped at kRecordFields (21): a result with 19 columns gives
    // 19, and one with 25 gives 21.
    const int fields = std::min<int>(int(query.MaxCols().toLong()), kRecordFields);
    gridkit::ListFillOptions options;
    options.totalGrid = &total;
    options.fitRowHeights = true;
    const gridkit::FillRun run = gridkit::fillList(
        grid, noticeRules(),
        services::recordFields(query, fields, noticePlacement()),
        gridkit::FillErrors::Stop, options);
    outcome.completed = run.completed;
    outcome.records = run.records;
    outcome.lines = run.lines;
    outcome.firstBadNumber = run.firstBadNumber;
    return outcome;
}

} // namespace fkvq0107_1
