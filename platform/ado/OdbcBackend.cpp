/*
 * Runs statements through the ODBC wide-character API and turns each row set into an in-memory
 * RowStore. open allocates the environment and connection handles and picks the SQL dialect from
 * the reported DBMS name. execute allocates a statement per request, rewrites stored-procedure and
 * table requests into SQL, binds the request's values as input parameters, executes, and walks
 * every result with SQLMoreResults, collecting row sets and summing row counts. Failing calls go
 * through check and fail, which gather the handle's diagnostic records into a ProviderError.
 * Transactions switch autocommit off, and back on after SQLEndTran.
 */
#include "platform/ado/OdbcBackend.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/SqlText.h"
#include "platform/vb/DateTime.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <QDateTime>

namespace ado {

// QString UTF-16 data is handed straight to the W functions, which only works when SQLWCHAR has
// the width of char16_t; otherwise the build fails here.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC wide characters are UTF-16");

namespace {

// The pointer refers to the string's own data, so it is passed directly into the call that uses it
// while s is alive.
const SQLWCHAR *wide(const QString &s) { return reinterpret_cast<const SQLWCHAR *>(s.utf16()); }

// Reads diagnostic records from number 1 upward until SQLGetDiagRecW stops succeeding. Each
// message is split into its bracketed source and its text, and the state goes through
// legacySqlState. When the handle has no record, a single generic S1000 entry is added, so a
// thrown error always carries at least one entry.
std::vector<ErrorEntry> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::vector<ErrorEntry> out;
    for (SQLSMALLINT i = 1;; ++i) {
        // Five state characters plus the terminator.
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, i, state, &native, message,
                                            SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        const auto [source, text] = splitDiagnostic(
            QString::fromUtf16(reinterpret_cast<const char16_t *>(message), std::min<int>(length, 1023)));
        out.push_back({legacySqlState(QString::fromUtf16(reinterpret_cast<const char16_t *>(state), 5)),
                       int(native), source, text});
    }
    if (out.empty())
        out.push_back({QStringLiteral("S1000"), 0, QStringLiteral("ODBC"), QStringLiteral("알 수 없는 ODBC 오류")});
    return out;
}

// Any record with the timeout state S1T00 turns the error number into adErrTimeout, whatever
// number was passed in, so query and login timeouts are reported as such.
[[noreturn]] void fail(SQLSMALLINT handleType, SQLHANDLE handle, int number = adErrProvider)
{
    std::vector<ErrorEntry> entries = diagnostics(handleType, handle);
    for (const ErrorEntry &e : entries)
        if (e.sqlState == QLatin1String("S1T00"))
            number = adErrTimeout;
    throw ProviderError(number, std::move(entries));
}

// SQL_NO_DATA passes here because callers test for it themselves where it ends a loop or means no
// result.
void check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle)
{
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        fail(handleType, handle);
}

// Frees the statement handle on every way out of execute, including the exceptions thrown by
// check.
struct StatementHandle {
    SQLHSTMT h = SQL_NULL_HSTMT;
    ~StatementHandle()
    {
        if (h)
            SQLFreeHandle(SQL_HANDLE_STMT, h);
    }
};

// Buffers that must outlive SQLExecute.
struct BoundValue {
    std::u16string text;
    SQLBIGINT integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_TIMESTAMP_STRUCT stamp{};
    // Byte length for strings, SQL_NULL_DATA for null; the driver reads it when the statement
    // executes.
    SQLLEN indicator = 0;
};

