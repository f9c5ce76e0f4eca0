/*
 * Implements the late-bound component: the constructor registers the string properties, the
 * Download method and the read-only IsDowned under fixed dispatch ids, and every one of them reads
 * or writes the thread's DownloadState rather than fields of the object. Download merges its
 * arguments into that state, derives the address and local path, asks checkForUpdate through a
 * transfer control made on first use whether to fetch, and hands any fetch to the progress window.
 * The outcome then updates the installed and refused records and the error flag that decides the
 * return value.
 */
#include "download/VelDownload.h"

#include "download/DownloadState.h"
#include "download/ReleaseBook.h"
#include "download/UpdateCheck.h"
#include "download/frmDown.h"
#include "platform/inet/Inet.h"
#include "platform/ui/Services.h"

#include <QFileInfo>

namespace download {

namespace {

// Ids start at 1 and follow this order; they are the numbers late-bound callers reach the members
// by, so inserting a name shifts the ones after it.
enum DispId : int { idUrl = 1, idSaveLoc, idFileName, idDownload, idIsDowned, idVerifyKey };

// A missing or empty optional argument leaves the stored value.
QString argument(const com::Args &args, size_t index)
{
    // An index past the supplied arguments, a missing optional and a null variant all give an
    // empty string, which replaceUnlessEmpty then ignores.
    if (index >= args.size() || args[index].isMissing() || args[index].isNull())
        return {};
    return args[index].toString();
}

void replaceUnlessEmpty(QString &stored, const QString &value)
{
    if (!value.isEmpty())
        stored = value;
}

} // namespace

VelDownload::VelDownload()
    : m_window(std::make_unique<frmDown>())
{
    // Getter and setter capture the pointer to member by value and go through downloadState() on
    // every call, so no field of this object holds the value.
    auto stringProperty = [this](const QString &name, int id, QString DownloadState::*field) {
        addProperty(
            name, id, [field](com::Args &) { return com::Variant(downloadState().*field); },
            [field](com::Args &, const com::Variant &value) { downloadState().*field = value.toString(); });
    };
    stringProperty(QStringLiteral("Url"), idUrl, &DownloadState::url);
    stringProperty(QStringLiteral("SaveLoc"), idSaveLoc, &DownloadState::saveLoc);
    stringProperty(QStringLiteral("FileName"), idFileName, &DownloadState::fileName);
    // Missing arguments become empty strings, so a call with no arguments reuses the stored Url,
    // SaveLoc and FileName.
    addMethod(QStringLiteral("Download"), idDownload, [this](com::Args &args) {
        return com::Variant(Download(argument(args, 0), argument(args, 1), argument(args, 2)));
    });
    // IsDowned is registered with a getter only, so late-bound callers can read it but not set it.
    addProperty(QStringLiteral("IsDowned"), idIsDowned, [this](com::Args &) { return com::Variant(IsDowned()); });
    stringProperty(QStringLiteral("VerifyKey"), idVerifyKey, &DownloadState::verifyKey);
}

VelDownload::~VelDownload() = default;

QString VelDownload::Url() const { return downloadState().url; }
void VelDownload::setUrl(const QString &url) { downloadState().url = url; }
QString VelDownload::SaveLoc() const { return downloadState().saveLoc; }
void VelDownload::setSaveLoc(const QString &folder) { downloadState().saveLoc = folder; }
QString VelDownload::FileName() const { return downloadState().fileName; }
void VelDownload::setFileName(const QString &fileName) { downloadState().fileName = fileName; }
QString VelDownload::VerifyKey() const { return downloadState().verifyKey; }
void VelDownload::setVerifyKey(const QString &base64) { downloadState().verifyKey = base64; }
bool VelDownload::IsDowned() const { return downloadState().isDowned; }
SignatureRefusal VelDownload::lastRefusal() const { return downloadState().lastRefusal; }

bool VelDownload::fnNeedDownload()
{
    // The control is made once and reused; the transfer limits are applied again on every check
    // because the state may have changed them between calls.
    if (!m_checkInet)
        m_checkInet = std::make_unique<inet::Inet>();
    m_checkInet->setLimits(downloadState().limits.transfer);
    return checkForUpdate(*m_checkInet, downloadState());
}

bool VelDownload::Download(const QString &newUrl, const QString &newSaveLoc, const QString &newFileName)
{
    DownloadState &state = downloadState();
    replaceUnlessEmpty(state.url, newUrl);
    replaceUnlessEmpty(state.saveLoc, newSaveLoc);
    replaceUnlessEmpty(state.fileName, newFileName);
    state.fullAddress = joinAddress(state.url, state.fileName);
    state.localPath = joinLocalPath(state.saveLoc, state.fileName);
    // The per-call results are reset before the check, so an error raised during it leaves
    // isDowned false and lastRefusal None rather than the previous call's values; clearing
    // abandoned here is what ends an earlier abandon.
    state.isDowned = false;
    state.lastRefusal = SignatureRefusal::None;
    state.abandoned = false;

    // When no fetch is needed, state.error is whatever checkForUpdate left: set only when the
    // server does not offer the file, or the copy was refused before, and there is no local copy.
    if (fnNeedDownload()) {
        const DownloadOutcome outcome = m_window->sbgDownload();
        state.isDowned = outcome.installed;
        // Dropping the address from the refused records lets a later refusal of a new copy be
        // recorded afresh.
        if (outcome.installed)
            forgetRefused(state.fullAddress);
        if (outcome.refusal != SignatureRefusal::None) {
            // A refusal counts as an error only when no local file exists afterwards; with one,
            // Download still returns true.
            const bool keepsLocalCopy = QFileInfo(state.localPath).isFile();
            state.error = !keepsLocalCopy;
            state.lastRefusal = outcome.refusal;
            // Only refusals about the copy itself are recorded with the server time, so
            // refusedBefore skips that copy on later checks until the server's time changes.
            if (refusalConcernsTheCopy(outcome.refusal))
                rememberRefused(state.fullAddress, state.serverTime);
            if (m_reportsRefusals)
                ui::msgBox(refusalMessage(state.fileName, outcome.refusal, keepsLocalCopy),
                           QString::fromUtf8(kUpdateWindowTitle), ui::Icon::Exclamation);
        }
    }
    // Errors raised by the check or the fetch propagate from here unchanged; otherwise the result
    // is false only when the error flag was left set.
    return !state.error;
}

} // namespace download
