/*
 * Each TemporaryHome points QM_HOME at its own folder while it lives, linked to the one it nests
 * inside, and puts the earlier value back as it ends; they must end innermost first.
 */
#include "TemporaryHome.h"

#include <QFile>
#include <QtGlobal>

namespace qmtest {

namespace {
TemporaryHome *g_innermost = nullptr;
const char kVariable[] = "QM_HOME";
} // namespace

TemporaryHome::TemporaryHome()
    : m_previous(qgetenv(kVariable)), m_hadPrevious(qEnvironmentVariableIsSet(kVariable)), m_outer(g_innermost)
{
    g_innermost = this;
    qputenv(kVariable, QFile::encodeName(m_dir.path()));
}

TemporaryHome::~TemporaryHome()
{
    g_innermost = m_outer;
    if (m_hadPrevious)
        qputenv(kVariable, m_previous);
    else
        qunsetenv(kVariable);
}

void setProgramHome(const QString &path)
{
    TemporaryHome *outermost = g_innermost;
    while (outermost && outermost->m_outer)
        outermost = outermost->m_outer;
    if (!outermost) {
        qputenv(kVariable, QFile::encodeName(path));
        return;
    }
    // The outermost puts this back as it ends, so the path stands once every temporary home is
    // gone.
    outermost->m_previous = QFile::encodeName(path);
    outermost->m_hadPrevious = true;
}

} // namespace qmtest
