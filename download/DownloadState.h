#pragma once
// What the download component keeps once per thread: the values one Download
// call leaves for the next (also for another VelDownload object), and the
// server time that the update check hands to the transfer.
#include "download/FileDownload.h"
#include "platform/inet/Inet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace download {

// Settings of the transfer; the defaults are generous for programs and
// templates and still end a server that drips or sends without end.
struct DownloadLimits {
    qint64 maxFileBytes = qint64(1) << 30; // refused beyond, announced or counted
    inet::TransferLimits transfer;
};

// A ".sig" holds a few lines; anything larger is not one.
inline constexpr qint64 kMaxSignatureBytes = 4096;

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
    DownloadLimits limits;
    SignatureRefusal lastRefusal = SignatureRefusal::None; // why the last Download did not install a signed file
    bool abandoned = false; // the user closed the update's windows since the last Download began
    QStringList toldHelperRefusals; // why a registration helper was refused, as the customer was told
};

DownloadState &downloadState();

// The web address of a file: the trimmed base address, "/" unless it ends with
// one, and the trimmed file name with the characters a URL cannot carry encoded.
QString joinAddress(const QString &baseAddress, const QString &fileName);
// The local path: the trimmed folder, "/" unless it ends with one, the trimmed file name.
QString joinLocalPath(const QString &folder, const QString &fileName);

} // namespace download
