#pragma once
// The transfer of one file that the update check has decided on: into a
// temporary file beside the local copy, checked against the announced length
// and, for programs and components, against its detached signature; only then
// does it replace the local copy and take the server's time. Anything short
// of that leaves the local copy exactly as it was.
#include "Signature.h"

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

enum class SignatureRefusal { None, NoKey, BadKey, NotPublished, Malformed, Mismatch };

struct DownloadOutcome {
    bool installed = false;
    SignatureRefusal refusal = SignatureRefusal::None;
};

// Fetches state.fullAddress into state.localPath. Raises errDownloadFailed
// (and vb::errPathNotFound for a folder that cannot be made) when the file
// could not be fetched whole; a refused signature is an outcome, not an error.
DownloadOutcome fetchAndInstall(inet::Inet &inet, const DownloadState &state, ProgressListener &listener);

// The Korean message that tells the user why the new copy was not installed.
QString refusalMessage(const QString &fileName, SignatureRefusal refusal, bool keepsLocalCopy);

} // namespace download
