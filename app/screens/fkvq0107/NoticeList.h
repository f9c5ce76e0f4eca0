#pragma once
// The daily shipment requirement notice as a list, without a window: which
// column shows which result field, the subtotal levels (customer, buyer,
// style, fabric) with the step and requirement runs that only span cells,
// the sums.
//
// A requirement is the run of rows with one key (customer, buyer, style,
// fabric, step, NAME_NO, the hidden field 15 and SUB_COM). Its order quantity
// and balance stand on each of its lot rows and count once; the day's and the
// cumulative shipments count on every row.
#include "app/grid/ListEngine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fkvq0107 {

constexpr int kFieldCount = 21;  // result fields 0..20
constexpr int kColumnCount = 20; // grid columns 1..20

// Result fields.
enum Field : int {
    fCustomer = 0, fCustomerName, fBuyer, fStyle, fFabric, fStep, fDueDate, fNameNo, fCombo, fOrderQty,
    fLotNo, fToday, fCumulative, fBalance, fOutName, fHiddenKey, fSubCom, fOutCom, fNeedles, fPoNo, fWsSerl,
};

// Grid columns (of the data grid and the total grid alike).
enum Column : int {
    cCustomer = 1, cCustomerName, cBuyer, cStyle, cFabric, cStep, cDueDate, cNameNo, cCombo, cOrderQty,
    cLotNo, cToday, cCumulative, cBalance, cOutName, cSubCom, cOutCom, cNeedles, cPoNo, cWsSerl,
};

// Column c shows field c − 1 up to column 15 and field c from 16 on; field
// 15 is a key that no column shows (0 for it).
int columnOfField(int field);

// A record's fields in column order (cells[c − 1] is column c), the hidden
// key moved behind the last column, as the list rules read them.
const gridkit::FieldPlacement &columnOrder();
void toColumnOrder(std::vector<QString> &record);

enum class SubtotalLevel : int { Customer = 0, Buyer, Style, Fabric };
// The column a subtotal row's label stands in ("거래처계" 2 … "계" 5).
int labelColumn(int level);

// The rules: records in column order (toColumnOrder) in, rows out; the total
// row is the 합계 of the total grid.
const gridkit::ListRules &noticeListRules();

// The whole list at once (tests, and what the demo comparison reads).
gridkit::ListOutput buildNoticeList(std::vector<std::vector<QString>> records);

} // namespace fkvq0107
