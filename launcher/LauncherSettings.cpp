#include "LauncherSettings.h"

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

constexpr Entry kEntries[] = {
    {"server", "internal", &LauncherSettings::internalServer},
    {"server", "external", &LauncherSettings::externalServer},
    {"server", "password_change_internal", &LauncherSettings::passwordChangeInternalServer},
    {"web", "internal", &LauncherSettings::internalWeb},
    {"web", "external", &LauncherSettings::externalWeb},
    {"database", "password", &LauncherSettings::dbPassword},
    {"download", "verify_key", &LauncherSettings::verifyKey},
};

} // namespace

QString LauncherSettings::defaultPath()
{
    return win::configDirectory() + QStringLiteral("/launcher.ini");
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
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + section + QStringLiteral("]\n");
        }
        text += QString::fromLatin1(entry.key) + u'=' + this->*entry.field + u'\n';
    }
    return win::writeOwnerOnlyFile(path, text.toUtf8());
}

} // namespace launcher
