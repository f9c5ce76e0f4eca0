// A report of many lines laid out and written as PDF by the engine, against
// drawing the same lines with QPainter straight onto a QPdfWriter: what the
// template, the bands, the formats and the paging cost over bare drawing.
// Both start from the rows in memory.
//
//   bench_report [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "platform/report/Layout.h"
#include "platform/report/Renderer.h"
#include "platform/report/TemplateReader.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One line: date, kind, yarn code, yarn name, lot, company, box, kg; a group per order.
const char *kTemplate = R"(page size=A4 orientation=landscape margins=600,600,600,500 font="굴림체" size=9
data procedure=BENCH
band page-header height=700
text x=0 y=0 w=15600 h=500 text="원사 입고 현황" font="굴림" size=16 bold align=center
band group-header field=PO_NO height=300
field x=0 y=0 w=3000 h=300 name=PO_NO bold
band detail height=280
field x=0 y=0 w=1300 h=280 name=IPHA_DATE align=center
field x=1300 y=0 w=700 h=280 name=GUBUN align=center
field x=2000 y=0 w=900 h=280 name=YARN_CODE align=center
field x=2950 y=0 w=2950 h=280 name=YARN_NAME
field x=5950 y=0 w=1850 h=280 name=LOT_NO
field x=7850 y=0 w=2250 h=280 name=IPGO_NAME
field x=10100 y=0 w=1050 h=280 name=BOX format="#,##0" align=right
field x=11200 y=0 w=1450 h=280 name=KG format="#,##0.00" align=right
band group-footer field=PO_NO height=300
sum x=10100 y=0 w=1050 h=300 name=BOX format="#,##0" align=right
sum x=11200 y=0 w=1450 h=300 name=KG format="#,##0.00" align=right
band page-footer height=300
page-number x=0 y=0 w=15600 h=300 align=center
)";

// Rows change order every 40 lines. For example, i = 85 gives P24-00002 (85/40 = 2, padded to five
// digits), date 2024/02/02, 입고 (85 % 9 is not 0), Y0025, L2402-085, BOX 45 and KG 216.45 (100 + 85
// × 1.37). Every ninth row, starting at i = 0, is 반품.
report::ReportData makeRows(int64_t lines)
{
    report::ReportData data;
    // PO_NO comes first here, and directMs relies on that by skipping index 0. The other eight
    // columns are the detail fields in drawing order.
    data.columns = QStringList{"PO_NO", "IPHA_DATE", "GUBUN", "YARN_CODE", "YARN_NAME",
                               "LOT_NO", "IPGO_NAME", "BOX", "KG"};
    data.rows.reserve(size_t(lines));
    for (int64_t i = 0; i < lines; ++i) {
        data.rows.push_back({com::Variant(QStringLiteral("P24-%1").arg(i / 40, 5, 10, QLatin1Char('0'))),
                             com::Variant(QStringLiteral("2024/%1/%2").arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                              .arg(1 + i % 28, 2, 10, QLatin1Char('0'))),
                             com::Variant(i % 9 ? QStringLiteral("입고") : QStringLiteral("반품")),
                             com::Variant(QStringLiteral("Y%1").arg(i % 30, 4, 10, QLatin1Char('0'))),
                             com::Variant(QStringLiteral("면 40/1 RAW")),
                             com::Variant(QStringLiteral("L2402-%1").arg(i % 997, 3, 10, QLatin1Char('0'))),
                             com::Variant(QStringLiteral("동양니트")),
                             com::Variant(int32_t(10 + i % 50)),
                             com::Variant(100.0 + double(i % 1000) * 1.37)});
    }
    return data;
}

// One timing covers both layout and PDF export. pages is overwritten on every call, so the count
// printed is from the last round.
double engineMs(const report::Template &t, const report::ReportData &data, const QString &path, int &pages)
{
    QElapsedTimer timer;
    timer.start();
    const report::LaidOutReport laidOut = report::layoutReport(t, data, {});
    report::exportPdf(laidOut, path, QStringLiteral("bench"));
    pages = int(laidOut.pages.size());
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same lines by hand: the texts of each row drawn into their boxes, a new
// page when the body is full; no template, no groups, no sums.
double directMs(const report::ReportData &data, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    // The page has no margins, so the 600-unit left margin is added to each x by hand below.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    // Scaling by resolution/1440 makes one drawing unit 1/1440 inch, so the template's x, y, w and
    // h numbers can be reused as they are. At 1200 dpi the scale is about 0.833.
    const double scale = writer.resolution() / 1440.0;
    painter.scale(scale, scale);
    QFont font(QStringLiteral("굴림체"));
    // At 1440 units per inch and 72 points per inch, 180 units are 9 points, the template's font
    // size.
    font.setPixelSize(180);
    painter.setFont(font);
    const QLocale c = QLocale::c();
    const int xs[] = {0, 1300, 2000, 2950, 5950, 7850, 10100, 11200};
    const int ws[] = {1300, 700, 900, 2950, 1850, 2250, 1050, 1450};
    // 1300 is the 600 top margin plus the 700-unit page header band, so the first detail line
    // starts where the engine's does.
    int y = 1300;
    for (const auto &row : data.rows) {
        // 11900 is close to the height of landscape A4 in these units (8.27 in × 1440), and 800 is
        // the 500 bottom margin plus the 300 footer band. Lines start at 1300 + 280k and k can
        // reach 34, so each page holds 35 lines.
        if (y + 280 > 11900 - 800) {
            writer.newPage();
            y = 1300;
        }
        for (int col = 0; col < 8; ++col) {
            // The offset of one skips PO_NO, which the direct drawing leaves out because it has no
            // group headers.
            const com::Variant &v = row[size_t(col + 1)];
            // Column 6 is BOX, formatted with no decimals, and column 7 is KG, with two; the rest
            // are drawn as plain text.
            const QString text = col == 6   ? c.toString(v.toDouble(), 'f', 0)
                                 : col == 7 ? c.toString(v.toDouble(), 'f', 2)
                                            : v.toString();
            const int align = col >= 6 ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(QRect(600 + xs[col], y, ws[col], 280), align | Qt::AlignVCenter, text);
        }
        y += 280;
    }
    // Ending the painter finishes the PDF before the clock is read, so writing the file counts in
    // the time.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    QApplication app(argc, argv);
    ui::installKoreanFontSubstitutes();
    // The report defaults are smaller than the grid benches: 500 lines with --quick, 10000
    // otherwise.
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 500 : 10000;
    const report::Template t = report::parseTemplate(QString::fromUtf8(kTemplate), QStringLiteral("BENCH.RPT"));
    const report::ReportData data = makeRows(lines);
    QTemporaryDir dir;

    // This bench keeps the best (lowest) time of each side instead of a median.
    double bestEngine = 1e300, bestDirect = 1e300;
    int pages = 0;
    // Each round draws directly first and then runs the engine, and each writes over its own file.
    for (int round = 0; round < options.rounds; ++round) {
        bestDirect = std::min(bestDirect, directMs(data, dir.filePath(QStringLiteral("direct.pdf"))));
        bestEngine = std::min(bestEngine, engineMs(t, data, dir.filePath(QStringLiteral("engine.pdf")), pages));
    }
    std::printf("lines %lld pages %d\n", static_cast<long long>(lines), pages);
    std::printf("engine %.1f ms, direct QPainter %.1f ms\n", bestEngine, bestDirect);
    std::printf("peak %ld MB\n", bench::peakMegabytes());
    // The ratio is engine time over direct time, set against a target of 2.
    std::printf("ratio %.2f target 2\n", bestEngine / bestDirect);
    return 0;
}
