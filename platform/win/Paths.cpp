#include "platform/win/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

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
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return path;
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), info.st_mode & 0700);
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
