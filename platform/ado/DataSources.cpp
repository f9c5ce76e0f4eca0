/*
 * Decides which engine a connection string opens. DataSources reads the ini file next to which
 * relative sqlite folders are resolved. openBackend looks up the Data Source host: a host with no
 * alias becomes SQL Server through ODBC with text built here; a sqlite alias opens a file named
 * after the catalog; an odbc alias uses its own text plus the connection's credentials; any other
 * driver fails.
 */
#include "platform/ado/DataSources.h"

#include "platform/ado/OdbcBackend.h"
#include "platform/ado/SqliteBackend.h"
#include "platform/ado/SqliteErrors.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace ado {

DataSources DataSources::load(const QString &iniPath)
{
    DataSources out;
    // Relative sqlite folders in the file are later resolved against the file's own folder, not
    // the current directory.
    out.m_folder = QFileInfo(iniPath).absolutePath();
    out.m_ini = win::IniFile::read(iniPath);
    return out;
}

QString DataSources::defaultPath()
{
    return win::settingsFilePath(win::SettingsFile::DataSources);
}

std::optional<DataSources::Alias> DataSources::alias(const QString &host) const
{
    // The host is trimmed and lower-cased before lookup; for example, "Demo " looks up section
    // demo.
    const QString key = host.trimmed().toLower();
    // The SQL Server section holds settings and is never treated as an alias, even when written as
    // the host.
    if (key.isEmpty() || key == QLatin1String("sql server") || !m_ini.hasSection(key))
        return std::nullopt;
    Alias a;
    a.driver = m_ini.value(key, QStringLiteral("driver")).toLower();
    a.connection = m_ini.value(key, QStringLiteral("connection"));
    const QString folder = m_ini.value(key, QStringLiteral("folder"));
    // An empty folder stays empty instead of resolving to the ini folder.
    a.folder = folder.isEmpty() ? QString() : QDir(m_folder).absoluteFilePath(folder);
    a.database = m_ini.value(key, QStringLiteral("database"));
    return a;
}

QString DataSources::sqlServerDriver() const
{
    const QString d = m_ini.value(QStringLiteral("sql server"), QStringLiteral("driver"));
    // Falls back to FreeTDS when the SQL Server section or its driver key is absent or empty.
    return d.isEmpty() ? QStringLiteral("FreeTDS") : d;
}

QString DataSources::tdsVersion() const
{
    const QString v = m_ini.value(QStringLiteral("sql server"), QStringLiteral("tds_version"));
    return v.isEmpty() ? QStringLiteral("7.4") : v;
}

ServerAddress parseDataSource(const QString &dataSource)
{
    const QString text = dataSource.trimmed();
    const qsizetype comma = text.indexOf(u',');
    // Only the first comma splits the text; for example, "db01, 1433" gives host db01 and port
    // 1433, and "db01" gives an empty port.
    if (comma < 0)
        return {text, QString()};
    return {text.left(comma).trimmed(), text.mid(comma + 1).trimmed()};
}

QString sqlServerConnectionString(const ConnectionString &cs, const DataSources &sources)
{
    const ServerAddress address = parseDataSource(cs.value(QStringLiteral("Data Source")));
    // A named instance is found by the driver itself; a port is given apart.
    const bool instance = address.host.contains(u'\\');
    std::vector<std::pair<QString, QString>> parts = {{QStringLiteral("SERVER"), address.host}};
    if (!instance)
        parts.emplace_back(QStringLiteral("PORT"), address.port.isEmpty() ? QStringLiteral("1433") : address.port);
    parts.emplace_back(QStringLiteral("DATABASE"), cs.value(QStringLiteral("Initial Catalog")));
    parts.emplace_back(QStringLiteral("UID"), cs.value(QStringLiteral("User ID")));
    parts.emplace_back(QStringLiteral("PWD"), cs.value(QStringLiteral("Password")));
    parts.emplace_back(QStringLiteral("TDS_Version"), sources.tdsVersion());
    parts.emplace_back(QStringLiteral("ClientCharset"), QStringLiteral("UTF-8"));
    QString driver = sources.sqlServerDriver();
    // The driver name is placed in braces with any "}" doubled, while the other values are quoted
    // by buildOdbcConnectionString.
    return QStringLiteral("DRIVER={") + driver.replace(u'}', QStringLiteral("}}")) + QStringLiteral("};")
        + buildOdbcConnectionString(parts);
}

namespace {

// The catalog names a database beside the others, never a path elsewhere.
bool isPlainDatabaseName(const QString &name)
{
    // Rejecting separators, NUL and a leading dot (which also rules out "..") keeps the resulting
    // file inside the alias folder.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0))
        && !name.startsWith(u'.');
}

QString withCredentials(const QString &odbc, const ConnectionString &cs)
{
    const ConnectionString given(odbc);
    QString out = odbc;
    const QString uid = cs.value(QStringLiteral("User ID"));
    // Credentials are appended only when the connection has a user and the alias text names no UID
    // of its own; PWD is then written even when no password was given.
    if (!uid.isEmpty() && !given.contains(QStringLiteral("UID"))) {
        if (!out.endsWith(u';'))
            out += u';';
        out += QStringLiteral("UID=") + odbcValue(uid) + QStringLiteral(";PWD=")
            + odbcValue(cs.value(QStringLiteral("Password")));
    }
    return out;
}

} // namespace

std::unique_ptr<Backend> openBackend(const ConnectionString &cs, int connectTimeoutSeconds)
{
    // The default file is read again on every open.
    return openBackend(cs, connectTimeoutSeconds, DataSources::load(DataSources::defaultPath()));
}

std::unique_ptr<Backend> openBackend(const ConnectionString &cs, int connectTimeoutSeconds,
                                     const DataSources &sources)
{
    const ServerAddress address = parseDataSource(cs.value(QStringLiteral("Data Source")));
    const std::optional<DataSources::Alias> alias = sources.alias(address.host);
    if (!alias)
        return OdbcBackend::open(sqlServerConnectionString(cs, sources), connectTimeoutSeconds);
    if (alias->driver == QLatin1String("sqlite")) {
        // A data source may name its database itself, as a report's does;
        // the connection's own catalog comes first.
        QString catalog = cs.value(QStringLiteral("Initial Catalog"));
        // A blank catalog falls back to the alias's database, which may itself be empty and is
        // then rejected below.
        if (catalog.trimmed().isEmpty())
            catalog = alias->database;
        if (!isPlainDatabaseName(catalog))
            failWith(QStringLiteral("08001"), 0, QStringLiteral("데이터베이스 이름이 올바르지 않습니다: %1").arg(catalog),
                     adErrProviderFailure);
        // The catalog becomes a file name with ".db" appended, inside the alias folder; for
        // example, QMDB_OSTA becomes <folder>/QMDB_OSTA.db.
        return SqliteBackend::open(QDir(alias->folder).absoluteFilePath(catalog + QStringLiteral(".db")),
                                   connectTimeoutSeconds);
    }
    if (alias->driver == QLatin1String("odbc"))
        return OdbcBackend::open(withCredentials(alias->connection, cs), connectTimeoutSeconds);
    // Any driver other than sqlite or odbc is reported as state IM002 with adErrProviderFailure.
    failWith(QStringLiteral("IM002"), 0, QStringLiteral("데이터 원본 '%1'의 드라이버를 알 수 없습니다.").arg(address.host),
             adErrProviderFailure);
}

} // namespace ado
