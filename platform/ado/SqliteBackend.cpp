/*
 * Runs requests against an SQLite file. open installs lock-wait and progress callbacks, probes the
 * schema and registers server functions. execute chooses between procedure bodies kept in
 * sys_procedures, whole-table selects and plain text, and hands each to runScript. runScript
 * prepares and runs the statements of a text one after another, binding values by position and
 * reading every row-returning statement into a RowStore through readRows. A Running guard around
 * each top-level call marks the connection busy and sets the deadlines that lockBusy and progress
 * read, so lock waits and long statements give up on time while the UI keeps turning.
 */
#include "platform/ado/SqliteBackend.h"

#include "platform/ado/SqlText.h"
#include "platform/ado/SqliteErrors.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ui/LongWork.h"
#include "platform/vb/DateTime.h"

#include <QRegularExpression>
#include <chrono>
#include <sqlite3.h>

namespace ado {

namespace {

// Virtual machine steps between two looks at the clock.
constexpr int kProgressSteps = 20000;
// How long a wait for another user's lock sleeps between two tries.
constexpr int kLockPollMs = 10;

// Finalizes the statement on every way out of runScript's loop body, including failures raised
// while binding or stepping.
struct StatementGuard {
    sqlite3_stmt *stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// Maps a Variant to an SQLite value. Boolean binds as 1/0, Integer and Long as int64, Single,
// Double and Currency as double, and Date as "yyyy-MM-dd HH:mm:ss" text; Empty, Null and Error
// bind NULL. SQLITE_TRANSIENT makes SQLite copy the text, since the QByteArray ends with its
// block.
void bindValue(sqlite3 *db, sqlite3_stmt *stmt, int index, const com::Variant &v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case com::VarType::Empty:
    case com::VarType::Null:
    case com::VarType::Error: rc = sqlite3_bind_null(stmt, index); break;
    case com::VarType::Boolean: rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0); break;
    case com::VarType::Integer:
    case com::VarType::Long: rc = sqlite3_bind_int64(stmt, index, v.toLong()); break;
    case com::VarType::Single:
    case com::VarType::Double:
    case com::VarType::Currency: rc = sqlite3_bind_double(stmt, index, v.toDouble()); break;
    case com::VarType::Date: {
        const QByteArray t =
            vb::dateTimeFromOa(v.toDate()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case com::VarType::String: {
        const QByteArray t = v.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case com::VarType::Object:
        failWith(QStringLiteral("HY105"), 0, QStringLiteral("개체는 문장의 매개 변수로 쓸 수 없습니다."));
    }
    // A bind failure is reported with the connection's own error.
    if (rc != SQLITE_OK)
        failSqlite(db, rc);
}

// The type a column without a declared type shows: that of its first value.
void settleUndeclaredTypes(RowStore &store, const std::vector<bool> &undeclared)
{
    // Only columns without a declared type change. Each starts as adVarWChar of 255 and takes the
    // type of the first non-null value in row order, so an Integer first value gives adInteger of
    // size 4; all-null and text columns stay adVarWChar, and Blob keeps the size 255.
    for (int c = 0; c < store.columnCount(); ++c) {
        if (!undeclared[size_t(c)])
            continue;
        ColumnInfo &col = store.column(c);
        col.type = adVarWChar;
        col.definedSize = 255;
        for (int64_t r = 0; r < store.rowCount(); ++r) {
            const RowStore::Kind k = store.kind(r, c);
            if (k == RowStore::Kind::Null)
                continue;
            if (k == RowStore::Kind::Integer) {
                col.type = adInteger;
                col.definedSize = 4;
            } else if (k == RowStore::Kind::Real) {
                col.type = adDouble;
                col.definedSize = 8;
            } else if (k == RowStore::Kind::Blob) {
                col.type = adVarBinary;
            } else if (k == RowStore::Kind::Date) {
                col.type = adDBTimeStamp;
                col.definedSize = 16;
            }
            break;
        }
    }
}

QString unquoteName(QString name)
{
    // Drops an owner prefix unless the name ends with "]", then strips one pair of brackets and
    // undoubles "]]": dbo.Orders gives Orders, [Order Details] gives Order Details.
    name = name.trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && !name.endsWith(u']'))
        name = name.mid(dot + 1);
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("]]"), QStringLiteral("]"));
    return name;
}

[[noreturn]] void noSuchProcedure(const QString &name)
{
    failWith(QStringLiteral("42000"), 2812, QStringLiteral("저장 프로시저 '%1'을(를) 찾을 수 없습니다.").arg(name));
}

} // namespace

ColumnInfo columnFromDeclaredType(const QString &name, const QString &declaredType)
{
    // Captures the base words, then an optional (size) or (precision, scale). Example:
    // "decimal(10, 2)" gives base DECIMAL, precision 10, scale 2; "nvarchar(max)" sets max. When
    // nothing matches, the whole text, upper-cased, is the base.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*([A-Za-z ]+?)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    ColumnInfo col;
    col.name = name;
    const QRegularExpressionMatch m = shape.match(declaredType);
    const QString base = m.hasMatch() ? m.captured(1).toUpper() : declaredType.toUpper();
    const QString size = m.captured(2);
    const bool max = size.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0;
    const long n = size.toLong();
    auto set = [&](DataType t, long defined) {
        col.type = t;
        col.definedSize = defined;
    };
    // Order matters: the exact TINYINT, SMALLINT and BIGINT come before any name containing INT,
    // and DATE must match exactly before DATETIME variants are caught by contains. Unknown names
    // fall to adVarWChar with their size, or 255 without one.
    if (base == QLatin1String("TINYINT"))
        set(adTinyInt, 1);
    else if (base == QLatin1String("SMALLINT"))
        set(adSmallInt, 2);
    else if (base == QLatin1String("BIGINT"))
        set(adBigInt, 8);
    else if (base.contains(QLatin1String("INT")))
        set(adInteger, 4);
    else if (base == QLatin1String("BIT") || base.startsWith(QLatin1String("BOOL")))
        set(adBoolean, 2);
    else if (base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL")) {
        set(adNumeric, 19);
        // The precision defaults to 18; a missing scale reads as 0 because toInt of an empty
        // capture gives 0.
        col.precision = uint8_t(n > 0 ? n : 18);
        col.numericScale = uint8_t(m.captured(3).toInt());
    } else if (base == QLatin1String("MONEY") || base == QLatin1String("SMALLMONEY"))
        set(adCurrency, 8);
    else if (base == QLatin1String("REAL"))
        set(adSingle, 4);
    else if (base == QLatin1String("FLOAT") || base.startsWith(QLatin1String("DOUBLE")))
        set(adDouble, 8);
    else if (base == QLatin1String("DATE"))
        set(adDBDate, 6);
    else if (base.contains(QLatin1String("DATETIME")))
        set(adDBTimeStamp, 16);
    else if (base == QLatin1String("CHAR") || base == QLatin1String("CHARACTER"))
        set(adChar, n > 0 ? n : 1);
    else if (base == QLatin1String("NCHAR"))
        set(adWChar, n > 0 ? n : 1);
    else if (base == QLatin1String("VARCHAR"))
        set(max ? adLongVarChar : adVarChar, max ? 2147483647 : (n > 0 ? n : 1));
    else if (base == QLatin1String("NVARCHAR"))
        set(max ? adLongVarWChar : adVarWChar, max ? 1073741823 : (n > 0 ? n : 1));
    else if (base == QLatin1String("TEXT") || base == QLatin1String("CLOB"))
        set(adLongVarChar, 2147483647);
    else if (base == QLatin1String("NTEXT"))
        set(adLongVarWChar, 1073741823);
    else if (base.contains(QLatin1String("BINARY")) || base == QLatin1String("BLOB"))
        set(adVarBinary, n > 0 ? n : 2147483647);
    else
        set(adVarWChar, n > 0 ? n : 255);
    return col;
}

std::shared_ptr<RowStore> readRows(sqlite3 *db, sqlite3_stmt *stmt)
{
    // sqlite3_column_decltype gives null for expression columns; these get default ColumnInfo and
    // are settled after all rows are read.
    const int n = sqlite3_column_count(stmt);
    std::vector<ColumnInfo> columns;
    std::vector<bool> undeclared;
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char *decl = sqlite3_column_decltype(stmt, i);
        columns.push_back(decl ? columnFromDeclaredType(name, QString::fromUtf8(decl)) : ColumnInfo{name});
        undeclared.push_back(decl == nullptr);
    }
    auto store = std::make_shared<RowStore>(std::move(columns));
    int rc;
    // Cells of kind SQLITE_NULL hit the default and stay Null from appendRow. Text and blob
    // pointers last only until the next step, and setText and setBlob copy the bytes into the
    // store.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        store->appendRow();
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: store->setInteger(c, sqlite3_column_int64(stmt, c)); break;
            case SQLITE_FLOAT: store->setReal(c, sqlite3_column_double(stmt, c)); break;
            case SQLITE_TEXT: {
                const char *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                store->setText(c, {t, size_t(sqlite3_column_bytes(stmt, c))});
                break;
            }
            case SQLITE_BLOB: {
                const char *b = static_cast<const char *>(sqlite3_column_blob(stmt, c));
                store->setBlob(c, {b, size_t(sqlite3_column_bytes(stmt, c))});
                break;
            }
            default: break;
            }
        }
    }
    // Any end other than SQLITE_DONE, such as an error or an interrupt from progress, is raised.
    if (rc != SQLITE_DONE)
        failSqlite(db, rc);
    settleUndeclaredTypes(*store, undeclared);
    return store;
}

