#pragma once
// SQLite failures as the data access layer reports them: an error entry with
// the nearest state of the server's error table.
#include "platform/ado/AdoError.h"

struct sqlite3;

namespace ado {

QString sqliteSqlState(int resultCode, const QString &message);

[[noreturn]] void failSqlite(sqlite3 *db, int resultCode);
[[noreturn]] void failWith(const QString &odbc3State, int native, const QString &description,
                           int number = adErrProvider);

} // namespace ado
