/*
 * Turns a click on the order grid into the keys the detail statements narrow by, builds each of
 * the four statements' call text and argument lists, and converts a statement's records into a
 * detail grid's rows with a closing "계" line. One Shape per detail grid, looked up by shapeOf,
 * drives the column count and label column the screen reads as well as the formatting and totals
 * in buildDetailGrid. The four argument builders share common for their first ten arguments. The
 * receipt and shipment builders first put the picked row's own order into the keys through
 * withRowOrder, then append that row's fields and the current period.
 */
#include "app/screens/fkvq0118/DrillDown.h"

#include "app/grid/NumberText.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/FigureValue.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace fkvq0118 {

namespace {

// Text cells pass through as they came; Quantity figures show two decimals and Rolls figures whole
// numbers, as format chooses.
enum class Form { Text, Quantity, Rolls };

// A detail column: the form its data cells take and whether the "계" line sums it.
struct DetailColumn {
    Form form;
    bool summed;
};

// labelCol is the 1-based grid column that carries "계" on the total line; columns holds one entry
// per grid column, in grid order.
struct Shape {
    int labelCol;
    std::vector<DetailColumn> columns;
};

// The shapes are function statics built once, so the returned reference stays valid; for example
// the receipt shape has five columns, puts its label in column 2 and sums only column 5.
const Shape &shapeOf(DetailGrid grid)
{
    constexpr DetailColumn T{Form::Text, false};
    constexpr DetailColumn Q{Form::Quantity, false};
    constexpr DetailColumn QS{Form::Quantity, true};
    constexpr DetailColumn RS{Form::Rolls, true};
    static const Shape yarn{5, {T, T, T, T, T, QS, Q, QS, QS, Q}};
    static const Shape receipt{2, {T, T, T, T, QS}};
    static const Shape fabric{6, {T, T, T, T, T, T, QS, RS, QS, QS}};
    static const Shape shipment{2, {T, T, T, T, RS, QS, T}};
    switch (grid) {
    case DetailGrid::Yarn: return yarn;
    case DetailGrid::Receipt: return receipt;
    case DetailGrid::Fabric: return fabric;
    case DetailGrid::Shipment: return shipment;
    }
    // Reached only for a value outside the four enumerators, which falls back to the yarn shape.
    return yarn;
}

QString format(double value, Form form)
{
    // For example 1234 shows as "1,234.00" for a quantity and "1,234" for rolls.
    return vb::Format(value, form == Form::Rolls ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
}

// Arguments 1 to 10, common to all four statements.
QStringList common(const DetailConditions &c, const OrderKeys &keys)
{
    using vb::Trim;
    // A style group of several orders narrows by its style; the representative
    // mode's style argument is an order number and stays.
    const QString &style = keys.styleNo.isEmpty() || c.representative ? c.styleCondition : keys.styleNo;
    // The procedures take their arguments by position, so this order is fixed; the representative
    // flag is "1" when on and an empty string when off.
    return {Trim(c.queriedFrom),    Trim(c.queriedTo),
            Trim(c.customerCode),   Trim(style),
            c.representative ? QStringLiteral("1") : QString(),
            Trim(keys.buyCode),     Trim(keys.chargeMan),
            Trim(c.teamCode),       Trim(c.textileGroupCode),
            Trim(keys.poNo)};
}

// A yarn or fabric row belongs to one order, while a drill-down above the
// order level spans several that may share the yarn or the fabric: the row's
// own order narrows its lots.
OrderKeys withRowOrder(const OrderKeys &keys, const QString &rowPoNo)
{
    // Works on a copy, so the drill-down keys are left unchanged; a blank row order keeps the
    // drill-down's own poNo.
    OrderKeys rowKeys = keys;
    if (!vb::Trim(rowPoNo).isEmpty())
        rowKeys.poNo = rowPoNo;
    return rowKeys;
}

} // namespace

// For example, a click in column 7 keeps comCode, chargeMan and buyCode but leaves poNo, styleNo
// and wsSerl default, and a click in columns 1 to 5 keeps only comCode.
std::optional<OrderKeys> drillKeys(const std::optional<OrderKeys> &rowKeys, int clickedCol)
{
    if (!rowKeys)
        return std::nullopt;
    OrderKeys keys;
    keys.comCode = rowKeys->comCode;
    if (clickedCol >= 6)
        keys.chargeMan = rowKeys->chargeMan;
    if (clickedCol >= 7)
        keys.buyCode = rowKeys->buyCode;
    if (clickedCol >= 8) {
        keys.poNo = rowKeys->poNo;
        keys.styleNo = rowKeys->styleNo;
    }
    if (clickedCol >= 9)
        keys.wsSerl = rowKeys->wsSerl;
    return keys;
}

QString detailCall(const QString &procedure, int argumentCount)
{
    // For example ("FKVQ0118_1", 3) gives "FKVQ0118_1 ?, ?, ?"; with zero arguments only the
    // trailing space follows the name.
    QString call = procedure + u' ';
    for (int i = 0; i < argumentCount; ++i)
        call += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return call;
}

// The yarn statement takes the ten common arguments and nothing more.
QStringList yarnArguments(const DetailConditions &c, const OrderKeys &keys) { return common(c, keys); }

QStringList receiptArguments(const DetailConditions &c, const OrderKeys &keys, const YarnPick &yarn)
{
    // Ten common arguments, then the yarn code and the current period, for 13.
    return common(c, withRowOrder(keys, yarn.poNo))
           << vb::Trim(yarn.yarnCode) << vb::Trim(c.currentFrom) << vb::Trim(c.currentTo);
}

QStringList fabricArguments(const DetailConditions &c, const OrderKeys &keys)
{
    // The eleventh argument is the order line from the drill keys, not from a picked row.
    return common(c, keys) << vb::Trim(keys.wsSerl);
}

QStringList shipmentArguments(const DetailConditions &c, const OrderKeys &keys, const FabricPick &fabric)
{
    // Ten common arguments, then fabric name, combo and the current period, for 14.
    return common(c, withRowOrder(keys, fabric.poNo))
           << vb::Trim(fabric.fabricName) << vb::Trim(fabric.combo) << vb::Trim(c.currentFrom) << vb::Trim(c.currentTo);
}

std::optional<YarnPick> receiptYarn(int row, const std::function<QString(int col)> &cellText)
{
    // A blank column 1 marks a row without a company code, as do rows below 1; only columns 2 and
    // 3 are read after that.
    if (row < 1 || vb::Trim(cellText(1)).isEmpty())
        return std::nullopt;
    return YarnPick{cellText(2), cellText(3)};
}

FabricPick shipmentFabric(const std::function<QString(int col)> &cellText)
{
    // Columns 2, 5 and 6 are read unchecked, so a total or blank row yields whatever text those
    // cells hold.
    return {cellText(2), cellText(5), cellText(6)};
}

int detailColumnCount(DetailGrid grid) { return int(shapeOf(grid).columns.size()); }
int detailLabelColumn(DetailGrid grid) { return shapeOf(grid).labelCol; }

std::vector<DetailRow> buildDetailGrid(DetailGrid grid, const std::vector<std::vector<QString>> &records,
                                       std::optional<gridkit::BadNumber> *firstBadNumber,
                                       std::optional<gridkit::BadNumber> *firstUnshowable)
{
    const Shape &shape = shapeOf(grid);
    const size_t columns = shape.columns.size();
    std::vector<DetailRow> rows;
    std::vector<double> sums(columns, 0.0);
    std::optional<gridkit::BadNumber> bad, unshowable;
    // A figure beyond the largest double has no digits to show: its cell stays empty.
    const auto show = [&](DetailRow &row, size_t c, double value, Form form) {
        // An infinite or NaN figure leaves its cell empty and adds no entry to figures; the first
        // one records its 1-based column and the index its row will get, which is rows.size()
        // before the push.
        if (std::isfinite(value)) {
            row.cells[c] = format(value, form);
            row.figures.push_back({int(c) + 1, value});
            return;
        }
        row.cells[c].clear();
        if (!unshowable)
            unshowable = gridkit::BadNumber{vb::CStr(value), int(c) + 1, int64_t(rows.size())};
    };
    // One extra slot for the "계" line.
    rows.reserve(records.size() + 1);
    for (const std::vector<QString> &record : records) {
        DetailRow row;
        row.cells.resize(columns);
        // A record shorter than the shape leaves the remaining cells empty; fields beyond the
        // shape are ignored.
        for (size_t c = 0; c < columns && c < record.size(); ++c) {
            const QString &text = record[c];
            row.cells[c] = text;
            if (shape.columns[c].form == Form::Text || gridkit::isBlankNumber(text))
                continue; // an empty quantity counts as 0 and stays empty
            if (const std::optional<double> value = vb::figureValue(text)) {
                show(row, c, *value, shape.columns[c].form);
                // The value is added to the sum even when it is not finite, so such a figure
                // leaves that column's total empty as well.
                sums[c] += *value;
            } else if (!bad) {
                // Text that is no number stays in its cell as it came and adds nothing to the sum
                // or to figures.
                bad = gridkit::BadNumber{text, int(c) + 1, int64_t(rows.size())};
            }
        }
        rows.push_back(std::move(row));
    }
    // firstBadNumber is written before the empty-result return, but firstUnshowable only after the
    // total, so an empty result leaves *firstUnshowable as the caller had it.
    if (firstBadNumber)
        *firstBadNumber = bad;
    if (rows.empty())
        return rows;

    DetailRow total;
    total.total = true;
    total.cells.resize(columns);
    // labelCol is 1-based, hence the minus one.
    total.cells[size_t(shape.labelCol - 1)] = QStringLiteral("계");
    for (size_t c = 0; c < columns; ++c)
        if (shape.columns[c].summed)
            show(total, c, sums[c], shape.columns[c].form);
    // The yarn balance totals as received minus needed, not as a sum of its rows.
    if (grid == DetailGrid::Yarn)
        show(total, 9, sums[8] - sums[7], Form::Quantity);
    // Set after the total line, so a total that is not finite can be the one reported.
    if (firstUnshowable)
        *firstUnshowable = unshowable;
    rows.push_back(std::move(total));
    return rows;
}

} // namespace fkvq0118
