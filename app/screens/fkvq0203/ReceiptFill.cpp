#include "app/screens/fkvq0203/ReceiptFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace fkvq0203 {

using frame::step;

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions)
{
    FillOutcome outcome;
    if (!services::open(query, services::Statement(procedureCall(), procedureArguments(conditions))))
        return outcome;
    outcome.opened = true;

    {
        const gridkit::RedrawOff quiet(grid);
        bool empty = true;
        step([&] { empty = query.Eof(); });
        if (empty) {
            step([&] {
                grid.setMaxRows(0);
                grid.setMaxRows(1);
            });
        } else {
            const gridkit::ListRules &rules = receiptListRules(conditions.layout);
            std::optional<gridkit::ListFill> fill;
            step([&] { fill.emplace(grid, rules); });
            gridkit::ListEngine builder(rules, [&](ListRow &&row) {
                step([&] {
                    if (fill)
                        fill->row(row);
                });
            });
            step([&] {
                services::forEachRecord(query, [&](data::clsDataModule &record) {
                    builder.add(services::fieldTexts(record, kFieldCount));
                });
            });
            step([&] { builder.finish(); });
            outcome.records = builder.recordCount();
            if (const auto &bad = builder.firstBadNumber())
                frame::reportBadNumber(gridkit::columnHeading(grid, bad->column), int(bad->row) + 1);
        }
    }
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0203
