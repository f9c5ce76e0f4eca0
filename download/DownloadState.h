#pragma once
// What the download component keeps once per thread: the values one Download
// call leaves for the next (also for another VelDownload object), and the
// server time that the update check hands to the transfer.
#include <QDateTime>
#include <QString>

namespace download {

struct DownloadState {
    QString url;          // base address of the web folder
    QString saveLoc;      // local folder
    QString fileName;
    QString fullAddress;  // url and file name joined
    QString localPath;    // local folder and file name joined
    bool isDowned = false;
    bool error = false;
    QDateTime serverTime; // the server's modification time, local time
    QString verifyKey;    // base64 Ed25519 public key that programs and components must be signed with
};

DownloadState &downloadState();

// The web address of a file: the trimmed base address, "/" unless it ends with
// one, and the trimmed file name with the characters a URL cannot carry encoded.
QString joinAddress(const QString &baseAddress, const QString &fileName);
// The local path: the trimmed folder, "/" unless it ends with one, the trimmed file name.
QString joinLocalPath(const QString &folder, const QString &fileName);

} // namespace download
