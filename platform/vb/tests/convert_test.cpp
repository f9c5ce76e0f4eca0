#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

TEST(Val, ReadsTheLongestLeadingNumber)
{
    const struct { const char *text; double value; } cases[] = {
        {"", 0}, {"  12 34", 1234}, {"1,234", 1}, {"-3.5e2x", -350}, {".5", 0.5},
        {"-", 0}, {"abc", 0}, {"&H1F", 31}, {"&HFFFF", -1}, {"&O17", 15}, {"1.2.3", 1.2},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Rounding, IntegerConversionsRoundHalfToEvenAndOverflow)
{
    EXPECT_EQ(vb::CInt(2.5), 2);
    EXPECT_EQ(vb::CInt(3.5), 4);
    EXPECT_EQ(vb::CInt(-2.5), -2);
    EXPECT_EQ(vb::CInt(32767.4), 32767);
    try {
        vb::CInt(32767.5);
        FAIL();
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), 6);
    }
}
