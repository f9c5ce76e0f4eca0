#pragma once
// What the benches of a screen's procedure share: the demo database written
// by a child process (so that the peak memory printed is the query's and the
// fill's, not the generator's) and shaped for the bench, and the reference
// side: the procedure's body run raw, a sqlite3 step loop reading every
// field as text.
#include "data/clsDataInit.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct ProcedurePass {
    double seconds = 0;
    int64_t records = 0; // -1 when the rows read held no text at all
};

inline void execOrExit(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s\n", error);
        std::exit(1);
    }
}

// Four of five receipts of the second customer move to the first one's
// orders, so that one customer holds most of the lines.
inline void gatherOnFirstCustomer(sqlite3 *db)
{
    execOrExit(db, "CREATE TEMP TABLE target_po (n INTEGER PRIMARY KEY, PO_NO TEXT)");
    execOrExit(db, "INSERT INTO target_po (n, PO_NO) SELECT row_number() OVER (ORDER BY PO_NO) - 1, PO_NO"
                   " FROM MK_JSTYLE WHERE COM_CODE = 'C001'");
    execOrExit(db, "UPDATE MK_YARN_IPHA_MAIN SET COM_CODE = 'C001',"
                   " PO_NO = (SELECT PO_NO FROM target_po WHERE n = MK_YARN_IPHA_MAIN.rowid % (SELECT count(*) FROM target_po))"
                   " WHERE COM_CODE = 'C002' AND rowid % 5 <> 0");
}

// Writes the demo database of lines receipt lines at path in a child
// process, then lets shape change it in one transaction.
inline bool writeDemoApart(const QString &path, int64_t lines, const QDate &base,
                           const std::function<void(sqlite3 *)> &shape)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            demo::createDemoDatabase(path, {lines, 1, base});
            sqlite3 *db = nullptr;
            sqlite3_open(path.toUtf8().constData(), &db);
            execOrExit(db, "BEGIN");
            shape(db);
            execOrExit(db, "COMMIT");
            sqlite3_close(db);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "bench: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The procedure's body from the demo database's catalogue, run with args.
inline ProcedurePass rawProcedure(const QString &path, const char *procedure, const QStringList &args)
{
    QElapsedTimer t;
    t.start();
    ProcedurePass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *body = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM sys_procedures WHERE name = ?", -1, &body, nullptr);
    sqlite3_bind_text(body, 1, procedure, -1, SQLITE_STATIC);
    sqlite3_step(body);
    const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(body, 0)));
    sqlite3_finalize(body);

    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    std::vector<QByteArray> bound;
    bound.reserve(size_t(args.size()));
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

// A bench's world: a temporary QM_HOME with the demo database written apart
// and shaped, the application (offscreen), the scripted ui, and the
// program's connection object on the database through its alias.
class ProcedureBenchHome {
public:
    ProcedureBenchHome(int &argc, char **argv, int64_t lines, const QDate &base,
                       const std::function<void(sqlite3 *)> &shape)
    {
        const QString folder = m_home.filePath(QStringLiteral("demo"));
        m_path = folder + QStringLiteral("/QMSALE.db");
        if (!m_home.isValid() || !writeDemoApart(m_path, lines, base, shape))
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QM_HOME", m_home.path().toUtf8());
        m_app = std::make_unique<QApplication>(argc, argv);
        m_scope = std::make_unique<ui::ScopedServices>(m_services);
        demo::recordSqliteAlias(QStringLiteral("demo"), folder);
        m_init.setSvrName(QStringLiteral("demo"));
        m_init.setdbName(QStringLiteral("QMSALE"));
        m_ready = m_init.ConnectSvr();
        if (!m_ready)
            std::fprintf(stderr, "bench: cannot connect to the demo database\n");
    }

    // False when the database could not be written or reached (said on stderr).
    bool ready() const { return m_ready; }
    const QString &databasePath() const { return m_path; }
    data::clsDataInit &init() { return m_init; }
    ui::ScriptedServices &services() { return m_services; }

private:
    QTemporaryDir m_home;
    QString m_path;
    std::unique_ptr<QApplication> m_app;
    ui::ScriptedServices m_services;
    std::unique_ptr<ui::ScopedServices> m_scope;
    data::clsDataInit m_init;
    bool m_ready = false;
};

} // namespace bench