std::unique_ptr<SqliteBackend> SqliteBackend::open(const QString &path, int busyTimeoutSeconds)
{
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails instead of being created; NOMUTEX leaves
    // serializing calls to the caller.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QStringLiteral("데이터베이스 파일을 열 수 없습니다: %1").arg(path);
        // The handle is closed even on failure, because sqlite3_open_v2 can return one along with
        // an error.
        sqlite3_close(db);
        failWith(QStringLiteral("08001"), rc, message, adErrProviderFailure);
    }
    // The lock wait is at least one second. The callbacks receive the backend's address, which the
    // unique_ptr keeps fixed.
    std::unique_ptr<SqliteBackend> backend(new SqliteBackend(db, std::max(busyTimeoutSeconds, 1)));
    sqlite3_busy_handler(db, &SqliteBackend::lockBusy, backend.get());
    sqlite3_progress_handler(db, kProgressSteps, &SqliteBackend::progress, backend.get());
    // A file that is no database, or one another user holds, fails here
    // rather than at the first statement.
    backend->simple("SELECT count(*) FROM sqlite_schema");
    registerServerFunctions(db);
    return backend;
}

SqliteBackend::~SqliteBackend()
{
    // The cached procedure lookup is finalized before the connection it belongs to is closed.
    sqlite3_finalize(m_findProcedure);
    sqlite3_close_v2(m_db);
}

