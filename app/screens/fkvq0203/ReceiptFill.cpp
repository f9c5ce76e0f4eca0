#include "app/screens/fkvq0203/ReceiptFill.h"

#include "app/frame/Globals.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/win/OleColor.h"

namespace fkvq0203 {

namespace {

void step(const std::function<void()> &body) { ui::tryStep(body, frame::gMsgTitle); }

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
    if (const auto shade = shadeOf(listRow.kind)) {
        grid.setBlockMode(true);
        grid.setCol(shade->firstCol);
        grid.setCol2(shade->lastCol);
        grid.setRow(row);
        grid.setRow2(row);
        grid.setBackColor(win::toOleColor(shade->colour));
        grid.setBlockMode(false);
    }
}

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions)
{
    FillOutcome outcome;
    QString call = procedureCall();
    com::Args args;
    for (const QString &value : procedureArguments(conditions))
        args.emplace_back(value);
    if (!query.OpenResult(call, ado::adOpenKeyset, ado::adLockOptimistic, args))
        return outcome;
    outcome.opened = true;

    step([&] { grid.setReDraw(false); });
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
            query.MoveFirst();
            grid.setMaxRows(0);
            const int32_t count = query.RowCount();
            for (int32_t i = 1; i <= count; ++i) {
                Record record;
                for (int field = 0; field < kFieldCount; ++field)
                    record[size_t(field)] = query.GData(int16_t(field));
                builder.add(std::move(record));
                query.MoveNext();
            }
        });
        step([&] { builder.finish(); });
        outcome.records = builder.recordCount();
        if (builder.firstBadNumber())
            ui::showError(vb::Error(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch)),
                          frame::gMsgTitle);
    }
    step([&] { grid.setReDraw(true); });
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0203
