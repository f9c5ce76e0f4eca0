#pragma once
// The shipment list's rows on the list engine: one row per group as the
// grouped statement gives it, then the grey "합  계" row with the rolls and
// the weight summed, which stands alone when the statement found nothing.
#include "app/grid/ListEngine.h"

#include <optional>
#include <vector>

namespace fkvq0308 {

using gridkit::ListRow;

// The grouped statement's nine fields: six levels, rolls, weight, cut text;
// field k is shown in grid column k + 1.
constexpr int kFieldCount = 9;
enum Field : int { fRolls = 6, fWeight = 7, fCut = 8 };

const gridkit::ListRules &shipmentListRules();

// The closing row of a list without groups.
ListRow emptyTotalRow();

// The whole list at once, for callers that hold the records already.
std::vector<ListRow> buildShipmentList(std::vector<std::vector<QString>> records,
                                       std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

} // namespace fkvq0308
