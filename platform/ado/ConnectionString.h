#pragma once
// Connection strings: the "key=value;…" text the system builds, read with
// keys in any case and values trimmed (the launcher writes a blank after some
// "="), and the ODBC text built from parts with every value quoted as needed.
#include <QString>
#include <utility>
#include <vector>

namespace ado {

class ConnectionString {
public:
    ConnectionString() = default;
    explicit ConnectionString(const QString &text);

    // The value of the key (any case), trimmed; empty when absent.
    QString value(const QString &key) const;
    bool contains(const QString &key) const;
    const std::vector<std::pair<QString, QString>> &pairs() const noexcept { return m_pairs; }

    // The text with every secret key left out, for showing or reading back.
    QString withoutSecrets() const;

    // A value as it must be written after "key=" so that a ";" or a quote in
    // it cannot end the value or add keys.
    static QString quoteValue(const QString &value);

private:
    std::vector<std::pair<QString, QString>> m_pairs;
};

// An ODBC connection string from its parts, in the order given; values that
// need it are put in braces (a "}" inside doubled).
QString buildOdbcConnectionString(const std::vector<std::pair<QString, QString>> &parts);
QString odbcValue(const QString &value);

bool isSecretKey(const QString &key);

// The text that opens the system's database: server (host and ",port"),
// catalogue, login and password, each trimmed of blanks and quoted where a
// ";" or a quote would otherwise end it, so no value can add or replace a key.
// The launcher and the data access component both open with this text.
QString sqlServerConnectionString(const QString &server, const QString &database, const QString &login,
                                  const QString &password);

} // namespace ado
