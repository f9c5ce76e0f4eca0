#pragma once
// What a database engine gives the connection: run one request and hand back
// every result it produced, read whole; transactions; its SQL dialect.
// Failures are thrown as ProviderError with the engine's entries.
#include "platform/ado/Dialect.h"
#include "platform/ado/RowStore.h"
#include "platform/ado/Types.h"
#include "platform/com/Variant.h"

#include <memory>
#include <vector>

namespace ado {

struct Request {
    QString text;
    CommandType type = adCmdText;
    std::vector<com::Variant> values; // bound in order to the placeholders
    int timeoutSeconds = 30;          // 0 = no limit
};

struct Outcome {
    std::vector<std::shared_ptr<RowStore>> results; // row-returning parts, in order
    int64_t recordsAffected = -1;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Outcome execute(const Request &request) = 0;
    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual Dialect dialect() const = 0;
};

} // namespace ado
