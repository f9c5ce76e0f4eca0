/*
 * Reads a hive's text into keys indexed by their lower-cased path, each holding values indexed by
 * their lower-cased name, and writes it back out in the same line format. Key paths are looked up
 * case-insensitively through keyOf, and the empty path is the root. A line that cannot be read is
 * kept as a damaged line under the key it followed and written again after that key's values, so a
 * read followed by a write does not drop it. Deleting a key removes its damaged lines with it.
 */
#include "platform/win/RegistryHive.h"
#include "platform/win/Registry.h"

#include <QStringList>
#include <algorithm>

namespace win {

namespace {

// Escapes backslash, quote, newline and carriage return so the text stays on one line and unquote
// reads it back; the text a"b is written as "a\"b".
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out + u'"';
}

// Reads a quoted text at pos, moving pos past it.
std::optional<QString> unquote(const QString &line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c == u'\\' && pos + 1 < line.size()) {
            const QChar e = line[++pos];
            out += e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e;
        } else {
            out += c;
        }
    }
    // No closing quote before the line ends: the caller treats the line as damaged.
    return std::nullopt;
}

// A REG_SZ value is kept as text when it is UTF-8 with one closing NUL.
std::optional<QString> plainText(const RegistryValue &v)
{
    // Anything else, such as a string without its NUL, with an inner NUL, or with bytes that are
    // not valid UTF-8, is written as hex so its exact bytes survive; the round trip through
    // QString below is what detects invalid UTF-8.
    if (v.type != REG_SZ || !v.data.endsWith('\0'))
        return std::nullopt;
    const QByteArray body = v.data.chopped(1);
    if (body.contains('\0'))
        return std::nullopt;
    const QString text = QString::fromUtf8(body);
    if (text.toUtf8() != body)
        return std::nullopt;
    return text;
}

} // namespace

