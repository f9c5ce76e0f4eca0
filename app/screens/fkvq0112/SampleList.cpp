/*
 * Turns the procedure's result records into the grid rows of the sample work order list. Each
 * record's 28 fields are first moved into column order by a placement built once from
 * fieldOfColumn, with the year total placed just past the last column. The reordered records then
 * go, with list rules that are also built once, to gridkit::buildList. That call returns the rows
 * and the first value it could not read as a number. The rules sum the knitted quantity into a
 * subtotal row and add a year-total closing row, both shaded from column 1 to column kColumnCount.
 */
#include "app/screens/fkvq0112/SampleList.h"

#include "app/screens/fkvq0112/Texts.h"

namespace fkvq0112 {

namespace {

// The year total's place in a record in column order.
constexpr int kYearTotalAt = kColumnCount;

// Quantities of one decimal: the general form drops the binary noise of their
// sums, far below what the cell shows.
const gridkit::NumberMask kGeneral{QString(), 0};

gridkit::ListRules makeRules()
{
    // The same shade is used by the subtotal and by the closing row, so the fill test finds
    // RGB(255, 255, 200) in column kColumnCount of both.
    const gridkit::RowShade closing{1, kColumnCount, QColor(255, 255, 200), std::nullopt};
    gridkit::ListRules r;
    r.fieldCount = kFieldCount;
    r.columnCount = kColumnCount;
    // Place 22 is the zero-based slot of column 23, which is where field fKnitQty lands after
    // reordering.
    gridkit::SummedField quantity(cKnitQty - 1, kGeneral);
    quantity.dataAsItCame = true;
    r.sums = {quantity};
    gridkit::Level subtotal;
    subtotal.cells = {{cLabel, -1, texts::subtotal}};
    subtotal.shade = closing;
    r.total = subtotal;
    // The year-total row reads its value from slot kYearTotalAt (27), where columnPlacement puts
    // field 26, and writes it into column cKnitQty.
    r.closing = {gridkit::ClosingRow{{{cLabel, -1, texts::yearTotal}}, kYearTotalAt, cKnitQty, kGeneral, closing}};
    r.closesEmpty = true;
    return r;
}

} // namespace

// Worked examples: column 9 gives field 8, column 10 gives field 27, column 11 gives field 9, and
// column 23 (cKnitQty) gives field 21 (fKnitQty).
int fieldOfColumn(int col)
{
    if (col <= 9)
        return col - 1;
    if (col == 10)
        return 27;
    return col - 2;
}

const gridkit::FieldPlacement &columnPlacement()
{
    static const gridkit::FieldPlacement placement = [] {
        gridkit::FieldPlacement p{kFieldCount, std::vector<int>(size_t(kFieldCount), -1)};
        // Each column claims its field's slot as col - 1. No column maps to field 26, so it keeps
        // -1 until the next line gives it kYearTotalAt.
        for (int col = 1; col <= kColumnCount; ++col)
            p.fieldAt[size_t(fieldOfColumn(col))] = col - 1;
        p.fieldAt[fYearTotal] = kYearTotalAt;
        return p;
    }();
    return placement;
}

std::vector<QString> toColumnOrder(const std::vector<QString> &fields)
{
    return gridkit::placeFields(std::vector<QString>(fields), columnPlacement());
}

const gridkit::ListRules &sampleListRules()
{
    static const gridkit::ListRules rules = makeRules();
    return rules;
}

std::vector<gridkit::ListRow> buildSampleList(const std::vector<Record> &records,
                                              std::optional<gridkit::BadNumber> *firstBadNumber)
{
    std::vector<std::vector<QString>> ordered;
    ordered.reserve(records.size());
    for (const Record &r : records)
        ordered.push_back(toColumnOrder(std::vector<QString>(r.begin(), r.end())));
    gridkit::ListOutput out = gridkit::buildList(sampleListRules(), std::move(ordered));
    // The caller may pass null to drop the bad-number outcome; the rows are returned either way.
    if (firstBadNumber)
        *firstBadNumber = out.firstBadNumber;
    return std::move(out.rows);
}

} // namespace fkvq0112
