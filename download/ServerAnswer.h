#pragma once
// How the download reads the server's answer to a request.
#include <QString>

namespace inet {
class Inet;
}

namespace download {

enum class Answer { Found, NotOffered };

// Waits for the response's headers. 2xx is Found; 401, 403 and 404 mean the
// server does not offer the file. No answer at all, or any other status (an
// error page must never be taken for the file), cancels the request and
// raises errDownloadFailed naming `what`.
Answer awaitAnswer(inet::Inet &inet, const QString &what);

[[noreturn]] void raiseDownloadError(const QString &description);

} // namespace download
