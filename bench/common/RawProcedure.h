/*
 * Times one run of a statement kept by name in the demo database's sys_procedures table, executed
 * straight through sqlite3. The body is looked up and copied, prepared, its arguments are bound as
 * text in order, and every row is stepped with each field decoded to a QString to count
 * characters. It answers the elapsed seconds and the row count. An unknown procedure name or a
 * body that will not prepare ends the process.
 */
#pragma once
// The reference side of the screen benches: a demo procedure's statement run
// straight on sqlite3, every field of every row read as text, with nothing of
// the program in between.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace bench {

struct RawPass {
    double seconds = 0;
    int64_t records = 0; // −1 when no field held any text
};

inline RawPass rawProcedurePass(const QString &databasePath, const char *procedure, const QStringList &args)
{
    QElapsedTimer t;
    t.start();
    RawPass p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *body = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM sys_procedures WHERE name = ?1", -1, &body, nullptr);
    sqlite3_bind_text(body, 1, procedure, -1, SQLITE_STATIC);
    if (sqlite3_step(body) != SQLITE_ROW) {
        std::fprintf(stderr, "no procedure %s in the demo database\n", procedure);
        std::exit(1);
    }
    // The text is copied before finalizing, because sqlite3 frees the column's text when the
    // statement is finalized.
    const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(body, 0)));
    sqlite3_finalize(body);

    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", procedure, sqlite3_errmsg(db));
        std::exit(1);
    }
    // With SQLITE_STATIC, sqlite3 reads these buffers without copying them, so they are kept alive
    // in `bound` until the statement is finalized. The reserve keeps the vector from reallocating
    // while binding.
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
            // The UTF-8 decode into a QString matches the work the program's side does when it
            // reads a field as text.
            characters += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    // A result with no text at all is reported as −1, so a caller can tell an empty run from a
    // real one.
    if (characters == 0)
        p.records = -1;
    return p;
}

} // namespace bench
