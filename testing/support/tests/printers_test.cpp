// What a failing comparison shows of Qt's values: the text itself, as the
// customer reads it, without any include of the test's own.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

TEST(FailurePrinting, QtTextsPrintAsTheirText)
{
    EXPECT_EQ(testing::PrintToString(QStringLiteral("조회할 자료가 없습니다.")), "\"조회할 자료가 없습니다.\"");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
    EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("확인"), QStringLiteral("취소")}),
              "{ \"확인\", \"취소\" }");
    EXPECT_EQ(testing::PrintToString(QByteArray("HTTP/1.1 200 OK")), "\"HTTP/1.1 200 OK\"");
    EXPECT_EQ(testing::PrintToString(QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC)),
              "2024-03-05T06:07:08.000Z");
}
