// bench_fkvq0118: the style in/out history's order grid, query and fill (the
// procedure through the query object, the four subtotal levels and the order
// total, every cell written into a grid laid out as the screen lays it out,
// with redraw off, then redraw on) against the same procedure run raw (a
// sqlite3 step loop reading every field as text), in the same run.
//   bench_fkvq0118 [--quick] [--lines N] [--rounds N]
// N order lines of one customer: the demo customer's orders are copied, with
// their fabrics, yarns, allocations and shipments, until it holds about N.
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "bench/common/ForkedDemo.h"
#include "bench/common/GridFillPass.h"
#include "bench/common/RawProcedure.h"
#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/OrderFill.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

const QString kCustomer = QStringLiteral("C001");

fkvq0118::Conditions conditions()
{
    fkvq0118::Conditions c;
    c.fromDate = QStringLiteral("2000/01/01");
    c.toDate = QStringLiteral("2099/12/31");
    c.customerCode = kCustomer;
    return c;
}

void exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bench_fkvq0118: %s\n", error);
        std::exit(1);
    }
}

int64_t count(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return n;
}

// Copies k = 1..copies of every row of the customer's orders in table, the
// order number (and the style number) marked with the copy's number.
void copyOrders(sqlite3 *db, const char *table, int64_t copies)
{
    QStringList columns, values;
    sqlite3_stmt *info = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8().constData(), -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString column = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 1)));
        columns << column;
        values << (column == u"PO_NO" || column == u"STYLE_NO" ? QStringLiteral("T.%1 || '.' || K.n").arg(column)
                                                                 : QStringLiteral("T.") + column);
    }
    sqlite3_finalize(info);
    exec(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 T, copies K WHERE T.COM_CODE = '%4' AND K.n <= %5")
                 .arg(table, columns.join(u','), values.join(u','), kCustomer)
                 .arg(copies));
}

void growOrderLines(const QString &path, int64_t lines)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int64_t own = count(db, "SELECT count(*) FROM MK_WORKSHEET WHERE COM_CODE = 'C001'");
    const int64_t copies = own > 0 ? (lines + own - 1) / own - 1 : 0;
    exec(db, "BEGIN");
    exec(db, QStringLiteral("CREATE TEMP TABLE copies AS WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n "
                            "WHERE n < %1) SELECT n FROM n")
                 .arg(std::max<int64_t>(copies, 1)));
    if (copies > 0)
        for (const char *table : {"MK_JSTYLE", "MK_WORKSHEET", "MK_WS_STYLE_SUB", "MK_SYARN", "MK_CHULHA_LOT"})
            copyOrders(db, table, copies);
    exec(db, "COMMIT");
    exec(db, "ANALYZE");
    sqlite3_close(db);
}

bench::FillPass fillPass(data::clsDataInit &init)
{
    return bench::gridFillPass(init, fkvq0118::layoutOrderGrid, [](data::clsDataModule &query, spread::Spread &grid) {
        fkvq0118::RowKeys keys;
        const fkvq0118::OrderFillOutcome outcome = fkvq0118::queryAndFill(query, grid, conditions(), keys);
        return outcome.opened ? int64_t(outcome.records) : int64_t(-1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 200000;

    bench::ForkedDemo demo("bench_fkvq0118", 2000, [lines](const QString &path) { growOrderLines(path, lines); });
    if (!demo.written())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!demo.connect())
        return 1;
    data::clsDataInit &init = demo.init();

    const QStringList args = fkvq0118::procedureArguments(conditions());
    com::Args values;
    for (const QString &v : args)
        values.emplace_back(v);
    bench::RawPass raw;
    bench::Pass read;
    bench::FillPass fill;
    bench::Samples rawTimes, readTimes, fillTimes;
    long rawPeak = 0;
    for (int r = 0; r < options.rounds; ++r) {
        raw = bench::rawProcedurePass(demo.databasePath(), "FKVQ0118", args);
        if (r == 0)
            rawPeak = bench::peakMegabytes();
        read = bench::readThroughQueryObject(init, fkvq0118::procedureCall(), values);
        fill = fillPass(init);
        rawTimes.add(raw.seconds);
        readTimes.add(read.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || read.rows != fill.records || fill.gridRows <= fill.records || !demo.services().messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0118: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)fill.gridRows);
        return 1;
    }
    std::printf("order lines of customer %s %lld, grid rows %lld\n", qPrintable(kCustomer), (long long)fill.records,
                (long long)fill.gridRows);
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("raw procedure step loop     %.3f s\n", rawTimes.median());
    std::printf("query object, every field   %.3f s\n", readTimes.median());
    std::printf("query and fill into grid    %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB (raw side alone %ld MB)\n", bench::peakMegabytes(), rawPeak);
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
