#pragma once
// One detail grid's statement on the screen's query object, its rows through
// the detail engine into the grid. No window here.
#include "app/screens/fkvq0118/DrillDown.h"

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0118 {

// Empties grid and fills it; an empty result leaves one blank row and no "계"
// line. False when the statement could not be opened (the query object has
// reported it; the screen closes).
bool fillDetail(data::clsDataModule &query, spread::SpreadModel &grid, DetailGrid kind, const QString &procedure,
                const QStringList &arguments);

} // namespace fkvq0118
