/*
 * Table-driven gtest cases fix how Val, CStr, CStrSingle, CInt, CLng, roundHalfEven, CDbl and
 * isNumeric convert, and how raised errors carry a number, a description and a source. Each table
 * case streams its input into the failure message. errorNumberOf turns a raised runtime error into
 * its number, with 0 for none, so an expected error is compared as a number.
 */
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "testing/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <new>

TEST(VbConvert, ValReadsTheLongestLeadingNumber)
{
    // Val skips blanks, tabs and line feeds anywhere ("  12 34" gives 1234) and stops at the first
    // character that cannot continue a number, such as a comma. D works as an exponent letter like
    // E. Hex up to four digits is read as a signed 16-bit value, so &HFFFF gives -1 and &H8000
    // gives -32768; wider hex is read as 32 bits, so &H10000 gives 65536 and &HFFFFFFFF gives -1.
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"  12 34", 1234}, {"1,234", 1}, {"-3.5e2x", -350}, {".5", 0.5}, {"-", 0},
        {"abc", 0}, {"1.2.3", 1.2}, {"\t-\n7", -7}, {"1e", 1}, {"1e+", 1}, {"2D3", 2000},
        {"12\r34", 12},                                  // a carriage return is not skipped
        {"+.25", 0.25}, {"1.", 1}, {"0012", 12}, {"1e-400", 0},
        {"&H1F", 31}, {"&h1f", 31}, {"&HFFFF", -1}, {"&H8000", -32768}, {"&H10000", 65536},
        {"&HFFFFFFFF", -1}, {"&O17", 15}, {"&O177777", -1}, {"&H", 0}, {"&Hz", 0}, {"&X12", 0},
        {"１２", 0},                                     // full-width digits are not digits here
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(VbConvert, ValOverflowIsAnError)
{
    // A value beyond the largest double raises instead of giving infinity.
    EXPECT_EQ(errorNumberOf([] { vb::Val(QStringLiteral("1e400")); }), vb::errOverflow);
    // Nine hex digits exceed 32 bits and raise instead of being truncated.
    EXPECT_EQ(errorNumberOf([] { vb::Val(QStringLiteral("&H1FFFFFFFF")); }), vb::errOverflow);
}

TEST(VbConvert, CStrGivesTheStandardTextForm)
{
    // CStr writes 15 significant digits, so 0.1 + 0.2 gives "0.3". It switches to E notation from
    // 1e15 up and below 0.0001, with a signed exponent of at least two digits. 999999999999999.9
    // rounds to 1E+15, and -0 prints as "0".
    const struct { double value; const char *text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"}, {1e15, "1E+15"}, {1234567890123456, "1.23456789012346E+15"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {-1.5e-7, "-1.5E-07"}, {1e100, "1E+100"},
        {999999999999999.9, "1E+15"}, {37.5, "37.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::CStr(c.value), QString::fromLatin1(c.text)) << c.value;
    // CStrSingle keeps 7 significant digits: 12345678 becomes 1.234568E+07.
    EXPECT_EQ(vb::CStrSingle(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(vb::CStrSingle(1234567.0f), QStringLiteral("1234567"));
    EXPECT_EQ(vb::CStrSingle(12345678.0f), QStringLiteral("1.234568E+07"));
}

TEST(VbConvert, IntegerConversionsRoundHalfToEvenAndOverflow)
{
    // Rounding happens before the range check: 32767.4 fits, and -32768.5 goes to the even -32768.
    const struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {32767.4, 32767},
        {-32768.5, -32768},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::CInt(c.in), c.out) << c.in;
    // 32767.5 rounds to 32768 and -32768.6 rounds to -32769, both out of range; NaN overflows too.
    for (double bad : {32767.5, -32768.6, 1e10, std::nan("")})
        EXPECT_EQ(errorNumberOf([bad] { vb::CInt(bad); }), vb::errOverflow) << bad;
    // CLng follows the same rule over the 32-bit range.
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.5), -2147483648LL);
    EXPECT_EQ(errorNumberOf([] { vb::CLng(2147483647.5); }), vb::errOverflow);
    EXPECT_DOUBLE_EQ(vb::roundHalfEven(-0.5), 0.0);
}

TEST(VbConvert, CDblReadsWholeNumbersOnly)
{
    // Unlike Val, CDbl treats a comma as a group separator, so "1,234" gives 1234 and not 1. It
    // also accepts surrounding blanks and hex.
    const struct { const char *text; double value; } good[] = {
        {" 12.5 ", 12.5}, {"1,234", 1234}, {"-1e3", -1000}, {"&H10", 16}, {".5", 0.5}, {"1.", 1},
    };
    for (const auto &c : good) {
        EXPECT_DOUBLE_EQ(vb::CDbl(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_TRUE(vb::isNumeric(QString::fromUtf8(c.text))) << c.text;
    }
    // The whole text must read as a number: trailing text, an inner blank, a lone sign, an
    // unfinished exponent or hex prefix, and inf or nan all give errTypeMismatch. isNumeric agrees
    // with CDbl on every case.
    for (const char *bad : {"", "  ", "-", "12abc", "abc", "inf", "nan", "1e", "&H", "&HG", "1 2"}) {
        EXPECT_EQ(errorNumberOf([bad] { vb::CDbl(QString::fromUtf8(bad)); }), vb::errTypeMismatch) << bad;
        EXPECT_FALSE(vb::isNumeric(QString::fromUtf8(bad))) << bad;
    }
}

TEST(VbError, CarriesNumberDescriptionAndSource)
{
    // raise with only a standard number fills in the standard description, and describe reads it
    // through the std::exception base.
    try {
        vb::raise(vb::errSubscript);
    } catch (const std::exception &e) {
        EXPECT_EQ(vb::describe(e), QStringLiteral("아래 첨자 사용이 잘못되었습니다."));
    }
    try {
        // When a number, description and source are passed, each one is kept, and what() returns
        // the description.
        vb::raise(70, QStringLiteral("잠김"), QStringLiteral("QMdown"));
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), 70);
        EXPECT_EQ(e.description(), QStringLiteral("잠김"));
        EXPECT_EQ(e.source(), QStringLiteral("QMdown"));
        EXPECT_STREQ(e.what(), "잠김");
    }
    // describe falls back to what() for an exception that is not a vb::Error.
    EXPECT_EQ(vb::describe(std::runtime_error("plain")), QStringLiteral("plain"));
}

TEST(VbError, TextsAreTheKoreanSystemsAndAFailedAllocationIsError7)
{
    const struct { int number; const char *text; } cases[] = {
        {vb::errTypeMismatch, "형식이 일치하지 않습니다."},
        {vb::errObjectRequired, "개체가 필요합니다."},
        {vb::errInvalidPropertyValue, "속성 값이 잘못되었습니다."},
        {vb::errPathFileAccess, "경로/파일 액세스 오류입니다."},
        {vb::errOutOfMemory, "메모리가 부족합니다."},
    };
    // standardDescription and a freshly made Error give the same text for each number.
    for (const auto &c : cases) {
        EXPECT_EQ(vb::standardDescription(c.number), QString::fromUtf8(c.text)) << c.number;
        EXPECT_EQ(vb::Error(c.number).description(), QString::fromUtf8(c.text)) << c.number;
    }
    // describe maps std::bad_alloc to the out-of-memory description.
    EXPECT_EQ(vb::describe(std::bad_alloc()), QStringLiteral("메모리가 부족합니다."));
}
