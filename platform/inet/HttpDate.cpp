/*
 * Parses HTTP dates with libcurl's curl_getdate, which returns -1 for text it cannot read. Writes
 * instants in UTC with C-locale English day and month names.
 */
#include "platform/inet/HttpDate.h"

#include <QLocale>
#include <curl/curl.h>

namespace inet {

std::optional<QDateTime> parseHttpDate(const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return std::nullopt;
    const time_t seconds = curl_getdate(bytes.constData(), nullptr);
    if (seconds == -1)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QString formatHttpDate(const QDateTime &instant)
{
    // Month and day names are English whatever the user's locale.
    return QLocale::c().toString(instant.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
}

} // namespace inet
