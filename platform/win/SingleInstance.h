#pragma once
// One running copy per program and user: an advisory lock on a file in the
// user's runtime folder, held for the life of the object (the system releases
// it when the process dies, so a crash leaves no stale lock).
#include <QString>

#include <memory>

namespace win {

class FileLock;

class SingleInstance {
public:
    explicit SingleInstance(const QString &programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another process holds the lock for this program name.
    bool anotherIsRunning() const;
    QString lockPath() const { return m_lockPath; }
    // What the customer is told when the lock file is no lock of the user's
    // (FileLock::refusal); empty otherwise. A program shows it and ends: the
    // lock cannot keep a second copy out.
    QString refusal() const;

    // $XDG_RUNTIME_DIR, or /tmp/qmsale-<uid> when it is not set; empty when
    // that folder is not the user's alone (no lock is taken then).
    static QString runtimeDirectory();

private:
    QString m_lockPath;
    std::unique_ptr<FileLock> m_lock;
};

} // namespace win
