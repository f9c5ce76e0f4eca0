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

// Made, or tightened when an older run made it open to others: what the
// programs read from it says where they connect, and what they load and run
// from it is code, so a folder that cannot be the user's alone is not used at
// all.
QString ownerOnlySubFolder(const char *name)
{
    const QString path = homeFolder(name);
    return makeOwnerOnlyFolder(path, ExistingFolder::TightenThroughOwnLink) ? path : QString();
}

// The folders such a rule holds for, by what the customer is told they are.
struct OwnerOnlyFolder {
    const char *name;
    const char *caption;
};
const OwnerOnlyFolder kConfigFolder{"config", "설정 폴더"};
const OwnerOnlyFolder kRegistryFolder{"registry", "설정 폴더"};
const OwnerOnlyFolder kSystemFolder{"system", "시스템 폴더"};
const OwnerOnlyFolder kProgramFolder{"program", "프로그램 폴더"};

QString folderRefusal(const OwnerOnlyFolder &folder)
{
    if (!ownerOnlySubFolder(folder.name).isEmpty())
        return {};
    const QString path = homeFolder(folder.name);
    return QStringLiteral("%1를 사용할 수 없습니다.\n%2\n%3")
        .arg(QString::fromUtf8(folder.caption), QDir::toNativeSeparators(path), ownerOnlyFolderRefusal(path));
}

QString fileRefusal(const QString &path)
{
    const QString why = ownFileRefusal(path);
    return why.isEmpty()
               ? QString()
               : QStringLiteral("설정 파일을 사용할 수 없습니다.\n%1\n%2").arg(QDir::toNativeSeparators(path), why);
}

// A file of such a folder by name; empty with the folder, so that no caller is
// left with a bare name the working folder would resolve.
QString fileOf(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// A file of such a folder; empty with the folder, and when another user could
// have put the file there or changed it, so that nothing is read from it or
// written over it.
QString settingsFile(const QString &folder, const QString &name)
{
    const QString path = fileOf(folder, name);
    return !path.isEmpty() && ownFileRefusal(path).isEmpty() ? path : QString();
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

QString systemDirectory()
{
    return ownerOnlySubFolder(kSystemFolder.name);
}

QString systemFilePath(const QString &name)
{
    return fileOf(systemDirectory(), name);
}

QString programDirectory()
{
    return ownerOnlySubFolder(kProgramFolder.name);
}

QString programFilePath(const QString &name)
{
    return fileOf(programDirectory(), name);
}

QString registryDirectory()
{
    return ownerOnlySubFolder(kRegistryFolder.name);
}

QString registryFilePath(const QString &name)
{
    return settingsFile(registryDirectory(), name);
}

QString configDirectory()
{
    return ownerOnlySubFolder(kConfigFolder.name);
}

QString configFilePath(const QString &name)
{
    return settingsFile(configDirectory(), name);
}

QString settingsRefusal()
{
    if (QString refusal = folderRefusal(kConfigFolder); !refusal.isEmpty())
        return refusal;
    const QDir config(homeFolder(kConfigFolder.name));
    for (const char *name : kConfigFiles)
        if (QString refusal = fileRefusal(config.filePath(QString::fromLatin1(name))); !refusal.isEmpty())
            return refusal;
    if (QString refusal = folderRefusal(kRegistryFolder); !refusal.isEmpty())
        return refusal;
    // Every hive, whichever root key it holds.
    const QDir registry(homeFolder(kRegistryFolder.name));
    const QStringList hives = registry.entryList(
        {QStringLiteral("*.reg")}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &hive : hives)
        if (QString refusal = fileRefusal(registry.filePath(hive)); !refusal.isEmpty())
            return refusal;
    // The settings record and the components, then the programs and report templates.
    for (const OwnerOnlyFolder &folder : {kSystemFolder, kProgramFolder})
        if (QString refusal = folderRefusal(folder); !refusal.isEmpty())
            return refusal;
    return {};
}

} // namespace win
