#pragma once
// The download component's one class: keeps one local file equal to the file
// of the same name in a web folder, fetching it (with the progress window) only
// when there is no local copy or the server's modification time differs to the
// minute. A fetched file replaces the local copy only once it is complete and,
// for programs and components, once its detached signature verifies against
// the key set with setVerifyKey; otherwise the local copy stays as it was.
//
// Typed C++ callers link qm_download; late-bound callers create
// "QMdown.VelDownload" through the component registry and call the members
// Url, SaveLoc, FileName, Download, IsDowned and VerifyKey by name.
#include "download/FileDownload.h"
#include "platform/com/Dispatch.h"

#include <QString>
#include <memory>

namespace inet {
class Inet;
}

namespace download {

class frmDown;

inline constexpr const char *kVelDownloadProgId = "QMdown.VelDownload";
inline constexpr const char *kVelDownloadClassId = "{CF3A49FD-F0E3-4CEA-8F25-3AC89D5F01E1}";
inline constexpr const char *kVelDownloadInterfaceId = "{B90E76A3-9143-4425-87C4-424149E90015}";

// The error number of a Download that could not complete: the server could not
// be reached, answered with an error status other than 401/403/404, sent no
// usable Last-modified, or the transfer broke off; the local copy is untouched.
inline constexpr int errDownloadFailed = 35750;
// The error number of a Download that the user abandoned by closing the
// progress window or the window that runs the update; the local copy is untouched.
inline constexpr int errDownloadAbandoned = 35751;

class VelDownload : public com::Dispatch {
public:
    VelDownload();
    ~VelDownload() override;

    QString typeName() const override { return QStringLiteral("VelDownload"); }

    // Stored once per thread and shared by every VelDownload object of it.
    QString Url() const;
    void setUrl(const QString &url);
    QString SaveLoc() const;
    void setSaveLoc(const QString &folder);
    QString FileName() const;
    void setFileName(const QString &fileName);

    // The base64 Ed25519 public key that programs and components must be signed
    // with (a setting beside the web address). Shared like Url.
    QString VerifyKey() const;
    void setVerifyKey(const QString &base64);

    // Each non-empty argument replaces the stored value. False only when the
    // file is not to be had (the server answers 401, 403 or 404, or a program's
    // signature does not verify) and there is no local copy; true otherwise,
    // whether or not the file was fetched. Raises vb::Error errDownloadFailed
    // when the download could not complete.
    bool Download(const QString &newUrl = {}, const QString &newSaveLoc = {}, const QString &newFileName = {});
    // Whether the last Download installed a new copy of the file.
    bool IsDowned() const;

    // Why the last Download refused the server's copy of a signed file, None
    // when it did not. A refused copy is not fetched again until the server's copy
    // changes. Callers that refresh several files turn the per-file message
    // off and tell the user once about every refused file.
    SignatureRefusal lastRefusal() const;
    void setReportsRefusals(bool reports) { m_reportsRefusals = reports; }

    // The progress window, loaded with the object and shown only during a transfer.
    frmDown &progressWindow() { return *m_window; }

private:
    bool fnNeedDownload();

    std::unique_ptr<frmDown> m_window;
    std::unique_ptr<inet::Inet> m_checkInet; // the hidden window's transfer control, made on first use
    bool m_reportsRefusals = true;
};

} // namespace download
