#include "platform/win/SingleInstance.h"
#include "platform/win/FileLock.h"
#include "platform/win/Files.h"

#include <QDir>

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
        // A copy that runs holds it for its whole life: not waited for.
        m_lock = std::make_unique<FileLock>(m_lockPath, std::chrono::milliseconds(0));
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherIsRunning() const
{
    // Without a lock file of the user's there is no way to tell; this copy is
    // let run, unless refusal() ends it.
    return m_lock && m_lock->busy();
}

QString SingleInstance::refusal() const
{
    return m_lock ? m_lock->refusal() : QString();
}

} // namespace win
