// bench_lookup: the multi-column lookup window lists a search over the yarn
// receipt lines (statement, grid rows, fill with its progress panel) against
// reading the same statement through the query object alone (open, walk,
// GData of every field), in the same run.
//   bench_lookup [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "bench/common/DemoBench.h"
#include "data/ClassBas.h"
#include "data/lookup/FrmDatadic1.h"
#include "data/lookup/clsDataDic1.h"
#include "controls/entry/cText.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

namespace {

using bench::Pass;


// Lists every receipt line in the window, by Enter in its empty search box.
Pass windowPass(ui::ScriptedServices &services, QString &statement)
{
    Pass p;
    data::lookup::clsDataDic1 dic;
    dic.DicHanType("H");
    dic.OptSort("A");
    dic.Dictable("L");
    // The bound value here has to match the first value main passes to readThroughQueryObject, or
    // the two sides would read different rows.
    dic.DicWhere(data::BoundText("from MK_YARN_IPHA L where L.IO_GUBUN <> ?", {com::Variant("x")}));
    int16_t counter = 0;
    dic.AddItem(counter, "IPHA_NO", "입하번호", "C", 12, 0);
    dic.AddItem(counter, "IPHA_SEQ", "순번", "C", 5, 0);
    dic.AddItem(counter, "YARN_CODE", "원사", "C", 8, 0);
    dic.AddItem(counter, "LOT_NO", "LOT", "C", 12, 0);
    dic.SortComboAdd(0, 1);
    dic.SelectItem(0);
    // The handler has to be registered before ShowForm opens the dialog, because it runs inside
    // that call. Only the Enter keypress is timed, not building or showing the form.
    services.onDialog([&](QDialog &dialog) {
        // A reference dynamic_cast throws std::bad_cast if the scripted dialog is not a
        // FrmDatadic1.
        auto &form = dynamic_cast<data::lookup::FrmDatadic1 &>(dialog);
        form.show();
        // Enter goes to the first QWidget found under TxtQry, and the search text stays empty, so
        // the search lists every line the where clause lets through.
        QWidget *box = form.TxtQry()->findChild<QWidget *>();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        // sendEvent delivers the key synchronously, so the elapsed time covers the whole search
        // and grid fill.
        QApplication::sendEvent(box, &enter);
        p.seconds = double(t.nsecsElapsed()) / 1e9;
        const data::lookup::DicGrid &grid = form.SS();
        p.rows = grid.maxRows();
        // Every cell of the window's grid is counted, across all its columns, so the total can be
        // compared with the plain read of the same statement.
        for (int row = 1; row <= grid.maxRows(); ++row)
            for (int col = 1; col <= grid.maxCols(); ++col)
                p.characters += grid.cellText(col, row).size();
        form.hide();
        return 0;
    });
    // Once ShowForm returns, the handler has already filled p. ShowSql then gives the statement
    // the window ran, which main reuses so that both sides run the same SQL.
    dic.ShowForm();
    statement = dic.ShowSql();
    return p;
}


} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used only when the caller has not chosen one, so the window can
    // still be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    // An explicit --lines value wins. Otherwise --quick gives 5000 lines and a normal run 100000.
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 5000 : 100000;
    const int rounds = options.rounds;

    bench::DemoHome demo(lines);
    if (!demo.connect()) {
        std::fprintf(stderr, "bench_lookup: cannot connect to the demo database\n");
        return 1;
    }
    ui::ScriptedServices &services = demo.services();

    Pass listed, read;
    bench::Samples listedTimes, readTimes;
    // The statement is taken fresh from the window each round, before the plain read uses it.
    for (int r = 0; r < rounds; ++r) {
        QString statement;
        listed = windowPass(services, statement);
        // The values follow the order of the statement's placeholders; the first repeats the 'x'
        // bound in DicWhere.
        read = bench::readThroughQueryObject(demo.init(), statement, {com::Variant("x"), com::Variant("%%")});
        listedTimes.add(listed.seconds);
        readTimes.add(read.seconds);
    }
    // Both sides must return exactly lines rows with equal character totals, and the scripted
    // services must have collected no message, or the timings are not printed.
    if (listed.rows != lines || read.rows != lines || listed.characters != read.characters
        || !services.messages().empty()) {
        std::fprintf(stderr, "bench_lookup: the two sides read different data (%lld/%lld rows, %lld/%lld characters)\n",
                     (long long)listed.rows, (long long)read.rows, (long long)listed.characters,
                     (long long)read.characters);
        return 1;
    }
    std::printf("rows %lld, cells %lld characters\n", (long long)listed.rows, (long long)listed.characters);
    std::printf("medians of %d rounds\n", rounds);
    std::printf("query object alone        %.3f s\n", readTimes.median());
    std::printf("lookup window list        %.3f s\n", listedTimes.median());
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.5\n", bench::medianRatio(listedTimes, readTimes));
    return 0;
}
