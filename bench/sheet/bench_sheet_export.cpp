// Exporting a sheet of 65,000 rows × 20 columns to .xls (header rows put in,
// total row appended, the file written, the grid put back) against writing
// the same cells as CSV text.
//
//   bench_sheet_export [--quick] [--lines N] [--rounds N]
#include "app/grid/SS_SHEET.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetExport.h"
#include "app/grid/SheetLayout.h"
#include "bench/common/BenchSupport.h"
#include "bench/common/Offscreen.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kCols = 20;

// The panel gets its controls and the sheet its flags; then the bind and init calls run, each
// column from 0 to kCols is defined, and the columns and headers are applied, in that order.
void defineSheet(QWidget &panel, gridkit::SS_SHEET &sheet)
{
    gridkit::buildSheetControls(panel, 0, true);
    sheet.hasTotal = -1;
    sheet.totalRows = 1;
    // Two header rows suit the two-part captions set below. Column 6, for example, is captioned
    // G1|C6, since 6/4 = 1.
    sheet.headerRows = 2;
    sheet.colCount = kCols;
    sheet.lockColour = -1;
    sheet.rowHeightMode = -1;
    sheet.fixedVisibleRows = 11;
    gridkit::sbSS_MOVE_BIND(panel, sheet, 0);
    gridkit::sbSS_MOVE_INIT(sheet);
    for (int c = 0; c <= kCols; ++c) {
        // Columns 2, 6, 10, 14 and 18 are numeric, the same columns fill writes numbers into.
        const bool number = c % 4 == 2;
        gridkit::sbSS_COL_SET(sheet, c, QStringLiteral("G%1|C%2").arg(c / 4).arg(c), 6, number ? 132 : 5,
                              number ? 1 : 0, 2, 0, false, true, false, false);
    }
    gridkit::sbSS_COL_APPLY(sheet);
    gridkit::sbSS_HEAD_SET(sheet);
}

// ReDraw stays off during the bulk fill. For example, r = 3 and c = 6 give 9.75 (3 × 1.25 + 6),
// while c = 5 gives R3C5. The total row holds each column's number.
void fill(gridkit::SS_SHEET &sheet, int rows)
{
    spread::Spread &grid = *sheet.grid;
    grid.setReDraw(false);
    grid.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kCols; ++c)
            grid.setText(c, r, c % 4 == 2 ? QString::number(r * 1.25 + c, 'f', 2) : QStringLiteral("R%1C%2").arg(r).arg(c));
    grid.setReDraw(true);
    for (int c = 1; c <= kCols; ++c)
        sheet.totalGrid->setText(c, 1, QString::number(c));
}

// The old file is removed, and the save-file answer is queued before the export asks for it;
// neither step is inside the timed span.
double exportXls(gridkit::SS_SHEET &sheet, ui::ScriptedServices &services, const QString &path)
{
    QFile::remove(path);
    services.queueSaveFileName(path);
    QElapsedTimer timer;
    timer.start();
    gridkit::sbSS_MOVE_EXCEL(sheet, QStringLiteral("bench"), true);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same cells (header rows, data rows, total row) as comma-separated text.
double exportCsv(const gridkit::SS_SHEET &sheet, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    const spread::Spread &grid = *sheet.grid;
    QByteArray out;
    // Each call writes one row of kCols cells, comma-joined and ended by a newline, taken from
    // whichever model is passed in.
    auto row = [&](const spread::SpreadModel &source, int r) {
        for (int c = 1; c <= kCols; ++c) {
            if (c > 1)
                out += ',';
            out += source.cellText(c, r).toUtf8();
        }
        out += '\n';
    };
    // Header rows are addressed from spread::kHeader, so the CSV starts with the same captions the
    // xls export puts in.
    for (int h = 0; h < grid.colHeaderRows(); ++h)
        row(grid, spread::kHeader + h);
    for (int r = 1; r <= grid.maxRows(); ++r)
        row(grid, r);
    // The total row comes from the separate total grid, row 1.
    row(*sheet.totalGrid, 1);
    QFile file(path);
    // If the file cannot be opened, nothing is written, but the time is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(out);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    // The platform has to be chosen before QApplication is constructed, since Qt picks its
    // platform plugin then.
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    ui::ScriptedServices services;
    ui::ScopedServices scoped(services);
    // The message window's pointer glide waits on the clock.
    services.setAdvancePerProcessEvents(10);
    QTemporaryDir dir;
    // The export's first folder is the program folder, made where it is missing.
    qputenv("QM_HOME", QFile::encodeName(dir.path()));
    // An explicit --lines value wins. Otherwise --quick gives 2000 rows and a normal run 65000.
    const int rows = options.lines > 0 ? int(options.lines) : options.quick ? 2000 : 65000;

    QWidget panel;
    gridkit::SS_SHEET sheet;
    defineSheet(panel, sheet);
    fill(sheet, rows);

    bench::Samples xlsMs, csvMs;
    for (int i = 0; i < options.rounds; ++i) {
        csvMs.add(exportCsv(sheet, dir.filePath(QStringLiteral("cells.csv"))));
        xlsMs.add(exportXls(sheet, services, dir.filePath(QStringLiteral("sheet.xls"))));
    }
    // Only the last round's file is checked, and it must not be empty.
    const bool saved = QFileInfo(dir.filePath(QStringLiteral("sheet.xls"))).size() > 0;
    std::printf("cells %d x %d, exported %s, grid rows afterwards %d\n", rows, kCols, saved ? "yes" : "NO",
                sheet.grid->maxRows());
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("csv text: %.1f ms\n", csvMs.median());
    std::printf("xls export with header and total rows: %.1f ms\n", xlsMs.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 2\n", bench::medianRatio(xlsMs, csvMs));
    // Success needs a written file and the grid back at its own row count after all the exports.
    return saved && sheet.grid->maxRows() == rows ? 0 : 1;
}
