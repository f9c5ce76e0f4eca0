#include "app/screens/fkvq0107/NoticeList.h"

#include "app/screens/fkvq0107/Texts.h"

namespace fkvq0107 {

using gridkit::KeyCell;
using gridkit::Level;

namespace {

// Positions in a record in column order.
constexpr int kHiddenKeyAt = kColumnCount; // behind column 20
int at(Column c) { return int(c) - 1; }

const gridkit::NumberMask kQuantityMask{QStringLiteral("#,##0.00"), 2};

// A subtotal level: the columns before its label copied from the group's
// last row, the label, the sums, its grey from the label to the last column,
// centred up to the label.
Level subtotal(Column label, const QString &text, int grey, std::vector<int> keyFields)
{
    Level level;
    level.keyFields = std::move(keyFields);
    for (int col = 1; col < int(label); ++col)
        level.cells.push_back(KeyCell{col, col - 1, {}});
    level.cells.push_back(KeyCell{int(label), -1, text});
    level.shade = gridkit::RowShade{int(label), kColumnCount, QColor(grey, grey, grey), QColor(0, 0, 250)};
    level.centredThrough = int(label);
    return level;
}

gridkit::ListRules makeRules()
{
    gridkit::ListRules r;
    r.fieldCount = kFieldCount;
    r.columnCount = kColumnCount;
    const std::vector<int> requirement = {at(cCustomer), at(cBuyer),  at(cStyle),  at(cFabric),
                                          at(cStep),     at(cNameNo), kHiddenKeyAt, at(cSubCom)};
    // In the order the fill always added them, so that the first text that
    // is no number is the one reported.
    r.sums = {{at(cOrderQty), kQuantityMask, requirement},
              {at(cBalance), kQuantityMask, requirement},
              {at(cToday), kQuantityMask},
              {at(cCumulative), kQuantityMask}};

    Level customer = subtotal(cCustomerName, texts::customerTotal, 210, {at(cCustomer)});
    customer.closesAtEnd = false; // the total grid follows the last customer
    Level buyer = subtotal(cBuyer, texts::buyerTotal, 220, {at(cBuyer)});
    Level style = subtotal(cStyle, texts::styleTotal, 230, {at(cStyle)});
    Level fabric = subtotal(cFabric, texts::fabricTotal, 240, {at(cFabric)});

    // A step run only spans 출고처 over its rows.
    Level step;
    step.keyFields = {at(cStep)};
    step.writesRow = false;
    step.spanColumns = {cOutName};
    // A requirement spans its balance. Its 출고처 lies inside the step's span,
    // which takes it in: a span never cuts through a wider one of its column.
    Level key;
    key.keyFields = {at(cNameNo), kHiddenKeyAt, at(cSubCom)};
    key.writesRow = false;
    key.spanColumns = {cBalance};

    r.levels = {customer, buyer, style, fabric, step, key};
    r.total = Level{};
    return r;
}

} // namespace

int columnOfField(int field)
{
    if (field == fHiddenKey)
        return 0;
    return field < fHiddenKey ? field + 1 : field;
}

const gridkit::FieldPlacement &columnOrder()
{
    static const gridkit::FieldPlacement placement = [] {
        gridkit::FieldPlacement p{kFieldCount, {}};
        for (int f = 0; f < kFieldCount; ++f)
            p.fieldAt.push_back(f == fHiddenKey ? kHiddenKeyAt : f < fHiddenKey ? f : f - 1);
        return p;
    }();
    return placement;
}

void toColumnOrder(std::vector<QString> &record)
{
    record = gridkit::placeFields(std::move(record), columnOrder());
}

int labelColumn(int level)
{
    static const int columns[] = {cCustomerName, cBuyer, cStyle, cFabric};
    return level >= 0 && level < 4 ? columns[level] : 0;
}

const gridkit::ListRules &noticeListRules()
{
    static const gridkit::ListRules rules = makeRules();
    return rules;
}

gridkit::ListOutput buildNoticeList(std::vector<std::vector<QString>> records)
{
    for (std::vector<QString> &record : records)
        toColumnOrder(record);
    return gridkit::buildList(noticeListRules(), std::move(records));
}

} // namespace fkvq0107
