#include "app/screens/fkvq0118/OrderGrid.h"

#include "app/screens/fkvq0118/Texts.h"

#include <algorithm>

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

std::optional<OrderKeys> takeKeys(OrderRow &row)
{
    std::vector<QString> &k = row.keys;
    if (k.size() != kRowKeys.size())
        return std::nullopt;
    OrderKeys keys{std::move(k[0]), std::move(k[1]), std::move(k[2]), std::move(k[3]), std::move(k[4]), {}};
    // An order number names the group exactly; the style only where none does.
    if (keys.poNo.isEmpty())
        keys.styleNo = std::move(k[5]);
    k.clear();
    return keys;
}

std::optional<OrderKeys> keysOf(const OrderRow &row)
{
    OrderRow copy;
    copy.keys = row.keys;
    return takeKeys(copy);
}

const gridkit::ListRules &orderListRules()
{
    static const gridkit::ListRules rules = makeRules();
    return rules;
}

void toColumnOrder(std::vector<QString> &fields)
{
    fields.resize(kOrderFieldCount);
    std::rotate(fields.begin() + ofKnitOrder, fields.begin() + ofYarnNeed, fields.begin() + ofYarnLeft + 1);
}

OrderGridBuilder::OrderGridBuilder(Sink sink)
    : m_engine(orderListRules(), [this, sink = std::move(sink)](OrderRow &&row) {
        if (row.kind == gridkit::RowKind::Data)
            m_lastKeys = row.keys;
        sink(std::move(row));
    })
{
}

void OrderGridBuilder::add(const OrderRecord &record) { add(std::vector<QString>(record.begin(), record.end())); }

void OrderGridBuilder::add(std::vector<QString> &&fields)
{
    toColumnOrder(fields);
    m_engine.add(std::move(fields));
}

std::optional<OrderKeys> OrderGridBuilder::lastKeys() const
{
    OrderRow row;
    row.keys = m_lastKeys;
    return takeKeys(row);
}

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
