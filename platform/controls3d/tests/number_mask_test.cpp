/*
 * Table tests for the number mask helpers: plain text without exponents, formatting with a
 * NumberMask and parsing the result back, and the checks made while a number is typed. In
 * FormatsAndReadsBack, kept is the value parseNumber returns for the formatted text. It can differ
 * from the formatted value because of rounding.
 */
#include "platform/controls3d/NumberMask.h"

#include <gtest/gtest.h>

#include <limits>

using namespace controls3d;

TEST(NumberMask, PlainTextNeverUsesExponents)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{0, "0"},
                 {1.5, "1.5"},
                 {-2.25, "-2.25"},
                 {1e-5, "0.00001"},
                 {1.5e20, "150000000000000000000"},
                 {123456789012345678.0, "123456789012346000"},
                 {0.1 + 0.2, "0.3"},
                 {std::numeric_limits<double>::infinity(), "Inf"},
                 {-std::numeric_limits<double>::infinity(), "-Inf"}};
    // The large case and the 0.1 + 0.2 case show values rounded to 15 significant digits before
    // they are written out.
    for (const auto &c : cases)
        EXPECT_EQ(plainNumberText(c.value), c.text) << c.value;
}

TEST(NumberMask, FormatsAndReadsBack)
{
    NumberMask grouped;
    grouped.showThousandSep = true;
    grouped.decimalPlaces = 0;
    NumberMask fixed2;
    fixed2.decimalPlaces = 2;
    fixed2.decimalFixed = true;
    NumberMask free2;
    free2.decimalPlaces = 2;
    NumberMask korean;
    korean.showCurrency = true;
    korean.showThousandSep = true;
    korean.thousandDigits = 4;
    NumberMask any;
    const struct {
        const NumberMask *mask;
        double value;
        const char *text;
        double kept;
    } cases[] = {
        {&grouped, 999999, "999,999", 999999},
        {&grouped, -1234.5, "-1,235", -1235},
        {&grouped, 12, "12", 12},
        {&fixed2, 3.14159, "3.14", 3.14},
        {&fixed2, 2.005, "2.01", 2.01},
        {&fixed2, 7, "7.00", 7},
        {&free2, 7.5, "7.5", 7.5},
        {&korean, 12345678, "₩1234,5678", 12345678},
        {&any, 0.125, "0.125", 0.125},
    };
    // Grouping with no decimals rounds -1234.5 to -1235. The fixed two-decimal mask gives 2.01 for
    // 2.005, although that double lies just below 2.005.
    for (const auto &c : cases) {
        EXPECT_EQ(formatNumber(c.value, *c.mask), QString::fromUtf8(c.text)) << c.value;
        EXPECT_DOUBLE_EQ(parseNumber(QString::fromUtf8(c.text), *c.mask), c.kept) << c.text;
    }
    EXPECT_EQ(parseNumber("", any), 0);
    EXPECT_EQ(parseNumber("-", any), 0);
}

TEST(NumberMask, TypedTextsAndRegrouping)
{
    NumberMask m;
    m.showThousandSep = true;
    m.decimalPlaces = 2;
    m.wholePlaces = 6;
    const struct {
        const char *text;
        bool ok;
    } typed[] = {{"", true}, {"-", true}, {"1,2345", true}, {"12.", true}, {"1.234", false},
                 {"1234567", false}, {"1-2", false}, {"1.2.3", false}, {"12a", false}};
    // Incomplete but possible texts such as - or 12. are accepted, and so is a misplaced group
    // separator. A third decimal, a seventh whole digit beyond wholePlaces 6, an inner minus, a
    // second point or a letter are refused.
    for (const auto &t : typed)
        EXPECT_EQ(isTypedNumber(t.text, m), t.ok) << t.text;

    const Regrouped r = regroup("1,2345", 6, m);
    EXPECT_EQ(r.text, "12,345");
    EXPECT_EQ(r.caret, 6);
    // Caret 2 is after 12, so it stays at 2 with the comma placed just after it.
    const Regrouped mid = regroup("12345", 2, m);
    EXPECT_EQ(mid.text, "12,345");
    EXPECT_EQ(mid.caret, 2) << "the caret stays after the second digit";
}
