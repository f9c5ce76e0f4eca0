#include "platform/win/SingleInstance.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// A program name becomes one safe file name: no folder parts, no hidden files.
QString lockFileName(const QString &programName)
{
    QString name;
    for (QChar c : programName)
        name.append(c == u'/' || c == u'\\' || c.unicode() < 0x20 ? QChar(u'_') : c);
    return QStringLiteral("qmsale-") + name + QStringLiteral(".lock");
}

} // namespace

QString SingleInstance::runtimeDirectory()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir(xdg).exists())
        return xdg;
    // Anyone may make a folder of that name first; a lock in someone else's
    // folder could be held by them for good.
    const QString fallback = QStringLiteral("/tmp/qmsale-%1").arg(::getuid());
    return makeOwnerOnlyFolder(fallback, ExistingFolder::Tighten) ? fallback : QString();
}

SingleInstance::SingleInstance(const QString &programName)
{
    const QString folder = runtimeDirectory();
    if (!folder.isEmpty()) {
        m_lockPath = QDir(folder).filePath(lockFileName(programName));
        m_fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // A lock file another user left, from when the folder was open to
        // others, could be held by that user for good: it is no lock of ours.
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Without a lock file there is no way to tell; let this copy run.
    m_owner = m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace win
