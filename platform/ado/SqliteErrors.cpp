#include "platform/ado/SqliteErrors.h"

#include <sqlite3.h>

namespace ado {

QString sqliteSqlState(int resultCode, const QString &message)
{
    QString state;
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT: state = QStringLiteral("23000"); break;
    case SQLITE_INTERRUPT: state = QStringLiteral("HYT00"); break;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB: state = QStringLiteral("08001"); break;
    case SQLITE_MISMATCH: state = QStringLiteral("22018"); break;
    case SQLITE_TOOBIG: state = QStringLiteral("22001"); break;
    case SQLITE_RANGE: state = QStringLiteral("07009"); break;
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such column")))
            state = QStringLiteral("42S22");
        else if (message.startsWith(QLatin1String("no such table")))
            state = QStringLiteral("42S02");
        else if (message.contains(QLatin1String("values were supplied"))
                 || message.contains(QLatin1String("values for")))
            state = QStringLiteral("21S01");
        else if (message.contains(QLatin1String("already exists")))
            state = QStringLiteral("42S01");
        else
            state = QStringLiteral("42000");
        break;
    default: state = QStringLiteral("HY000"); break; // busy, locked, I/O: the connection cannot serve now
    }
    return legacySqlState(state);
}

void failWith(const QString &odbc3State, int native, const QString &description, int number)
{
    throw ProviderError(number, {{legacySqlState(odbc3State), native, QStringLiteral("SQLite"), description}});
}

void failSqlite(sqlite3 *db, int resultCode)
{
    QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode));
    const int base = resultCode & 0xff;
    if (base == SQLITE_CORRUPT || base == SQLITE_NOTADB)
        message = QStringLiteral("데이터베이스 파일이 손상되었습니다 (%1).").arg(message);
    else if (base == SQLITE_BUSY || base == SQLITE_LOCKED)
        message = kInUseText;
    const int number = base == SQLITE_INTERRUPT ? adErrTimeout
        : (base == SQLITE_CANTOPEN || base == SQLITE_NOTADB) ? adErrProviderFailure
                                                              : adErrProvider;
    throw ProviderError(number, {{sqliteSqlState(resultCode, message), resultCode, QStringLiteral("SQLite"), message}});
}

} // namespace ado
