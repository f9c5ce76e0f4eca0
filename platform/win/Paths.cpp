#include "platform/win/Paths.h"
#include "platform/win/FileLock.h"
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
    // A file saved under a umask that lets the group write is the common case;
    // the customer must know what the file has to be, not only what is wrong.
    return why.isEmpty() ? QString()
                         : QStringLiteral("설정 파일을 사용할 수 없습니다.\n%1\n%2\n"
                                          "설정 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. "
                                          "본인 계정으로 다시 저장하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 "
                                          "실행해 주십시오.")
                               .arg(QDir::toNativeSeparators(path), why);
}

// A file of such a folder; empty with the folder, so that no caller is left
// with a bare name the working folder would resolve, and when another user
// could have put the file there or changed it, so that nothing is read,
// loaded or started from it, nor written over it.
QString ownFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(name);
    return ownFileRefusal(path).isEmpty() ? path : QString();
}

struct SettingsFileEntry {
    const OwnerOnlyFolder *folder = nullptr;
    const char *name = nullptr;
};
// Each settings file's folder and name, by a switch over every value, so that
// a value added to SettingsFile without its file here does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr SettingsFileEntry entry(SettingsFile file)
{
    switch (file) {
    case SettingsFile::Launcher:
        return {&kConfigFolder, "launcher.ini"};
    case SettingsFile::DataSources:
        return {&kConfigFolder, "datasources.ini"};
    case SettingsFile::Rights:
        return {&kConfigFolder, "qmsale.ini"};
    case SettingsFile::Record:
        return {&kSystemFolder, "QMSALE_CUST.DAT"};
    }
    return {};
}
#pragma GCC diagnostic pop
// kSettingsFiles is what settingsRefusal checks: it holds every value with a
// file, in order, and no value with a file follows its last.
constexpr bool everySettingsFileListed()
{
    for (size_t i = 0; i < std::size(kSettingsFiles); ++i)
        if (size_t(kSettingsFiles[i]) != i || !entry(kSettingsFiles[i]).name)
            return false;
    return !entry(SettingsFile(std::size(kSettingsFiles))).name;
}
static_assert(everySettingsFileListed(), "kSettingsFiles lists every settings file, in the order of SettingsFile");

QStringList settingsFilesIn(const OwnerOnlyFolder &folder)
{
    QStringList names;
    for (const SettingsFile file : kSettingsFiles)
        if (entry(file).folder->name == folder.name)
            names << settingsFileName(file);
    return names;
}

// The first of a folder's files another user could have put there or changed, and why.
QString filesRefusal(const OwnerOnlyFolder &folder, const QStringList &names)
{
    const QDir dir(homeFolder(folder.name));
    for (const QString &name : names)
        if (QString refusal = fileRefusal(dir.filePath(name)); !refusal.isEmpty())
            return refusal;
    return {};
}

// A hive's lock another user could hold stops every change of the hive,
// whether or not the hive is there yet.
QString hiveLocksRefusal()
{
    const QDir dir(homeFolder(kRegistryFolder.name));
    const QStringList locks =
        dir.entryList({QStringLiteral("*.reg.lock")},
                      QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &lock : locks)
        if (QString refusal = FileLock::refusalOf(dir.filePath(lock)); !refusal.isEmpty())
            return refusal;
    return {};
}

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
    return ownFile(systemDirectory(), name);
}

QString programDirectory()
{
    return ownerOnlySubFolder(kProgramFolder.name);
}

QString programFilePath(const QString &name)
{
    return ownFile(programDirectory(), name);
}

QString registryDirectory()
{
    return ownerOnlySubFolder(kRegistryFolder.name);
}

QString registryFilePath(const QString &name)
{
    return ownFile(registryDirectory(), name);
}

QString registryFileLocation(const QString &name)
{
    return QDir(homeFolder(kRegistryFolder.name)).filePath(name);
}

QString configDirectory()
{
    return ownerOnlySubFolder(kConfigFolder.name);
}

QString settingsFileName(SettingsFile file)
{
    return QString::fromLatin1(entry(file).name);
}

QString settingsFilePath(SettingsFile file)
{
    return ownFile(ownerOnlySubFolder(entry(file).folder->name), settingsFileName(file));
}

QString settingsRefusal()
{
    // Every hive, whichever root key it holds.
    const QStringList hives = QDir(homeFolder(kRegistryFolder.name))
                                  .entryList({QStringLiteral("*.reg")},
                                             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                             QDir::Name);
    // The settings, then the settings record and the components, then the
    // programs and report templates.
    for (const auto &[folder, files] :
         {std::pair{kConfigFolder, settingsFilesIn(kConfigFolder)}, std::pair{kRegistryFolder, hives},
          std::pair{kSystemFolder, settingsFilesIn(kSystemFolder)}, std::pair{kProgramFolder, QStringList()}}) {
        QString refusal = folderRefusal(folder);
        if (refusal.isEmpty())
            refusal = filesRefusal(folder, files);
        if (refusal.isEmpty() && folder.name == kRegistryFolder.name)
            refusal = hiveLocksRefusal();
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}

} // namespace win
