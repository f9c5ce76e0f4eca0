#pragma once
// An advisory lock on a file, held for the life of the object (the system
// releases it when the process dies, so a crash leaves no stale lock).
//
// A lock file follows the rule for the files the programs read: it is made
// owner-only when missing, and one another user made, or could open while
// its folder was open to them, is no lock of the user's: that user could hold
// it for good. Such a file is refused, and refusal() tells the customer which
// file and what to do. A lock other processes hold is waited for as long as
// it keeps changing hands, and given up only when one holder keeps it for the
// whole wait: that holder has hung, and waiting on would hang too.
//
// The wait runs on a thread of its own, since the kernel's wait takes no
// limit. Giving up leaves that thread waiting in the kernel, with a copy of
// the file's descriptor, until the hung holder lets go or dies; it then lets
// the lock go at once and ends. A program that gives up again and again on a
// holder that never lets go keeps one such thread for each give-up.
#include <QString>

#include <chrono>

namespace win {

class FileLock {
public:
    // Takes the lock on path, creating the file when missing; a link in its
    // place is not followed. Gives up when one other holder kept it for wait;
    // a wait of zero only tries.
    FileLock(const QString &path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return m_held; }
    // Not held because another process held it all the while.
    bool busy() const { return m_busy; }
    // What the customer is told when the file is no lock of the user's: its
    // path, why and what to do; empty otherwise, a lock another holds included.
    QString refusal() const { return m_refusal; }

    // The same, for a lock file left where the programs take their locks,
    // without opening or making it: empty when nothing is there.
    static QString refusalOf(const QString &path);

private:
    int m_fd = -1;
    bool m_held = false;
    bool m_busy = false;
    QString m_refusal;
};

} // namespace win