SqliteBackend::Running::Running(SqliteBackend &backend, int timeoutSeconds) : m_backend(backend)
{
    // An event handler that ran during a wait must not start a statement in
    // the middle of this one: the engine forbids it, and the user is told
    // what a held database says.
    if (backend.m_running)
        failWith(QStringLiteral("HY000"), SQLITE_BUSY, kInUseText);
    // Example: a timeout of 0 with 30 open seconds leaves statements without a deadline but still
    // gives up on a lock after 30 seconds.
    backend.m_running = true;
    const Clock::time_point now = Clock::now();
    backend.m_interruptAt =
        timeoutSeconds > 0 ? std::optional(now + std::chrono::seconds(timeoutSeconds)) : std::nullopt;
    backend.m_lockGivenUpAt = now + std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : backend.m_openSeconds);
}

SqliteBackend::Running::~Running()
{
    m_backend.m_running = false;
}

int SqliteBackend::lockBusy(void *self, int)
{
    const auto &backend = *static_cast<const SqliteBackend *>(self);
    // Returning 0 makes SQLite stop retrying and report SQLITE_BUSY; otherwise it sleeps 10 ms,
    // lets the UI turn and asks for another try.
    if (Clock::now() >= backend.m_lockGivenUpAt)
        return 0;
    sqlite3_sleep(kLockPollMs);
    ui::LongWork::turn();
    return 1;
}

