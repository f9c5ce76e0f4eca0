#pragma once
// Whole-file writes that never leave a half-written file behind.
#include <QByteArray>
#include <QString>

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

} // namespace win
