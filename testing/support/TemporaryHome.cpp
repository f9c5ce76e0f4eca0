/*
 * Makes each TemporaryHome the current QM_HOME and XDG_RUNTIME_DIR, saving the values before it to
 * restore when it is destroyed. Live homes form a stack through g_innermost and m_outer, so they
 * must be destroyed in reverse order of construction; setProgramHome edits what the outermost one
 * will restore.
 */
#include "testing/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace qmtest {

namespace {
TemporaryHome *g_innermost = nullptr;
const char kVariable[] = "QM_HOME";
const char kRuntime[] = "XDG_RUNTIME_DIR";

void restore(const char *variable, bool had, const QByteArray &value)
{
    if (had)
        qputenv(variable, value);
    else
        qunsetenv(variable);
}
} // namespace

TemporaryHome::TemporaryHome()
    : m_previous(qgetenv(kVariable))
    , m_hadPrevious(qEnvironmentVariableIsSet(kVariable))
    , m_previousRuntime(qgetenv(kRuntime))
    , m_hadPreviousRuntime(qEnvironmentVariableIsSet(kRuntime))
    , m_outer(g_innermost)
{
    g_innermost = this;
    qputenv(kVariable, QFile::encodeName(m_dir.path()));
    const QString runtime = runtimePath();
    QDir().mkpath(runtime);
    // Owner-only permissions on the runtime folder, as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(kRuntime, QFile::encodeName(runtime));
}

TemporaryHome::~TemporaryHome()
{
    g_innermost = m_outer;
    restore(kVariable, m_hadPrevious, m_previous);
    restore(kRuntime, m_hadPreviousRuntime, m_previousRuntime);
}

void setProgramHome(const QString &path)
{
    TemporaryHome *outermost = g_innermost;
    // Walks outward to the first home made, whose saved value is what comes back once all homes
    // are gone.
    while (outermost && outermost->m_outer)
        outermost = outermost->m_outer;
    if (!outermost) {
        qputenv(kVariable, QFile::encodeName(path));
        return;
    }
    outermost->m_previous = QFile::encodeName(path);
    outermost->m_hadPrevious = true;
}

} // namespace qmtest
