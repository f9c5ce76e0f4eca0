#pragma once
// What the benches of a screen's query and fill share: the demo database
// written by a child process (so the peak memory printed is the query's and
// the fill's, not the generator's), and the reference side, the screen's
// procedure run raw (a sqlite3 step loop reading every field as text).
#include "bench/common/BenchSupport.h"
#include "demo/DemoDatabase.h"
#include "platform/com/Dispatch.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

struct RawPass {
    double seconds = 0;
    int64_t records = 0; // −1 when nothing was read
};

// Writes the demo database at path in a child process, then lets prepare
// reshape it there; false when either failed.
inline bool writeDemoInChild(const QString &path, int64_t lines, const std::function<void(sqlite3 *)> &prepare = {})
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            demo::createDemoDatabase(path, {lines, 1, QDate(2024, 6, 30)});
            if (prepare) {
                sqlite3 *db = nullptr;
                sqlite3_open(path.toUtf8().constData(), &db);
                prepare(db);
                sqlite3_close(db);
            }
        } catch (const std::exception &e) {
            std::fprintf(stderr, "demo database: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs sql on db or ends the bench with SQLite's message.
inline void execOrExit(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s\n", error);
        std::exit(1);
    }
}

// The stored body of procedure name run with the arguments bound in order
// (texts as texts, numbers as numbers), every field of every row read as text.
inline RawPass rawProcedurePass(const QString &path, const QString &name, const com::Args &arguments)
{
    QElapsedTimer t;
    t.start();
    RawPass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *body = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM sys_procedures WHERE name = ?1", -1, &body, nullptr);
    const QByteArray procedure = name.toUtf8();
    sqlite3_bind_text(body, 1, procedure.constData(), int(procedure.size()), SQLITE_STATIC);
    sqlite3_step(body);
    const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(body, 0)));
    sqlite3_finalize(body);

    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    std::vector<QByteArray> bound;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const com::Variant &v = arguments[i];
        if (v.isNumber()) {
            sqlite3_bind_double(stmt, int(i) + 1, v.toDouble());
            continue;
        }
        bound.push_back(v.toString().toUtf8());
        sqlite3_bind_text(stmt, int(i) + 1, bound.back().constData(), int(bound.back().size()), SQLITE_STATIC);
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

} // namespace bench
