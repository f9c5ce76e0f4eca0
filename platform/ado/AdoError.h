#pragma once
// Failures of the data access layer. Every failed operation raises a vb::Error
// so that the calling member's trap runs; errors that come from the database
// also carry the entries the connection's error list receives.
#include "platform/vb/Error.h"

#include <QString>
#include <vector>

namespace ado {

// Error numbers as the classic layer reports them to its callers.
enum AdoErrorNumber : int {
    adErrProvider = -2147217900,        // the database refused the statement
    adErrProviderFailure = -2147467259, // the provider failed (connection lost, cannot open)
    adErrTimeout = -2147217871,         // the command time-out ran out
    adErrInvalidArgument = 3001,
    adErrNoCurrentRecord = 3021,
    adErrFeatureNotAvailable = 3251,
    adErrItemNotFound = 3265,
    adErrObjectClosed = 3704,
    adErrObjectOpen = 3705,
    adErrInvalidConnection = 3709,
};

struct ErrorEntry {
    QString sqlState;   // five characters, ODBC 2 spelling (S0022, 37000, …)
    int nativeError = 0;
    QString source;
    QString description;
};

// A failure reported by the database; the connection copies the entries into
// its error list before the error travels on.
class ProviderError : public vb::Error {
public:
    ProviderError(int number, std::vector<ErrorEntry> entries);
    const std::vector<ErrorEntry> &entries() const noexcept { return m_entries; }

private:
    std::vector<ErrorEntry> m_entries;
};

// What the user is told when another user holds the database: a lock wait
// that ran out, at connecting or at any statement, says this of itself.
inline const QString kInUseText =
    QStringLiteral("Conneciton이 지금 다른 곳에서 사용되고 있습니다. 잠시후 다시 시도해 주십시요.");
// Whether a failure is such a lock.
bool databaseInUse(const ErrorEntry &entry);
bool databaseInUse(const std::exception &e);

// Raises one of the layer's own errors with its standard text.
[[noreturn]] void raise(AdoErrorNumber number);

// The ODBC 2 spelling of an ODBC 3 state (HY000 → S1000, 42S22 → S0022,
// 42000 → 37000, …); states that did not change are returned as they are.
QString legacySqlState(const QString &state);

} // namespace ado
