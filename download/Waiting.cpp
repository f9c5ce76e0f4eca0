/*
 * Keeps the abandon flag in the thread's download state and builds every wait on waitTurn, which
 * hands on pending events, checks the flag and then waits briefly on the transfer. The flag is set
 * by abandonDownload and cleared when Download begins, so an abandon raises at the next wait of
 * the current download.
 */
#include "download/Waiting.h"

#include "download/DownloadState.h"
#include "download/VelDownload.h"
#include "platform/inet/Inet.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace download {

namespace {
// Each turn waits on the transfer for up to 10 ms, so a close is noticed soon after its event is
// processed.
constexpr int kSliceMs = 10;
}

DownloadAbandoned::DownloadAbandoned()
    : vb::Error(errDownloadAbandoned,
                QStringLiteral("업데이트 창을 닫아 받기를 그만두었습니다. 기존 파일을 그대로 두었습니다.\r\n%1")
                    .arg(downloadState().fileName.trimmed()),
                QStringLiteral("VelDownload"))
{}

void abandonDownload()
{
    downloadState().abandoned = true;
}

bool downloadAbandoned()
{
    return downloadState().abandoned;
}

void raiseIfAbandoned()
{
    if (downloadAbandoned())
        throw DownloadAbandoned();
}

void waitTurn(inet::Inet &inet)
{
    ui::services().processEvents();
    // The request is cancelled before the throw so the transfer control is not left running for
    // its next user.
    if (downloadAbandoned()) {
        inet.Cancel();
        raiseIfAbandoned();
    }
    inet.waitForActivity(kSliceMs);
}

void waitFor(inet::Inet &inet, const std::function<bool()> &done)
{
    while (!done())
        waitTurn(inet);
}

void waitUntilIdle(inet::Inet &inet)
{
    waitFor(inet, [&] { return !inet.StillExecuting(); });
}

void waitForHeaders(inet::Inet &inet)
{
    waitFor(inet, [&] { return inet.headersComplete() || !inet.StillExecuting(); });
}

} // namespace download
