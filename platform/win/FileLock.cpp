#include "platform/win/FileLock.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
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

// Each holder adds one to the count at the file's start as it takes the lock,
// so that a waiter tells a lock that keeps changing hands from one a hung
// holder keeps: the first is no reason to give up, however long the queue.
using HandOvers = std::uint64_t;

HandOvers handOvers(int fd)
{
    HandOvers count = 0;
    return ::pread(fd, &count, sizeof count, 0) == ssize_t(sizeof count) ? count : 0;
}

void countHandOver(int fd)
{
    const HandOvers count = handOvers(fd) + 1;
    // Unwritten, a waiter takes this holder for a hung one a while sooner; the lock itself is held.
    (void)::pwrite(fd, &count, sizeof count, 0);
}

// 0 when taken, errno otherwise (EWOULDBLOCK: another holds it).
int take(int fd, int how)
{
    int r;
    while ((r = ::flock(fd, how)) != 0 && errno == EINTR) {
    }
    return r == 0 ? 0 : errno;
}

// A waiter in a blocking flock is woken by the kernel the moment the lock is
// let go, where one that tries now and then can miss every free moment while
// others take turns. The blocking call cannot be given a limit, so it runs on
// a thread of its own that the caller stops waiting for; a lock that thread
// gets after the caller gave up is let go at once.
struct Taker {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int error = 0;
};

// 0 when taken, EWOULDBLOCK when the same holder kept it all the while, errno otherwise.
int waitToTake(int fd, std::chrono::milliseconds wait)
{
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return errno;
    const auto taker = std::make_shared<Taker>();
    const auto takeOrLetGo = [taker, own] {
        const int error = take(own, LOCK_EX);
        const std::lock_guard lock(taker->mutex);
        if (error == 0 && taker->abandoned)
            ::flock(own, LOCK_UN);
        // The lock belongs to the open file the caller keeps; this copy of it is not needed.
        ::close(own);
        taker->error = error;
        taker->finished = true;
        taker->done.notify_all();
    };
    try {
        std::thread(takeOrLetGo).detach();
    } catch (const std::system_error &e) {
        ::close(own);
        return e.code().value();
    }

    std::unique_lock lock(taker->mutex);
    HandOvers seen = handOvers(fd);
    for (;;) {
        if (taker->done.wait_for(lock, wait, [&] { return taker->finished; }))
            return taker->error;
        // Another of the user's processes holds it for as long as one change
        // takes; one that holds it far longer has hung, and waiting on would hang too.
        const HandOvers now = handOvers(fd);
        if (now == seen) {
            taker->abandoned = true;
            return EWOULDBLOCK;
        }
        seen = now;
    }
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
    const int taken = wait > std::chrono::milliseconds(0) ? waitToTake(m_fd, wait) : take(m_fd, LOCK_EX | LOCK_NB);
    m_held = taken == 0;
    m_busy = taken == EWOULDBLOCK;
    if (m_held)
        countHandOver(m_fd);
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
