// bench_fkvq0107_1: the yarn receipt notice's query and fill (procedure
// through the query object, the four subtotal levels, spans and row heights
// in the screen's sheet with redraw off, the grand total, the column
// arrangement) against the same procedure run raw (a sqlite3 step loop
// reading every field as text), in the same run. The demo's receipts are
// gathered on one customer and every receipt line gets a lot of its own, so
// that the notice has about as many lines as there are receipt lines.
//   bench_fkvq0107_1 [--quick] [--lines N] [--rounds N]
#include "bench/common/BenchSupport.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "app/screens/fkvq0107_1/NoticeColumns.h"
#include "app/screens/fkvq0107_1/NoticeFill.h"
#include "app/screens/notice/NoticeScreen.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kCustomer = QStringLiteral("C001");

fkvq0107_1::Conditions conditions()
{
    fkvq0107_1::Conditions c;
    c.noticeDay = QStringLiteral("2024/06/30");
    c.customerCode = kCustomer;
    return c;
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bench_fkvq0107_1: %s\n", error);
        std::exit(1);
    }
}

// Four of five receipts of the second customer move to the first one's
// orders, and every line becomes a lot of its own.
void shapeForTheNotice(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, "BEGIN");
    exec(db, "CREATE TEMP TABLE target_po (n INTEGER PRIMARY KEY, PO_NO TEXT)");
    exec(db, "INSERT INTO target_po (n, PO_NO) SELECT row_number() OVER (ORDER BY PO_NO) - 1, PO_NO"
             " FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND STYLE_NO <> '샘플'");
    exec(db, "UPDATE MK_YARN_IPHA_MAIN SET COM_CODE = 'C001',"
             " PO_NO = (SELECT PO_NO FROM target_po WHERE n = MK_YARN_IPHA_MAIN.rowid % (SELECT count(*) FROM target_po))"
             " WHERE COM_CODE = 'C002' AND rowid % 5 <> 0");
    // A receipt's yarn must be one its order needs to be on the notice.
    exec(db, "UPDATE MK_YARN_IPHA SET YARN_CODE = (SELECT MIN(S.YARN_CODE) FROM MK_YARN_IPHA_MAIN H JOIN MK_SYARN S"
             " ON S.PO_NO = H.PO_NO WHERE H.IPHA_DATE = MK_YARN_IPHA.IPHA_DATE AND H.IPHA_NO = MK_YARN_IPHA.IPHA_NO)"
             " WHERE NOT EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN H JOIN MK_SYARN S ON S.PO_NO = H.PO_NO"
             " AND S.YARN_CODE = MK_YARN_IPHA.YARN_CODE"
             " WHERE H.IPHA_DATE = MK_YARN_IPHA.IPHA_DATE AND H.IPHA_NO = MK_YARN_IPHA.IPHA_NO)");
    exec(db, "UPDATE MK_YARN_IPHA SET LOT_NO = LOT_NO || '-' || rowid");
    exec(db, "UPDATE MK_JSTYLE SET IS_OVER = 'N'");
    exec(db, "COMMIT");
    sqlite3_close(db);
}

struct Pass {
    double seconds = 0;
    int64_t records = 0;
};

Pass rawPass(const QString &path)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *body = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM sys_procedures WHERE name = 'FKVQ0107_7'", -1, &body, nullptr);
    sqlite3_step(body);
    const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(body, 0)));
    sqlite3_finalize(body);

    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench_fkvq0107_1: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    const QStringList args = fkvq0107_1::procedureArguments(conditions());
    std::vector<QByteArray> bound;
    for (int i = 0; i < args.size(); ++i) {
        bound.push_back(args[i].toUtf8());
        sqlite3_bind_text(stmt, i + 1, bound.back().constData(), int(bound.back().size()), SQLITE_STATIC);
    }
    const int columns = sqlite3_column_count(stmt);
    int64_t characters = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++p.records;
        for (int c = 0; c < columns; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            characters += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    if (characters == 0)
        p.records = -1;
    return p;
}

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

// The database is written by a child process, so that the peak memory
// printed is the query's and the fill's, not the generator's.
bool writeDemo(const QString &path, int64_t lines)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            demo::createDemoDatabase(path, {lines, 1, QDate(2024, 6, 30)});
            shapeForTheNotice(path);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "bench_fkvq0107_1: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 20000 : 1100000;
    const int rounds = options.rounds;

    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("demo"));
    const QString path = folder + QStringLiteral("/QMSALE.db");
    if (!home.isValid() || !writeDemo(path, lines))
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QM_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ui::ScriptedServices services;
    ui::ScopedServices scope(services);
    demo::recordSqliteAlias(QStringLiteral("demo"), folder);

    data::clsDataInit init;
    init.setSvrName(QStringLiteral("demo"));
    init.setdbName(QStringLiteral("QMSALE"));
    if (!init.ConnectSvr()) {
        std::fprintf(stderr, "bench_fkvq0107_1: cannot connect to the demo database\n");
        return 1;
    }

    Pass raw, fill;
    bench::Samples rawTimes, fillTimes;
    int64_t gridRows = 0;
    for (int r = 0; r < rounds; ++r) {
        raw = rawPass(path);
        fill = fillPass(init, gridRows);
        rawTimes.add(raw.seconds);
        fillTimes.add(fill.seconds);
    }
    if (raw.records <= 0 || raw.records != fill.records || gridRows <= fill.records || !services.messages().empty()) {
        std::fprintf(stderr, "bench_fkvq0107_1: the two sides disagree (%lld raw records, %lld filled, %lld grid rows)\n",
                     (long long)raw.records, (long long)fill.records, (long long)gridRows);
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
