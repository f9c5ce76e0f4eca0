#pragma once
// What the benches over the demo database share: a temporary QM_HOME with the
// scripted ui, a seeded demo database reached through the program's alias and
// the connection object on it; and the read side most of them measure against,
// a statement walked through the query object with every field read as text.
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace bench {

struct Pass {
    double seconds = 0;
    int64_t rows = 0;
    int64_t characters = 0; // keeps the reads from being optimised away
};

class DemoHome {
public:
    explicit DemoHome(int64_t lines) : DemoHome(demo::Options{lines, 1, QDate(2024, 6, 30)}) {}
    explicit DemoHome(const demo::Options &options) : m_scope(m_services)
    {
        qputenv("QM_HOME", m_home.path().toUtf8());
        const QString folder = m_home.filePath(QStringLiteral("demo"));
        m_databasePath = folder + QStringLiteral("/QMSALE.db");
        demo::createDemoDatabase(m_databasePath, options);
        demo::recordSqliteAlias(QStringLiteral("demo"), folder);
        m_init.setSvrName(QStringLiteral("demo"));
        m_init.setdbName(QStringLiteral("QMSALE"));
    }
    bool connect() { return m_init.ConnectSvr(); }
    // The same, said on stderr in the bench's name when it fails.
    bool connect(const char *bench)
    {
        if (connect())
            return true;
        std::fprintf(stderr, "%s: cannot connect to the demo database\n", bench);
        return false;
    }

    data::clsDataInit &init() { return m_init; }
    ui::ScriptedServices &services() { return m_services; }
    const QString &databasePath() const { return m_databasePath; }

private:
    QTemporaryDir m_home;
    ui::ScriptedServices m_services;
    ui::ScopedServices m_scope;
    data::clsDataInit m_init;
    QString m_databasePath;
};

// The demo of the benches over many shipment lots: the small demo's orders
// with that many lots shipped against them.
inline demo::Options shippedLots(int64_t lots)
{
    demo::Options o;
    o.seed = 1;
    o.baseDate = QDate(2024, 6, 30);
    o.shipmentLots = lots;
    return o;
}

inline Pass readThroughQueryObject(data::clsDataInit &init, QString sql, const com::Args &params = {})
{
    QElapsedTimer t;
    t.start();
    Pass p;
    data::clsDataModule q;
    q.setConnect(init.Connect());
    if (!q.OpenResult(sql, 1, 3, params))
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

} // namespace bench
