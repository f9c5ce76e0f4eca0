// bench_query: a screen's query read through the query object (open, walk,
// GData of every field) against a raw sqlite3 step loop over the same
// statement that reads every field as text into a QString, in the same run.
//   bench_query [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "data/ComponentState.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

const char *kStatement = "SELECT L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ, L.IO_GUBUN, L.YARN_CODE, L.IPGO_COM, L.LOT_NO, "
                         "L.BRAND, L.CG_CODE, L.BL_CODE, L.BOX_QTY, L.KG_QTY FROM MK_YARN_IPHA L";

struct Pass {
    double seconds = 0;
    int64_t rows = 0;
    int64_t characters = 0; // keeps the reads from being optimised away
};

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
            p.characters += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}

Pass queryObjectPass(data::clsDataInit &init)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    data::clsDataModule q;
    q.setConnect(init.Connect());
    QString sql = QString::fromLatin1(kStatement);
    if (!q.OpenResult(sql, 1, 3))
        return p;
    const int16_t columns = int16_t(q.MaxCols().toLong());
    while (!q.Eof()) {
        ++p.rows;
        for (int16_t c = 0; c < columns; ++c)
            p.characters += q.GData(c).size();
        q.MoveNext();
    }
    q.MClose();
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;
    const int rounds = options.rounds;

    QTemporaryDir home;
    qputenv("QM_HOME", home.path().toUtf8());
    ui::ScriptedServices services;
    ui::ScopedServices scope(services);
    const QString folder = home.filePath(QStringLiteral("demo"));
    const QString path = folder + QStringLiteral("/QMSALE.db");
    demo::createDemoDatabase(path, {lines, 1, QDate(2024, 6, 30)});
    demo::recordSqliteAlias(QStringLiteral("demo"), folder);

    data::clsDataInit init;
    init.setSvrName(QStringLiteral("demo"));
    init.setdbName(QStringLiteral("QMSALE"));
    if (!init.ConnectSvr()) {
        std::fprintf(stderr, "bench_query: cannot connect to the demo database\n");
        return 1;
    }

    Pass raw, ours;
    bench::Samples rawTimes, ourTimes;
    for (int r = 0; r < rounds; ++r) {
        raw = rawPass(path);
        ours = queryObjectPass(init);
        rawTimes.add(raw.seconds);
        ourTimes.add(ours.seconds);
    }
    if (raw.rows != lines || ours.rows != lines || raw.characters != ours.characters || !services.messages().empty()) {
        std::fprintf(stderr, "bench_query: the two sides read different data (%lld/%lld rows, %lld/%lld characters)\n",
                     (long long)raw.rows, (long long)ours.rows, (long long)raw.characters, (long long)ours.characters);
        return 1;
    }
    std::printf("rows %lld, fields %lld characters\n", (long long)ours.rows, (long long)ours.characters);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("raw sqlite3 step loop   %.3f s\n", rawTimes.median());
    std::printf("query object (GData)    %.3f s\n", ourTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(ourTimes, rawTimes));
    return 0;
}
