/*
 * Reads settings text into tables of lower-cased section and key names. read fetches the bytes
 * through readSmallFile and hands them to parse, and hasSection and value query the resulting
 * table with lower-cased names.
 */
#include "platform/win/IniFile.h"
#include "platform/win/Files.h"

#include <QFile>
#include <QStringList>

namespace win {

namespace {
// A settings file is a few lines; this is far beyond any written by hand.
constexpr qint64 kMaxIniBytes = 1 << 20;
} // namespace

IniFile IniFile::read(const QString &path)
{
    const SmallFile file = readSmallFile(path, kMaxIniBytes);
    // Any status but Ok, a pipe or an oversized file included, yields an empty table.
    if (file.status != ReadStatus::Ok)
        return {};
    return parse(QString::fromUtf8(file.bytes));
}

IniFile IniFile::parse(const QString &text)
{
    IniFile ini;
    QString section;
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // "[ Main ]" becomes "main"; a header on its own creates no entry.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 skips lines without "=" and lines with an empty key; insert lets a repeated key
        // replace the earlier one.
        if (eq > 0)
            ini.m_sections[section].insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return ini;
}

bool IniFile::hasSection(const QString &section) const
{
    return m_sections.contains(section.toLower());
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const auto it = m_sections.constFind(section.toLower());
    return it == m_sections.constEnd() ? QString() : it->value(key.toLower());
}

} // namespace win
