#pragma once
// The yarn receipt notice as rows: the procedure's records through the list
// engine, with a "계" row per yarn, "소계" per style, "바이어계" per buyer and
// "거래처계" between customers, and the grand total for the total grid.
#include "app/grid/ListEngine.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fkvq0107_1 {

// Positions in a notice record as the engine reads it: the procedure's
// fields in grid order (record position p goes to column p + 1), with the
// balance that is only summed moved behind the shown columns.
enum NoticeField : int {
    fComCode = 0,
    fCustomer = 1,
    fBuyer = 2,
    fStyle = 3,
    fDueDate = 4,
    fOrderQty = 5,
    fKind = 6,
    fYarnCode = 7,
    fYarnName = 8,
    fLossRate = 9,
    fNeed = 10,
    fLotNo = 11,
    fBrand = 12,
    fTodayIn = 13,
    fTodayOut = 14,
    fInToDate = 15,
    fShownBalance = 16, // the procedure's field 17
    fPoNo = 17,         // the procedure's field 18
    fSummedBalance = 20, // the procedure's field 16
    kRecordFields = 21,
};

// The grid's columns: 1 to 18 are defined, 19 and 20 take what fields 19
// and 20 bring when the procedure returns them.
inline constexpr int kColumns = 20;
inline constexpr int kLotColumn = 12;
inline constexpr int kPoColumn = 18;

// Where each procedure field goes in the record the engine reads, and one
// procedure record (its fields in their order) so placed.
const gridkit::FieldPlacement &noticePlacement();
std::vector<QString> noticeRecord(std::vector<QString> &&fields);
// Where procedure field f is shown; 0 for the balance that only feeds the sums
// and for fields past the grid.
int columnOfField(int field);

const gridkit::ListRules &noticeRules();

} // namespace fkvq0107_1
