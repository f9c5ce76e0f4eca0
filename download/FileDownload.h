#pragma once
// The transfer of one file that the update check has decided on: streamed into
// a temporary file beside the local copy, counted against the announced
// length and the largest file accepted, and, for programs and components,
// hashed as it arrives and checked against the signed release manifest; only
// then does it replace the local copy and take the server's time. Anything
// short of that leaves the local copy exactly as it was.
#include "download/Signature.h"

#include <QList>
#include <QString>

namespace inet {
class Inet;
}

namespace download {

struct DownloadState;

class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    // The body is about to arrive; total is -1 when the server did not announce it.
    virtual void transferStarted(qint64 total) = 0;
    virtual void transferProgress(qint64 received, qint64 total) = 0;
};

enum class SignatureRefusal {
    None,
    NoKey,
    BadKey,
    NotPublished,
    SignatureTooLarge,
    Malformed,
    Mismatch,
    OtherName,
    OlderRelease,
};

// Refusals that say something about the server's copy itself, which stays
// refused until the server's copy changes; the others may mend on this side.
bool refusalConcernsTheCopy(SignatureRefusal refusal);

struct DownloadOutcome {
    bool installed = false;
    SignatureRefusal refusal = SignatureRefusal::None;
};

// Fetches state.fullAddress into state.localPath. Raises errDownloadFailed
// (and vb::errPathNotFound for a folder that cannot be made) when the file
// could not be fetched whole; a refused signature is an outcome, not an error.
DownloadOutcome fetchAndInstall(inet::Inet &inet, const DownloadState &state, ProgressListener &listener);

// Why a file was not installed, in the user's words.
QString refusalReason(SignatureRefusal refusal);
struct RefusedFile {
    QString fileName;
    SignatureRefusal refusal = SignatureRefusal::None;
    bool keepsLocalCopy = false;
};
// The Korean message that tells the user which new copies were not installed and why.
QString refusalMessage(const QList<RefusedFile> &files);
QString refusalMessage(const QString &fileName, SignatureRefusal refusal, bool keepsLocalCopy);

} // namespace download
