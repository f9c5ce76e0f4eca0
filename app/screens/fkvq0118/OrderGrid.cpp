#include "app/screens/fkvq0118/OrderGrid.h"

#include "app/grid/NumberText.h"
#include "app/screens/fkvq0118/Texts.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace fkvq0118 {

namespace {

const gridkit::NumberMask &kQuantityMask = gridkit::kTwoPlacesMask;
const gridkit::NumberMask &kRollsMask = gridkit::kWholeMask;

// Which field each summed grid column 15..21 shows.
constexpr std::array<int, 7> kSummedFields = {ofYarnNeed, ofYarnIn, ofYarnLeft, ofKnitOrder, ofRolls, ofShipped, ofShipLeft};
constexpr int kFirstSumColumn = 15;
constexpr int kRollsColumn = 19;
constexpr int kBuyCodeColumn = 22;

bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

struct LevelShape {
    OrderRowKind kind;
    int labelCol;
    const QString *label;
    QColor back;
};

const std::array<LevelShape, 5> &levelShapes()
{
    static const std::array<LevelShape, 5> shapes = {{
        {OrderRowKind::StyleTotal, 8, &texts::styleTotal, QColor(240, 240, 240)},
        {OrderRowKind::BuyerTotal, 7, &texts::buyerTotal, QColor(230, 230, 230)},
        {OrderRowKind::ChargeTotal, 6, &texts::chargeTotal, QColor(220, 220, 220)},
        {OrderRowKind::CustomerTotal, 5, &texts::customerTotal, QColor(210, 210, 210)},
        {OrderRowKind::OrderTotal, 5, &texts::orderTotal, QColor(200, 200, 200)},
    }};
    return shapes;
}

const LevelShape *shapeFor(OrderRowKind kind)
{
    for (const LevelShape &s : levelShapes())
        if (s.kind == kind)
            return &s;
    return nullptr;
}

const gridkit::NumberMask &maskOf(int column) { return column == kRollsColumn ? kRollsMask : kQuantityMask; }

// Digits first: every line writes seven numbers, and building their text
// from the digits costs far less than formatting each value anew.
QString format(double value, const gridkit::NumberMask &mask)
{
    if (auto text = gridkit::groupedDecimalText(QString::number(value, 'f', mask.decimals), mask))
        return *std::move(text);
    return gridkit::formatNumber(value, mask);
}

QString format(double value, int column) { return format(value, maskOf(column)); }

// A quantity as the database sent it: its value and its text in the column's form.
std::optional<std::pair<double, QString>> readQuantity(const QString &text, int column)
{
    if (auto shown = gridkit::groupedDecimalText(text, maskOf(column))) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            return std::pair{value, *std::move(shown)};
    }
    try {
        const double value = vb::CDbl(text);
        return std::pair{value, format(value, column)};
    } catch (const vb::Error &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<OrderRowShade> shadeOf(OrderRowKind kind)
{
    const LevelShape *s = shapeFor(kind);
    if (!s)
        return std::nullopt;
    return OrderRowShade{s->labelCol, s->back, QColor(0, 0, 150)};
}

int labelColumnOf(OrderRowKind kind)
{
    const LevelShape *s = shapeFor(kind);
    return s ? s->labelCol : 0;
}

QString formatQuantity(double value) { return format(value, kQuantityMask); }
QString formatRolls(double value) { return format(value, kRollsMask); }

OrderGridBuilder::OrderGridBuilder(Sink sink) : m_sink(std::move(sink)) {}

void OrderGridBuilder::add(const OrderRecord &record)
{
    if (m_records > 0) {
        // The outermost changed key decides; closing it closes every level inside.
        std::optional<Level> outer;
        if (record[ofCustomer] != m_previous[ofCustomer])
            outer = Customer;
        else if (record[ofChargeMan] != m_previous[ofChargeMan])
            outer = Charge;
        else if (record[ofBuyer] != m_previous[ofBuyer])
            outer = Buyer;
        else if (record[ofStyleNo] != m_previous[ofStyleNo])
            outer = Style;
        if (outer)
            for (int level = Style; level <= *outer; ++level)
                close(Level(level));
    }
    ++m_records;
    if (!m_styleOpen) {
        m_styleOpen = true;
        m_stylePoNo = record[ofPoNo];
        m_styleSpansOrders = false;
    } else if (record[ofPoNo] != m_stylePoNo) {
        m_styleSpansOrders = true;
    }

    OrderRow row;
    for (int field = 0; field < kOrderFieldCount; ++field) {
        // Field 14 shows after the three yarn quantities, in column 18.
        int column = field + 1;
        if (field == ofKnitOrder)
            column = 18;
        else if (field >= ofYarnNeed && field <= ofYarnLeft)
            column = field;
        row.cells[size_t(column - 1)] = record[size_t(field)];
    }
    for (size_t i = 0; i < kSummedFields.size(); ++i) {
        const QString &text = record[size_t(kSummedFields[i])];
        const int column = kFirstSumColumn + int(i);
        if (isBlank(text))
            continue; // counts as 0 and stays empty
        if (auto quantity = readQuantity(text, column)) {
            m_sums[Style][i] += quantity->first;
            row.cells[size_t(column - 1)] = std::move(quantity->second);
        } else if (!m_firstBadNumber) {
            m_firstBadNumber = text;
        }
    }
    row.keys = OrderKeys{record[ofComCode], record[ofPoNo], record[ofWsSerl], record[ofChargeMan], record[ofBuyCode]};
    m_lastKeys = row.keys;
    m_previous = record;
    m_sink(std::move(row));
}

void OrderGridBuilder::close(Level level)
{
    const LevelShape &shape = levelShapes()[size_t(level)];
    OrderRow row;
    row.kind = shape.kind;
    // The group's keys left of the label, so the merged columns run on into it.
    for (int column = 1; column < shape.labelCol; ++column)
        row.cells[size_t(column - 1)] = m_previous[size_t(column - 1)];
    row.cells[size_t(shape.labelCol - 1)] = *shape.label;
    writeSums(row.cells, m_sums[size_t(level)]);
    row.cells[kBuyCodeColumn - 1] = m_previous[ofBuyCode];
    row.keys = groupKeys(level);
    for (size_t i = 0; i < 7; ++i)
        m_sums[size_t(level) + 1][i] += m_sums[size_t(level)][i];
    m_sums[size_t(level)] = {};
    if (level == Style)
        m_styleOpen = false;
    m_sink(std::move(row));
}

OrderKeys OrderGridBuilder::groupKeys(Level level) const
{
    OrderKeys keys;
    keys.comCode = m_previous[ofComCode];
    if (level <= Charge)
        keys.chargeMan = m_previous[ofChargeMan];
    if (level <= Buyer)
        keys.buyCode = m_previous[ofBuyCode];
    if (level == Style) {
        if (m_styleSpansOrders)
            keys.styleNo = m_previous[ofStyleNo];
        else
            keys.poNo = m_stylePoNo;
    }
    return keys;
}

void OrderGridBuilder::writeSums(OrderCells &cells, const Sums &sums) const
{
    for (size_t i = 0; i < sums.size(); ++i) {
        const int column = kFirstSumColumn + int(i);
        cells[size_t(column - 1)] = format(sums[i], column);
    }
}

void OrderGridBuilder::finish()
{
    if (m_records == 0)
        return;
    for (int level = Style; level <= Customer; ++level)
        close(Level(level));
    const LevelShape &shape = levelShapes()[Order];
    OrderRow row;
    row.kind = shape.kind;
    row.cells[size_t(shape.labelCol - 1)] = *shape.label;
    writeSums(row.cells, m_sums[Order]);
    row.cells[kBuyCodeColumn - 1] = m_previous[ofBuyCode];
    // The whole list is the signed-in customer's: the customer's own keys.
    row.keys = groupKeys(Customer);
    m_sink(std::move(row));
}

std::vector<OrderRow> buildOrderGrid(const std::vector<OrderRecord> &records, std::optional<QString> *firstBadNumber)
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
