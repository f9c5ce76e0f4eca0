// bench_lookup: the multi-column lookup window lists a search over the yarn
// receipt lines (statement, grid rows, fill with its progress panel) against
// reading the same statement through the query object alone (open, walk,
// GData of every field), in the same run.
//   bench_lookup [--quick] [--lines N]
#include "bench/common/BenchSupport.h"
#include "data/ClassBas.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "data/lookup/FrmDatadic1.h"
#include "data/lookup/clsDataDic1.h"
#include "controls/entry/cText.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Pass {
    double seconds = 0;
    int64_t rows = 0;
    int64_t characters = 0; // keeps the reads from being optimised away
};

// Lists every receipt line in the window, by Enter in its empty search box.
Pass windowPass(ui::ScriptedServices &services, QString &statement)
{
    Pass p;
    data::lookup::clsDataDic1 dic;
    dic.DicHanType("H");
    dic.OptSort("A");
    dic.Dictable("L");
    dic.DicWhere(data::BoundText("from MK_YARN_IPHA L where L.IO_GUBUN <> ?", {com::Variant("x")}));
    int16_t counter = 0;
    dic.AddItem(counter, "IPHA_NO", "입하번호", "C", 12, 0);
    dic.AddItem(counter, "IPHA_SEQ", "순번", "C", 5, 0);
    dic.AddItem(counter, "YARN_CODE", "원사", "C", 8, 0);
    dic.AddItem(counter, "LOT_NO", "LOT", "C", 12, 0);
    dic.SortComboAdd(0, 1);
    dic.SelectItem(0);
    services.onDialog([&](QDialog &dialog) {
        auto &form = dynamic_cast<data::lookup::FrmDatadic1 &>(dialog);
        form.show();
        QWidget *box = form.TxtQry()->findChild<QWidget *>();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(box, &enter);
        p.seconds = double(t.nsecsElapsed()) / 1e9;
        const data::lookup::DicGrid &grid = form.SS();
        p.rows = grid.maxRows();
        for (int row = 1; row <= grid.maxRows(); ++row)
            for (int col = 1; col <= grid.maxCols(); ++col)
                p.characters += grid.cellText(col, row).size();
        form.hide();
        return 0;
    });
    dic.ShowForm();
    statement = dic.ShowSql();
    return p;
}

Pass queryObjectPass(data::clsDataInit &init, const QString &statement)
{
    QElapsedTimer t;
    t.start();
    Pass p;
    data::clsDataModule q;
    q.setConnect(init.Connect());
    QString sql = statement;
    if (!q.OpenResult(sql, 1, 3, {com::Variant("x"), com::Variant("%%")}))
        return p;
    const int16_t columns = int16_t(q.MaxCols().toLong());
    while (!q.Eof()) {
        ++p.rows;
        for (int16_t c = 0; c < columns; ++c)
            p.characters += q.GData(c).size();
        q.MoveNext();
    }
    q.MClose();
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    const int64_t lines = options.lines > 0 ? options.lines : options.quick ? 5000 : 100000;
    const int rounds = options.rounds;

    QTemporaryDir home;
    qputenv("QM_HOME", home.path().toUtf8());
    ui::ScriptedServices services;
    ui::ScopedServices scope(services);
    const QString folder = home.filePath(QStringLiteral("demo"));
    demo::createDemoDatabase(folder + QStringLiteral("/QMSALE.db"), {lines, 1, QDate(2024, 6, 30)});
    demo::recordSqliteAlias(QStringLiteral("demo"), folder);

    data::clsDataInit init;
    init.setSvrName(QStringLiteral("demo"));
    init.setdbName(QStringLiteral("QMSALE"));
    if (!init.ConnectSvr()) {
        std::fprintf(stderr, "bench_lookup: cannot connect to the demo database\n");
        return 1;
    }

    Pass listed, read;
    listed.seconds = read.seconds = 1e9;
    for (int r = 0; r < rounds; ++r) {
        QString statement;
        const Pass a = windowPass(services, statement);
        const Pass b = queryObjectPass(init, statement);
        if (a.seconds < listed.seconds)
            listed = a;
        if (b.seconds < read.seconds)
            read = b;
    }
    if (listed.rows != lines || read.rows != lines || listed.characters != read.characters
        || !services.messages().empty()) {
        std::fprintf(stderr, "bench_lookup: the two sides read different data (%lld/%lld rows, %lld/%lld characters)\n",
                     (long long)listed.rows, (long long)read.rows, (long long)listed.characters,
                     (long long)read.characters);
        return 1;
    }
    std::printf("rows %lld, cells %lld characters\n", (long long)listed.rows, (long long)listed.characters);
    std::printf("query object alone        %.3f s\n", read.seconds);
    std::printf("lookup window list        %.3f s\n", listed.seconds);
    std::printf("peak memory %ld MB\n", bench::peakMegabytes());
    std::printf("ratio %.2f target 1.5\n", listed.seconds / read.seconds);
    return 0;
}
