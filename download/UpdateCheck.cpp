#include "download/UpdateCheck.h"

#include "download/DownloadState.h"
#include "download/ReleaseBook.h"
#include "download/ServerAnswer.h"
#include "download/VelDownbas.h"
#include "download/Waiting.h"
#include "platform/inet/HttpDate.h"
#include "platform/inet/Inet.h"
#include "platform/win/Files.h"

#include <QFileInfo>

namespace download {

bool checkForUpdate(inet::Inet &inet, DownloadState &state)
{
    waitUntilIdle(inet);
    inet.Execute(state.fullAddress);
    state.error = false;
    // A copy another user could have changed is one the programs will not use: fetched again.
    const bool localExists = QFileInfo(state.localPath).isFile() && win::ownFileRefusal(state.localPath).isEmpty();
    const QDateTime localTime = fnFileDate(state.localPath);

    const Answer answer = awaitAnswer(inet, state.fileName);
    const QString lastModified = inet.GetHeader(QStringLiteral("Last-Modified"));
    inet.Cancel();
    if (answer == Answer::NotOffered) {
        state.error = !localExists;
        return false;
    }
    const auto gmt = inet::parseHttpDate(lastModified);
    if (!gmt)
        raiseDownloadError(QStringLiteral("서버가 파일의 수정 시각을 알려 주지 않았습니다.\r\n%1").arg(state.fileName));
    state.serverTime = fnGmtToLocal(*gmt);
    if (refusedBefore(state.fullAddress, state.serverTime)) {
        // Refused already and unchanged since: the answer would be the same.
        state.error = !localExists;
        return false;
    }
    return !localExists || !sameMinute(localTime, state.serverTime);
}

} // namespace download
