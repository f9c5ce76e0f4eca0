// bench_fit: the fit a resize of the yarn receipt list makes (row numbers,
// then its columns from their layout widths, figures first) on a list of a
// million lines, against one pass that measures the texts of the same figure
// columns, in the same run. Measuring reads every cell of a figure column and
// is all a fit need spend on a long list; the rest is a few dozen columns.
//   bench_fit [--quick] [--lines N]
#include "app/grid/GridClear.h"
#include "app/grid/ListEngine.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0203/ReceiptColumns.h"
#include "app/screens/fkvq0203/ReceiptGridLayout.h"
#include "bench/common/BenchSupport.h"
#include "bench/common/Offscreen.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using fkvq0203::kFigureColumns;

// Lines of a few customers, a style every twenty lines, figures of every width
// the list meets, negatives among them.
fkvq0203::Record line(int64_t n)
{
    fkvq0203::Record r(fkvq0203::kFieldCount);
    r[fkvq0203::fCustomerCode] = QStringLiteral("C%1").arg(n / 250000 + 1, 3, 10, QLatin1Char('0'));
    r[fkvq0203::fCustomerName] = QStringLiteral("거래처 %1").arg(n / 250000 + 1);
    r[fkvq0203::fGroupKey] = QStringLiteral("ST-%1").arg(n / 20, 6, 10, QLatin1Char('0'));
    r[3] = QStringLiteral("Y%1").arg(n % 37);
    r[4] = QStringLiteral("면 30수 %1").arg(n % 37);
    r[5] =
        QStringLiteral("2024/%1/%2").arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(n % 28 + 1, 2, 10, QLatin1Char('0'));
    r[6] = QString::number(n);
    r[7] = QStringLiteral("L%1").arg(n % 9973);
    r[8] = QStringLiteral("BRAND");
    r[fkvq0203::fBoxesIn] = QString::number(n % 97);
    r[fkvq0203::fKgIn] = QString::number(double(n % 100003) * 1.25, 'f', 2);
    r[fkvq0203::fBoxesOut] = QString::number(n % 5);
    r[fkvq0203::fKgOut] = QString::number(-double(n % 1009) * 0.5, 'f', 2);
    r[16] = QStringLiteral("PO%1").arg(n / 20);
    return r;
}

void fillList(spread::Spread &grid, int64_t lines)
{
    const gridkit::ListRules &rules = fkvq0203::receiptListRules(fkvq0203::Layout::ByStyle);
    gridkit::ListFill fill(grid, rules);
    gridkit::ListEngine engine(rules, fill.rowSink(), fill.spanSink());
    for (int64_t n = 0; n < lines; ++n)
        engine.add(line(n));
    engine.finish();
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    ui::ScriptedServices services;
    const ui::ScopedServices scope(services);
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;

    spread::Spread grid;
    std::vector<services::SS_FIELD> columns;
    int16_t columnCount = 0;
    fkvq0203::layoutReceiptGrid(grid, fkvq0203::Layout::ByStyle, columns, columnCount);
    const std::vector<double> layout = gridkit::columnWidths(grid);
    grid.setReDraw(false);
    fillList(grid, lines);
    grid.setReDraw(true);
    // The list's design width: room for every figure.
    grid.setWidthTwips(15 * 1100);

    bench::Samples fitTimes, measureTimes;
    double measured = 0;
    // A round untimed first: the first texts measured fill the font's caches.
    for (int r = -1; r < options.rounds; ++r) {
        QElapsedTimer t;
        t.start();
        gridkit::fitRowHeader(grid);
        gridkit::fitFromLayout(grid, layout, kFigureColumns);
        if (r >= 0)
            fitTimes.add(seconds(t));
        t.start();
        measured = 0;
        for (int col : kFigureColumns)
            measured += gridkit::textsWidth(grid, col);
        if (r >= 0)
            measureTimes.add(seconds(t));
    }
    for (int col : kFigureColumns)
        if (grid.colWidth(col) < gridkit::textsWidth(grid, col)) {
            std::fprintf(stderr, "bench_fit: column %d is narrower than its figures\n", col);
            return 1;
        }
    if (measured <= 0 || !services.messages().empty()) {
        std::fprintf(stderr, "bench_fit: nothing measured, or the list could not be made\n");
        return 1;
    }
    std::printf("lines %lld, grid rows %d, %zu figure columns\n", (long long)lines, grid.maxRows(),
                kFigureColumns.size());
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("one measuring pass      %.3f s\n", measureTimes.median());
    std::printf("fit from layout widths  %.3f s\n", fitTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.3\n", bench::medianRatio(fitTimes, measureTimes));
    return 0;
}
