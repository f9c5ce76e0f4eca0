/*
 * Checks the code-page conversions against fixed examples: the byte length of a text, the number
 * given for one character, a round trip through bytes, and cutting a text to a byte limit without
 * splitting a character.
 */
#include "platform/win/Cp949.h"

#include <gtest/gtest.h>

using namespace win;

TEST(WinCp949, ByteLengths)
{
    const struct { const char *text; int bytes; } cases[] = {
        {"", 0}, {"abc 123", 7}, {"가", 2}, {"한글", 4}, {"원사A-1 입고", 12}, {"똠", 2},
        {"é", 1},          // no such letter in the code page: the one "?" byte
        {"😀", 1},         // one character outside the BMP, one "?"
        {"a😀b", 3}, {"€", 2}, {"ｱ", 1}, {"\t\n", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp949Length(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

// Two-byte characters come out negative, as a signed 16-bit value: 가 is B0A1, and 45217 less 65536
// gives -20319.
TEST(WinCp949, CharacterCodesAsTheRuntimeGivesThem)
{
    const struct { char16_t ch; int code; } cases[] = {
        {u'A', 65}, {u' ', 32}, {u'/', 47}, {u'$', 36}, {u'가', -20319} /* B0A1 */, {u'힝', -14082} /* C8FE */, {u'똠', -29597} /* 8C63 */,
        {u'é', 63}, {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp949Code(QChar(c.ch)), c.code) << int(c.ch);
}

TEST(WinCp949, RoundTripAndPrefix)
{
    const QString text = QStringLiteral("면사 30수/2합 €");
    EXPECT_EQ(fromCp949(toCp949(text)), text);
    EXPECT_EQ(toCp949(QStringLiteral("가A")), QByteArray("\xB0\xA1" "A"));
    EXPECT_EQ(toCp949(QStringLiteral("xéy")), QByteArray("x?y"));
    EXPECT_EQ(fromCp949(QByteArray("\xB0")), QString(QChar::ReplacementCharacter)); // cut in half

    // Cutting keeps whole characters: 가나다 at 5 bytes stops at 4, as 다 would make 6; the emoji
    // counts as its one "?" byte, so a😀 fits in 2.
    const struct { const char *text; int max; const char *prefix; } cases[] = {
        {"가나다", 5, "가나"}, {"가나다", 4, "가나"}, {"ab가", 3, "ab"}, {"ab가", 4, "ab가"},
        {"abc", 0, ""}, {"a😀b", 2, "a😀"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp949Prefix(QString::fromUtf8(c.text), c.max), QString::fromUtf8(c.prefix)) << c.text << c.max;
}
