#pragma once
// The order grid's rows: result records in, grid rows out, with the style,
// buyer, person-in-charge and customer subtotals and the order total placed
// where the grid shows them. Nothing here touches a widget; the screen only
// writes the rows it is handed.
#include "app/grid/BadNumber.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace fkvq0118 {

// The procedure's 22 fields, by position.
constexpr int kOrderFieldCount = 22;
using OrderRecord = std::array<QString, kOrderFieldCount>;

// The grid's 22 columns; cells[c] is grid column c + 1.
constexpr int kOrderColumnCount = 22;
using OrderCells = std::array<QString, kOrderColumnCount>;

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

// Innermost first: a change at a level closes that level and every one inside it.
enum class OrderRowKind { Data, StyleTotal, BuyerTotal, ChargeTotal, CustomerTotal, OrderTotal };

// What a click on a data row drills down with; total rows carry none, so a
// label such as "담당자 계" never becomes a key.
struct OrderKeys {
    QString comCode;
    QString poNo;
    QString wsSerl;
    QString chargeMan;
    QString buyCode;
    bool operator==(const OrderKeys &) const = default;
};

struct OrderRow {
    OrderRowKind kind = OrderRowKind::Data;
    OrderCells cells;
    std::optional<OrderKeys> keys; // data rows only
};

// The band a total row is painted in: grid columns firstCol..22.
struct OrderRowShade {
    int firstCol;
    QColor back;
    QColor fore;
};
std::optional<OrderRowShade> shadeOf(OrderRowKind kind);
// The grid column that holds a total row's label (centred).
int labelColumnOf(OrderRowKind kind);

// "#,##0.00" for the quantities, "#,##0" for the rolls.
QString formatQuantity(double value);
QString formatRolls(double value);

// Streams records into rows. Records must arrive with equal customer, person
// in charge, buyer and style adjacent; keys compare exactly.
class OrderGridBuilder {
public:
    using Sink = std::function<void(OrderRow &&row)>;

    explicit OrderGridBuilder(Sink sink);

    void add(const OrderRecord &record);
    // Closes every open level and writes the order total; an empty result gets neither.
    void finish();

    qint32 recordCount() const { return m_records; }
    // The keys of the last data row, which the detail grids start from.
    const std::optional<OrderKeys> &lastKeys() const { return m_lastKeys; }
    // The first quantity that was not a number, for one message per query;
    // such a field is left out of every sum and shown as it stands.
    const std::optional<gridkit::BadNumber> &firstBadNumber() const { return m_firstBadNumber; }

private:
    // Sums in grid column order 15..21.
    using Sums = std::array<double, 7>;
    enum Level { Style = 0, Buyer, Charge, Customer, Order, LevelCount };

    void close(Level level);
    void writeSums(OrderCells &cells, const Sums &sums) const;
    void push(OrderRow &&row);

    Sink m_sink;
    qint32 m_records = 0;
    int64_t m_rows = 0;
    OrderRecord m_previous;
    std::optional<OrderKeys> m_lastKeys;
    std::array<Sums, LevelCount> m_sums{};
    std::optional<gridkit::BadNumber> m_firstBadNumber;
};

// The whole grid at once, for callers that hold the records already.
std::vector<OrderRow> buildOrderGrid(const std::vector<OrderRecord> &records,
                                     std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

} // namespace fkvq0118
