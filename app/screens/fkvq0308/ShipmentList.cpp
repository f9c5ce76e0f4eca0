/*
 * Holds the list engine's rules for the shipment list: rolls and weight are summed with their
 * masks, and a total row is labelled in column 1 and shaded grey over columns 1 to 9.
 */
#include "app/screens/fkvq0308/ShipmentList.h"

#include "app/screens/fkvq0308/Texts.h"

namespace fkvq0308 {

namespace {

// Rolls print as whole numbers, weight with two decimals.
const gridkit::NumberMask kRollsMask{QStringLiteral("0"), 0};
// The weight is summed in double precision, exact to the hundredth far
// beyond any period's shipments.
const gridkit::NumberMask kWeightMask{QStringLiteral("0.00"), 2};
const QColor kTotalBack(240, 240, 240);

// The total row's look, reused by emptyTotalRow so both kinds of total row shade alike.
gridkit::Level totalLevel()
{
    gridkit::Level total;
    total.cells = {gridkit::KeyCell{1, -1, texts::totalLabel}};
    total.shade = gridkit::RowShade{1, kFieldCount, kTotalBack, std::nullopt};
    return total;
}

} // namespace

const gridkit::ListRules &shipmentListRules()
{
    // Built once on the first call and shared by every fill.
    static const gridkit::ListRules rules = [] {
        gridkit::ListRules r;
        r.fieldCount = kFieldCount;
        r.sums = {gridkit::SummedField(fRolls, kRollsMask), gridkit::SummedField(fWeight, kWeightMask)};
        r.total = totalLevel();
        return r;
    }();
    return rules;
}

ListRow emptyTotalRow()
{
    ListRow row;
    row.kind = gridkit::RowKind::Total;
    row.cells.assign(size_t(kFieldCount), QString());
    row.cells[0] = texts::totalLabel;
    row.cells[fRolls] = gridkit::formatNumber(0, kRollsMask);
    row.cells[fWeight] = gridkit::formatNumber(0, kWeightMask);
    row.shade = totalLevel().shade;
    return row;
}

std::vector<ListRow> buildShipmentList(std::vector<std::vector<QString>> records,
                                       std::optional<gridkit::BadNumber> *firstBadNumber)
{
    gridkit::ListOutput out = gridkit::buildList(shipmentListRules(), std::move(records));
    if (firstBadNumber)
        *firstBadNumber = out.firstBadNumber;
    // An empty input still ends with the total row, its sums at zero.
    if (out.rows.empty())
        out.rows.push_back(emptyTotalRow());
    return std::move(out.rows);
}

} // namespace fkvq0308
