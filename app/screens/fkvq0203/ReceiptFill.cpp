/*
 * Runs the receipt procedure on a given query object and writes its rows into a grid through the
 * list rules of the chosen layout. It returns whether the statement opened and how many records
 * were written.
 */
#include "app/screens/fkvq0203/ReceiptFill.h"

#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"

namespace fkvq0203 {

using frame::step;

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions)
{
    FillOutcome outcome;
    if (!services::open(query, services::Statement(procedureCall(), procedureArguments(conditions))))
        return outcome;
    outcome.opened = true;

    bool empty = true;
    // Stays true if this step fails, so the grid is then emptied rather than filled.
    step([&] { empty = query.Eof(); });
    if (empty) {
        const gridkit::RedrawOff quiet(grid);
        step([&] { gridkit::emptyGrid(grid, 1); });
    } else {
        outcome.records = gridkit::fillList(grid, receiptListRules(conditions.layout),
                                            services::recordFields(query, kFieldCount), gridkit::FillErrors::GoOn)
                              .records;
    }
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0203
