#include "app/screens/fkvq0203/ReceiptFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace fkvq0203 {

using frame::step;

namespace {

bool isSummedField(int field)
{
    return field == fBoxesIn || field == fKgIn || field == fBoxesOut || field == fKgOut;
}

} // namespace

void writeListRow(spread::SpreadModel &grid, int row, const ListRow &listRow)
{
    for (int field = 0; field < kFieldCount; ++field) {
        const QString &text = listRow.cells[size_t(field)];
        if (text.isEmpty())
            continue; // the row is new: nothing to clear
        try {
            grid.setText(field + 1, row, text);
        } catch (const vb::Error &e) {
            // A number cell refuses a text that is no number; that field has
            // already been reported once for the whole query.
            if (!isSummedField(field) || e.number() != vb::errTypeMismatch)
                throw;
        }
    }
    if (const auto shade = shadeOf(listRow.kind))
        gridkit::shadeRowSpan(grid, row, shade->firstCol, shade->lastCol, shade->colour);
}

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
            ReceiptListBuilder builder(conditions.layout, [&grid](ListRow &&row) {
                step([&] {
                    const int at = grid.maxRows() + 1;
                    grid.setMaxRows(at);
                    writeListRow(grid, at, row);
                });
            });
            step([&] {
                grid.setMaxRows(0);
                services::forEachRecord(query, [&](data::clsDataModule &record) {
                    builder.add(services::fieldTexts<kFieldCount>(record));
                });
            });
            step([&] { builder.finish(); });
            outcome.records = builder.recordCount();
            if (builder.firstBadNumber())
                ui::showError(vb::Error(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch)),
                              frame::gMsgTitle);
        }
    }
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0203