int SqliteBackend::progress(void *self)
{
    const auto &backend = *static_cast<const SqliteBackend *>(self);
    // Called every kProgressSteps virtual machine steps; a nonzero return makes SQLite interrupt
    // the statement.
    if (backend.m_interruptAt && Clock::now() > *backend.m_interruptAt)
        return 1;
    ui::LongWork::turn();
    return 0;
}

void SqliteBackend::simple(const char *sql)
{
    const ui::LongWork work;
    // Uses the open timeout as both the statement deadline and the lock limit. The message from
    // sqlite3_exec is freed unread, because failSqlite takes the error from the connection.
    const Running running(*this, m_openSeconds);
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        failSqlite(m_db, rc);
}

void SqliteBackend::beginTransaction() { simple("BEGIN"); }
void SqliteBackend::commit() { simple("COMMIT"); }
void SqliteBackend::rollback() { simple("ROLLBACK"); }

std::optional<QString> SqliteBackend::procedureBody(const QString &name)
{
    // The lookup is prepared on first use and kept for later calls.
    if (!m_findProcedure) {
        const int rc = sqlite3_prepare_v2(m_db, "SELECT body FROM sys_procedures WHERE name = ?1 COLLATE NOCASE", -1,
                                          &m_findProcedure, nullptr);
        if (rc != SQLITE_OK) {
            m_findProcedure = nullptr;
            // A database without procedures has none to find; a locked or
            // damaged one must say so rather than pass for "no procedure".
            if (QString::fromUtf8(sqlite3_errmsg(m_db)).startsWith(QLatin1String("no such table")))
                return std::nullopt;
            failSqlite(m_db, rc);
        }
    }
    // Resets the statement and clears its bindings on every way out, so the cached statement is
    // ready for the next name.
    struct Rewind {
        sqlite3_stmt *stmt;
        ~Rewind()
        {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } rewind{m_findProcedure};
    const QByteArray key = name.toUtf8();
    sqlite3_bind_text(m_findProcedure, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(m_findProcedure);
    if (rc == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_findProcedure, 0)));
    if (rc != SQLITE_DONE)
        failSqlite(m_db, rc);
    return std::nullopt;
}

