#pragma once
// The result grid's two column layouts. Both keep every field in the same
// column, so the fill and the block list read the same places in either.
#include "app/screens/fkvq0203/ReceiptList.h"

#include <QString>

#include <array>

namespace fkvq0203 {

struct ColumnDef {
    const char *field;     // result field shown
    QString header;
    char kind;             // 'C' text, 'F' number
    int width;             // grid column-width units, before fitting
    int length;            // edit length, or integer digits of a number column
    int decimals;
    int flags;             // column flag word of the definition list
};

const std::array<ColumnDef, kFieldCount> &columnsFor(Layout layout);

// Columns the user never sees (codes and the PO number behind the style).
inline constexpr std::array<int, 6> kHiddenColumns = {1, 2, 4, 7, 12, 17};
// Column 5 holds the yarn name under 스타일별 but the style number (hidden) under 사종별.
inline bool isColumn5Shown(Layout layout) { return layout == Layout::ByStyle; }

// The columns that show counts and weights.
inline constexpr std::array<int, 4> kFigureColumns = {10, 11, 15, 16};

// Counted and weighed columns: negatives in red.
inline constexpr int kFirstNumberCol = 10;
inline constexpr int kLastNumberCol = 16;

// Grid columns the block list reads from a clicked row.
enum Column : int {
    cCustomerCode = 1,
    cYarnCode = 4,
    cLabelOrYarn = 5,
    cLotNo = 6,
    cReceivingCompany = 7,
    cReceiptDate = 9,
    cPoNo = 17,
};

} // namespace fkvq0203
