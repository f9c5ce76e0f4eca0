/*
 * Wraps SQLite's C interface for the demo writer: every failure becomes a SqliteFailure that
 * carries SQLite's own message. A Statement is prepared once and reused row after row through
 * insert. exec runs whole SQL text such as schema or transaction commands.
 */
#include "demo/SqliteWriter.h"

#include <cmath>

namespace demo {

namespace {

[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    throw SqliteFailure(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

Statement::Statement(sqlite3 *db, const char *sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        fail(db, sql);
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::insert(std::initializer_list<Cell> values)
{
    // SQLite numbers its parameters from 1, so the first value binds to ?1.
    int i = 1;
    for (const Cell &v : values) {
        int rc = SQLITE_OK;
        if (const auto *n = std::get_if<long long>(&v))
            rc = sqlite3_bind_int64(m_stmt, i, *n);
        else if (const auto *d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(m_stmt, i, *d);
        else if (const auto *s = std::get_if<QString>(&v)) {
            const QByteArray utf8 = s->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is destroyed at the end of
            // this branch, before the step runs.
            rc = sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else
            rc = sqlite3_bind_null(m_stmt, i);
        if (rc != SQLITE_OK)
            fail(m_db, "bind");
        ++i;
    }
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        fail(m_db, "insert");
    // Resetting readies the prepared statement for the next insert; without it the next step would
    // not start a new row.
    sqlite3_reset(m_stmt);
}

void exec(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw SqliteFailure(text);
    }
}

double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // For example, roundedTo(7.126, 2) scales to 712.6, rounds to 713 and divides back to 7.13.
    return std::round(value * scale) / scale;
}

} // namespace demo
