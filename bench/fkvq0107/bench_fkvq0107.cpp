// bench_fkvq0107: the daily shipment requirement notice's query and fill
// (procedure through the query object, subtotal rows, spans, row heights,
// every cell written into the screen's sheet with redraw off, the total grid,
// the closing column arrangement) against the same procedure run raw, in the
// same run, over one customer's notice grown to about a million lines.
//   bench_fkvq0107 [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/ProcedureBench.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "app/screens/fkvq0107/NoticeFill.h"
#include "app/screens/fkvq0107/NoticeQuery.h"
#include "app/screens/fkvq0107/NoticeSheet.h"
#include "app/screens/notice/NoticeScreen.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"

#include <QApplication>
#include <QWidget>

namespace {

const QString kCustomer = QStringLiteral("C001");
const QString kDay = QStringLiteral("2024/06/30");

fkvq0107::Conditions conditions()
{
    fkvq0107::Conditions c;
    c.noticeDay = kDay;
    c.customerCode = kCustomer;
    return c;
}

// Repeats the customer's requirements of the day, each copy a requirement of
// its own, until the day holds about `lines` lines.
void growNotice(sqlite3 *db, int64_t lines)
{
    sqlite3_stmt *count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM MK_OUT_NOTICE WHERE NOTICE_DATE = '2024/06/30' AND COM_CODE = 'C001'",
                       -1, &count, nullptr);
    sqlite3_step(count);
    const int64_t base = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    if (base == 0) {
        std::fprintf(stderr, "bench_fkvq0107: no notice lines to grow\n");
        std::exit(1);
    }
    const int64_t copies = std::max<int64_t>(1, (lines + base - 1) / base);
    const QByteArray sql = QStringLiteral(
        "INSERT INTO MK_OUT_NOTICE WITH RECURSIVE copy(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM copy WHERE k < %1)"
        " SELECT N.NOTICE_DATE, N.COM_CODE, N.PO_NO, N.WS_SERL, N.STEP, N.NAME_NO, N.REQ_SERL + 10 * k, N.LOT_SEQ,"
        " N.SUB_COM, N.OUT_COM, N.LOT_NO, N.ORDER_KG, N.TODAY_KG, N.TOTAL_KG, N.REMAIN_KG, N.HOLD_YN"
        " FROM MK_OUT_NOTICE N, copy WHERE N.NOTICE_DATE = '2024/06/30' AND N.COM_CODE = 'C001'")
                              .arg(copies - 1)
                              .toUtf8();
    if (copies > 1)
        bench::execOrExit(db, sql.constData());
}

// The screen's sheet: its controls in a panel, bound, with its columns.
struct NoticeSheet {
    QWidget panel;
    gridkit::SS_SHEET sheet;
    NoticeSheet()
    {
        panel.resize(800, 409);
        gridkit::buildSheetControls(panel, 0, true);
        notice::bindNoticeSheet(panel, sheet);
        fkvq0107::defineNoticeColumns(sheet);
        gridkit::sbSS_COL_APPLY(sheet);
        gridkit::sbSS_HEAD_SET(sheet);
    }
};

struct FillPass {
    double seconds = 0;
    int64_t records = 0;
    int64_t lines = 0;
};

FillPass fillPass(data::clsDataInit &init)
{
    NoticeSheet s;
    QElapsedTimer t;
    t.start();
    gridkit::sbSS_MOVE_ROWS(s.sheet, 0);
    data::clsDataModule query;
    query.setConnect(init.Connect());
    const fkvq0107::FillOutcome outcome =
        fkvq0107::queryAndFill(query, *s.sheet.grid, *s.sheet.totalGrid, *fkvq0107::noticeStatement(conditions()));
    // What the query does once the rows are in: columns arranged, the move bar laid out.
    gridkit::sbSS_COL_ARRANGE(s.sheet, 4);
    gridkit::sbSS_MOVE_RESIZE(s.sheet, 6135);
    gridkit::sbSS_MOVE_REFRESH(s.sheet);
    s.sheet.grid->syncView();
    FillPass p;
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    p.records = outcome.completed ? outcome.records : -1;
    p.lines = outcome.lines;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1000000;

    bench::ProcedureBenchHome home(argc, argv, 600, QDate(2024, 6, 30), [lines](sqlite3 *db) { growNotice(db, lines); });
    if (!home.ready())
        return 1;
    data::clsDataInit &init = home.init();

    const std::optional<com::Args> values = fkvq0107::procedureArguments(conditions());
    QStringList arguments;
    for (const com::Variant &v : *values)
        arguments << v.toString();
    bench::ProcedurePass raw;
    FillPass fill;
    bench::Samples rawTimes, fillTimes;
    long rawPeak = 0;
    for (int r = 0; r < options.rounds; ++r) {
        raw = bench::rawProcedure(home.databasePath(), "FKVQ0107_4", arguments);
        if (r == 0)
            rawPeak = bench::peakMegabytes();
        fill = fillPass(init);
        rawTimes.add(raw.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || fill.lines <= fill.records || !home.services().messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0107: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)fill.lines);
        return 1;
    }
    std::printf("notice lines of customer %s on %s: %lld, grid rows %lld\n", qPrintable(kCustomer), qPrintable(kDay),
                (long long)fill.records, (long long)fill.lines);
    std::printf("medians of %d rounds\n", options.rounds);
    std::printf("raw procedure step loop     %.3f s\n", rawTimes.median());
    std::printf("query and fill into sheet   %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB (raw side alone %ld MB)\n", bench::peakMegabytes(), rawPeak);
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
