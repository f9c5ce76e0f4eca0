#pragma once
// What the download remembers between runs, in the current user's registry:
// the release time of each signed file it installed, so that an older signed
// release is never installed over a newer one, and the server copies it
// refused, so that an unchanged refused copy is neither fetched nor reported
// again at every start. A record that cannot be written is told to the
// customer, with the hive, why, the file or address and what to do.
#include <QDateTime>
#include <QString>
#include <optional>

namespace download {

std::optional<QDateTime> installedRelease(const QString &localPath);
void rememberInstalled(const QString &localPath, const QDateTime &released);

// serverTime: the server's modification time of the refused copy.
bool refusedBefore(const QString &address, const QDateTime &serverTime);
void rememberRefused(const QString &address, const QDateTime &serverTime);
void forgetRefused(const QString &address);

} // namespace download
