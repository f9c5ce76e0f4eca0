/*
 * Tests the entry control's text rules. hlen counts code-page bytes: one for each ASCII character
 * and two for each Hangul character or NUL, and it raises an overflow error past 32767 characters.
 * checkByteLimit cuts an over-long text once, to the longest prefix that fits, and a maxLength of
 * 0 means no limit. filterDigitKey passes digits and backspace and turns every other key into 0.
 */
#include "controls/entry/TextRules.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace QMOcx;

TEST(TextRules, HlenCountsCodePageBytes)
{
    struct Case {
        const char *text;
        // The expected count in code-page bytes, not in characters: "A1-가" has four characters but
        // five bytes.
        int bytes;
    } cases[] = {
        {"", 0}, {"ab", 2}, {"ab가", 4}, {"가나다", 6}, {"A1-가", 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hlen(QString::fromUtf8(c.text)), c.bytes) << c.text;
    EXPECT_EQ(hlen(QString(QChar(0))), 2) << "NUL counts two";
}

TEST(TextRules, HlenOverflowsPast32767Characters)
{
    // 32767 characters is the last count that hlen still returns as a number.
    EXPECT_EQ(hlen(QString(32767, u'a')), 32767);
    try {
        // One character more must throw vb::Error with errOverflow; reaching the FAIL line means
        // nothing was thrown.
        hlen(QString(32768, u'a'));
        FAIL() << "no overflow";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errOverflow);
    }
}

TEST(TextRules, ByteLimitCutsOnceToTheLongestFittingPrefix)
{
    struct Case {
        const char *text;
        int maxLength;
        bool tooLong;
        const char *kept;
    } cases[] = {
        {"가나다라마바", 10, true, "가나다라마"}, // 12 bytes: one character off
        {"가나다라마", 10, false, "가나다라마"},
        {"abcdefghijk", 10, true, "abcdefghij"},
        {"abcd가", 5, true, "abcd"},            // a Hangul never split in half
        {"가", 1, true, ""},
        {"TEXT1", 3, false, "TEXT1"},           // a new box's own text is exempt
        {"text1", 1, false, "text1"},
        {"text12", 3, true, "tex"},
        {"아주 긴 글자도 괜찮다", 0, false, "아주 긴 글자도 괜찮다"}, // 0 means no limit
        {"", 1, false, ""},
    };
    // Each case checks both the tooLong flag and the text kept, so a cut that sets the flag but
    // keeps the wrong prefix still fails.
    for (const Case &c : cases) {
        const ByteLimitResult r = checkByteLimit(QString::fromUtf8(c.text), c.maxLength);
        EXPECT_EQ(r.tooLong, c.tooLong) << c.text;
        EXPECT_EQ(r.text, QString::fromUtf8(c.kept)) << c.text;
    }
}

TEST(TextRules, DigitsFilterPassesDigitsAndBackspaceOnly)
{
    // Key code 8 is backspace, which comes back unchanged like the digits.
    for (int16_t k : {int16_t('0'), int16_t('7'), int16_t('9'), int16_t(8)})
        EXPECT_EQ(filterDigitKey(k), k) << k;
    // Every rejected key comes back as 0, including Enter (13), Escape (27), a Hangul syllable and
    // a full-width digit.
    for (int16_t k : {int16_t('a'), int16_t('-'), int16_t('.'), int16_t(' '), int16_t(13), int16_t(27),
                      int16_t(u'가'), int16_t(0xFF11) /* full-width 1 */})
        EXPECT_EQ(filterDigitKey(k), 0) << k;
}