void bindParameters(SQLHSTMT stmt, const std::vector<com::Variant> &values, std::vector<BoundValue> &buffers)
{
    // Sized once before any binding: growing the vector later would move buffers whose addresses
    // the driver already holds.
    buffers.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const com::Variant &v = values[i];
        BoundValue &b = buffers[i];
        // ODBC parameter numbers start at 1.
        const SQLUSMALLINT number = SQLUSMALLINT(i + 1);
        SQLRETURN rc;
        switch (v.type()) {
        case com::VarType::Boolean:
            b.bit = v.toBool() ? 1 : 0;
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_BIT, SQL_BIT, 1, 0, &b.bit, 0, nullptr);
            break;
        case com::VarType::Integer:
        case com::VarType::Long:
            // Integer and Long are widened to a 64-bit C value but described to the server as
            // SQL_INTEGER with precision 10.
            b.integer = v.toLong();
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_INTEGER, 10, 0, &b.integer, 0,
                                  nullptr);
            break;
        case com::VarType::Single:
        case com::VarType::Double:
        case com::VarType::Currency:
            // Currency is sent as a double, like Single and Double.
            b.real = v.toDouble();
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &b.real, 0,
                                  nullptr);
            break;
        case com::VarType::Date: {
            // The fraction field is in nanoseconds, so milliseconds are multiplied by 1,000,000;
            // 250 ms becomes 250000000. Column size 23 with 3 decimal digits describes a timestamp
            // to the millisecond.
            const QDateTime dt = vb::dateTimeFromOa(v.toDate());
            b.stamp = {SQLSMALLINT(dt.date().year()), SQLUSMALLINT(dt.date().month()), SQLUSMALLINT(dt.date().day()),
                       SQLUSMALLINT(dt.time().hour()), SQLUSMALLINT(dt.time().minute()),
                       SQLUSMALLINT(dt.time().second()), SQLUINTEGER(dt.time().msec()) * 1000000u};
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
                                  &b.stamp, 0, nullptr);
            break;
        }
        case com::VarType::String: {
            // The UTF-16 copy stays in the buffer for the driver to read at execution. The
            // indicator is the length in bytes, so "abc" gives 6, and the column size is at least
            // 1 so that an empty string still has a valid WVARCHAR size.
            b.text = v.toString().toStdU16String();
            b.indicator = SQLLEN(b.text.size() * sizeof(char16_t));
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  std::max<SQLULEN>(b.text.size(), 1), 0, b.text.data(), b.indicator, &b.indicator);
            break;
        }
        case com::VarType::Object:
            // Binding stops with a provider error before anything executes.
            throw ProviderError(adErrProvider, {{QStringLiteral("S1105"), 0, QStringLiteral("ODBC"),
                                                 QStringLiteral("개체는 문장의 매개 변수로 쓸 수 없습니다.")}});
        // Null is bound as a one-character WVARCHAR with no data pointer and a null indicator.
        default: // Empty, Null, missing
            b.indicator = SQL_NULL_DATA;
            rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0,
                                  &b.indicator);
            break;
        }
        check(rc, SQL_HANDLE_STMT, stmt);
    }
}

// Maps an ODBC column description to an ADO type and defined size. Fixed-width types get fixed
// sizes. Character and binary types take the reported size, capped at 2147483647 so that it fits a
// long. SQL types not listed fall back to adVarWChar.
ColumnInfo describeColumn(const QString &name, SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits)
{
    ColumnInfo c;
    c.name = name;
    const long n = long(std::min<SQLULEN>(size, 2147483647));
    switch (sqlType) {
    case SQL_BIT: c.type = adBoolean; c.definedSize = 2; break;
    case SQL_TINYINT: c.type = adTinyInt; c.definedSize = 1; break;
    case SQL_SMALLINT: c.type = adSmallInt; c.definedSize = 2; break;
    case SQL_INTEGER: c.type = adInteger; c.definedSize = 4; break;
    case SQL_BIGINT: c.type = adBigInt; c.definedSize = 8; break;
    case SQL_REAL: c.type = adSingle; c.definedSize = 4; break;
    case SQL_FLOAT:
    case SQL_DOUBLE: c.type = adDouble; c.definedSize = 8; break;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        c.type = adNumeric;
        c.definedSize = 19;
        // For numerics the reported size is the precision, capped at 38; a negative digit count
        // becomes scale 0.
        c.precision = uint8_t(std::min<SQLULEN>(size, 38));
        c.numericScale = uint8_t(std::max<SQLSMALLINT>(digits, 0));
        break;
    case SQL_TYPE_DATE:
    case SQL_DATE: c.type = adDBDate; c.definedSize = 6; break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: c.type = adDBTimeStamp; c.definedSize = 16; break;
    case SQL_CHAR: c.type = adChar; c.definedSize = n; break;
    case SQL_VARCHAR: c.type = adVarChar; c.definedSize = n; break;
    case SQL_LONGVARCHAR: c.type = adLongVarChar; c.definedSize = n; break;
    case SQL_WCHAR: c.type = adWChar; c.definedSize = n; break;
    case SQL_WLONGVARCHAR: c.type = adLongVarWChar; c.definedSize = n; break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: c.type = adVarBinary; c.definedSize = n; break;
    default: c.type = adVarWChar; c.definedSize = n; break;
    }
    return c;
}

