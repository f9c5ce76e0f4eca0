/*
 * Checks vb's string functions for one-based positions, binary versus text comparison in InStr and
 * InStrRev, and bounds handling in Mid, Left and Right. Negative counts and zero starts must raise
 * errInvalidCall. Trim, case and replace helpers get single checks.
 */
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "testing/support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbStrings, PositionsAreOneBased)
{
    const QString s = QStringLiteral("가나다abcABC");
    // The first three characters occupy positions 1 to 3, so "abc" starts at 4 and "ABC" at 7.
    // From 5, binary comparison finds no "abc", but text comparison matches "ABC". An empty search
    // returns the start itself. A start of 10, one past the length, gives 0 rather than an error.
    const struct { int start; const char *find; CompareMethod cmp; int pos; } cases[] = {
        {1, "나", vbBinaryCompare, 2}, {1, "abc", vbBinaryCompare, 4}, {5, "abc", vbBinaryCompare, 0},
        {5, "abc", vbTextCompare, 7}, {1, "", vbBinaryCompare, 1}, {3, "", vbBinaryCompare, 3},
        {10, "C", vbBinaryCompare, 0}, {9, "C", vbBinaryCompare, 9}, {1, "zz", vbBinaryCompare, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InStr(c.start, s, QString::fromUtf8(c.find), c.cmp), c.pos) << c.start << c.find;
    // Two null strings give 0.
    EXPECT_EQ(InStr(QString(), QString()), 0);
    EXPECT_EQ(InStr(QStringLiteral("a,b,c"), QStringLiteral(",")), 2);
    EXPECT_EQ(InStrRev(QStringLiteral("a,b,c"), QStringLiteral(",")), 4);
    // InStrRev still counts positions from the left. A start of 3 limits the search to matches
    // ending by position 3, so the comma at 2 is found.
    EXPECT_EQ(InStrRev(QStringLiteral("a,b,c"), QStringLiteral(","), 3), 2);
    // The "ab" at 3 would run to position 4, past the start, so only the one at 1 counts.
    EXPECT_EQ(InStrRev(QStringLiteral("abab"), QStringLiteral("ab"), 3), 1);

    EXPECT_EQ(Mid(QStringLiteral("2014/01/31"), 6, 2), QStringLiteral("01"));
    EXPECT_EQ(Mid(QStringLiteral("2014/01/31"), 9), QStringLiteral("31"));
    // A start past the end gives an empty string, and a length past the end is cut to what
    // remains.
    EXPECT_EQ(Mid(QStringLiteral("abc"), 4, 2), QString());
    EXPECT_EQ(Mid(QStringLiteral("abc"), 2, 99), QStringLiteral("bc"));
    EXPECT_EQ(Left(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(Right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
}

TEST(VbStrings, ImpossiblePositionsRaiseInvalidCall)
{
    // A zero start where positions are one-based, and any negative length or count, must raise
    // rather than return.
    const std::function<void()> calls[] = {
        [] { InStr(0, QStringLiteral("a"), QStringLiteral("a")); },
        [] { Mid(QStringLiteral("a"), 0); },
        [] { Mid(QStringLiteral("a"), 1, -1); },
        [] { Left(QStringLiteral("a"), -1); },
        [] { Right(QStringLiteral("a"), -1); },
        [] { Space(-1); },
        [] { InStrRev(QStringLiteral("a"), QStringLiteral("a"), 0); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(errorNumberOf(calls[i]), errInvalidCall) << "call " << i;
}

TEST(VbStrings, TrimTakesOnlyBlanks)
{
    // Only spaces are trimmed. The tab stops trimming from the right once the final space is gone.
    EXPECT_EQ(Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
    EXPECT_EQ(UCase(QStringLiteral("abc가")), QStringLiteral("ABC가"));
    EXPECT_EQ(Replace(QStringLiteral("a\\b/c"), QStringLiteral("\\"), QString()), QStringLiteral("ab/c"));
    EXPECT_EQ(String(3, u'-'), QStringLiteral("---"));
}
