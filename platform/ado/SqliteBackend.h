#pragma once
// The embedded engine: a SQLite database file that speaks enough of the
// server's dialect for every statement the system sends (see SqlText.h and
// SqliteFunctions.h) and runs stored procedures kept in the table
// sys_procedures(name, body), whose body is SQL with numbered parameters ?1, ?2, …
#include "platform/ado/Backend.h"

#include <QString>
#include <chrono>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {

class SqliteBackend : public Backend {
public:
    // Opens an existing database file; never creates one.
    static std::unique_ptr<SqliteBackend> open(const QString &path, int busyTimeoutSeconds);
    ~SqliteBackend() override;

    Outcome execute(const Request &request) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    Dialect dialect() const override { return Dialect(Dialect::Kind::Sqlite); }

    sqlite3 *handle() const noexcept { return m_db; }

private:
    using Clock = std::chrono::steady_clock;

    // One statement at a time, with its command time-out: past it a running
    // statement is interrupted and a wait for another user's lock given up.
    class Running {
    public:
        Running(SqliteBackend &backend, int timeoutSeconds);
        ~Running();

    private:
        SqliteBackend &m_backend;
    };

    SqliteBackend(sqlite3 *db, int openSeconds) : m_db(db), m_openSeconds(openSeconds) {}
    // The engine's callbacks; both let the program's windows live meanwhile.
    static int lockBusy(void *self, int tries);
    static int progress(void *self);
    std::optional<QString> procedureBody(const QString &name);
    // Runs every statement of text; "?N" takes value N, a bare "?" the next in order.
    void runScript(const QString &text, const std::vector<com::Variant> &values, Outcome &outcome);
    void simple(const char *sql);

    sqlite3 *m_db;
    sqlite3_stmt *m_findProcedure = nullptr;
    int m_openSeconds; // how long a statement without a time-out waits for a lock
    bool m_running = false;
    std::optional<Clock::time_point> m_interruptAt;
    Clock::time_point m_lockGivenUpAt;
};

// Reads the rows of a prepared statement into a result (the statement is
// stepped to its end). Also used by the benchmark's and tests' helpers.
std::shared_ptr<RowStore> readRows(sqlite3 *db, sqlite3_stmt *stmt);

// Column description from a declared type such as "VARCHAR(30)" or "NUMERIC(12,2)".
ColumnInfo columnFromDeclaredType(const QString &name, const QString &declaredType);

} // namespace ado
