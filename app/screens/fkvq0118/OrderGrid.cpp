#include "app/screens/fkvq0118/OrderGrid.h"

#include "app/screens/fkvq0118/Texts.h"

namespace fkvq0118 {

namespace {

constexpr int kFirstSumColumn = 15;
constexpr int kLastSumColumn = 21;
constexpr int kRollsColumn = 19;
constexpr int kBuyCodeColumn = 22;
const QColor kTotalText(0, 0, 150);

// The keys every row carries, in this order (see keysOf).
const std::vector<int> kRowKeys = {ofComCode, ofPoNo, ofWsSerl, ofChargeMan, ofBuyCode, ofStyleNo};

// A subtotal: the group's keys left of its label, so the merged columns run on
// into it; the label; the buyer code; its grey from the label on.
gridkit::Level subtotal(int field, int labelCol, const QString &label, int grey, std::vector<int> rowKeys)
{
    gridkit::Level level;
    level.keyFields = {field};
    for (int col = 1; col < labelCol; ++col)
        level.cells.push_back({col, col - 1, {}});
    level.cells.push_back({labelCol, -1, label});
    level.cells.push_back({kBuyCodeColumn, ofBuyCode, {}});
    level.shade = gridkit::RowShade{labelCol, kOrderColumnCount, QColor(grey, grey, grey), kTotalText};
    level.rowKeys = std::move(rowKeys);
    return level;
}

gridkit::ListRules makeRules()
{
    gridkit::ListRules r;
    r.fieldCount = kOrderFieldCount;
    r.columnCount = kOrderColumnCount;
    // Records come in column order: each quantity sits in its own column.
    for (int col = kFirstSumColumn; col <= kLastSumColumn; ++col)
        r.sums.emplace_back(col - 1, col == kRollsColumn ? gridkit::kWholeMask : gridkit::kTwoPlacesMask);
    r.levels = {
        subtotal(ofCustomer, 5, texts::customerTotal, 210, {ofComCode}),
        subtotal(ofChargeMan, 6, texts::chargeTotal, 220, {ofComCode, ofChargeMan}),
        subtotal(ofBuyer, 7, texts::buyerTotal, 230, {ofComCode, ofChargeMan, ofBuyCode}),
        subtotal(ofStyleNo, 8, texts::styleTotal, 240, {ofComCode, ofChargeMan, ofBuyCode, ofPoNo, ofStyleNo}),
    };
    // The whole list is the signed-in customer's: the order total drills down
    // with the customer's own keys. Columns 1 to 4 stay empty.
    gridkit::Level total;
    total.cells = {{5, -1, texts::orderTotal}, {kBuyCodeColumn, ofBuyCode, {}}};
    total.shade = gridkit::RowShade{5, kOrderColumnCount, QColor(200, 200, 200), kTotalText};
    total.rowKeys = {ofComCode};
    r.total = total;
    // A level's sums move outwards only when it writes its line.
    r.flow = gridkit::SumFlow::Cascade;
    r.rowKeys = kRowKeys;
    return r;
}

} // namespace

std::optional<OrderKeys> keysOf(const OrderRow &row)
{
    if (row.keys.size() != kRowKeys.size())
        return std::nullopt;
    OrderKeys keys{row.keys[0], row.keys[1], row.keys[2], row.keys[3], row.keys[4], {}};
    // An order number names the group exactly; the style only where none does.
    if (keys.poNo.isEmpty())
        keys.styleNo = row.keys[5];
    return keys;
}

const gridkit::ListRules &orderListRules()
{
    static const gridkit::ListRules rules = makeRules();
    return rules;
}

std::vector<QString> toColumnOrder(const OrderRecord &record)
{
    std::vector<QString> fields(record.begin(), record.end());
    // Field 14 shows after the three yarn quantities, in column 18.
    std::rotate(fields.begin() + ofKnitOrder, fields.begin() + ofYarnNeed, fields.begin() + ofYarnLeft + 1);
    return fields;
}

OrderGridBuilder::OrderGridBuilder(Sink sink)
    : m_engine(orderListRules(), [this, sink = std::move(sink)](OrderRow &&row) {
        if (row.kind == gridkit::RowKind::Data)
            m_lastKeys = keysOf(row);
        sink(std::move(row));
    })
{
}

void OrderGridBuilder::add(const OrderRecord &record) { m_engine.add(toColumnOrder(record)); }

void OrderGridBuilder::finish() { m_engine.finish(); }

std::vector<OrderRow> buildOrderGrid(const std::vector<OrderRecord> &records, std::optional<gridkit::BadNumber> *firstBadNumber)
{
    std::vector<OrderRow> rows;
    OrderGridBuilder builder([&rows](OrderRow &&row) { rows.push_back(std::move(row)); });
    for (const OrderRecord &record : records)
        builder.add(record);
    builder.finish();
    if (firstBadNumber)
        *firstBadNumber = builder.firstBadNumber();
    return rows;
}

} // namespace fkvq0118
