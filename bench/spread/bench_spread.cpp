// Filling a grid cell by cell through its member surface with ReDraw off, then
// turning ReDraw on and showing it, against building the same texts in a plain
// vector. Prints the time ratio and the heap the grid takes per cell.
//
//   bench_spread [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/Offscreen.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kCols = 20;

QString cellText(int row, int col)
{
    return QLatin1Char('R') + QString::number(row) + QLatin1Char('C') + QString::number(col);
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

double fillVector(int rows, size_t &checksum)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<QString> texts;
    texts.reserve(size_t(rows) * kCols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kCols; ++c)
            texts.push_back(cellText(r, c));
    checksum += texts.back().size();
    return double(timer.nsecsElapsed()) / 1e6;
}

double fillGrid(int rows, double &bytesPerCell, size_t &checksum)
{
    const size_t before = heapInUse();
    QElapsedTimer timer;
    timer.start();
    auto *grid = new spread::Spread;
    grid->resize(900, 600);
    grid->setReDraw(false);
    grid->setMaxCols(kCols);
    grid->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        grid->setRow(r);
        for (int c = 1; c <= kCols; ++c) {
            grid->setCol(c);
            grid->setText(cellText(r, c));
        }
    }
    grid->setReDraw(true);
    grid->show();
    grid->syncView();
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    bytesPerCell = double(heapInUse() - before) / (double(rows) * kCols);
    checksum += size_t(grid->dataRowCnt());
    delete grid;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rows = options.lines > 0 ? int(options.lines) : options.quick ? 2000 : 100000;
    const int rounds = options.rounds;

    size_t checksum = 0;
    double bytesPerCell = 0;
    bench::Samples vectorTimes, gridTimes;
    // Warm both paths once, then compare the medians of the rounds.
    fillVector(rows / 10, checksum);
    double unused = 0;
    fillGrid(rows / 10, unused, checksum);
    for (int i = 0; i < rounds; ++i) {
        vectorTimes.add(fillVector(rows, checksum));
        double perCell = 0;
        gridTimes.add(fillGrid(rows, perCell, checksum));
        bytesPerCell = perCell;
    }
    std::printf("cells %d x %d (checksum %zu)\n", rows, kCols, checksum);
    std::printf("plain vector of texts: %.1f ms (median of %d)\n", vectorTimes.median(), rounds);
    std::printf("grid, ReDraw off, cell by cell, then shown: %.1f ms\n", gridTimes.median());
    std::printf("memory per cell %.1f bytes target 64\n", bytesPerCell);
    std::printf("ratio %.2f target 3\n", bench::medianRatio(gridTimes, vectorTimes));
    return 0;
}
