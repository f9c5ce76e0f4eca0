#pragma once
// The yarn receipt list's rules on the list engine: records grouped by
// customer and, within it, by style or yarn name, with group, customer and
// grand total rows placed and shaded where the grid shows them.
#include "app/grid/ListEngine.h"

#include <QString>

#include <optional>
#include <vector>

namespace fkvq0203 {

using gridkit::ListRow;
using gridkit::RowKind;

// The procedure's 17 fields; field k is shown in grid column k + 1.
constexpr int kFieldCount = 17;
using Record = std::vector<QString>;

// 스타일별 groups by style (label in column 5), 사종별 by yarn name (label in column 6).
enum class Layout { ByStyle, ByYarn };

// Field positions the list gives a meaning to.
enum Field : int {
    fCustomerCode = 0,
    fCustomerName = 1,
    fGroupKey = 2,
    fBoxesIn = 9,
    fKgIn = 10,
    fBoxesOut = 14,
    fKgOut = 15,
};

// Levels of the list's rules, outermost first.
enum ListLevel : int { customerLevel = 0, groupLevel = 1 };

// Records must arrive with each customer's and, within it, each group key's
// records together; keys compare exactly (case and blanks count).
const gridkit::ListRules &receiptListRules(Layout layout);

// The whole list at once, for callers that hold the records already.
std::vector<ListRow> buildReceiptList(std::vector<Record> records, Layout layout,
                                      std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

// Display forms of the counted and weighed columns.
QString formatBoxes(double value);   // "#,###": 0 shows empty
QString formatKg(double value);      // "#,###.00": 0 shows ".00"

} // namespace fkvq0203
