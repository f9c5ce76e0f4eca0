// The result tip both notice screens show under "조회정보".
#include "app/screens/notice/NoticeTip.h"

#include <gtest/gtest.h>

using notice::resultTip;

namespace {

TEST(NoticeTip, FourLinesWithTheClockAndTheTicks)
{
    // The notice day loses its spaces, the counts get thousands separators, and 2340 ms shows as
    // 2.3 seconds.
    EXPECT_EQ(resultTip(QStringLiteral(" 2024/03/05 "), QDateTime(QDate(2024, 3, 6), QTime(14, 5, 9)), 1234, 1300, 2340),
              "기준일자 : 2024/03/05\r\n조회일시 : 2024/03/06 14:05:09\r\n"
              "레코드수 : 1,234 건 (라인수 : 1,300 라인)\r\n소요시간 : 2.3초");
    // Counts below a thousand show no separator, and with no ticks the optional decimal leaves
    // "0.".
    EXPECT_EQ(resultTip(QStringLiteral("2024/03/05"), QDateTime(QDate(2024, 3, 6), QTime(4, 0, 0)), 1, 5, 0),
              "기준일자 : 2024/03/05\r\n조회일시 : 2024/03/06 04:00:00\r\n"
              "레코드수 : 1 건 (라인수 : 5 라인)\r\n소요시간 : 0.초");
}

} // namespace
