#include "app/screens/fkvq0203/ReceiptList.h"

#include "app/screens/fkvq0203/Texts.h"

namespace fkvq0203 {

using gridkit::KeyCell;
using gridkit::kCountMask;
using gridkit::kWeightMask;

namespace {

gridkit::ListRules rulesFor(Layout layout)
{
    gridkit::ListRules r;
    r.fieldCount = kFieldCount;
    // In the order the fields were always added, so that the first text that
    // is no number is the one reported.
    r.sums = {{fBoxesIn, kCountMask}, {fBoxesOut, kCountMask}, {fKgIn, kWeightMask}, {fKgOut, kWeightMask}};

    const QColor customerGrey(220, 220, 220);
    gridkit::Level customer;
    customer.keyFields = {fCustomerCode};
    customer.cells = {KeyCell{1, fCustomerCode, {}}, KeyCell{2, fCustomerName, {}},
                      KeyCell{3, fCustomerName, texts::subtotalSuffix}};
    customer.shade = gridkit::RowShade{2, 16, customerGrey, {}};
    customer.closesAtEnd = false; // the grand total follows the last customer directly

    // 사종별 keeps the hidden style number in column 5, so its label moves to 6.
    const int labelColumn = layout == Layout::ByStyle ? 5 : 6;
    gridkit::Level group;
    group.keyFields = {fGroupKey};
    group.cells = {KeyCell{1, fCustomerCode, {}}, KeyCell{2, fCustomerName, {}}, KeyCell{3, fGroupKey, {}},
                   KeyCell{labelColumn, fGroupKey, texts::subtotalSuffix}};
    group.shade = gridkit::RowShade{3, 16, QColor(230, 230, 230), {}};

    r.levels = {customer, group};
    gridkit::Level total;
    total.cells = {KeyCell{1, fCustomerCode, {}}, KeyCell{2, fCustomerName, {}}, KeyCell{3, -1, texts::grandTotal}};
    total.shade = gridkit::RowShade{2, 16, customerGrey, {}};
    r.total = total;
    return r;
}

} // namespace

const gridkit::ListRules &receiptListRules(Layout layout)
{
    static const gridkit::ListRules byStyle = rulesFor(Layout::ByStyle);
    static const gridkit::ListRules byYarn = rulesFor(Layout::ByYarn);
    return layout == Layout::ByStyle ? byStyle : byYarn;
}

QString formatBoxes(double value) { return gridkit::formatNumber(value, kCountMask); }
QString formatKg(double value) { return gridkit::formatNumber(value, kWeightMask); }

std::vector<ListRow> buildReceiptList(std::vector<Record> records, Layout layout,
                                      std::optional<gridkit::BadNumber> *firstBadNumber)
{
    gridkit::ListOutput out = gridkit::buildList(receiptListRules(layout), std::move(records));
    if (firstBadNumber)
        *firstBadNumber = out.firstBadNumber;
    return std::move(out.rows);
}

} // namespace fkvq0203
