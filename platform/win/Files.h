#pragma once
// Whole-file writes that never leave a half-written file behind.
#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace win {

// Reading a small file of our own (a settings record, an ini file, a hive).
enum class ReadStatus {
    Ok,
    Missing,
    NotAFile,   // a named pipe, a device, a folder …: never opened for reading, so never waited on
    TooLarge,   // more than the reader's limit: a damaged or hostile file
    Unreadable, // no right to read it, or the read failed
};
struct SmallFile {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes; // the whole file when status is Ok
};
// Reads a regular file (a link to one counts) of at most maxBytes whole. Any
// other kind of file is refused without blocking on it.
SmallFile readSmallFile(const QString &path, qint64 maxBytes);

// Writes through a temporary file in the same folder and renames it into place,
// so readers see either the old or the new content. Creates the folder.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// As writeFileAtomically, with the file readable and writable by its owner only
// (mode 0600) from its first byte: for files that hold a password.
bool writeOwnerOnlyFile(const QString &path, const QByteArray &bytes);

// What becomes of a folder that is there already when an owner-only one is asked for.
enum class ExistingFolder {
    Keep,    // left as it is, a link to a folder included: a folder the user chose
    Tighten, // its rights to others taken away; a link or another user's folder is refused
    // As Tighten, but a link the user made to a folder of the user's own is
    // followed: a folder the user moved elsewhere on purpose
    TightenThroughOwnLink,
};

// Makes a folder readable by its owner alone (mode 0700), and every missing
// level above it alike, for what others may not read. True when the folder is
// there afterwards as asked.
bool makeOwnerOnlyFolder(const QString &folder, ExistingFolder existing = ExistingFolder::Keep);
// Why makeOwnerOnlyFolder refused folder, in the words the customer is told.
QString ownerOnlyFolderRefusal(const QString &folder);

// Why a file that settings are read from cannot be trusted, in the words the
// customer is told: it is another user's, a link another user made, or others
// can write it. Empty when it is the user's own and no one else can write it,
// and when nothing is there (the user's own program may make it).
QString ownFileRefusal(const QString &path);
// The same, of a file already looked at: another user's, or others can write it.
QString ownFileRefusal(const struct stat &file);

// The system's own message for a failed file call's errno, in the words a
// Korean system uses, so that no library's English reaches the customer.
QString systemMessage(int err);

// The permissions a file replacing path gets unless told otherwise: an
// existing regular file's own, else what the umask lets through.
mode_t replacingMode(const QString &path);

// A file written under a temporary name beside its path and renamed onto it
// on commit: readers see the old or the new whole file, and whatever stands
// at the path (a link to a file elsewhere, too) is replaced, never written
// through. Dropped uncommitted, nothing at the path changes. Every failure
// leaves its errno in error().
class ReplacingFile {
public:
    // mode 0: replacingMode(path).
    explicit ReplacingFile(QString path, mode_t mode = 0);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // The folder must exist.
    bool open();
    bool write(const QByteArray &bytes);
    // Flushes to the disk and renames into place.
    bool commit();
    void cancel();
    int error() const { return m_error; }

private:
    bool fail();

    QString m_path;
    mode_t m_mode;
    QByteArray m_temp;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace win
