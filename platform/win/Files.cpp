#include "platform/win/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// mode is applied to the temporary file before any byte is written, so a
// secret is never readable by others, not even for a moment.
bool writeThroughTemp(const QString &path, const QByteArray &bytes, mode_t mode)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QByteArray tmpl = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                        + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(tmpl.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok;
}

// The process's umask, read without the set-and-restore dance of umask(2),
// which would race with other threads creating files.
mode_t defaultFileMode()
{
    mode_t mask = 022;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = mode_t(value);
                break;
            }
        }
        std::fclose(f);
    }
    return 0666 & ~mask;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeThroughTemp(path, bytes, defaultFileMode());
}

bool writeOwnerOnlyFile(const QString &path, const QByteArray &bytes)
{
    return writeThroughTemp(path, bytes, 0600);
}

SmallFile readSmallFile(const QString &path, qint64 maxBytes)
{
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {ReadStatus::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {ReadStatus::NotAFile, {}};
    if (info.st_size > maxBytes)
        return {ReadStatus::TooLarge, {}};
    QByteArray bytes;
    // One byte beyond the limit tells a file that grew while it was read.
    bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, info.st_size + 1)));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return {ReadStatus::TooLarge, {}};
            bytes.resize(std::min<qsizetype>(qsizetype(maxBytes + 1), filled * 2 + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return {ReadStatus::Unreadable, {}};
        }
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes)
        return {ReadStatus::TooLarge, {}};
    bytes.truncate(filled);
    return {ReadStatus::Ok, bytes};
}

} // namespace win