// The C type a column is fetched as, chosen once per result from its ADO type.
enum class Fetch { Integer, Real, Stamp, Text, Binary };

// Flags and integers are fetched as 64-bit integers, floating and numeric columns as doubles,
// dates and timestamps as timestamp structs, binary as bytes, and everything else as UTF-16 text.
Fetch fetchKind(DataType t)
{
    switch (t) {
    case adBoolean:
    case adTinyInt:
    case adSmallInt:
    case adInteger:
    case adBigInt: return Fetch::Integer;
    case adSingle:
    case adDouble:
    case adNumeric: return Fetch::Real;
    case adDBDate:
    case adDBTimeStamp: return Fetch::Stamp;
    case adVarBinary: return Fetch::Binary;
    default: return Fetch::Text;
    }
}

// Reads a long value piece by piece.
bool getLong(SQLHSTMT stmt, SQLUSMALLINT col, SQLSMALLINT cType, std::string &out)
{
    // Returns false for a null value and true otherwise, with the bytes in out. Each SQLGetData
    // call continues where the previous one stopped. SQL_SUCCESS marks the last piece, and
    // SQL_NO_DATA means nothing remains.
    out.clear();
    char buf[8192];
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(stmt, col, cType, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA)
            return true;
        check(rc, SQL_HANDLE_STMT, stmt);
        if (ind == SQL_NULL_DATA)
            return false;
        // Wide text is terminated inside the buffer, so a full piece holds 8190 bytes of data;
        // binary pieces use all 8192.
        const size_t terminator = cType == SQL_C_WCHAR ? sizeof(char16_t) : 0;
        // An unknown total, or one larger than the room, means the piece filled the buffer;
        // otherwise ind is the exact remainder. For example, 20000 bytes of text arrive as 8190,
        // 8190 and 3620.
        size_t got = (ind == SQL_NO_TOTAL || size_t(ind) > sizeof buf - terminator) ? sizeof buf - terminator
                                                                                    : size_t(ind);
        // Keeps only whole UTF-16 units from each piece.
        if (cType == SQL_C_WCHAR)
            got -= got % sizeof(char16_t);
        out.append(buf, got);
        if (rc == SQL_SUCCESS)
            return true;
    }
}

