/*
 * Turns an SQLite result code into the error the data access layer throws. The error carries a
 * state from the server's error table in its older spelling, the full result code as the native
 * error, a message and an error number. sqliteSqlState picks the state from the primary code and,
 * for the generic SQLITE_ERROR, from the engine's own message. failSqlite builds the message and
 * number around that state and throws, while failWith throws an entry for a state the caller has
 * chosen.
 */
#include "platform/ado/SqliteErrors.h"

#include <sqlite3.h>

namespace ado {

QString sqliteSqlState(int resultCode, const QString &message)
{
    QString state;
    // The low byte is the primary code, so an extended code such as 2067 (0x813, a unique
    // constraint) is read as 19, SQLITE_CONSTRAINT.
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT: state = QStringLiteral("23000"); break;
    case SQLITE_INTERRUPT: state = QStringLiteral("HYT00"); break;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB: state = QStringLiteral("08001"); break;
    case SQLITE_MISMATCH: state = QStringLiteral("22018"); break;
    case SQLITE_TOOBIG: state = QStringLiteral("22001"); break;
    case SQLITE_RANGE: state = QStringLiteral("07009"); break;
    // This generic code covers many faults, so the engine's English message decides the state; any
    // message not recognised falls to 42000.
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

namespace {

// What the engine refused, in the system's own words; the engine's text
// follows it for whoever looks into the cause.
QString systemText(int base, const QString &state)
{
    switch (base) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("데이터베이스 파일이 손상되었습니다");
    case SQLITE_INTERRUPT: return QStringLiteral("제한 시간이 만료되었습니다");
    case SQLITE_CANTOPEN: return QStringLiteral("데이터베이스 파일을 열 수 없습니다");
    case SQLITE_FULL: return QStringLiteral("디스크 공간이 부족합니다");
    case SQLITE_READONLY: return QStringLiteral("데이터베이스에 쓸 수 없습니다");
    case SQLITE_NOMEM: return QStringLiteral("메모리가 부족합니다");
    case SQLITE_CONSTRAINT: return QStringLiteral("이미 입력된 자료이거나 필수 입력 항목이 비어 있습니다");
    default: break;
    }
    // The state passed in has already been through legacySqlState, so a missing table arrives here
    // as S0002, not 42S02.
    if (state == QLatin1String("S0002"))
        return QStringLiteral("데이터베이스에 없는 테이블입니다");
    if (state == QLatin1String("S0022"))
        return QStringLiteral("테이블에 없는 열입니다");
    return QStringLiteral("데이터베이스 오류입니다");
}

} // namespace

void failSqlite(sqlite3 *db, int resultCode)
{
    // Without a connection, the text comes from the code alone rather than from the connection's
    // last error.
    const QString engineText = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode));
    const int base = resultCode & 0xff;
    const QString state = sqliteSqlState(resultCode, engineText);
    // A lock is the one failure the user can act on, so it keeps the words
    // the program gives it everywhere else.
    const QString message = (base == SQLITE_BUSY || base == SQLITE_LOCKED)
        ? kInUseText
        : QStringLiteral("%1 (%2).").arg(systemText(base, state), engineText);
    // An interrupt (the command time-out) and a file that cannot be opened or is no database each
    // get their own number; every other failure is a plain provider error.
    const int number = base == SQLITE_INTERRUPT ? adErrTimeout
        : (base == SQLITE_CANTOPEN || base == SQLITE_NOTADB) ? adErrProviderFailure
                                                              : adErrProvider;
    throw ProviderError(number, {{state, resultCode, QStringLiteral("SQLite"), message}});
}

} // namespace ado
