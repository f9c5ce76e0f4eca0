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

    // A missing file or key reads as empty; the launcher then reports the
    // connection it cannot open instead of guessing an address.
    static LauncherSettings load(const QString &path = defaultPath());
    // Writes the file owner-only (mode 0600 from its first byte).
    bool save(const QString &path = defaultPath()) const;
    static QString defaultPath();
};

} // namespace launcher
