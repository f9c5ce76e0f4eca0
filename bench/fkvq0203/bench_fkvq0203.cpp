// bench_fkvq0203: the yarn receipt list's query and fill (procedure through
// the query object, subtotals, every cell written into the screen's grid with
// redraw off, then redraw on) against the same procedure run raw (a sqlite3
// step loop reading every field as text), in the same run. The grid is laid
// out as the screen lays it out, number cells included.
//   bench_fkvq0203 [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "bench/common/ForkedDemo.h"
#include "bench/common/ProcedureBench.h"
#include "bench/common/GridFillPass.h"
#include "bench/common/RawProcedure.h"
#include "app/screens/fkvq0203/ReceiptFill.h"
#include "app/screens/fkvq0203/ReceiptGridLayout.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

// The one customer every pass asks for; it also names the customer in the printed summary.
const QString kCustomer = QStringLiteral("C001");

// Wide dates and OrderKind::All keep the filter on the customer alone, so the raw pass and both
// query-object passes get one argument list and must agree on the row count.
fkvq0203::Conditions conditions()
{
    fkvq0203::Conditions c;
    c.fromDate = QStringLiteral("2000/01/01");
    c.toDate = QStringLiteral("2099/12/31");
    c.customerCode = kCustomer;
    c.orderKind = fkvq0203::OrderKind::All;
    return c;
}

bench::FillPass fillPass(data::clsDataInit &init)
{
    // The column list and count handed to layoutReceiptGrid are locals dropped after the call;
    // only what it does to the grid matters here.
    const auto layout = [](spread::Spread &grid) {
        std::vector<services::SS_FIELD> columns;
        int16_t columnCount = 0;
        fkvq0203::layoutReceiptGrid(grid, fkvq0203::Layout::ByStyle, columns, columnCount);
    };
    // -1 when the statement could not be opened, so the agreement check in main fails against a
    // positive raw count.
    return bench::gridFillPass(init, layout, [](data::clsDataModule &query, spread::Spread &grid) {
        const fkvq0203::FillOutcome outcome = fkvq0203::queryAndFill(query, grid, conditions());
        return outcome.opened ? int64_t(outcome.records) : int64_t(-1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    // --lines wins when positive; otherwise 20,000 under --quick, else 1,000,000.
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;
    const int rounds = options.rounds;

    // The demo is written with `lines` lines, then reshaped by bench::gatherOnFirstCustomer inside
    // one transaction before any pass runs.
    bench::ForkedDemo demo("bench_fkvq0203", lines, [](const QString &path) {
        bench::shapeInOneTransaction(path, bench::gatherOnFirstCustomer);
    });
    if (!demo.written())
        return 1;
    // The platform has to be set before QApplication is built, so grids work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!demo.connect())
        return 1;
    data::clsDataInit &init = demo.init();

    // The query object takes com::Variant values; the raw pass gets the same arguments as strings.
    com::Args values;
    for (const QString &v : fkvq0203::procedureArguments(conditions()))
        values.emplace_back(v);

    bench::RawPass raw;
    bench::Pass read;
    bench::FillPass fill;
    bench::Samples rawTimes, readTimes, fillTimes;
    long rawPeak = 0;
    // Timings are kept as medians, but only the last round's passes reach the agreement check.
    for (int r = 0; r < rounds; ++r) {
        raw = bench::rawProcedurePass(demo.databasePath(), "FKVQ0203", fkvq0203::procedureArguments(conditions()));
        // Taken after the first raw pass, before the query object and grid have run, so it shows
        // the raw side's peak alone.
        if (r == 0)
            rawPeak = bench::peakMegabytes();
        read = bench::readThroughQueryObject(init, fkvq0203::procedureCall(), values);
        fill = fillPass(init);
        rawTimes.add(raw.seconds);
        readTimes.add(read.seconds);
        fillTimes.add(fill.seconds);
    }
    // The grid must hold more rows than records because subtotal rows are added; any message
    // recorded by the services also counts as a failure.
    if (raw.records <= 0 || raw.records != fill.records || read.rows != fill.records || fill.gridRows <= fill.records || !demo.services().messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0203: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)fill.gridRows);
        return 1;
    }
    std::printf("lines %lld, of customer %s %lld, grid rows %lld\n", (long long)lines, qPrintable(kCustomer),
                (long long)fill.records, (long long)fill.gridRows);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("raw procedure step loop     %.3f s\n", rawTimes.median());
    std::printf("query object, every field   %.3f s\n", readTimes.median());
    std::printf("query and fill into grid    %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB (raw side alone %ld MB)\n", bench::peakMegabytes(), rawPeak);
    // The 1.5 target is only printed; the exit status does not depend on the ratio.
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
