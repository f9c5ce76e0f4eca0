/*
 * Reads and writes connection strings. The constructor splits "key=value;…" text into ordered
 * pairs, honouring quoted values, and lookups then ignore case and take the last occurrence.
 * withoutSecrets and quoteValue write pairs back so they parse again to the same values. odbcValue
 * and buildOdbcConnectionString use ODBC brace quoting instead, and sqlServerConnectionString
 * assembles the fixed text the system opens with.
 */
#include "platform/ado/ConnectionString.h"

#include <QStringList>

namespace ado {

namespace {

// Reads a quoted value starting at text[i] (the opening quote); a doubled
// closing quote stands for itself. Leaves i after the closing quote.
QString readQuoted(const QString &text, qsizetype &i, QChar close)
{
    // An unterminated quote takes everything to the end of the text. For example, "a""b" yields
    // a"b.
    QString out;
    ++i;
    while (i < text.size()) {
        const QChar c = text[i++];
        if (c == close) {
            if (i < text.size() && text[i] == close) {
                out += close;
                ++i;
                continue;
            }
            break;
        }
        out += c;
    }
    return out;
}

} // namespace

ConnectionString::ConnectionString(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype eq = text.indexOf(u'=', i);
        const qsizetype semi = text.indexOf(u';', i);
        // A ";" before the next "=" means the part has no value; for example, in "junk;Key=v" the
        // text junk is skipped.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A part without "=": nothing to keep.
            if (semi < 0)
                break;
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text[i].isSpace())
            ++i;
        QString value;
        if (i < n && (text[i] == u'"' || text[i] == u'\'' || text[i] == u'{')) {
            const QChar open = text[i];
            // Braces close with "}", quotes with the same quote character; for example,
            // Password='x;y' keeps the ";" inside the value.
            value = readQuoted(text, i, open == u'{' ? QChar(u'}') : open);
            const qsizetype end = text.indexOf(u';', i);
            // Anything between the closing quote and the next ";" is dropped.
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = text.indexOf(u';', i);
            // An unquoted value runs to the next ";" and is trimmed, so "User ID= sa ;" gives sa;
            // an empty value is kept as empty.
            value = text.mid(i, (end < 0 ? n : end) - i).trimmed();
            i = end < 0 ? n : end + 1;
        }
        // Pairs with an empty key, such as "=v", are read but not stored.
        if (!key.isEmpty())
            m_pairs.emplace_back(key, value);
    }
}

QString ConnectionString::value(const QString &key) const
{
    // The last occurrence wins, as for the classic parser.
    for (auto it = m_pairs.rbegin(); it != m_pairs.rend(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return it->second;
    return QString();
}

bool ConnectionString::contains(const QString &key) const
{
    for (const auto &p : m_pairs)
        if (p.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConnectionString::withoutSecrets() const
{
    QStringList parts;
    // Pairs keep their order and case; each value is requoted so that the text parses back to the
    // same values.
    for (const auto &[key, value] : m_pairs)
        if (!isSecretKey(key))
            parts << key + u'=' + quoteValue(value);
    return parts.join(u';');
}

QString ConnectionString::quoteValue(const QString &value)
{
    // Quoting is needed only where the constructor would otherwise cut or trim the value: a ";", a
    // leading quote or brace, or edge whitespace.
    const bool needs = value.contains(u';') || value.startsWith(u'"') || value.startsWith(u'\'')
        || value.startsWith(u'{') || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!needs)
        return value;
    QString doubled = value;
    doubled.replace(u'"', QStringLiteral("\"\""));
    // Only double quotes are doubled, since the result is always wrapped in double quotes; for
    // example, "x becomes """x", which readQuoted turns back into "x.
    return u'"' + doubled + u'"';
}

bool isSecretKey(const QString &key)
{
    // Compared without case, so PWD and password also count as secret.
    return key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0;
}

QString odbcValue(const QString &value)
{
    // A value is put in braces when it holds ";", "=", either brace, or edge whitespace; for
    // example, p}w;d becomes {p}}w;d}.
    const bool needs = value.contains(u';') || value.contains(u'{') || value.contains(u'}') || value.contains(u'=')
        || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!needs)
        return value;
    QString doubled = value;
    doubled.replace(u'}', QStringLiteral("}}"));
    return u'{' + doubled + u'}';
}

QString buildOdbcConnectionString(const std::vector<std::pair<QString, QString>> &parts)
{
    QStringList out;
    for (const auto &[key, value] : parts)
        out << key + u'=' + odbcValue(value);
    return out.join(u';');
}

namespace {

QString trimBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    // Only the space character is trimmed here; tabs and other whitespace stay and are then quoted
    // by quoteValue.
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

} // namespace

QString sqlServerConnectionString(const QString &server, const QString &database, const QString &login,
                                  const QString &password)
{
    auto value = [](const QString &v) { return ConnectionString::quoteValue(trimBlanks(v)); };
    // The key order is fixed, and every caller-supplied value passes through quoteValue, so none
    // can end its pair early or add another key.
    return QStringLiteral("Provider=SQLOLEDB") + QStringLiteral(";Data Source=") + value(server)
        + QStringLiteral(";Persist Security Info=False") + QStringLiteral(";Network Library=DBMSSOCN")
        + QStringLiteral(";Initial Catalog=") + value(database) + QStringLiteral(";User ID=") + value(login)
        + QStringLiteral(";Password=") + value(password);
}

} // namespace ado
