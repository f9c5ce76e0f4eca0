/*
 * Defines the notice grid's columns 0 to 18 from one table: header, width, cell type, alignment,
 * merge, and whether each column is hidden or wrapped.
 */
#include "app/screens/fkvq0107_1/NoticeColumns.h"

#include "app/grid/SS_SHEET.h"

namespace fkvq0107_1 {

namespace {

struct ColumnDef {
    const char *header;
    float width;
    int cellType;
    int hAlign; // 0 left, 1 right, 2 centre
    int merge;  // 2 equal neighbours within the groups to the left
    bool hidden;
    bool wrap;
};

constexpr int kText = 5;
constexpr int kNumber = 132; // two decimals, thousands separated

// Entry i is column i, matching NoticeList's kLotColumn (12) and kPoColumn (18). Columns 1, 8 and
// 18 are hidden yet hold cells that the print and the row's double-click read. NO and columns 14
// to 17 take merge 0, so equal neighbours there stay separate cells.
const ColumnDef kColumnDefs[] = {
    {"NO", 4, kText, 2, 0, false, false},          {"COM_CODE", 3, kText, 2, 2, true, false},
    {"거래처", 3, kText, 2, 2, true, true},          {"바이어", 8, kText, 0, 2, false, true},
    {"STYLE NO", 8, kText, 0, 2, false, true},      {"납기일", 6, kText, 2, 2, false, true},
    {"오더량", 6, kNumber, 1, 2, false, false},      {"구분", 4, kText, 2, 2, false, true},
    {"원사코드", 4, kText, 2, 2, true, false},        {"원사명", 10, kText, 0, 2, false, true},
    {"(로스율%)", 7, kText, 2, 2, false, true},      {"필요량", 6, kNumber, 1, 2, false, false},
    {"LOT NO", 5, kText, 0, 2, false, true},        {"BRAND", 5, kText, 0, 2, false, true},
    {"금일입고", 6, kNumber, 1, 0, false, false},     {"금일반품", 6, kNumber, 1, 0, false, false},
    {"입고누계", 6, kNumber, 1, 0, false, false},     {"입고잔량", 6, kNumber, 1, 0, false, false},
    {"PO NO", 8, kText, 0, 2, true, true},
};

} // namespace

void defineNoticeColumns(gridkit::SS_SHEET &sheet)
{
    int col = 0;
    for (const ColumnDef &d : kColumnDefs) {
        gridkit::sbSS_COL_SET(sheet, col, QString::fromUtf8(d.header), d.width, d.cellType, d.hAlign, 2, d.merge,
                              d.hidden, true, false, d.wrap);
        ++col;
    }
}

} // namespace fkvq0107_1
