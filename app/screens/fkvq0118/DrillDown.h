#pragma once
// The detail grids below the order grid: which keys a click passes on, the
// four detail statements' arguments, and each detail grid's rows with its
// "계" line. Nothing here touches a widget.
#include "app/screens/fkvq0118/OrderGrid.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace fkvq0118 {

// The conditions a detail statement reads: the period of the last query, the
// condition boxes as they stand now, and the period boxes at the click.
struct DetailConditions {
    QString queriedFrom, queriedTo;
    QString customerCode; // the signed-in customer's
    QString styleCondition;
    bool representative = false;
    QString teamCode;
    QString textileGroupCode;
    QString currentFrom, currentTo;
};

// The level a click on the order grid chooses, by column: the customer left of
// column 6, then person in charge, buyer, order, and order line from column 9;
// a total row's keys stop at its own level. Nothing for a row without keys
// (before any query).
std::optional<OrderKeys> drillKeys(const std::optional<OrderKeys> &rowKeys, int clickedCol);

// "NAME ?, ?, …" with one placeholder per argument.
QString detailCall(const QString &procedure, int argumentCount);

// The yarn grid's row the receipt list is read for: its order and yarn code.
struct YarnPick {
    QString poNo;
    QString yarnCode;
    bool operator==(const YarnPick &) const = default;
};

QStringList yarnArguments(const DetailConditions &c, const OrderKeys &keys);                          // 10
QStringList receiptArguments(const DetailConditions &c, const OrderKeys &keys, const YarnPick &yarn); // 13
QStringList fabricArguments(const DetailConditions &c, const OrderKeys &keys);                        // 11

// The fabric grid's row the shipment list is read for: its order, fabric name and combo.
struct FabricPick {
    QString poNo;
    QString fabricName;
    QString combo;
    bool operator==(const FabricPick &) const = default;
};
QStringList shipmentArguments(const DetailConditions &c, const OrderKeys &keys, const FabricPick &fabric); // 14

// The yarn a row of the yarn grid lists receipts for (its cell texts by grid
// column, 1-based): nothing for the header, the "계" line or a blank row,
// which have no company code; the receipt grid is then only cleared.
std::optional<YarnPick> receiptYarn(int row, const std::function<QString(int col)> &cellText);
// The fabric grid's active row, whatever that row is.
FabricPick shipmentFabric(const std::function<QString(int col)> &cellText);

// One detail grid's shape: which column holds the label, which field each
// column shows in which form, which are totalled.
enum class DetailGrid { Yarn, Receipt, Fabric, Shipment };

struct DetailRow {
    bool total = false;
    std::vector<QString> cells; // cells[c] is grid column c + 1
    // The figures its cells show, as the numbers the "계" line adds.
    std::vector<gridkit::ListFigure> figures;
};

int detailColumnCount(DetailGrid grid);
int detailLabelColumn(DetailGrid grid);

// Rows in, the grid's rows out: every record, then the "계" line; an empty
// result gives no rows at all. The first text that is no number is kept in
// firstBadNumber, as it came and without a figure, and the first figure beyond
// the largest double, which shows empty, in firstUnshowable, each for one
// message.
std::vector<DetailRow> buildDetailGrid(DetailGrid grid, const std::vector<std::vector<QString>> &records,
                                       std::optional<gridkit::BadNumber> *firstBadNumber = nullptr,
                                       std::optional<gridkit::BadNumber> *firstUnshowable = nullptr);

} // namespace fkvq0118
