#pragma once
// What the query object's lookup fill (SSDataDic) drives: a grid it writes
// cells into and a window whose progress panel follows the rows. The lookup
// windows' own grid and window offer these faces, so a fill of many rows
// costs no member lookup per cell or per row; any other grid or window is
// reached by member name, as callers that hand the fill their own expect.
#include <QString>
#include <cstdint>

namespace data {

class DicFillGrid {
public:
    virtual ~DicFillGrid() = default;
    // As Col = col and Row = row, then Text = text; with byType, a number
    // cell takes the text as its Value instead.
    virtual void putCell(int32_t col, int32_t row, const QString &text, bool byType) = 0;
};

class DicFillProgress {
public:
    virtual ~DicFillProgress() = default;
    // The bar from 0 to maximum standing at 0, the percentage at 0, the
    // panel shown and painted.
    virtual void fillStarted(int32_t maximum) = 0;
    // Row row is about to be written; percent of the rows are written.
    virtual void rowStarted(int32_t row, double percent) = 0;
    virtual void fillEnded() = 0;
};

} // namespace data