QString RegistryHive::normalize(const QString &path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool RegistryHive::hasKey(const QString &path) const
{
    return key(path) != nullptr;
}

RegistryKey *RegistryHive::key(const QString &path)
{
    const auto it = m_keys.find(keyOf(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryKey *RegistryHive::key(const QString &path) const
{
    const auto it = m_keys.find(keyOf(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

// Walks the path part by part, creating each missing ancestor; a key keeps the case it was first
// created with, so for A\b and then a\B\c, the keys a and a\b stay A and A\b while the new a\b\c
// is stored as a\B\c.
RegistryKey &RegistryHive::createKey(const QString &path)
{
    const QStringList parts = normalize(path).split(u'\\', Qt::SkipEmptyParts);
    QString sofar;
    RegistryKey *node = key(QString());
    for (const QString &part : parts) {
        sofar = sofar.isEmpty() ? part : sofar + u'\\' + part;
        RegistryKey &k = m_keys[sofar.toLower()];
        if (k.path.isEmpty())
            k.path = sofar;
        node = &k;
    }
    return *node;
}

void RegistryHive::deleteKey(const QString &path)
{
    const QString k = keyOf(path);
    // A path whose key is empty, the root, is left in place.
    if (k.isEmpty())
        return;
    // The trailing separator keeps a sibling such as ab from matching when a is deleted.
    const QString below = k + u'\\';
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it->first == k || it->first.startsWith(below))
            it = m_keys.erase(it);
        else
            ++it;
    }
    std::erase_if(m_damaged, [&](const DamagedLine &d) { return d.key == k || d.key.startsWith(below); });
}

// Lists direct children only, in the map's order and with their stored case: under a, keys a\b and
// a\b\c give b alone.
QStringList RegistryHive::subKeys(const QString &path) const
{
    const QString k = keyOf(path);
    const QString prefix = k.isEmpty() ? QString() : k + u'\\';
    QStringList names;
    for (const auto &[lowerPath, node] : m_keys) {
        if (lowerPath.isEmpty() || !lowerPath.startsWith(prefix))
            continue;
        const QString rest = node.path.mid(prefix.size());
        if (!rest.contains(u'\\'))
            names << rest;
    }
    return names;
}

// Writes each key as a [path] line, then its values, then its damaged lines; the root is skipped
// when it holds nothing. Strings are written as sz: text, four-byte DWORDs as dword: decimal, and
// anything else as hex(type): comma-separated bytes.
QByteArray RegistryHive::serialize() const
{
    QString out;
    for (const auto &[lowerPath, node] : m_keys) {
        const bool hasDamaged = std::any_of(m_damaged.begin(), m_damaged.end(),
                                            [&](const DamagedLine &d) { return d.key == lowerPath; });
        if (lowerPath.isEmpty() && node.values.empty() && !hasDamaged)
            continue;
        out += u'[' + node.path + QStringLiteral("]\n");
        for (const auto &[lowerName, v] : node.values) {
            out += quoted(v.name) + u'=';
            if (const auto text = plainText(v))
                out += QStringLiteral("sz:") + quoted(*text);
            else if (v.type == REG_DWORD && v.data.size() == 4)
                out += QStringLiteral("dword:%1").arg(*reinterpret_cast<const quint32 *>(v.data.constData()));
            else
                out += QStringLiteral("hex(%1):").arg(v.type) + QString::fromLatin1(v.data.toHex(','));
            out += u'\n';
        }
        for (const DamagedLine &d : m_damaged)
            if (d.key == lowerPath)
                out += d.line + u'\n';
    }
    return out.toUtf8();
}

namespace {

// Accepts only a quoted name, an equals sign and one of the three forms serialize writes, with
// nothing left over; "Port"=dword:8080 gives a four-byte REG_DWORD holding 8080.
std::optional<RegistryValue> parseValue(const QString &line)
{
    qsizetype pos = 0;
    const auto name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    const QString rest = line.mid(pos + 1);
    RegistryValue v;
    v.name = *name;
    if (rest.startsWith(QLatin1String("sz:"))) {
        qsizetype p = 3;
        const auto body = unquote(rest, p);
        if (!body || p != rest.size())
            return std::nullopt;
        v.type = REG_SZ;
        v.data = body->toUtf8() + QByteArray(1, '\0');
    } else if (rest.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        const quint32 n = rest.mid(6).toUInt(&ok);
        if (!ok)
            return std::nullopt;
        v.type = REG_DWORD;
        v.data = QByteArray(reinterpret_cast<const char *>(&n), 4);
    } else if (rest.startsWith(QLatin1String("hex("))) {
        const qsizetype close = rest.indexOf(QLatin1String("):"));
        bool ok = false;
        v.type = rest.mid(4, close - 4).toUInt(&ok);
        if (close < 0 || !ok)
            return std::nullopt;
        const QByteArray hex = rest.mid(close + 2).remove(u',').toLatin1();
        v.data = QByteArray::fromHex(hex);
        // Comparing the bytes back to the hex text rejects odd digit counts and characters that
        // are not hex digits, which fromHex would otherwise skip.
        if (v.data.toHex() != hex.toLower())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return v;
}

} // namespace

RegistryHive RegistryHive::parse(const QByteArray &text)
{
    RegistryHive hive;
    RegistryKey *current = hive.key(QString());
    QString currentKey;
    // After a key line that cannot be read, its values have no known key:
    // they are kept aside with it rather than put into the key above.
    bool keyUnknown = false;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (QString line : lines) {
        // Dropping a trailing carriage return makes a file saved with CRLF endings read the same
        // as one with LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            // A [ line without its closing ] is damaged; it is kept under the last good key, and
            // so is each value line after it until the next readable key line.
            keyUnknown = !line.endsWith(u']');
            if (keyUnknown) {
                hive.m_damaged.push_back({currentKey, line});
                continue;
            }
            // A key line creates the key and its parents, so a parent never written on a line of
            // its own still exists, and a key repeated later merges into the same one.
            current = &hive.createKey(line.mid(1, line.size() - 2));
            currentKey = keyOf(current->path);
            continue;
        }
        const auto value = keyUnknown ? std::nullopt : parseValue(line);
        if (!value) {
            hive.m_damaged.push_back({currentKey, line});
            continue;
        }
        // A later value of the same name, in any case, replaces the earlier one.
        current->values[value->name.toLower()] = *value;
    }
    return hive;
}

} // namespace win
