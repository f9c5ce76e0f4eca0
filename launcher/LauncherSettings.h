#pragma once
// The launcher's and installer's own settings, kept beside the data-source
// aliases in the configuration folder and readable by their owner only: the
// database hosts and web addresses of both connection modes, the host the
// password change uses inside the network, the database password and the
// public key that downloaded programs and components must be signed with.
//
//   [server]
//   internal=db.inside.example
//   external=db.example.com
//   password_change_internal=db2.inside.example
//   [web]
//   internal=http://db.inside.example
//   external=http://db.example.com
//   [database]
//   password=…
//   [download]
//   verify_key=<base64 Ed25519 public key>
//   max_bytes=1073741824        largest file accepted
//   stall_bytes_per_second=256  a transfer slower than this …
//   stall_seconds=60            … for this long is given up
//   deadline_seconds=3600       and so is one that takes longer than this
// The transfer limits are optional; a missing or unusable value takes its default.
#include "download/DownloadState.h"

#include <QString>

namespace launcher {

struct LauncherSettings {
    QString internalServer;
    QString externalServer;
    QString passwordChangeInternalServer;
    QString internalWeb; // scheme and host, no trailing "/"
    QString externalWeb;
    QString dbPassword;
    QString verifyKey;
    QString maxBytes;
    QString stallBytesPerSecond;
    QString stallSeconds;
    QString deadlineSeconds;

    download::DownloadLimits downloadLimits() const;

    // A missing file or key reads as empty; the launcher then reports the
    // connection it cannot open instead of guessing an address.
    static LauncherSettings load(const QString &path = defaultPath());
    // Writes the file owner-only (mode 0600 from its first byte).
    bool save(const QString &path = defaultPath()) const;
    static QString defaultPath();
};

} // namespace launcher
