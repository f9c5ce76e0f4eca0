#include "app/screens/fkvq0107_1/NoticeList.h"

#include "app/screens/fkvq0107_1/Texts.h"

namespace fkvq0107_1 {

using gridkit::KeyCell;
using gridkit::kWeightMask;

namespace {

// The procedure's field that is summed but never shown.
constexpr int kBalanceField = 16;

const QColor kSubtotalText(0, 0, 250);

gridkit::Level level(std::vector<int> keys, int labelColumn, const QString &label, const QColor &back)
{
    gridkit::Level l;
    l.keyFields = std::move(keys);
    // The cells before the label repeat the group's keys and names.
    for (int col = 1; col < labelColumn; ++col)
        l.cells.push_back(KeyCell{col, col - 1, {}});
    l.cells.push_back(KeyCell{labelColumn, -1, label});
    l.shade = gridkit::RowShade{labelColumn, kColumns, back, kSubtotalText};
    l.centredThrough = labelColumn;
    return l;
}

gridkit::ListRules buildRules()
{
    gridkit::ListRules r;
    r.fieldCount = kRecordFields;
    r.columnCount = kColumns;
    r.flow = gridkit::SumFlow::Everywhere;
    // The order quantity repeats on every line of its style, the requirement
    // and the balance on every line of their yarn: each counts once there.
    const std::vector<int> perStyle{fStyle, fBuyer, fComCode};
    const std::vector<int> perYarn{fStyle, fYarnCode, fBuyer, fComCode};
    gridkit::SummedField balance(fSummedBalance, kWeightMask, perYarn);
    balance.column = 17;
    balance.shownInData = false;
    r.sums = {{fOrderQty, kWeightMask, perStyle}, {fNeed, kWeightMask, perYarn}, {fTodayIn, kWeightMask},
              {fTodayOut, kWeightMask},           {fInToDate, kWeightMask},      balance};

    gridkit::Level customer = level({fComCode}, 2, texts::customerTotal, QColor(210, 210, 210));
    // The grand total follows the last customer directly.
    customer.closesAtEnd = false;
    gridkit::Level buyer = level({fBuyer}, 3, texts::buyerTotal, QColor(220, 220, 220));
    gridkit::Level style = level({fStyle}, 4, texts::styleTotal, QColor(230, 230, 230));
    gridkit::Level yarn = level({fYarnCode}, 9, texts::yarnTotal, QColor(240, 240, 240));
    // A yarn's row repeats the order quantity of its last line instead of a sum.
    yarn.sumsWritten = {1, 2, 3, 4, 5};
    // One requirement and one balance per yarn; the loss rate only when the
    // yarn itself changed.
    yarn.spanColumns = {11, 17};
    yarn.spanColumnsOnOwnBreak = {10};
    r.levels = {customer, buyer, style, yarn};
    // The loss rate comes worded by the procedure, in a text column.
    r.figureTexts = {fLossRate};
    r.total = gridkit::Level();
    return r;
}

} // namespace

const gridkit::FieldPlacement &noticePlacement()
{
    static const gridkit::FieldPlacement placement = [] {
        gridkit::FieldPlacement p{kRecordFields, {}};
        for (int f = 0; f < kRecordFields; ++f)
            p.fieldAt.push_back(f == kBalanceField ? fSummedBalance : columnOfField(f) - 1);
        return p;
    }();
    return placement;
}

std::vector<QString> noticeRecord(std::vector<QString> &&fields)
{
    return gridkit::placeFields(std::move(fields), noticePlacement());
}

int columnOfField(int field)
{
    if (field < 0 || field == kBalanceField)
        return 0;
    const int col = field < kBalanceField ? field + 1 : field;
    return col <= kColumns ? col : 0;
}

const gridkit::ListRules &noticeRules()
{
    static const gridkit::ListRules rules = buildRules();
    return rules;
}

} // namespace fkvq0107_1
