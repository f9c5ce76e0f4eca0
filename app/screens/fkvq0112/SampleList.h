#pragma once
// The sample work order list's rules: each result record becomes one grid row
// (the field-to-column map), and the list ends with two closing rows, "소계"
// (the knitted quantity over the rows shown) and "년계" (the year total the
// procedure reports in its first row); an empty result keeps one blank row
// before them. The list engine turns records into rows; no widget here.
#include "app/grid/ListEngine.h"
#include "app/grid/ListRecord.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace fkvq0112 {

constexpr int kFieldCount = 28;  // fields 0..27 of a result record
constexpr int kColumnCount = 27; // grid columns 1..27

// Grid columns the list names.
constexpr int cLabel = 1;       // 접수일자; the closing rows' label
constexpr int cKnitQty = 23;    // 편직량; the closing rows' value
// Fields the list reads.
constexpr int fKnitQty = 21;
constexpr int fYearTotal = 26;

using Record = std::array<QString, kFieldCount>;

// The field a grid column shows: columns 1-9 fields 0-8, column 10 field 27,
// columns 11-27 fields 9-25. Field 26 has no column.
int fieldOfColumn(int col);

// Where each field of a result record goes: its grid column's place, the year
// total behind the last column.
const gridkit::FieldPlacement &columnPlacement();
// A record's fields in those places.
std::vector<QString> toColumnOrder(const std::vector<QString> &fields);

const gridkit::ListRules &sampleListRules();

// The whole list at once.
std::vector<gridkit::ListRow> buildSampleList(const std::vector<Record> &records,
                                              std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

} // namespace fkvq0112
