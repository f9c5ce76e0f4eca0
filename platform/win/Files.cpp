#include "platform/win/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

mode_t defaultFileMode();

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
    // No file: a settings file that cannot be trusted has no path, and is not
    // to be written beside the working folder instead.
    if (path.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    ReplacingFile file(path, mode);
    return file.open() && file.write(bytes) && file.commit();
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

// The temporary name beside a file: a dot, the file's name and six letters
// mkostemp fills in. A name the folder takes may leave no room for the eight
// more, so it is shortened then, whole characters only; mkostemp keeps
// shortened names apart.
QByteArray temporaryName(const QFileInfo &info)
{
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype room = (longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX)) - 8;
    QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() > room) {
        qsizetype cut = std::max<qsizetype>(room, 0);
        while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character's bytes
        name.truncate(cut);
    }
    return folder + "/." + name + ".XXXXXX";
}

bool isOwnLink(const QByteArray &native)
{
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid == ::getuid();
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

bool makeOwnerOnlyFolder(const QString &folder, ExistingFolder existing)
{
    const QFileInfo info(folder);
    const QString parent = info.absolutePath();
    if (!info.exists() && !info.isSymLink() && parent != info.absoluteFilePath() &&
        !makeOwnerOnlyFolder(parent, ExistingFolder::Keep))
        return false;
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    if (::mkdir(native.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    if (existing == ExistingFolder::Keep)
        return QFileInfo(folder).isDir();
    // Not followed: a link could lead the rights change, or the caller's
    // files, to a folder of someone else's choosing. The user's own link leads
    // where the user chose; the folder there must still be the user's.
    const bool follow = existing == ExistingFolder::TightenThroughOwnLink && isOwnLink(native);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    struct stat st {};
    const bool own = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
                     ((st.st_mode & 077) == 0 || ::fchmod(fd, st.st_mode & 0700) == 0);
    ::close(fd);
    return own;
}

QString ownerOnlyFolderRefusal(const QString &folder)
{
    const QByteArray native = QFile::encodeName(QFileInfo(folder).absoluteFilePath());
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return systemMessage(errno);
    if (S_ISLNK(st.st_mode) && st.st_uid != ::getuid())
        return QStringLiteral("다른 사용자가 만든 링크입니다.");
    if (::stat(native.constData(), &st) != 0)
        return systemMessage(errno);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("폴더가 아닙니다.");
    if (st.st_uid != ::getuid())
        return QStringLiteral("다른 사용자의 폴더입니다.");
    return systemMessage(EACCES);
}

QString ownFileRefusal(const QString &path)
{
    const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? QString() : systemMessage(errno);
    if (S_ISLNK(st.st_mode) && st.st_uid != ::getuid())
        return QStringLiteral("다른 사용자가 만든 링크입니다.");
    // The user's own link leads where the user chose; what it leads to must still be the user's.
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? QString() : systemMessage(errno);
    return ownFileRefusal(st);
}

QString ownFileRefusal(const struct stat &file)
{
    if (file.st_uid != ::getuid())
        return QStringLiteral("다른 사용자의 파일입니다.");
    if ((file.st_mode & 022) != 0)
        return QStringLiteral("다른 사용자도 쓸 수 있습니다.");
    return {};
}

QString systemMessage(int err)
{
    switch (err) {
    case EACCES:
    case EPERM: return QStringLiteral("액세스가 거부되었습니다.");
    case ENOENT: return QStringLiteral("지정된 파일을 찾을 수 없습니다.");
    case ENOTDIR: return QStringLiteral("지정된 경로를 찾을 수 없습니다.");
    case EISDIR: return QStringLiteral("같은 이름의 폴더가 있어 파일을 쓸 수 없습니다.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("디스크 공간이 부족합니다.");
    case EROFS: return QStringLiteral("미디어가 쓰기 금지되어 있습니다.");
    case EFBIG: return QStringLiteral("파일이 너무 큽니다.");
    case EIO: return QStringLiteral("장치 입/출력 오류입니다.");
    case ENAMETOOLONG:
        return QStringLiteral("파일 이름이나 경로가 너무 깁니다.");
    case ELOOP:
        return QStringLiteral("링크가 끝없이 이어집니다.");
    default: return QStringLiteral("파일 작업에 실패했습니다 (오류 %1).").arg(err);
    }
}

mode_t replacingMode(const QString &path)
{
    struct stat existing {};
    return ::lstat(QFile::encodeName(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode)
               ? existing.st_mode & 07777
               : defaultFileMode();
}

ReplacingFile::ReplacingFile(QString path, mode_t mode) : m_path(std::move(path)), m_mode(mode) {}

ReplacingFile::~ReplacingFile() { cancel(); }

bool ReplacingFile::fail()
{
    m_error = errno;
    cancel();
    errno = m_error;
    return false;
}

bool ReplacingFile::open()
{
    cancel();
    m_error = 0;
    const QFileInfo info(m_path);
    const mode_t mode = m_mode != 0 ? m_mode : replacingMode(m_path);
    m_temp = temporaryName(info);
    m_fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_error = errno;
        m_temp.clear();
        return false;
    }
    return ::fchmod(m_fd, mode) == 0 || fail();
}

bool ReplacingFile::write(const QByteArray &bytes)
{
    if (m_fd < 0) {
        m_error = errno = EBADF;
        return false;
    }
    return writeAll(m_fd, bytes) || fail();
}

bool ReplacingFile::commit()
{
    if (m_fd < 0) {
        m_error = errno = EBADF;
        return false;
    }
    if (::fsync(m_fd) != 0)
        return fail();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return fail();
    // rename() replaces a link at the path itself, not the file it points to.
    if (std::rename(m_temp.constData(), QFile::encodeName(QFileInfo(m_path).absoluteFilePath()).constData()) != 0)
        return fail();
    m_temp.clear();
    return true;
}

void ReplacingFile::cancel()
{
    const int saved = errno;
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
    errno = saved;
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
