#pragma once
// Where a connection string leads. The Data Source host is looked up in
// config/datasources.ini:
//
//   [demo]                  ; an alias: the host name as the system writes it
//   driver=sqlite
//   folder=/srv/qmsale      ; the database is <folder>/<Initial Catalog>.db
//   database=QMDB_OSTA      ; optional: the catalog when the connection names none
//
//   [reports]
//   driver=odbc
//   connection=DSN=qmsale   ; used as given (UID/PWD added when it has none)
//
//   [SQL Server]            ; not an alias: how any other host is reached
//   driver=FreeTDS          ; the ODBC driver name (default FreeTDS)
//   tds_version=7.4
//
// Any host that is no alias is SQL Server over TDS through unixODBC.
#include "platform/ado/Backend.h"
#include "platform/ado/ConnectionString.h"
#include "platform/win/IniFile.h"

#include <QString>
#include <memory>
#include <optional>

namespace ado {

class DataSources {
public:
    struct Alias {
        QString driver;     // "sqlite" or "odbc" (lower case)
        QString folder;     // sqlite: absolute
        QString database;   // sqlite: the catalog a connection without one opens
        QString connection; // odbc
    };

    // A missing file means: no aliases, defaults for SQL Server.
    static DataSources load(const QString &iniPath);
    static QString defaultPath();

    std::optional<Alias> alias(const QString &host) const;
    QString sqlServerDriver() const;
    QString tdsVersion() const;

private:
    win::IniFile m_ini;
    QString m_folder;
};

struct ServerAddress {
    QString host;
    QString port; // empty when none was written
};

// "host,port", "host" or "host\instance" as written after Data Source=.
ServerAddress parseDataSource(const QString &dataSource);

// The ODBC text for SQL Server built from the system's connection string.
QString sqlServerConnectionString(const ConnectionString &cs, const DataSources &sources);

// The engine for the connection string, opened. Database failures are thrown
// as ProviderError.
std::unique_ptr<Backend> openBackend(const ConnectionString &cs, int connectTimeoutSeconds);
std::unique_ptr<Backend> openBackend(const ConnectionString &cs, int connectTimeoutSeconds,
                                     const DataSources &sources);

} // namespace ado
