/*
 * Loads and saves LauncherSettings as an INI file through one table, kEntries, which ties each
 * section and key to a QString member by member pointer. Because load and save walk the same list,
 * a field added to the table is both read and written. downloadLimits turns the optional transfer
 * texts into numbers over the defaults of DownloadLimits.
 */
#include "launcher/LauncherSettings.h"

#include "platform/win/Files.h"
#include "platform/win/IniFile.h"
#include "platform/win/Paths.h"

namespace launcher {

namespace {

// Where each field is kept.
struct Entry {
    const char *section;
    const char *key;
    QString LauncherSettings::*field;
};

// Entries with the same section must stay next to each other. save writes a new header whenever
// the section changes, so splitting "server" would produce two [server] blocks.
constexpr Entry kEntries[] = {
    {"server", "internal", &LauncherSettings::internalServer},
    {"server", "external", &LauncherSettings::externalServer},
    {"server", "password_change_internal", &LauncherSettings::passwordChangeInternalServer},
    {"web", "internal", &LauncherSettings::internalWeb},
    {"web", "external", &LauncherSettings::externalWeb},
    {"database", "password", &LauncherSettings::dbPassword},
    {"download", "verify_key", &LauncherSettings::verifyKey},
    {"download", "max_bytes", &LauncherSettings::maxBytes},
    {"download", "stall_bytes_per_second", &LauncherSettings::stallBytesPerSecond},
    {"download", "stall_seconds", &LauncherSettings::stallSeconds},
    {"download", "deadline_seconds", &LauncherSettings::deadlineSeconds},
};

template <typename Number>
void takePositive(const QString &text, Number &value)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Only a whole number above zero replaces the default, converted to the field's type. " 60 "
    // gives 60, while "-5", "0", "1.5" or "" change nothing.
    if (ok && n > 0)
        value = Number(n);
}

} // namespace

QString LauncherSettings::defaultPath()
{
    return win::settingsFilePath(win::SettingsFile::Launcher);
}

download::DownloadLimits LauncherSettings::downloadLimits() const
{
    download::DownloadLimits limits;
    takePositive(maxBytes, limits.maxFileBytes);
    takePositive(stallBytesPerSecond, limits.transfer.stallBytesPerSecond);
    takePositive(stallSeconds, limits.transfer.stallSeconds);
    takePositive(deadlineSeconds, limits.transfer.deadlineSeconds);
    return limits;
}

LauncherSettings LauncherSettings::load(const QString &path)
{
    const win::IniFile ini = win::IniFile::read(path);
    LauncherSettings settings;
    for (const Entry &entry : kEntries)
        settings.*entry.field = ini.value(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key));
    return settings;
}

bool LauncherSettings::save(const QString &path) const
{
    QString text;
    QString section;
    for (const Entry &entry : kEntries) {
        if (section != QLatin1String(entry.section)) {
            section = QString::fromLatin1(entry.section);
            // Every section after the first is preceded by a blank line, giving "...\n\n[web]\n".
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + section + QStringLiteral("]\n");
        }
        text += QString::fromLatin1(entry.key) + u'=' + this->*entry.field + u'\n';
    }
    // The whole text is built first and written in a single call.
    return win::writeOwnerOnlyFile(path, text.toUtf8());
}

} // namespace launcher
