#include "platform/win/Paths.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace win {

namespace {

QString subFolder(const char *name)
{
    const QString path = QDir(qmHome()).filePath(QString::fromLatin1(name));
    QDir().mkpath(path);
    return path;
}

QString configPath()
{
    return QDir(qmHome()).filePath(QStringLiteral("config"));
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

QString systemDirectory() { return subFolder("system"); }
QString programDirectory() { return subFolder("program"); }
QString registryDirectory() { return subFolder("registry"); }

// Made, or tightened when an older run made it open to others: it holds
// passwords, so a folder that cannot be the user's alone is not used at all.
QString configDirectory()
{
    const QString path = configPath();
    return makeOwnerOnlyFolder(path, ExistingFolder::TightenThroughOwnLink) ? path : QString();
}

QString configDirectoryRefusal()
{
    if (!configDirectory().isEmpty())
        return {};
    const QString path = configPath();
    return QStringLiteral("설정 폴더를 사용할 수 없습니다.\n%1\n%2")
        .arg(QDir::toNativeSeparators(path), ownerOnlyFolderRefusal(path));
}

QString configFilePath(const QString &name)
{
    const QString folder = configDirectory();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

} // namespace win
