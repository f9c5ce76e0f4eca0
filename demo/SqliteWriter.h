#pragma once
// Small helpers for writing the demo database through SQLite's own interface:
// a whole generation is one transaction of prepared statements, fast enough
// for a million rows.
#include <QString>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <variant>

namespace demo {

class SqliteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A column value: NULL, whole number, decimal number or text.
using Cell = std::variant<std::monostate, long long, double, QString>;

class Statement {
public:
    Statement(sqlite3 *db, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds the values to ?1, ?2, … in order, runs, and resets for the next row.
    void insert(std::initializer_list<Cell> values);

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

void exec(sqlite3 *db, const QString &sql);

// A figure as a column with that many decimals keeps it. A server rounds a
// figure to its column on insert; rounding where the figure is made gives the
// demo the figures a server would hold, so shown rows add up to their totals.
double roundedTo(double value, int decimals);

} // namespace demo
