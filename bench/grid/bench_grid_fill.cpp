// bench_grid_fill: sbDataSSFill of a demo query (10 fields) into the grid
// control, against reading the same rows through the query object alone
// (every field's value as text), in the same run. Both sides open the query.
//   bench_grid_fill [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "controls/grid/sSpread.h"
#include "data/clsDataModule.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The statement lists exactly kFields columns, and both passes read fields 0 to kFields-1 (the
// grid reads columns 1 to kFields), so a column added here needs kFields raised with it.
const char *kStatement = "SELECT L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ, L.IO_GUBUN, L.YARN_CODE, L.IPGO_COM, L.LOT_NO, "
                         "L.BRAND, L.BOX_QTY, L.KG_QTY FROM MK_YARN_IPHA L";
constexpr int kFields = 10;

using bench::Pass;


// Each pass calls this for a fresh query, so neither pass reuses the other's cursor. When
// OpenResult fails it returns null, and the caller then gives back an empty Pass whose zero rows
// make the check in main fail.
std::shared_ptr<data::clsDataModule> openQuery(data::clsDataInit &init)
{
    auto q = std::make_shared<data::clsDataModule>();
    q->setConnect(init.Connect());
    QString sql = QString::fromLatin1(kStatement);
    if (!q->OpenResult(sql, 1, 3))
        return nullptr;
    return q;
}

// The clock covers opening the query, fetching each row and turning every field into display text.
// The summed text lengths let main compare this side with the grid cell for cell.
Pass readPass(data::clsDataInit &init)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    auto q = openQuery(init);
    if (!q)
        return p;
    while (!q->Eof()) {
        ++p.rows;
        for (int16_t c = 0; c < kFields; ++c)
            p.characters += q->Fields(c).displayText().size();
        q->MoveNext();
    }
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}

// Only building the grid, opening the query and filling are timed, because the seconds are taken
// before the cells are counted. Grid rows and columns start at 1, so cell (c, r) matches field c-1
// of row r.
Pass fillPass(data::clsDataInit &init)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    QMOcx::sSpread grid;
    // The column count is fixed before the fill, so the count over columns 1 to kFields lines up
    // with the query's ten fields.
    grid.grid().setMaxCols(kFields);
    auto q = openQuery(init);
    // If the query did not open, the fill is never tried. Either failure returns a Pass with zero
    // rows and zero seconds.
    if (!q || !grid.sbDataSSFill(*q))
        return p;
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    p.rows = grid.grid().maxRows();
    for (int r = 1; r <= p.rows; ++r)
        for (int c = 1; c <= kFields; ++c)
            p.characters += grid.grid().cellText(c, r).size();
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is always overwritten with offscreen, so the grid needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    // An explicit --lines value wins. Otherwise --quick gives 5000 rows and a normal run 100000.
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 5000 : 100000;

    bench::DemoHome demo(lines);
    if (!demo.connect()) {
        std::fprintf(stderr, "bench_grid_fill: cannot connect to the demo database\n");
        return 1;
    }
    data::clsDataInit &init = demo.init();

    Pass read, fill;
    bench::Samples readTimes, fillTimes;
    // Every round's seconds go into the samples, but only the last round's row and character
    // counts reach the check below.
    for (int r = 0; r < options.rounds; ++r) {
        read = readPass(init);
        fill = fillPass(init);
        readTimes.add(read.seconds);
        fillTimes.add(fill.seconds);
    }
    // The run fails when either side's row count differs from lines, when the two character totals
    // differ, or when the scripted services collected any message during the passes.
    if (read.rows != lines || fill.rows != lines || read.characters != fill.characters
        || !demo.services().messages().empty()) {
        std::fprintf(stderr, "bench_grid_fill: the two sides hold different data (%lld/%lld rows, %lld/%lld characters)\n",
                     (long long)read.rows, (long long)fill.rows, (long long)read.characters,
                     (long long)fill.characters);
        return 1;
    }
    std::printf("rows %lld x %d fields, %lld characters\n", (long long)fill.rows, kFields, (long long)fill.characters);
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("query object read      %.3f s\n", readTimes.median());
    std::printf("sbDataSSFill into grid %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    // The printed target of 1.5 is the fill median set against the read median, as medianRatio
    // computes it.
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, readTimes));
    return 0;
}
