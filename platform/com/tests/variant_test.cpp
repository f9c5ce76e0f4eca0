/*
 * Checks Variant against the Automation rules: how each kind of value rounds to an integer and
 * reads as text, how currency and date values are written, and which runtime error number a failed
 * conversion raises. Each test runs a table of cases through one loop, so a new case is one more
 * row.
 */
#include "platform/com/Variant.h"
#include "platform/vb/Error.h"
#include "testing/support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace com;


TEST(VariantTest, ConversionsFollowAutomationRules)
{
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. True is -1,
    // spaces around digits are skipped, and an empty Variant gives 0 and empty text. Currency
    // 15000 reads as 1.5, so currency is kept in ten-thousandths, and 1.5 also rounds to the even
    // 2.
    const struct { Variant v; int16_t integer; QString text; } cases[] = {
        {Variant(2.5), 2, "2.5"},              // half to even
        {Variant(3.5), 4, "3.5"},
        {Variant(-2.5), -2, "-2.5"},
        {Variant(true), -1, "True"},
        {Variant(" 12 "), 12, " 12 "},
        {Variant::fromCurrency(15000), 2, "1.5"},
        {Variant(), 0, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.v.toInteger(), c.integer) << c.text.toStdString();
        EXPECT_EQ(c.v.toString(), c.text);
    }
}

TEST(VariantTest, TextFormsAreTheKoreanLocales)
{
    // Currency keeps four decimals, so the largest 64-bit value ends in four decimal digits. A
    // date shows only its day when its time is midnight, only its time when its day part is 0, and
    // both otherwise. A negative serial keeps its fraction as the time of day. A time that rounds
    // up to the end of the day moves to the next day's midnight, so only the day shows.
    const struct { Variant v; const char *text; } cases[] = {
        {Variant(1.1f), "1.1"},                                   // single: 7 digits
        {Variant(0.1 + 0.2), "0.3"},                              // double: 15 digits
        {Variant::fromCurrency(9223372036854775807LL), "922337203685477.5807"},
        {Variant::fromCurrency(-15000), "-1.5"},
        {Variant::fromDate(45306.0), "2024-01-15"},
        {Variant::fromDate(45306.5), "2024-01-15 오후 12:00:00"},
        {Variant::fromDate(45306.0 + 9.0 / 24 + 5.0 / 1440), "2024-01-15 오전 9:05:00"},
        {Variant::fromDate(0.25), "오전 6:00:00"},
        {Variant::fromDate(-1.25), "1899-12-29 오전 6:00:00"},
        {Variant::fromDate(45306.0 + 86399.9 / 86400), "2024-01-16"}, // rounds into the next day
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.v.toString(), QString::fromUtf8(c.text));
}

TEST(VariantTest, ConversionErrorsCarryTheRuntimeNumbers)
{
    // errorNumberOf runs each call and reports the error number it raised. Null fails both as text
    // and as a number, yet its displayText is empty, and a missing argument is a value of its own.
    const struct { const char *what; std::function<void()> call; int number; } cases[] = {
        {"16-bit overflow", [] { Variant(int32_t(40000)).toInteger(); }, vb::errOverflow},
        {"text that is no number", [] { Variant("abc").toDouble(); }, vb::errTypeMismatch},
        {"Null as text", [] { Variant::null().toString(); }, 94},
        {"Null as number", [] { Variant::null().toLong(); }, 94},
        {"number as object", [] { Variant(int32_t(1)).toObject(); }, vb::errObjectRequired},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorNumberOf(c.call), c.number) << c.what;
    EXPECT_EQ(Variant::null().displayText(), "");
    EXPECT_TRUE(Variant::missing().isMissing());
}
