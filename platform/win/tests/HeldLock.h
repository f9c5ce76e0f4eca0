#pragma once
// A lock file held by another process until the object goes: a child process
// makes the file (or opens the one there) and takes an exclusive lock on it,
// as another user ("nobody", who then owns the file) when asked, as a user
// who kept a folder's lock while the folder was open to others would.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wintest {

class HeldLock {
public:
    // mode: the file's rights; asOther needs the rights to give a file away.
    HeldLock(const QString &path, mode_t mode, bool asOther)
    {
        const QByteArray native = QFile::encodeName(path);
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_release, O_CLOEXEC) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe between fork and exit in a program with threads.
            ::close(ready[0]);
            ::close(m_release[1]);
            const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
            bool ok = fd >= 0 && ::fchmod(fd, mode) == 0;
            if (ok && asOther)
                ok = ::fchown(fd, 65534, 65534) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ok = ok && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            const char answer = ok ? 'y' : 'n';
            (void)::write(ready[1], &answer, 1);
            char scratch;
            while (::read(m_release[0], &scratch, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_release[0]);
        char answer = 'n';
        m_holding = m_child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool holding() const { return m_holding; }

    // Lets the lock go: the child ends.
    void release()
    {
        if (m_release[1] >= 0) {
            ::close(m_release[1]);
            m_release[1] = -1;
        }
        if (m_child > 0) {
            int status = 0;
            ::waitpid(m_child, &status, 0);
            m_child = -1;
        }
        m_holding = false;
    }

private:
    pid_t m_child = -1;
    int m_release[2] = {-1, -1};
    bool m_holding = false;
};

} // namespace wintest
