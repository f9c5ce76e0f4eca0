#pragma once
// The order grid's rows: result records in, grid rows out, with the style,
// buyer, person-in-charge and customer subtotals and the order total placed
// where the grid shows them. Nothing here touches a widget; the screen only
// writes the rows it is handed.
#include <QColor>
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

struct OrderRow {
    OrderRowKind kind = OrderRowKind::Data;
    OrderCells cells;
    std::optional<OrderKeys> keys;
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
    const std::optional<QString> &firstBadNumber() const { return m_firstBadNumber; }

private:
    // Sums in grid column order 15..21.
    using Sums = std::array<double, 7>;
    enum Level { Style = 0, Buyer, Charge, Customer, Order, LevelCount };

    void close(Level level);
    void writeSums(OrderCells &cells, const Sums &sums) const;
    OrderKeys groupKeys(Level level) const;

    Sink m_sink;
    qint32 m_records = 0;
    OrderRecord m_previous;
    std::optional<OrderKeys> m_lastKeys;
    std::array<Sums, LevelCount> m_sums{};
    std::optional<QString> m_firstBadNumber;
    // The open style group: its first order and whether another has joined it.
    QString m_stylePoNo;
    bool m_styleSpansOrders = false;
    bool m_styleOpen = false;
};

// The whole grid at once, for callers that hold the records already.
std::vector<OrderRow> buildOrderGrid(const std::vector<OrderRecord> &records,
                                     std::optional<QString> *firstBadNumber = nullptr);

} // namespace fkvq0118
