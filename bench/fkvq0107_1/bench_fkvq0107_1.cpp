// bench_fkvq0107_1: the yarn receipt notice's query and fill (procedure
// through the query object, the four subtotal levels, spans and row heights
// in the screen's sheet with redraw off, the grand total, the column
// arrangement) against the same procedure run raw (a sqlite3 step loop
// reading every field as text), in the same run. The demo's receipts are
// gathered on one customer and every receipt line gets a lot of its own, so
// that the notice has about as many lines as there are receipt lines.
//   bench_fkvq0107_1 [--quick] [--lines N] [--rounds N]
#include "bench/common/BenchSupport.h"
#include "bench/common/ProcedureBench.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "app/screens/fkvq0107_1/NoticeColumns.h"
#include "app/screens/fkvq0107_1/NoticeFill.h"
#include "app/screens/notice/NoticeScreen.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"

#include <QElapsedTimer>
#include <QWidget>

namespace {

const QString kCustomer = QStringLiteral("C001");

fkvq0107_1::Conditions conditions()
{
    fkvq0107_1::Conditions c;
    c.noticeDay = QStringLiteral("2024/06/30");
    c.customerCode = kCustomer;
    return c;
}

// One customer holds most receipts, each receipt line is a lot of its own
// on a yarn its order needs, and every order is open.
void shapeForTheNotice(sqlite3 *db)
{
    bench::gatherOnFirstCustomer(db);
    bench::execOrExit(db, "UPDATE MK_YARN_IPHA SET YARN_CODE = (SELECT MIN(S.YARN_CODE) FROM MK_YARN_IPHA_MAIN H"
                          " JOIN MK_SYARN S ON S.PO_NO = H.PO_NO"
                          " WHERE H.IPHA_DATE = MK_YARN_IPHA.IPHA_DATE AND H.IPHA_NO = MK_YARN_IPHA.IPHA_NO)"
                          " WHERE NOT EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN H JOIN MK_SYARN S ON S.PO_NO = H.PO_NO"
                          " AND S.YARN_CODE = MK_YARN_IPHA.YARN_CODE"
                          " WHERE H.IPHA_DATE = MK_YARN_IPHA.IPHA_DATE AND H.IPHA_NO = MK_YARN_IPHA.IPHA_NO)");
    bench::execOrExit(db, "UPDATE MK_YARN_IPHA SET LOT_NO = LOT_NO || '-' || rowid");
    bench::execOrExit(db, "UPDATE MK_JSTYLE SET IS_OVER = 'N'");
}

using Pass = bench::ProcedurePass;

// The screen's result panel: sheet bound and defined as the notice binds it.
struct NoticeSheet {
    NoticeSheet()
    {
        panel.resize(793, 409);
        gridkit::buildSheetControls(panel, 0, true);
        notice::bindNoticeSheet(panel, sheet);
        fkvq0107_1::defineNoticeColumns(sheet);
        gridkit::sbSS_COL_APPLY(sheet);
        gridkit::sbSS_HEAD_SET(sheet);
    }
    QWidget panel;
    gridkit::SS_SHEET sheet;
};

Pass fillPass(data::clsDataInit &init, int64_t &gridRows)
{
    NoticeSheet s;
    QElapsedTimer t;
    t.start();
    gridkit::sbSS_MOVE_ROWS(s.sheet, 0);
    // The program's minute for a statement measures the machine, not the
    // fill; a busy machine must not cut the large notice short.
    init.Connect()->setCommandTimeout(0);
    data::clsDataModule query;
    query.setConnect(init.Connect());
    Pass p;
    p.records = -1;
    if (fkvq0107_1::openNotice(query, conditions())) {
        const fkvq0107_1::FillOutcome outcome = fkvq0107_1::fillNotice(query, *s.sheet.grid, *s.sheet.totalGrid);
        gridkit::sbSS_COL_ARRANGE(s.sheet, 4);
        gridkit::sbSS_MOVE_RESIZE(s.sheet, 6135);
        gridkit::sbSS_MOVE_REFRESH(s.sheet);
        s.sheet.grid->syncView();
        query.MClose();
        p.records = outcome.records;
    }
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    gridRows = s.sheet.grid->maxRows();
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1100000;
    const int rounds = options.rounds;

    bench::ProcedureBenchHome home(argc, argv, lines, QDate(2024, 6, 30), shapeForTheNotice);
    if (!home.ready())
        return 1;
    data::clsDataInit &init = home.init();
    ui::ScriptedServices &services = home.services();
    const QString &path = home.databasePath();

    Pass raw, fill;
    bench::Samples rawTimes, fillTimes;
    int64_t gridRows = 0;
    for (int r = 0; r < rounds; ++r) {
        raw = bench::rawProcedure(path, "FKVQ0107_7", fkvq0107_1::procedureArguments(conditions()));
        fill = fillPass(init, gridRows);
        rawTimes.add(raw.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || gridRows <= fill.records || !services.messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0107_1: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)gridRows);
        for (const ui::RecordedMessage &m : services.messages())
            std::fprintf(stderr, "bench_fkvq0107_1: message %s\n", qPrintable(m.text));
        return 1;
    }
    std::printf("receipt lines %lld, notice lines of customer %s %lld, grid rows %lld\n", (long long)lines,
                qPrintable(kCustomer), (long long)fill.records, (long long)gridRows);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("raw procedure step loop     %.3f s\n", rawTimes.median());
    std::printf("query and fill into sheet   %.3f s\n", fillTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(fillTimes, rawTimes));
    return 0;
}
