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

// Made, or tightened when an older run made it open to others: it holds passwords.
QString privateSubFolder(const char *name)
{
    const QString path = QDir(qmHome()).filePath(QString::fromLatin1(name));
    makeOwnerOnlyFolder(path, ExistingFolder::Tighten);
    return path;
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
QString configDirectory() { return privateSubFolder("config"); }
QString registryDirectory() { return subFolder("registry"); }

} // namespace win
