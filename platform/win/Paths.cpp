#include "platform/win/Paths.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace win {

namespace {

QString homeFolder(const char *name)
{
    return QDir(qmHome()).filePath(QString::fromLatin1(name));
}

QString subFolder(const char *name)
{
    const QString path = homeFolder(name);
    QDir().mkpath(path);
    return path;
}

// Made, or tightened when an older run made it open to others: what the
// programs read from it says where they connect and what they load, so a
// folder that cannot be the user's alone is not used at all.
QString ownerOnlySubFolder(const char *name)
{
    const QString path = homeFolder(name);
    return makeOwnerOnlyFolder(path, ExistingFolder::TightenThroughOwnLink) ? path : QString();
}

QString folderRefusal(const char *name)
{
    if (!ownerOnlySubFolder(name).isEmpty())
        return {};
    const QString path = homeFolder(name);
    return QStringLiteral("설정 폴더를 사용할 수 없습니다.\n%1\n%2")
        .arg(QDir::toNativeSeparators(path), ownerOnlyFolderRefusal(path));
}

QString fileRefusal(const QString &path)
{
    const QString why = ownFileRefusal(path);
    return why.isEmpty()
               ? QString()
               : QStringLiteral("설정 파일을 사용할 수 없습니다.\n%1\n%2").arg(QDir::toNativeSeparators(path), why);
}

// A file of such a folder; empty with the folder, and when another user could
// have put the file there or changed it, so that nothing is read from it or
// written over it.
QString settingsFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(name);
    return ownFileRefusal(path).isEmpty() ? path : QString();
}

// What the programs read from the config folder: the launcher's and
// installer's settings, the data-source aliases and the rights' settings.
const char *const kConfigFiles[] = {"launcher.ini", "datasources.ini", "qmsale.ini"};

} // namespace

QString qmHome()
{
    const QString fromEnv = qEnvironmentVariable("QM_HOME");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("qmsale"));
}

QString systemDirectory() { return subFolder("system"); }
QString programDirectory() { return subFolder("program"); }

QString registryDirectory()
{
    return ownerOnlySubFolder("registry");
}

QString registryFilePath(const QString &name)
{
    return settingsFile(registryDirectory(), name);
}

QString configDirectory()
{
    return ownerOnlySubFolder("config");
}

QString configDirectoryRefusal()
{
    return folderRefusal("config");
}

QString configFilePath(const QString &name)
{
    return settingsFile(configDirectory(), name);
}

QString settingsRefusal()
{
    if (QString refusal = folderRefusal("config"); !refusal.isEmpty())
        return refusal;
    const QDir config(homeFolder("config"));
    for (const char *name : kConfigFiles)
        if (QString refusal = fileRefusal(config.filePath(QString::fromLatin1(name))); !refusal.isEmpty())
            return refusal;
    if (QString refusal = folderRefusal("registry"); !refusal.isEmpty())
        return refusal;
    // Every hive, whichever root key it holds.
    const QDir registry(homeFolder("registry"));
    const QStringList hives = registry.entryList(
        {QStringLiteral("*.reg")}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &hive : hives)
        if (QString refusal = fileRefusal(registry.filePath(hive)); !refusal.isEmpty())
            return refusal;
    return {};
}

} // namespace win
