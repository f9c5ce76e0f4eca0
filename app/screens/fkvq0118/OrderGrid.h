#pragma once
// The order grid's list rules: the style, buyer, person-in-charge and
// customer subtotals and the order total, each row with the keys a click on
// it drills down with. The list engine turns records into rows; nothing here
// touches a widget, and the screen only writes the rows it is handed.
#include "app/grid/ListEngine.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fkvq0118 {

// The procedure's 22 fields, by position.
constexpr int kOrderFieldCount = 22;
using OrderRecord = std::array<QString, kOrderFieldCount>;

// The grid's 22 columns; a row's cells[c] is grid column c + 1.
constexpr int kOrderColumnCount = 22;
using OrderRow = gridkit::ListRow;

enum OrderField : int {
    ofComCode = 0,
    ofPoNo = 1,
    ofWsSerl = 2,
    ofWsPart = 3,
    ofCustomer = 4,
    ofChargeMan = 5,
    ofBuyer = 6,
    ofStyleNo = 7,
    ofKnitOrder = 14,
    ofYarnNeed = 15,
    ofYarnIn = 16,
    ofYarnLeft = 17,
    ofRolls = 18,
    ofShipped = 19,
    ofShipLeft = 20,
    ofBuyCode = 21,
};

// A subtotal row's level (ListRow::level), outermost first.
enum OrderLevel : int { olCustomer = 0, olCharge, olBuyer, olStyle };

// What a click on a row drills down with. A total row carries its group's
// keys up to its level, taken from the records rather than from its cells, so
// a label such as "담당자 계" never becomes a key.
struct OrderKeys {
    OrderKeys() = default;
    OrderKeys(QString com, QString po, QString serial, QString charge, QString buyer, QString style = {})
        : comCode(std::move(com))
        , poNo(std::move(po))
        , wsSerl(std::move(serial))
        , chargeMan(std::move(charge))
        , buyCode(std::move(buyer))
        , styleNo(std::move(style))
    {
    }

    QString comCode;
    QString poNo;
    QString wsSerl;
    QString chargeMan;
    QString buyCode;
    // Only for a style that spans several orders, where no one order number
    // stands for the group: the style number narrows the details instead.
    QString styleNo;
    bool operator==(const OrderKeys &) const = default;
};

// The keys of a row of the list; nothing for a row that carries none.
std::optional<OrderKeys> keysOf(const OrderRow &row);
// The same, taking the row's keys over.
std::optional<OrderKeys> takeKeys(OrderRow &row);

// The rules the list engine builds the grid by; records in column order.
const gridkit::ListRules &orderListRules();
// The procedure's fields put in grid column order: field 14 shows after the
// three yarn quantities, in column 18.
void toColumnOrder(std::vector<QString> &fields);

// Streams records into rows. Records must arrive with equal customer, person
// in charge, buyer and style adjacent; keys compare exactly.
class OrderGridBuilder {
public:
    using Sink = std::function<void(OrderRow &&row)>;

    explicit OrderGridBuilder(Sink sink);

    void add(const OrderRecord &record);
    // The procedure's fields, by position.
    void add(std::vector<QString> &&fields);
    // Closes every open level and writes the order total; an empty result gets neither.
    void finish();

    qint32 recordCount() const { return qint32(m_engine.recordCount()); }
    // The keys of the last data row, which the detail grids start from.
    std::optional<OrderKeys> lastKeys() const;
    // The first quantity that was not a number, for one message per query;
    // such a field is left out of every sum and shown as it stands.
    const std::optional<gridkit::BadNumber> &firstBadNumber() const { return m_engine.firstBadNumber(); }
    // The first figure beyond the largest double, which shows empty.
    const std::optional<gridkit::BadNumber> &firstUnshowable() const { return m_engine.firstUnshowable(); }

private:
    std::vector<QString> m_lastKeys; // the last data row's
    gridkit::ListEngine m_engine;
};

// The whole grid at once, for callers that hold the records already.
std::vector<OrderRow> buildOrderGrid(const std::vector<OrderRecord> &records,
                                     std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

} // namespace fkvq0118
