/*
 * Runs the notice statement on the query object and, if rows come back, fills both grids through
 * the notice list rules. FillOutcome records how far it got: open, rows, complete, and the counts.
 */
#include "app/screens/fkvq0107/NoticeFill.h"

#include "app/frame/Step.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"

namespace fkvq0107 {

using frame::step;

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, spread::SpreadModel &totalGrid,
                         const data::BoundText &statement, const std::function<void()> &filling)
{
    FillOutcome outcome;
    // On a failed open every flag stays false and the function returns before MClose.
    if (!services::open(query, statement))
        return outcome;
    outcome.opened = true;

    // empty starts true, so the fill runs only after Eof has been read as false.
    bool empty = true;
    step([&] { empty = query.Eof(); });
    outcome.rows = !empty;
    if (!empty) {
        if (filling)
            step(filling);
        gridkit::ListFillOptions options;
        options.totalGrid = &totalGrid;
        options.fitRowHeights = true;
        // Records are read in columnOrder(), which moves the hidden key behind the last column.
        // FillErrors::Stop ends the fill at the first error.
        const gridkit::FillRun run = gridkit::fillList(grid, noticeListRules(),
                                                       services::recordFields(query, kFieldCount, columnOrder()),
                                                       gridkit::FillErrors::Stop, options);
        outcome.completed = run.completed;
        outcome.records = int32_t(run.records);
        outcome.lines = int32_t(run.lines);
        outcome.firstBadNumber = run.firstBadNumber;
    }
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0107
