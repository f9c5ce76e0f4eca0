/*
 * Sorts a response, once its headers are in, into found or not offered, and turns any other answer
 * into a VelDownload error.
 */
#include "download/ServerAnswer.h"

#include "download/VelDownload.h"
#include "download/Waiting.h"
#include "platform/inet/Inet.h"
#include "platform/vb/Error.h"

namespace download {

void raiseDownloadError(const QString &description)
{
    vb::raise(errDownloadFailed, description, QStringLiteral("VelDownload"));
}

Answer awaitAnswer(inet::Inet &inet, const QString &what)
{
    waitForHeaders(inet);
    const int status = inet.statusCode();
    if (status >= 200 && status <= 299)
        return Answer::Found;
    if (status == 401 || status == 403 || status == 404)
        return Answer::NotOffered;
    // The response info is read before Cancel, and the request ends before either raise, so it
    // never runs on behind the error.
    const QString reason = inet.ResponseInfo();
    inet.Cancel();
    if (status == 0)
        raiseDownloadError(QStringLiteral("서버에 접속하지 못했습니다.\r\n%1\r\n(%2)").arg(what, reason));
    raiseDownloadError(QStringLiteral("서버가 파일을 보내지 않았습니다 (응답 %1).\r\n%2").arg(status).arg(what));
}

} // namespace download
