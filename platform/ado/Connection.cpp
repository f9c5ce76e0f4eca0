/*
 * Holds at most one engine at a time, and a non-null m_backend is what makes the connection open.
 * Every call that reaches the engine goes through guarded, which clears the error list and fills
 * it from a ProviderError before rethrowing; other exceptions leave the list empty.
 * m_inTransaction tracks the single transaction level so that close can roll back.
 */
#include "platform/ado/Connection.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/DataSources.h"
#include "platform/ado/Recordset.h"

namespace ado {

Connection::~Connection() = default;

template <typename Fn> auto Connection::guarded(Fn &&fn)
{
    m_errors.clear();
    try {
        // Returns whatever fn returns, including nothing for the void lambdas used by the
        // transaction calls.
        return fn();
    } catch (const ProviderError &e) {
        m_errors.assign(e.entries());
        throw;
    }
}

void Connection::setConnectionString(const QString &text)
{
    if (m_backend)
        raise(adErrObjectOpen);
    m_connection = ConnectionString(text);
}

void Connection::open()
{
    if (m_backend)
        raise(adErrObjectOpen);
    // If openBackend throws, m_backend stays null, so the connection remains closed and errors()
    // holds the engine's entries.
    m_backend = guarded([&] { return openBackend(m_connection, m_connectionTimeout); });
    m_inTransaction = false;
}

void Connection::openWith(std::unique_ptr<Backend> backend)
{
    if (m_backend)
        raise(adErrObjectOpen);
    m_errors.clear();
    m_backend = std::move(backend);
    m_inTransaction = false;
}

void Connection::close()
{
    if (!m_backend)
        raise(adErrObjectClosed);
    if (m_inTransaction) {
        try {
            // A failing rollback is swallowed so that close always ends with the engine released.
            m_backend->rollback();
        } catch (const std::exception &) {
            // Closing drops the transaction anyway.
        }
    }
    m_backend.reset();
    m_inTransaction = false;
}

Backend &Connection::backend() const
{
    if (!m_backend)
        raise(adErrInvalidConnection);
    return *m_backend;
}

int Connection::beginTrans()
{
    Backend &b = backend();
    // A second begin while one is open raises 3251 before reaching the engine.
    if (m_inTransaction)
        raise(adErrFeatureNotAvailable);
    guarded([&] { b.beginTransaction(); });
    // Set only after the engine accepted the begin; likewise the commit and rollback paths clear
    // it only when the engine call returns.
    m_inTransaction = true;
    return 1;
}

void Connection::commitTrans()
{
    Backend &b = backend();
    guarded([&] { b.commit(); });
    m_inTransaction = false;
}

void Connection::rollbackTrans()
{
    Backend &b = backend();
    guarded([&] { b.rollback(); });
    m_inTransaction = false;
}

Dialect Connection::dialect() const { return backend().dialect(); }

Outcome Connection::run(const Request &request)
{
    Backend &b = backend();
    return guarded([&] { return b.execute(request); });
}

std::shared_ptr<Recordset> Connection::execute(const QString &text, const std::vector<com::Variant> &values,
                                               int64_t *recordsAffected)
{
    Request request;
    request.text = text;
    // Sent as adCmdUnknown with the connection's own command time-out, not the connection
    // time-out.
    request.type = adCmdUnknown;
    request.values = values;
    request.timeoutSeconds = m_commandTimeout;
    auto rs = std::make_shared<Recordset>();
    rs->openRequest(std::static_pointer_cast<Connection>(shared_from_this()), std::move(request), adLockReadOnly,
                    recordsAffected);
    return rs;
}

} // namespace ado
