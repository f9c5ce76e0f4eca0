// bench_fkvq0118_drill: a click on a buyer's total row of the style in/out
// history over a large table of shipped lots, as the screen answers it: the
// four detail procedures through the query object (yarns, the first yarn's
// receipts, fabric combos, the first combo's shipments), each into its grid
// laid out as the screen lays it out. Beside it, in the same run, one grouping
// pass over the customer's lots (a sqlite3 step loop that reads every lot
// through the customer and date index and sums rolls and weight per combo):
// a drill-down into part of the customer's orders should cost no more than
// reading the customer's lots once.
//   bench_fkvq0118_drill [--quick] [--lines N] [--rounds N]     N: shipment lots (1,000,000)
#include "app/screens/fkvq0118/DetailFill.h"
#include "app/screens/fkvq0118/GridLayout.h"
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <array>
#include <cstdio>
#include <sqlite3.h>

namespace {

using namespace fkvq0118;

const QString kCustomer = QStringLiteral("C001");

double since(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

DetailConditions conditions()
{
    DetailConditions c;
    c.queriedFrom = c.currentFrom = QStringLiteral("2000/01/01");
    c.queriedTo = c.currentTo = QStringLiteral("2099/12/31");
    c.customerCode = kCustomer;
    return c;
}

// The keys a click on the first buyer total of the order grid drills with:
// its person in charge and buyer, in the grid's order.
OrderKeys firstBuyerKeys(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT J.CUST_EMP, J.BUY_CODE FROM MK_JSTYLE J JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE"
                       " WHERE J.COM_CODE = ?1 ORDER BY J.CUST_EMP, B.BUY_NAME LIMIT 1",
                       -1, &stmt, nullptr);
    const QByteArray customer = kCustomer.toUtf8();
    sqlite3_bind_text(stmt, 1, customer.constData(), int(customer.size()), SQLITE_STATIC);
    OrderKeys row;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        row.comCode = kCustomer;
        row.chargeMan = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        row.buyCode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return drillKeys(row, 7).value_or(OrderKeys{});
}

struct DrillPass {
    double seconds = 0;
    std::array<int, 4> gridRows{}; // −1 for a statement that could not be opened
};

// The four detail grids filled as a click fills them, each detail of a list
// from that list's first row, where the screen puts the active cell.
DrillPass drillDown(data::clsDataInit &init, std::array<spread::Spread, 4> &grids, const OrderKeys &keys)
{
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    const DetailConditions c = conditions();
    auto &[yarn, receipt, fabric, shipment] = grids;
    DrillPass p;
    const auto filled = [](bool opened, spread::Spread &grid) { return opened ? grid.maxRows() : -1; };
    p.gridRows[0] =
        filled(fillDetail(query, yarn, DetailGrid::Yarn, QStringLiteral("FKVQ0118_1"), yarnArguments(c, keys)), yarn);
    if (const std::optional<YarnPick> pick = receiptYarn(1, [&](int col) { return yarn.cellText(col, 1); }))
        p.gridRows[1] = filled(fillDetail(query, receipt, DetailGrid::Receipt, QStringLiteral("FKVQ0118_2"),
                                          receiptArguments(c, keys, *pick)),
                               receipt);
    p.gridRows[2] = filled(
        fillDetail(query, fabric, DetailGrid::Fabric, QStringLiteral("FKVQ0118_3"), fabricArguments(c, keys)), fabric);
    const FabricPick combo = shipmentFabric([&](int col) { return fabric.cellText(col, 1); });
    p.gridRows[3] = filled(fillDetail(query, shipment, DetailGrid::Shipment, QStringLiteral("FKVQ0118_4"),
                                      shipmentArguments(c, keys, combo)),
                           shipment);
    for (spread::Spread &grid : grids)
        grid.syncView();
    p.seconds = since(t);
    return p;
}

struct GroupPass {
    double seconds = 0;
    int64_t groups = 0;
};

// Pinned to the customer and date index the lots were first given, so that
// the yardstick stays one read of the table's lots whatever other index
// serves the drill-down.
GroupPass groupingPass(const QString &path)
{
    QElapsedTimer t;
    t.start();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT PO_NO, WS_SERL, NAME_NO, sum(TOT_ROLLS), sum(TOT_KG)"
                           "  FROM MK_CHULHA_LOT INDEXED BY MK_CHULHA_LOT_COM"
                           " WHERE COM_CODE = ?1 AND CHULHA_DATE BETWEEN ?2 AND ?3"
                           " GROUP BY PO_NO, WS_SERL, NAME_NO",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench_fkvq0118_drill: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    const DetailConditions c = conditions();
    const QByteArray values[] = {kCustomer.toUtf8(), c.queriedFrom.toUtf8(), c.queriedTo.toUtf8()};
    for (int i = 0; i < 3; ++i)
        sqlite3_bind_text(stmt, i + 1, values[i].constData(), int(values[i].size()), SQLITE_STATIC);
    GroupPass p;
    double kg = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++p.groups;
        kg += sqlite3_column_double(stmt, 4);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = since(t);
    if (kg <= 0)
        p.groups = -1;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lots = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::DemoHome home(bench::shippedLots(lots));
    if (!home.connect("bench_fkvq0118_drill"))
        return 1;
    const OrderKeys keys = firstBuyerKeys(home.databasePath());
    std::array<spread::Spread, 4> grids;
    const DetailGrid kinds[] = {DetailGrid::Yarn, DetailGrid::Receipt, DetailGrid::Fabric, DetailGrid::Shipment};
    for (size_t i = 0; i < grids.size(); ++i)
        layoutDetailGrid(grids[i], kinds[i]);

    DrillPass drill;
    GroupPass group;
    bench::Samples drillTimes, groupTimes;
    for (int r = 0; r < options.rounds; ++r) {
        drill = drillDown(home.init(), grids, keys);
        group = groupingPass(home.databasePath());
        drillTimes.add(drill.seconds);
        groupTimes.add(group.seconds);
    }
    const auto &[yarnRows, receiptRows, fabricRows, shipmentRows] = drill.gridRows;
    if (keys.buyCode.isEmpty() || yarnRows < 1 || fabricRows < 2 || shipmentRows < 2 || receiptRows < 0 ||
        group.groups <= 0 || !home.services().messages().empty()) {
        std::fprintf(stderr,
                     "bench_fkvq0118_drill: the drill-down or the grouping found nothing (grid rows %d %d %d %d,"
                     " %lld groups)\n",
                     yarnRows, receiptRows, fabricRows, shipmentRows, (long long)group.groups);
        return 1;
    }
    std::printf("shipment lots %lld; buyer %s of %s, customer %s\n", (long long)lots, qPrintable(keys.buyCode),
                qPrintable(keys.chargeMan), qPrintable(kCustomer));
    std::printf("grid rows: yarns %d, receipts %d, fabric combos %d, shipments %d; combos of the customer %lld\n",
                yarnRows, receiptRows, fabricRows, shipmentRows, (long long)group.groups);
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("drill-down, four detail grids       %.3f s\n", drillTimes.median());
    std::printf("one grouping pass over the lots     %.3f s\n", groupTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.3f target 1.0\n", bench::medianRatio(drillTimes, groupTimes));
    return 0;
}
