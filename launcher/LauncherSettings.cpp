#include "LauncherSettings.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"

#include <QFile>
#include <QHash>

namespace launcher {

namespace {

// "section/key" → value. Values are taken verbatim after the first "=" (only
// the blanks around them dropped), so a password may hold any character.
QHash<QString, QString> readIni(const QString &path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QString section;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            values.insert(section + u'/' + line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    return values;
}

struct Entry {
    const char *key;
    QString LauncherSettings::*field;
};

constexpr Entry kEntries[] = {
    {"server/internal", &LauncherSettings::internalServer},
    {"server/external", &LauncherSettings::externalServer},
    {"server/password_change_internal", &LauncherSettings::passwordChangeInternalServer},
    {"web/internal", &LauncherSettings::internalWeb},
    {"web/external", &LauncherSettings::externalWeb},
    {"database/password", &LauncherSettings::dbPassword},
    {"download/verify_key", &LauncherSettings::verifyKey},
};

} // namespace

QString LauncherSettings::defaultPath()
{
    return win::configDirectory() + QStringLiteral("/launcher.ini");
}

LauncherSettings LauncherSettings::load(const QString &path)
{
    const QHash<QString, QString> values = readIni(path);
    LauncherSettings settings;
    for (const Entry &entry : kEntries)
        settings.*entry.field = values.value(QString::fromLatin1(entry.key));
    return settings;
}

bool LauncherSettings::save(const QString &path) const
{
    QString text;
    QString section;
    for (const Entry &entry : kEntries) {
        const QString key = QString::fromLatin1(entry.key);
        const qsizetype slash = key.indexOf(u'/');
        if (key.left(slash) != section) {
            section = key.left(slash);
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + section + QStringLiteral("]\n");
        }
        text += key.mid(slash + 1) + u'=' + this->*entry.field + u'\n';
    }
    return win::writeOwnerOnlyFile(path, text.toUtf8());
}

} // namespace launcher
