#pragma once
// A connection to one database. The connection string names the database as
// the system writes it ("Provider=…;Data Source=host,port;Initial Catalog=…;
// User ID=…;Password=…"); the Data Source host picks the engine (see
// DataSources.h). The password is used to connect and is never read back.
#include "platform/ado/Backend.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Errors.h"
#include "platform/ado/Types.h"
#include "platform/com/Dispatch.h"

#include <memory>

namespace ado {

class Recordset;

class Connection : public com::Dispatch {
public:
    Connection() = default;
    ~Connection() override;
    QString typeName() const override { return QStringLiteral("Connection"); }

    // Read back without any password or pwd key.
    QString connectionString() const { return m_connection.withoutSecrets(); }
    void setConnectionString(const QString &text);

    int connectionTimeout() const noexcept { return m_connectionTimeout; }
    void setConnectionTimeout(int seconds) { m_connectionTimeout = seconds; }
    int commandTimeout() const noexcept { return m_commandTimeout; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    CursorLocation cursorLocation() const noexcept { return m_cursorLocation; }
    void setCursorLocation(CursorLocation location) { m_cursorLocation = location; }

    void open();
    void close();
    ObjectState state() const noexcept { return m_backend ? adStateOpen : adStateClosed; }

    // Transactions do not nest; the level returned is always 1.
    int beginTrans();
    void commitTrans();
    void rollbackTrans();

    // What the database reported for the latest operation only.
    Errors &errors() noexcept { return m_errors; }
    const Errors &errors() const noexcept { return m_errors; }

    // Raises 3709 while closed.
    Dialect dialect() const;

    // Runs a statement with its values bound in order; the recordset holds
    // the first result (closed when there is none).
    std::shared_ptr<Recordset> execute(const QString &text, const std::vector<com::Variant> &values = {},
                                       int64_t *recordsAffected = nullptr);

    // The one door to the engine: clears the error list, runs, and keeps the
    // entries of a database failure before the error travels on.
    Outcome run(const Request &request);

    // Opens through an engine the caller made (tests, or a host with its own engine).
    void openWith(std::unique_ptr<Backend> backend);

private:
    template <typename Fn> auto guarded(Fn &&fn);
    Backend &backend() const;

    ConnectionString m_connection;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
    CursorLocation m_cursorLocation = adUseServer;
    std::unique_ptr<Backend> m_backend;
    Errors m_errors;
    bool m_inTransaction = false;
};

} // namespace ado
