#pragma once
// The sample work order list without a window: each result record becomes
// one grid row (the field-to-column map), and the list ends with two closing
// rows, "소계" (the knitted quantity over the rows shown) and "년계" (the year
// total the procedure reports in its first row).
#include "app/grid/BadNumber.h"

#include <QString>

#include <array>
#include <cstdint>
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

enum class RowKind { Data, Blank, Subtotal, YearTotal };

struct GridRow {
    RowKind kind = RowKind::Data;
    std::array<QString, kColumnCount> cells; // cells[col - 1]
    const QString &cell(int col) const { return cells[size_t(col - 1)]; }
};

// The field a grid column shows: columns 1-9 fields 0-8, column 10 field 27,
// columns 11-27 fields 9-25. Field 26 has no column.
int fieldOfColumn(int col);

// A number as a closing row's value cell takes it.
QString numberText(double value);

// Builds the list one record at a time, in the order the procedure returns
// them; the screen writes each row as it comes.
class SampleListBuilder {
public:
    GridRow add(const Record &record);
    // The rows after the data: a blank row when no record came, then "소계"
    // and "년계".
    std::vector<GridRow> finish() const;

    int32_t recordCount() const { return m_records; }
    double subtotal() const { return m_subtotal; }
    double yearTotal() const { return m_yearTotal; }
    // The first quantity or year total that is not a number, to be reported
    // once for the whole query; such a value counts as 0.
    const std::optional<gridkit::BadNumber> &firstBadNumber() const { return m_firstBadNumber; }

private:
    void noteBad(const QString &text, int column);

    int32_t m_records = 0;
    double m_subtotal = 0;
    double m_yearTotal = 0;
    std::optional<gridkit::BadNumber> m_firstBadNumber;
};

// The whole list at once.
std::vector<GridRow> buildSampleList(const std::vector<Record> &records,
                                     std::optional<gridkit::BadNumber> *firstBadNumber = nullptr);

} // namespace fkvq0112
