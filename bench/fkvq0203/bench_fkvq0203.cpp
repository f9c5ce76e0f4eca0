// bench_fkvq0203: the yarn receipt list's query and fill (procedure through
// the query object, subtotals, every cell written into the screen's grid with
// redraw off, then redraw on) against the same procedure run raw (a sqlite3
// step loop reading every field as text), in the same run. The grid is laid
// out as the screen lays it out, number cells included.
//   bench_fkvq0203 [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/ProcedureBench.h"
#include "app/screens/fkvq0203/ReceiptFill.h"
#include "app/screens/fkvq0203/ReceiptGridLayout.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

const QString kCustomer = QStringLiteral("C001");

fkvq0203::Conditions conditions()
{
    fkvq0203::Conditions c;
    c.fromDate = QStringLiteral("2000/01/01");
    c.toDate = QStringLiteral("2099/12/31");
    c.customerCode = kCustomer;
    c.orderKind = fkvq0203::OrderKind::All;
    return c;
}

using Pass = bench::ProcedurePass;

Pass fillPass(data::clsDataInit &init, int64_t &gridRows)
{
    spread::Spread grid;
    std::vector<services::SS_FIELD> columns;
    int16_t columnCount = 0;
    fkvq0203::layoutReceiptGrid(grid, fkvq0203::Layout::ByStyle, columns, columnCount);
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    const fkvq0203::FillOutcome outcome = fkvq0203::queryAndFill(query, grid, conditions());
    grid.syncView();
    Pass p;
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    p.records = outcome.opened ? outcome.records : -1;
    gridRows = grid.maxRows();
    return p;
}

// The query object alone: open and read every field, nothing written anywhere.
Pass readPass(data::clsDataInit &init)
{
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    QString call = fkvq0203::procedureCall();
    com::Args values;
    for (const QString &v : fkvq0203::procedureArguments(conditions()))
        values.emplace_back(v);
    Pass p;
    if (query.OpenResult(call, 1, 3, values)) {
        int64_t characters = 0;
        for (; !query.Eof(); query.MoveNext(), ++p.records)
            for (int16_t f = 0; f < fkvq0203::kFieldCount; ++f)
                characters += query.GData(f).size();
        query.MClose();
        if (characters == 0)
            p.records = -1;
    }
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;
    const int rounds = options.rounds;

    bench::ProcedureBenchHome home(argc, argv, lines, QDate(2024, 6, 30), bench::gatherOnFirstCustomer);
    if (!home.ready())
        return 1;
    data::clsDataInit &init = home.init();
    ui::ScriptedServices &services = home.services();
    const QString &path = home.databasePath();

    Pass raw, read, fill;
    bench::Samples rawTimes, readTimes, fillTimes;
    int64_t gridRows = 0;
    long rawPeak = 0;
    for (int r = 0; r < rounds; ++r) {
        raw = bench::rawProcedure(path, "FKVQ0203", fkvq0203::procedureArguments(conditions()));
        if (r == 0)
            rawPeak = bench::peakMegabytes();
        read = readPass(init);
        fill = fillPass(init, gridRows);
        rawTimes.add(raw.seconds);
        readTimes.add(read.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || read.records != fill.records || gridRows <= fill.records || !services.messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0203: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)gridRows);
        return 1;
    }
    std::printf("lines %lld, of customer %s %lld, grid rows %lld\n", (long long)lines, qPrintable(kCustomer),
                (long long)fill.records, (long long)gridRows);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("raw procedure step loop     %.3f s\n", rawTimes.median());
    std::printf("query object, every field   %.3f s\n", readTimes.median());
    std::printf("query and fill into grid    %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB (raw side alone %ld MB)\n", bench::peakMegabytes(), rawPeak);
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
