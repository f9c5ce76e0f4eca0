#pragma once
// Whether the local copy must be fetched: the server's answer and its
// modification time against the local file's, to the minute.
namespace inet {
class Inet;
}

namespace download {

struct DownloadState;

// True when the file is to be fetched: the server offers it and there is no
// local copy or the two times differ. Leaves the server time in the state and
// sets its error flag when the server does not offer the file and there is no
// local copy. Only the response's headers are read; the body is left unfetched.
bool checkForUpdate(inet::Inet &inet, DownloadState &state);

} // namespace download
