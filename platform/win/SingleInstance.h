#pragma once
// One running copy per program and user: an advisory lock on a file in the
// user's runtime folder, held for the life of the object (the system releases
// it when the process dies, so a crash leaves no stale lock).
#include <QString>

namespace win {

class SingleInstance {
public:
    explicit SingleInstance(const QString &programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another process holds the lock for this program name.
    bool anotherIsRunning() const { return !m_owner; }
    QString lockPath() const { return m_lockPath; }

    // $XDG_RUNTIME_DIR, or /tmp/qmsale-<uid> when it is not set; empty when
    // that folder is not the user's alone (no lock is taken then).
    static QString runtimeDirectory();

private:
    QString m_lockPath;
    int m_fd = -1;
    bool m_owner = false;
};

} // namespace win
