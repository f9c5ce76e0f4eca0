/*
 * Gives each thread its own download state and builds addresses and paths by joining a trimmed
 * head and tail with a single slash.
 */
#include "download/DownloadState.h"

#include <QUrl>

namespace download {

DownloadState &downloadState()
{
    // thread_local gives each thread a separate state, created on the first call there.
    thread_local DownloadState state;
    return state;
}

namespace {

QString joinWith(const QString &head, QChar separator, const QString &tail)
{
    QString joined = head.trimmed();
    if (!joined.endsWith(separator))
        joined += separator;
    return joined + tail;
}

} // namespace

QString joinAddress(const QString &baseAddress, const QString &fileName)
{
    return joinWith(baseAddress, u'/', QString::fromLatin1(QUrl::toPercentEncoding(fileName.trimmed())));
}

QString joinLocalPath(const QString &folder, const QString &fileName)
{
    return joinWith(folder, u'/', fileName.trimmed());
}

} // namespace download