// Describes every column first, then builds the RowStore and fetches row by row, reading the
// columns in ascending order. A column whose indicator is null is not set.
std::shared_ptr<RowStore> readResult(SQLHSTMT stmt, SQLSMALLINT columns)
{
    std::vector<ColumnInfo> infos;
    for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(columns); ++i) {
        // The buffer holds 256 units, but only 255 are offered and read back, so a longer name is
        // cut.
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(stmt, i, name, 255, &nameLength, &type, &size, &digits, &nullable), SQL_HANDLE_STMT,
              stmt);
        infos.push_back(describeColumn(
            QString::fromUtf16(reinterpret_cast<const char16_t *>(name), std::min<int>(nameLength, 255)), type, size,
            digits));
    }
    std::vector<Fetch> kinds;
    for (const ColumnInfo &c : infos)
        kinds.push_back(fetchKind(c.type));
    auto store = std::make_shared<RowStore>(std::move(infos));
    std::string bytes;
    for (;;) {
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        check(rc, SQL_HANDLE_STMT, stmt);
        store->appendRow();
        for (int c = 0; c < columns; ++c) {
            const SQLUSMALLINT col = SQLUSMALLINT(c + 1);
            SQLLEN ind = 0;
            switch (kinds[size_t(c)]) {
            case Fetch::Integer: {
                SQLBIGINT v = 0;
                // Fixed-size C types ignore the buffer length, so 0 is passed.
                check(SQLGetData(stmt, col, SQL_C_SBIGINT, &v, 0, &ind), SQL_HANDLE_STMT, stmt);
                if (ind != SQL_NULL_DATA)
                    store->setInteger(c, v);
                break;
            }
            case Fetch::Real: {
                double v = 0;
                check(SQLGetData(stmt, col, SQL_C_DOUBLE, &v, 0, &ind), SQL_HANDLE_STMT, stmt);
                if (ind != SQL_NULL_DATA)
                    store->setReal(c, v);
                break;
            }
            case Fetch::Stamp: {
                SQL_TIMESTAMP_STRUCT t{};
                check(SQLGetData(stmt, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind), SQL_HANDLE_STMT, stmt);
                // Dividing the nanosecond fraction by 1,000,000 keeps milliseconds, so 123456789
                // ns becomes 123 ms.
                if (ind != SQL_NULL_DATA)
                    store->setDate(c, vb::toOaDate(QDateTime(QDate(t.year, t.month, t.day),
                                                             QTime(t.hour, t.minute, t.second,
                                                                   int(t.fraction / 1000000u)))));
                break;
            }
            case Fetch::Text:
                // Text arrives as UTF-16 bytes and is stored as UTF-8.
                if (getLong(stmt, col, SQL_C_WCHAR, bytes)) {
                    const QByteArray utf8 =
                        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()),
                                           qsizetype(bytes.size() / sizeof(char16_t)))
                            .toUtf8();
                    store->setText(c, {utf8.constData(), size_t(utf8.size())});
                }
                break;
            case Fetch::Binary:
                if (getLong(stmt, col, SQL_C_BINARY, bytes))
                    store->setBlob(c, bytes);
                break;
            }
        }
    }
    return store;
}

} // namespace

// Skips each leading bracketed group: "[A][B] message" gives source "[A][B]" and text "message".
// An unclosed bracket stops the scan where it starts. With no brackets, the source is "ODBC" and
// the message is the whole trimmed text.
std::pair<QString, QString> splitDiagnostic(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'[') {
        const qsizetype close = text.indexOf(u']', i);
        if (close < 0)
            break;
        i = close + 1;
    }
    const QString source = text.left(i);
    return {source.isEmpty() ? QStringLiteral("ODBC") : source, text.mid(i).trimmed()};
}

std::unique_ptr<OdbcBackend> OdbcBackend::open(const QString &connectionString, int loginTimeoutSeconds)
{
    std::unique_ptr<OdbcBackend> b(new OdbcBackend());
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw ProviderError(adErrProviderFailure, {{QStringLiteral("S1001"), 0, QStringLiteral("ODBC"),
                                                    QStringLiteral("ODBC 환경을 만들 수 없습니다.")}});
    // Handles are stored as soon as they exist, so when a later step throws, the destructor frees
    // them.
    b->m_env = env;
    // ODBC 3 behaviour has to be set on the environment before a connection handle is allocated
    // from it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC dbc = SQL_NULL_HDBC;
    check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env);
    b->m_dbc = dbc;
    // The login timeout has to be set before connecting; zero or less keeps the driver's default.
    if (loginTimeoutSeconds > 0)
        SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeoutSeconds)), 0);
    // With SQL_DRIVER_NOPROMPT, a connection string that lacks details fails instead of asking for
    // them.
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR *>(wide(connectionString)), SQL_NTS,
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        // Diagnostics are read before the handle is freed, because they live on it. m_dbc is
        // cleared so that the destructor does not disconnect a handle that never connected; the
        // environment is still freed there.
        std::vector<ErrorEntry> entries = diagnostics(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        b->m_dbc = nullptr;
        throw ProviderError(adErrProviderFailure, std::move(entries));
    }
    SQLWCHAR dbms[64] = {};
    SQLSMALLINT length = 0;
    // The dialect stays SqlServer unless the driver reports a DBMS name containing SQLite; a
    // failed query keeps that default.
    if (SQL_SUCCEEDED(SQLGetInfoW(dbc, SQL_DBMS_NAME, dbms, sizeof dbms, &length))
        && QString::fromUtf16(reinterpret_cast<const char16_t *>(dbms)).contains(QLatin1String("SQLite"),
                                                                                   Qt::CaseInsensitive))
        b->m_dialect = Dialect::Kind::Sqlite;
    return b;
}

