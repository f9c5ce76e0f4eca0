#pragma once
// The benches of a screen's procedure that shape the demo database with
// statements: the shaping helpers, and a home that makes the application
// itself once the demo is written apart (see ForkedDemo for why apart).
#include "bench/common/ForkedDemo.h"
#include "bench/common/RawProcedure.h"

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace bench {

using ProcedurePass = RawPass;

inline ProcedurePass rawProcedure(const QString &path, const char *procedure, const QStringList &args)
{
    return rawProcedurePass(path, procedure, args);
}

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

// The database at path changed by shape in one transaction.
inline void shapeInOneTransaction(const QString &path, const std::function<void(sqlite3 *)> &shape)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    execOrExit(db, "BEGIN");
    shape(db);
    execOrExit(db, "COMMIT");
    sqlite3_close(db);
}

// A bench's world: the demo written apart and shaped, the application
// (offscreen), the scripted ui, and the program's connection on the demo.
class ProcedureBenchHome {
public:
    ProcedureBenchHome(int &argc, char **argv, int64_t lines, const QDate &base,
                       const std::function<void(sqlite3 *)> &shape)
        : m_demo("bench", lines, [shape](const QString &path) { shapeInOneTransaction(path, shape); }, base)
    {
        if (!m_demo.written())
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(argc, argv);
        m_ready = m_demo.connect();
    }

    // False when the database could not be written or reached (said on stderr).
    bool ready() const { return m_ready; }
    const QString &databasePath() const { return m_demo.databasePath(); }
    data::clsDataInit &init() { return m_demo.init(); }
    ui::ScriptedServices &services() { return m_demo.services(); }

private:
    ForkedDemo m_demo;
    std::unique_ptr<QApplication> m_app;
    bool m_ready = false;
};

} // namespace bench
