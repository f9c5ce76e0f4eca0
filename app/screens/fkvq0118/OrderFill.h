#pragma once
// The query and fill of the order grid: the procedure call on the screen's
// query object, its rows through the subtotal engine, each row written into
// the grid, and each row's drill-down keys kept beside it. No window here, so
// tests and the benchmark run it as the screen does.
#include "app/screens/fkvq0118/OrderGrid.h"
#include "app/screens/fkvq0118/OrderQuery.h"

#include <optional>
#include <vector>

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0118 {

struct OrderFillOutcome {
    bool opened = false; // false: the query object has reported the failure; the screen closes
    qint32 records = 0;
    std::optional<OrderKeys> lastKeys;
};

// The drill-down keys of each grid row (index 0 is row 1); empty for total rows.
using RowKeys = std::vector<std::optional<OrderKeys>>;

// Empties the grid and fills it from row 1 on; an empty result leaves one
// empty row. A quantity that is not a number is reported once.
OrderFillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions,
                              RowKeys &rowKeys);

// Writes one engine row into a freshly added grid row, with its colours; the
// first faulty figures its number cells meet are noted in faults
// (gridkit::writeListRow).
void writeOrderRow(spread::SpreadModel &grid, int row, const OrderRow &orderRow, gridkit::CellFaults &faults);

// A total line's band: background and text colour over firstCol..lastCol, the label centred.
void paintTotalRow(spread::SpreadModel &grid, int row, int firstCol, int lastCol, const QColor &back,
                   const QColor &fore, int labelCol);

} // namespace fkvq0118
