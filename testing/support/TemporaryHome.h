#pragma once
// A temporary folder that is QM_HOME while it lives, with the runtime folder
// (XDG_RUNTIME_DIR, where single-instance locks go) inside it; the values
// before it come back when it goes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qmtest {

class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString runtimePath() const { return m_dir.filePath(QStringLiteral("runtime")); }

private:
    friend void setProgramHome(const QString &path);
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
    QByteArray m_previousRuntime;
    bool m_hadPreviousRuntime = false;
    TemporaryHome *m_outer = nullptr;
};

// The QM_HOME of the whole program. Made while a TemporaryHome lives, it is
// what the outermost one gives back, so that the test's own folder stays in force.
void setProgramHome(const QString &path);

} // namespace qmtest
