#pragma once
// The grouped statement over the customer's shipped fabric lots, generated
// from the six grouping levels: per level its column, joins, grouping and
// value list, then the whole statement, and the same statement again with the
// values picked in the levels' filters. Nothing here touches a widget; what
// differs between the server and the embedded engine goes through the dialect.
#include "app/services/Statement.h"
#include "platform/ado/Dialect.h"

#include <QString>

#include <array>
#include <optional>

namespace fkvq0308 {

constexpr int kLevelCount = 6;
constexpr int kOptionCount = 16;

// The grouping options, by their place in a level's combo.
enum Option : int {
    NoGrouping = 0,
    Destination = 1,
    FabricKind = 2,
    StyleNo = 3,
    YarnKind = 4,
    Weave = 5,
    ComboName = 6,
    LotNo = 7,
    ShipDate = 8,
    InspectionRoom = 9,
    ChargeMan = 10,
    Buyer = 11,
    InvoiceNo = 12,
    SampleNo = 13,
    SamplePart = 14,
    OrderQty = 15,
};

// The combo text of an option; option 0 names the level (0-based) it stands in.
QString optionItemText(int option, int level);
// How many options the combo of a level offers: the first level has no 13 to 15.
int optionsOffered(int level);

// 본작업 (orders only), 샘플 (sample orders only), 전체.
enum class WorkKind { Order, Sample, All };

struct GroupRequest {
    std::array<int, kLevelCount> options{};
    QString fromDate, toDate; // "YYYY/MM/DD", both days included
    QString customerCode;
    WorkKind work = WorkKind::Order;
};

// What one level brings into the statement.
struct LevelPlan {
    int option = NoGrouping;
    // Option 0 or an option an earlier level took: a blank column, no join,
    // no grouping, no value list.
    bool blank = true;
    QString column;            // its select expression
    QString joins;             // its left outer joins
    QString filterCaption;     // the value list's first item; empty for a blank level
    QString filterExpression;  // what a picked value is compared with; empty: no filter
    // The distinct values of the level in the period; none for a blank level
    // and for 오더량, whose list holds only its caption.
    std::optional<services::Statement> valueList;
};

// The values picked in the levels' filters, nothing where the caption is picked.
using FilterPicks = std::array<std::optional<QString>, kLevelCount>;

struct GroupStatement {
    std::array<LevelPlan, kLevelCount> levels;
    QString select;             // the six level columns and the sums
    QString from;               // lots, orders and the levels' joins
    services::Statement where;  // period, customer, order kind
    QString groupBy;            // empty when every level is blank

    // The statement; picked values come as conditions in front of its own,
    // in level order, each bound. A pick on a level without a filter is ignored.
    services::Statement text(const FilterPicks &picks = {}) const;
};

GroupStatement buildGroupStatement(const GroupRequest &request, const ado::Dialect &dialect);

// How many of the customer's lots were shipped in the period.
services::Statement existenceCount(const GroupRequest &request);

// The level (1 to 5) that asks for 오더량, 0 when none.
int orderQtyLevel(const std::array<int, kLevelCount> &options);
// 오더량 can only be asked for together with 콤보명.
bool orderQtyAllowed(const std::array<int, kLevelCount> &options);

} // namespace fkvq0308
