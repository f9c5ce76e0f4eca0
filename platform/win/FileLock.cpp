#include "platform/win/FileLock.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace win {

namespace {

// Why what stands at a lock's path is no lock file of the user's; empty when it is.
QString lockFileFault(const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        return st.st_uid != ::getuid() ? QStringLiteral("다른 사용자가 만든 링크입니다.")
                                       : QStringLiteral("파일 대신 링크가 있습니다.");
    if (st.st_uid == ::getuid() && !S_ISREG(st.st_mode))
        return QStringLiteral("일반 파일이 아닙니다.");
    return ownFileRefusal(st);
}

QString refusalText(const QString &path, const QString &why)
{
    // The programs make the file anew, so taking it away is all it needs.
    return QStringLiteral("잠금 파일을 사용할 수 없습니다.\n%1\n%2\n이 파일을 지운 뒤 다시 실행해 주십시오.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait)
{
    const QByteArray native = QFile::encodeName(path);
    // Not blocking: a pipe or a device in the file's place must not hold the program at the open.
    m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (m_fd < 0) {
        // Nothing of anyone else's there (no folder, say): no lock, and nothing for the customer to mend.
        if (::lstat(native.constData(), &st) == 0)
            if (const QString why = lockFileFault(st); !why.isEmpty())
                m_refusal = refusalText(path, why);
        return;
    }
    const QString why = ::fstat(m_fd, &st) != 0 ? systemMessage(errno) : lockFileFault(st);
    if (!why.isEmpty()) {
        m_refusal = refusalText(path, why);
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // Another of the user's processes holds it for as long as one change takes;
    // one that holds it far longer has hung, and waiting on would hang too.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause(1);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            m_busy = false;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return;
        m_busy = true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

FileLock::~FileLock()
{
    // Closing the only descriptor lets the lock go.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FileLock::refusalOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const QString why = lockFileFault(st);
    return why.isEmpty() ? QString() : refusalText(path, why);
}

} // namespace win
