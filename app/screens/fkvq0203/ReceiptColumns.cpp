/*
 * Holds the 17 column definitions of the list grid for each layout: a fixed table for 스타일별 and a
 * copy for 사종별 that changes three entries. columnsFor hands both out as references to arrays that
 * are built once.
 */
#include "app/screens/fkvq0203/ReceiptColumns.h"

namespace fkvq0203 {

namespace {

QString h(const char *text) { return QString::fromUtf8(text); }

// Column 1 carries flag word 1 (key column); the others 0.
const std::array<ColumnDef, kFieldCount> kByStyle = {{
    {"COM_CODE", h("거래처코드"), 'C', 8, 4, 0, 1},
    {"COM_NAME", h("거래처"), 'C', 8, 25, 0, 0},
    {"STYLE_NO", h("스타일"), 'C', 20, 25, 0, 0},
    {"YARN_CODE", h("원사코드"), 'C', 8, 5, 0, 0},
    {"YARN_NAME", h("원사명"), 'C', 28, 30, 0, 0},
    {"LOT_NO", h("LOT_NO"), 'C', 12, 30, 0, 0},
    {"IPGO_COM", h("입고처코드"), 'C', 5, 4, 0, 0},
    {"IPGO_NAME", h("입고처"), 'C', 8, 30, 0, 0},
    {"IPGO_DATE", h("입고일"), 'C', 8, 10, 0, 0},
    {"IPGO_BOX", h("BOX"), 'F', 6, 3, 0, 0},
    {"IPGO_KG", h("입고중량"), 'F', 8, 7, 2, 0},
    {"BANSONG_COM", h("반송처코드"), 'C', 5, 4, 0, 0},
    {"BANSONG_NAME", h("반송처"), 'C', 8, 30, 0, 0},
    {"BANSONG_DATE", h("반송일"), 'C', 8, 10, 0, 0},
    {"BANSONG_BOX", h("BOX"), 'F', 6, 3, 0, 0},
    {"BANSONG_KG", h("반송중량"), 'F', 8, 7, 2, 0},
    {"STYLE_NO", h("스타일"), 'C', 10, 30, 0, 0},
}};

// Starts from the 스타일별 table. Index 2 (grid column 3) becomes the yarn name, index 4 (grid column
// 5) becomes the style number, and index 5 (LOT_NO, column 6) widens to 20.
std::array<ColumnDef, kFieldCount> byYarn()
{
    auto columns = kByStyle;
    columns[2] = {"YARN_NAME", h("원사명"), 'C', 40, 25, 0, 0};
    columns[4] = {"STYLE_NO", h("스타일"), 'C', 20, 30, 0, 0};
    columns[5].width = 20;
    return columns;
}

} // namespace

const std::array<ColumnDef, kFieldCount> &columnsFor(Layout layout)
{
    // Built on the first call only; every later call returns this same array.
    static const std::array<ColumnDef, kFieldCount> yarn = byYarn();
    return layout == Layout::ByStyle ? kByStyle : yarn;
}

} // namespace fkvq0203
