#pragma once
// What a reader of our own small files may meet in their place: a named pipe
// (reading would wait for a writer for ever), a link to a device (reading
// would never end) or a huge sparse file.
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace wintest {

enum class Hostile { NamedPipe, DeviceLink, HugeFile };
inline constexpr Hostile kHostileFiles[] = {Hostile::NamedPipe, Hostile::DeviceLink, Hostile::HugeFile};

inline const char *hostileName(Hostile kind)
{
    switch (kind) {
    case Hostile::NamedPipe: return "named pipe";
    case Hostile::DeviceLink: return "link to /dev/zero";
    case Hostile::HugeFile: return "huge sparse file";
    }
    return "";
}

// Makes one at path, which must not exist; false when it could not be made.
inline bool makeHostile(Hostile kind, const QString &path)
{
    switch (kind) {
    case Hostile::NamedPipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::HugeFile: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(3) << 30);
    }
    }
    return false;
}

// A file or folder another user could have put in place: given to "nobody".
// Giving one away needs the rights to, so a test without them skips such cases.
inline bool canGiveAway()
{
    return ::geteuid() == 0;
}
inline bool giveAway(const QString &path)
{
    return ::lchown(QFile::encodeName(path).constData(), 65534, gid_t(-1)) == 0;
}

// The rights of a file of the user's own, such as others can write.
inline bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace wintest
