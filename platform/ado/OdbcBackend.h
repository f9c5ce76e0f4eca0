#pragma once
// The server engine through unixODBC: SQL Server over the FreeTDS driver, or
// any driver an alias names. Statements run with bound parameters; every
// result is read whole; driver diagnostics become error entries with the
// older SQL states.
#include "platform/ado/Backend.h"

#include <QString>

namespace ado {

class OdbcBackend : public Backend {
public:
    static std::unique_ptr<OdbcBackend> open(const QString &connectionString, int loginTimeoutSeconds);
    ~OdbcBackend() override;

    Outcome execute(const Request &request) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    Dialect dialect() const override { return Dialect(m_dialect); }

private:
    OdbcBackend() = default;
    void endTransaction(bool commit);

    void *m_env = nullptr;
    void *m_dbc = nullptr;
    Dialect::Kind m_dialect = Dialect::Kind::SqlServer;
};

// "[vendor][driver]message" split into the source (the bracketed names) and the message.
std::pair<QString, QString> splitDiagnostic(const QString &text);

} // namespace ado
