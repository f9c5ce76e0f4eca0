#pragma once
// Whole-file writes that never leave a half-written file behind.
#include <QByteArray>
#include <QString>

namespace win {

// Writes through a temporary file in the same folder and renames it into place,
// so readers see either the old or the new content. Creates the folder.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// As writeFileAtomically, with the file readable and writable by its owner only
// (mode 0600) from its first byte: for files that hold a password.
bool writeOwnerOnlyFile(const QString &path, const QByteArray &bytes);

} // namespace win
