/*
 * Builds the four-line result tip from the notice day (trimmed), the query time, the record and
 * line counts and the elapsed milliseconds, with CR LF between the lines.
 */
#include "app/screens/notice/NoticeTip.h"

#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace notice {

QString resultTip(const QString &noticeDay, const QDateTime &now, int64_t records, int64_t lines, int64_t elapsedMs)
{
    // The elapsed milliseconds become seconds with one optional decimal: 2340 gives "2.3", and 0
    // gives "0." because the # digit drops.
    return QStringLiteral("기준일자 : ") + vb::Trim(noticeDay) + QStringLiteral("\r\n조회일시 : ")
           + vb::Format(now, QStringLiteral("yyyy/mm/dd hh:nn:ss")) + QStringLiteral("\r\n레코드수 : ")
           + vb::Format(double(records), QStringLiteral("#,###,##0")) + QStringLiteral(" 건 (라인수 : ")
           + vb::Format(double(lines), QStringLiteral("#,###,##0")) + QStringLiteral(" 라인)\r\n소요시간 : ")
           + vb::Format(double(elapsedMs) / 1000.0, QStringLiteral("#,##0.#")) + QStringLiteral("초");
}

} // namespace notice
