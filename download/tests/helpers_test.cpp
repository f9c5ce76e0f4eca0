// Time, file-time and progress-text helpers of the download component.
#include "download/ProgressText.h"
#include "download/VelDownbas.h"
#include "platform/win/FileTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace download;

namespace {

// Runs a case in a given time zone and puts the process's zone back after it.
class ZoneScope {
public:
    explicit ZoneScope(const char *zone)
        : m_had(std::getenv("TZ") != nullptr), m_old(m_had ? std::getenv("TZ") : "")
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had;
    std::string m_old;
};

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

} // namespace

TEST(RemainTime, BoundariesOfSecondsMinutesAndHours)
{
    struct Case { float seconds; const char *text; };
    const Case cases[] = {
        {0, "0 초"},
        {59, "59 초"},
        {60, "1 분 0 초"},
        {61.5f, "1 분 2 초"},      // 61.5 rounds half to even: 62
        {3599, "59 분 59 초"},
        {3600, "1 시간 0 분"},
        {59.5f, "0 시간 1 분"},    // between the bands
        {7290, "2 시간 2 분"},     // 121.5 minutes round half to even: 122 mod 60
        {-5, "-1 시간 0 분"},      // hours rounded down
        {4398046511104.0f, "1221679586 시간 25 분"}, // 2^42 s: minutes beyond 32 bits, no overflow
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnRemainTime(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(ProgressText, PercentAndRemainingTime)
{
    struct Case { qint64 value, maximum; const char *text; };
    const Case cases[] = {
        {0, 200, "0 %"}, {1, 200, "0 %"}, {3, 200, "2 %"}, {5, 200, "2 %"}, // 0.5, 1.5, 2.5 round half to even
        {100, 200, "50 %"}, {200, 200, "100 %"}, {250, 200, "100 %"},         // more than announced stays at 100
        {0, 0, "100 %"},                                                       // an empty file
    };
    for (const Case &c : cases)
        EXPECT_EQ(percentText(c.value, c.maximum), QString::fromUtf8(c.text)) << c.value << "/" << c.maximum;

    // 100 of 1000 bytes in 2 s: 900 bytes left at 50 bytes a second, plus one.
    EXPECT_EQ(remainTimeText(100, 1000, 2.0), QStringLiteral("남은시간 : 19 초"));
    EXPECT_EQ(remainTimeText(1000, 1000, 2.0), QStringLiteral("남은시간 : 1 초"));
    EXPECT_FALSE(remainTimeText(0, 1000, 2.0).has_value());   // no rate yet
    EXPECT_FALSE(remainTimeText(100, 1000, 0.0).has_value());
}

TEST(TimeZone, BiasFollowsTheZoneInForce)
{
    {
        const ZoneScope seoul("Asia/Seoul");
        EXPECT_EQ(fnTimeZoneBias(), 32400);
    }
    {
        const ZoneScope posix("XST+03:30");   // three and a half hours behind GMT
        EXPECT_EQ(fnTimeZoneBias(), -12600);
    }
    {
        const ZoneScope utc("UTC");
        EXPECT_EQ(fnTimeZoneBias(), 0);
    }
    {
        // With daylight time the bias is the one in force today, whatever the season.
        const ZoneScope newYork("America/New_York");
        const time_t now = std::time(nullptr);
        struct tm parts {};
        ::localtime_r(&now, &parts);
        EXPECT_EQ(fnTimeZoneBias(), parts.tm_gmtoff);
    }
}

TEST(TimeZone, GmtToLocalUsesTheOffsetOfThatDate)
{
    const ZoneScope seoul("Asia/Seoul");
    const QDateTime gmt(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);
    EXPECT_EQ(fnGmtToLocal(gmt).toString("yyyy/MM/dd HH:mm:ss"), "2024/03/05 15:07:08");

    const ZoneScope berlin("Europe/Berlin");
    // A winter file seen in summer (and the other way round) keeps its wall-clock time.
    EXPECT_EQ(fnGmtToLocal(QDateTime(QDate(2024, 1, 10), QTime(12, 0), Qt::UTC)).toString("HH:mm"), "13:00");
    EXPECT_EQ(fnGmtToLocal(QDateTime(QDate(2024, 7, 10), QTime(12, 0), Qt::UTC)).toString("HH:mm"), "14:00");
}

TEST(FileTime, MinuteComparison)
{
    struct Case { QDateTime a, b; bool same; };
    const Case cases[] = {
        {local(2024, 3, 5, 10, 0, 0), local(2024, 3, 5, 10, 0, 59), true},
        {local(2024, 3, 5, 10, 0, 59), local(2024, 3, 5, 10, 1, 0), false},
        {local(2024, 3, 5, 10, 0, 0), local(2024, 3, 6, 10, 0, 0), false},
        {local(2024, 3, 5, 10, 0, 0), local(2025, 3, 5, 10, 0, 0), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sameMinute(c.a, c.b), c.same) << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
}

TEST(FileTime, StampAndReadBack)
{
    const ZoneScope seoul("Asia/Seoul");
    QTemporaryDir dir;
    const QString path = dir.filePath("a.RPT");
    QFile(path).open(QIODevice::WriteOnly);

    // Local time 15:07:08 in Seoul is 06:07:08 UTC.
    ASSERT_TRUE(fnSetFileTime(path, local(2024, 3, 5, 15, 7, 8), true));
    EXPECT_EQ(*win::lastWriteTime(path), QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC));
    EXPECT_EQ(fnFileDate(path), local(2024, 3, 5, 15, 7, 8));

    ASSERT_TRUE(fnSetFileTime(path, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8)), false));
    EXPECT_EQ(fnFileDate(path), local(2024, 3, 5, 15, 7, 8));

    // Never creates a file; no file reads as 1900/01/01 00:00:00, and so does a folder.
    EXPECT_FALSE(fnSetFileTime(dir.filePath("missing"), local(2024, 3, 5, 0, 0, 0), true));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
    EXPECT_EQ(fnFileDate(dir.filePath("missing")), local(1900, 1, 1, 0, 0, 0));
    EXPECT_EQ(fnFileDate(dir.path()), local(1900, 1, 1, 0, 0, 0));
}

TEST(SystemDirectory, LongPathsAreKeptWhole)
{
    QTemporaryDir home;
    const QString deep = home.filePath("a-folder-name-well-beyond-thirty-characters/and-deeper");
    qputenv("QM_HOME", deep.toUtf8());
    EXPECT_EQ(fnSysDir(), deep + "/system");
    EXPECT_FALSE(fnSysDir().endsWith('/'));
    qunsetenv("QM_HOME");
}