void SqliteBackend::runScript(const QString &text, const std::vector<com::Variant> &values, Outcome &outcome)
{
    // The whole script is rewritten once; prepare_v2 then walks it statement by statement through
    // tail.
    const QByteArray utf8 = sqltext::rewriteForSqlite(text).toUtf8();
    const char *p = utf8.constData();
    const char *const end = p + utf8.size();
    size_t nextInOrder = 0;
    int64_t changes = 0;
    bool changed = false;
    while (p < end) {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        int rc = sqlite3_prepare_v2(m_db, p, int(end - p), &stmt, &tail);
        if (rc != SQLITE_OK)
            failSqlite(m_db, rc);
        p = tail;
        if (!stmt)
            continue; // only blanks or comments were left
        StatementGuard guard{stmt};
        const int count = sqlite3_bind_parameter_count(stmt);
        // Nameless parameters take values in order, with nextInOrder carrying across the script's
        // statements. ?N takes value N-1, and ?0 is read as ?1. Any other named form raises 07002,
        // and so does an index past the supplied values.
        for (int k = 1; k <= count; ++k) {
            const char *name = sqlite3_bind_parameter_name(stmt, k);
            size_t index;
            if (!name)
                index = nextInOrder++;
            else if (name[0] == '?')
                index = size_t(std::max(std::atoi(name + 1), 1) - 1);
            else
                failWith(QStringLiteral("07002"), 0, QStringLiteral("이름 있는 매개 변수는 쓸 수 없습니다: %1").arg(QString::fromUtf8(name)));
            if (index >= values.size())
                failWith(QStringLiteral("07002"), 0,
                         QStringLiteral("문장의 매개 변수 %1에 줄 값이 없습니다.").arg(index + 1));
            bindValue(m_db, stmt, k, values[index]);
        }
        // A statement that returns columns becomes one result; the others are stepped to the end.
        if (sqlite3_column_count(stmt) > 0) {
            outcome.results.push_back(readRows(m_db, stmt));
            continue;
        }
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            failSqlite(m_db, rc);
        // Only writing statements add to the count, so an UPDATE of 3 rows and an INSERT of 1 give
        // 4, while a script of SELECTs leaves recordsAffected untouched.
        if (sqlite3_stmt_readonly(stmt) == 0) {
            changes += sqlite3_changes(m_db);
            changed = true;
        }
    }
    if (changed)
        outcome.recordsAffected = changes;
}

Outcome SqliteBackend::execute(const Request &request)
{
    const ui::LongWork work;
    const Running running(*this, request.timeoutSeconds);
    Outcome outcome;
    if (request.type == adCmdStoredProc) {
        // For a stored procedure the text is its name, and the body runs with the request's
        // values.
        const QString name = unquoteName(request.text);
        const std::optional<QString> body = procedureBody(name);
        if (!body)
            noSuchProcedure(name);
        runScript(*body, request.values, outcome);
        return outcome;
    }
    if (request.type == adCmdTable) {
        // The table name is unqualified, then bracket-quoted, so any name stays one identifier.
        runScript(QStringLiteral("SELECT * FROM ") + sqltext::quoteIdentifier(unquoteName(request.text)), {}, outcome);
        return outcome;
    }
    // Example: "proc ?, 5, ?" with values a and b runs proc's body with a, 5, b. Literals stay in
    // place and each placeholder takes the next request value.
    if (const std::optional<sqltext::ProcedureCall> call = sqltext::parseProcedureCall(request.text)) {
        if (const std::optional<QString> body = procedureBody(call->name)) {
            std::vector<com::Variant> arguments;
            size_t next = 0;
            for (const sqltext::ProcedureArgument &a : call->arguments) {
                if (!a.placeholder) {
                    arguments.push_back(a.literal);
                    continue;
                }
                if (next >= request.values.size())
                    failWith(QStringLiteral("07002"), 0,
                             QStringLiteral("문장의 매개 변수 %1에 줄 값이 없습니다.").arg(next + 1));
                arguments.push_back(request.values[next++]);
            }
            runScript(*body, arguments, outcome);
            return outcome;
        }
        // Text starting with exec or execute that names no stored procedure fails at once.
        if (call->explicitExec)
            noSuchProcedure(call->name);
        // "name ?, ?" that is no statement either: the server would call it
        // a missing procedure, and so do we, rather than a syntax error.
        try {
            // Text that merely has the call's shape, such as "COMMIT" or "VACUUM", runs as
            // ordinary SQL.
            runScript(request.text, request.values, outcome);
        } catch (const ProviderError &e) {
            const auto &entries = e.entries();
            // Only a syntax error (42000) as the first entry is recast as a missing procedure; any
            // other failure propagates unchanged.
            if (!entries.empty() && entries.front().sqlState == legacySqlState(QStringLiteral("42000")))
                noSuchProcedure(call->name);
            throw;
        }
        return outcome;
    }
    runScript(request.text, request.values, outcome);
    return outcome;
}

} // namespace ado
