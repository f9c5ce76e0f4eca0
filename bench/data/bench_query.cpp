// bench_query: a screen's query read through the query object (open, walk,
// GData of every field) against a raw sqlite3 step loop over the same
// statement that reads every field as text into a QString, in the same run.
//   bench_query [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "data/ComponentState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Twelve columns of every line, with no condition, so both sides read the whole table.
const char *kStatement = "SELECT L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ, L.IO_GUBUN, L.YARN_CODE, L.IPGO_COM, L.LOT_NO, "
                         "L.BRAND, L.CG_CODE, L.BL_CODE, L.BOX_QTY, L.KG_QTY FROM MK_YARN_IPHA L";

using bench::Pass;


// The reference side prepares the fixed statement directly on sqlite3, with nothing of the program
// in between.
Pass rawPass(const QString &path)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, kStatement, -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++p.rows;
        for (int c = 0; c < columns; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            // This character total is what must match the query object's side at the end.
            p.characters += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    // --lines wins when given. Otherwise 20000 is used for --quick and 1,000,000 for a full run.
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;
    const int rounds = options.rounds;

    bench::DemoHome demo(lines);
    if (!demo.connect()) {
        std::fprintf(stderr, "bench_query: cannot connect to the demo database\n");
        return 1;
    }

    Pass raw, ours;
    bench::Samples rawTimes, ourTimes;
    // Each round runs raw, then ours, so a slow spell of the machine affects both sides. Only the
    // last round's passes are kept for the checks below.
    for (int r = 0; r < rounds; ++r) {
        raw = rawPass(demo.databasePath());
        ours = bench::readThroughQueryObject(demo.init(), QString::fromLatin1(kStatement));
        rawTimes.add(raw.seconds);
        ourTimes.add(ours.seconds);
    }
    // Both sides must read exactly `lines` rows and the same number of characters, with no message
    // raised. Otherwise the timings do not compare the same work.
    if (raw.rows != lines || ours.rows != lines || raw.characters != ours.characters || !demo.services().messages().empty()) {
        std::fprintf(stderr, "bench_query: the two sides read different data (%lld/%lld rows, %lld/%lld characters)\n",
                     (long long)raw.rows, (long long)ours.rows, (long long)raw.characters, (long long)ours.characters);
        return 1;
    }
    std::printf("rows %lld, fields %lld characters\n", (long long)ours.rows, (long long)ours.characters);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("raw sqlite3 step loop   %.3f s\n", rawTimes.median());
    std::printf("query object (GData)    %.3f s\n", ourTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    // The ratio is our median over the raw median. For example, 0.600 s over 0.400 s prints 1.50,
    // which is then set against the printed target.
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(ourTimes, rawTimes));
    return 0;
}
