// bench_fkvq0308: the fabric shipment list grouped on three levels (shipping
// destination, fabric kind, shipment date) over a large table of shipped lots:
// the generated statement through the screen's query object, the rows built
// with the total row and written into the list's grid with redraw off, against
// the same statement run raw (a sqlite3 step loop reading every field as
// text), in the same run. The whole query as the screen runs it (existence
// count and the three value lists first) is printed beside them.
//   bench_fkvq0308 [--quick] [--lines N]     N: shipment lots (1,000,000)
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "app/screens/fkvq0308/GroupStatement.h"
#include "app/screens/fkvq0308/ShipmentFill.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/ado/SqlText.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

using namespace fkvq0308;

GroupRequest request()
{
    GroupRequest r;
    r.options = {Destination, FabricKind, ShipDate, NoGrouping, NoGrouping, NoGrouping};
    r.fromDate = QStringLiteral("2000/01/01");
    r.toDate = QStringLiteral("2099/12/31");
    r.customerCode = QStringLiteral("C001");
    r.work = WorkKind::All;
    return r;
}

struct Pass {
    double seconds = 0;
    int64_t records = 0;
};

double since(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

Pass rawPass(const QString &path, const services::Statement &statement)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = ado::sqltext::rewriteForSqlite(statement.text).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench_fkvq0308: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    std::vector<QByteArray> bound;
    for (const com::Variant &v : statement.values)
        bound.push_back(v.toString().toUtf8());
    for (size_t i = 0; i < bound.size(); ++i)
        sqlite3_bind_text(stmt, int(i) + 1, bound[i].constData(), int(bound[i].size()), SQLITE_STATIC);
    const int columns = sqlite3_column_count(stmt);
    int64_t characters = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++p.records;
        for (int c = 0; c < columns; ++c)
            characters += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                            sqlite3_column_bytes(stmt, c)).size();
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = since(t);
    if (characters == 0)
        p.records = -1;
    return p;
}

// The list's query and fill: the statement on the query object, every group
// and the total row written into the grid.
Pass fillPass(data::clsDataInit &init, spread::Spread &grid, const services::Statement &statement)
{
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    const FillOutcome outcome = showGroupGrid(query, grid, statement);
    grid.syncView();
    Pass p;
    p.seconds = since(t);
    p.records = outcome.opened ? outcome.groups : -1;
    return p;
}

// What the screen runs before the grouped statement: the count and the lists.
double preludePass(data::clsDataInit &init, const GroupStatement &g)
{
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    countLots(query, existenceCount(request()));
    for (const LevelPlan &level : g.levels) {
        if (!level.valueList)
            continue;
        QString text = level.valueList->text;
        if (query.OpenResult(text, 1, 3, level.valueList->values)) {
            for (; !query.Eof(); query.MoveNext())
                query.GData(0);
            query.MClose();
        }
    }
    return since(t);
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lots = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::DemoHome home(bench::shippedLots(lots));
    if (!home.connect("bench_fkvq0308"))
        return 1;
    data::clsDataInit &init = home.init();
    const QString path = home.databasePath();
    const ui::ScriptedServices &scripted = home.services();

    const GroupStatement g = buildGroupStatement(request(), init.Connect()->dialect());
    const services::Statement statement = g.text();
    spread::Spread grid;
    layoutShipmentGrid(grid);

    Pass raw, fill;
    bench::Samples rawTimes, fillTimes, preludeTimes;
    for (int r = 0; r < options.rounds; ++r) {
        raw = rawPass(path, statement);
        fill = fillPass(init, grid, statement);
        preludeTimes.add(preludePass(init, g));
        rawTimes.add(raw.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || grid.maxRows() != fill.records + 1 || !scripted.messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0308: the two sides disagree (%lld raw groups, %lld filled, %d grid rows)\n",
                     (long long)raw.records, (long long)fill.records, grid.maxRows());
        return 1;
    }
    std::printf("shipment lots %lld, groups of customer C001 on three levels %lld\n", (long long)lots,
                (long long)fill.records);
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("raw statement step loop            %.3f s\n", rawTimes.median());
    std::printf("query and fill into grid           %.3f s\n", fillTimes.median());
    std::printf("count and value lists beforehand   %.3f s\n", preludeTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