OdbcBackend::~OdbcBackend()
{
    // Disconnects before freeing the connection, and frees the environment last, since the
    // connection was allocated from it.
    if (m_dbc) {
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    }
    if (m_env)
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
}

Outcome OdbcBackend::execute(const Request &request)
{
    StatementHandle stmt;
    check(SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt.h), SQL_HANDLE_DBC, m_dbc);
    if (request.timeoutSeconds > 0)
        SQLSetStmtAttr(stmt.h, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(request.timeoutSeconds)),
                       0);
    QString text = request.text;
    // A stored procedure becomes an ODBC call escape with one marker per value, so procedure P
    // with two values gives {call P(?,?)}. A table name becomes SELECT * FROM with the name
    // quoted.
    if (request.type == adCmdStoredProc) {
        QStringList marks;
        for (size_t i = 0; i < request.values.size(); ++i)
            marks << QStringLiteral("?");
        text = QStringLiteral("{call %1(%2)}").arg(text.trimmed(), marks.join(u','));
    } else if (request.type == adCmdTable) {
        text = QStringLiteral("SELECT * FROM ") + sqltext::quoteIdentifier(text.trimmed());
    }
    std::vector<BoundValue> buffers;
    // The bound buffers live in this function until every result has been read.
    bindParameters(stmt.h, request.values, buffers);
    SQLRETURN rc = SQLExecDirectW(stmt.h, const_cast<SQLWCHAR *>(wide(text)), SQL_NTS);
    check(rc, SQL_HANDLE_STMT, stmt.h);
    Outcome outcome;
    int64_t changes = 0;
    bool changed = false;
    // SQL_NO_DATA from execution means no result at all, so Outcome is returned untouched.
    if (rc == SQL_NO_DATA)
        return outcome;
    // Each pass handles one result. A row set is read whole; otherwise a non-negative row count is
    // added. An UPDATE of 3 rows followed by a SELECT yields one row set and recordsAffected 3.
    // recordsAffected is set only if some count was reported.
    for (;;) {
        SQLSMALLINT columns = 0;
        check(SQLNumResultCols(stmt.h, &columns), SQL_HANDLE_STMT, stmt.h);
        if (columns > 0) {
            outcome.results.push_back(readResult(stmt.h, columns));
        } else {
            SQLLEN count = -1;
            if (SQL_SUCCEEDED(SQLRowCount(stmt.h, &count)) && count >= 0) {
                changes += count;
                changed = true;
            }
        }
        rc = SQLMoreResults(stmt.h);
        if (rc == SQL_NO_DATA)
            break;
        check(rc, SQL_HANDLE_STMT, stmt.h);
    }
    if (changed)
        outcome.recordsAffected = changes;
    return outcome;
}

void OdbcBackend::beginTransaction()
{
    // With autocommit off, the statements that follow stay uncommitted until endTransaction.
    check(SQLSetConnectAttr(m_dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
          SQL_HANDLE_DBC, m_dbc);
}

void OdbcBackend::endTransaction(bool commit)
{
    // The attempt to restore autocommit is made before the end result is checked, so a failed
    // commit or rollback still tries to leave manual mode before throwing.
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_dbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    SQLSetConnectAttr(m_dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    check(rc, SQL_HANDLE_DBC, m_dbc);
}

void OdbcBackend::commit() { endTransaction(true); }
void OdbcBackend::rollback() { endTransaction(false); }

} // namespace ado
