/*
 * Checks vb::Format on number masks, date masks, text read as a number or date, and values that
 * have no finite digits. It also checks the digit helpers underneath it. formatFigure gives the
 * same text as Format but returns nullopt where no digits exist, whereas Format raises a runtime
 * error for some of those values. fixedDigits is a quick path that either writes unsigned digits
 * or returns -1 to defer. The random sweeps require every result it does give to match both
 * QString::number and exactRoundedDigits. roundedDigits is checked against the shared near-half
 * table and refuses digits that do not fit its buffer.
 */
#include "platform/vb/FixedDigits.h"
#include "platform/vb/Format.h"
#include "platform/vb/RoundedDigits.h"
#include "testing/support/ErrorNumber.h"
#include "testing/support/NearHalves.h"

#include <QString>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>

#include <gtest/gtest.h>

using vb::Format;

TEST(VbFormat, NumberMasks)
{
    // Each row is value, mask, expected text. Halves round away from zero: 2.5 gives "3", -2.5
    // gives "-3" and 999.5 gives "1,000". "#" drops a zero that "0" keeps, so 0 under "#,###" is
    // empty. A trailing "." stays even when the "#" after it writes nothing, so 3.04 under
    // "#,##0.#" gives "3.". "%" multiplies by 100 before rounding. Semicolons split positive,
    // negative and zero sections. The 1.005 row expects "1.01" although its double lies just under
    // 1.005.
    const struct { double value; const char *mask; const char *text; } cases[] = {
        {1234.5, "#,##0", "1,235"}, {0, "#,##0", "0"}, {-1234, "#,##0", "-1,234"}, {999.5, "#,##0", "1,000"},
        {1234567, "#,##0", "1,234,567"}, {1e15, "#,##0", "1,000,000,000,000,000"},
        {0, "#,###", ""}, {0.4, "#,###", ""}, {1234.6, "#,###", "1,235"}, {2.5, "#,###", "3"},
        {-2.5, "#,###", "-3"}, {123, "#,###", "123"},
        {0, "#,###.00", ".00"}, {0.5, "#,###.00", ".50"}, {1234.567, "#,###.00", "1,234.57"},
        {1.005, "#,###.00", "1.01"}, {0.1 + 0.2, "#,###.00", ".30"}, {-1234.5, "#,###.00", "-1,234.50"},
        {0, "#,##0.00", "0.00"}, {1234.5, "#,##0.00", "1,234.50"}, {0.125, "#,##0.00", "0.13"},
        {1234, "#,##0.#", "1,234."}, {1.25, "#,##0.#", "1.3"}, {3.04, "#,##0.#", "3."}, {0, "#,##0.#", "0."},
        {1234567890, "###,###,##0", "1,234,567,890"}, {0, "###,###,##0", "0"}, {12, "###,###,##0", "12"},
        {1234567, "#,###,##0", "1,234,567"}, {1234.56, "###,###,###,##0.0", "1,234.6"},
        {37.5, "0.0", "37.5"}, {0.05, "0.0", "0.1"}, {12.25, "0.0", "12.3"},
        {0.375, "0%", "38%"}, {1, "0%", "100%"}, {0.12345, "0.00%", "12.35%"}, {0.575, "0.0%", "57.5%"},
        {0, "0.", "0."}, {0, ".", "."}, {0, "-0.", "-0."}, {1234.5, "#,##0.00", "1,234.50"},
        {-5, "0;(0);zero", "(5)"}, {0, "0;(0);zero", "zero"}, {5, "0;(0);zero", "5"},
        {5, "0\"원\"", "5원"}, {5, "\\#0", "#5"}, {-5, "#,##0;;", "-5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.text))
            << c.value << " " << c.mask;
}

// A negative value that rounds to nothing shows no sign ("-0" and a lone "-"
// are not amounts).
TEST(VbFormat, NegativeRoundingToZeroHasNoSign)
{
    EXPECT_EQ(Format(-0.4, QStringLiteral("#,##0")), QStringLiteral("0"));
    EXPECT_EQ(Format(-0.4, QStringLiteral("#,###")), QString());
    // -0.004 at two places is zero, so only the mask's forced fraction digits remain.
    EXPECT_EQ(Format(-0.004, QStringLiteral("#,###.00")), QStringLiteral(".00"));
    EXPECT_EQ(Format(-0.04, QStringLiteral("0.0")), QStringLiteral("0.0"));
}

// A sum beyond the largest double has no digits to write: every mask gives
// its general form, as the empty mask does, and none throws.
TEST(VbFormat, AValueBeyondTheDigitsComesBackInItsGeneralForm)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char *text;
    } values[] = {{inf, "Inf"}, {-inf, "-Inf"}, {std::nan(""), "NaN"}};
    // Each of infinity, minus infinity and NaN goes through number, percent, three-section, date
    // and empty masks, and every result must equal the empty mask's text.
    for (const auto &v : values)
        for (const char *mask : {"#,##0.00", "#,###", "0", "0%", "0;(0);zero", "yyyy/mm/dd", ""}) {
            QString text;
            // The assignment sits inside EXPECT_NO_THROW so that the next check sees the text from
            // that same call.
            EXPECT_NO_THROW(text = Format(v.value, QString::fromLatin1(mask))) << v.text << " " << mask;
            EXPECT_EQ(text, QString::fromLatin1(v.text)) << mask;
        }
}

// A figure the lists write: nothing where no digits show it, also where
// only the percent multiplies it beyond the largest double, which Format
// itself answers with the runtime's overflow.
TEST(VbFormat, AFigureBeyondADoubleBeforeOrAfterItsPercentIsNone)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double largest = std::numeric_limits<double>::max();
    // A null text means nullopt is required. 1e308 and largest / 10 are finite, but under "0.00%"
    // multiplying by 100 passes the largest double, so they have no digits either.
    const struct {
        double value;
        const char *mask;
        const char *text; // nullptr: none
    } cases[] = {
        {1e308, "0.00%", nullptr},
        {-1e308, "0%", nullptr},
        {largest / 10, "0.00%", nullptr},
        {inf, "#,##0.00", nullptr},
        {-inf, "0%", nullptr},
        {std::nan(""), "", nullptr},
        {0.12345, "0.00%", "12.35%"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1234.5, "", "1234.5"},
    };
    for (const auto &c : cases) {
        const std::optional<QString> figure = vb::formatFigure(c.value, QString::fromLatin1(c.mask));
        if (c.text)
            EXPECT_EQ(figure, QString::fromLatin1(c.text)) << c.value << " " << c.mask;
        else
            EXPECT_EQ(figure, std::nullopt) << c.value << " " << c.mask;
    }
    // 1e306 times 100 is 1e308, still finite, so every digit is written: a 1, then 308 zeros, then
    // the percent sign.
    EXPECT_EQ(vb::formatFigure(1e306, QStringLiteral("0%")), QStringLiteral("1") + QString(308, u'0') + u'%')
        << "just inside the largest double";
    // The value that formatFigure answers with nullopt makes Format itself raise errOverflow
    // instead of returning text.
    EXPECT_EQ(errorNumberOf([] { Format(1e308, QStringLiteral("0.00%")); }), vb::errOverflow);
}

TEST(VbFormat, DateMasks)
{
    const QDateTime afternoon(QDate(2024, 5, 31), QTime(13, 5, 9));
    const QDateTime night(QDate(2024, 1, 6), QTime(0, 30, 0));
    // May 31 2024 is day 31+29+31+30+31 = 152 of a leap year, so "y" gives 152. "w" counts Sunday
    // as 1, so that Friday gives 6. "ww" gives 1 for Saturday January 6 and 2 for the Sunday
    // after, so weeks start on Sunday. Upper-case "MM" after "HH" still means minutes.
    const struct { QDateTime when; const char *mask; const char *text; } cases[] = {
        {afternoon, "yyyy/mm/dd  hh:mm:ss  AMPM", "2024/05/31  01:05:09  오후"},
        {night, "yyyy/mm/dd  hh:mm:ss  AMPM", "2024/01/06  12:30:00  오전"},
        {afternoon, " HH:MM:SS", " 13:05:09"}, {afternoon, "YYYYMMDD", "20240531"},
        {afternoon, "yyyy.mm.dd", "2024.05.31"}, {afternoon, "yyyy/mm/dd", "2024/05/31"},
        {afternoon, "yy-m-d", "24-5-31"}, {afternoon, "h:nn AM/PM", "1:05 PM"}, {night, "h:nn am/pm", "12:30 am"},
        {afternoon, "hh A/P", "01 P"}, {afternoon, "q", "2"}, {afternoon, "y", "152"}, {afternoon, "w", "6"},
        {night, "ww", "1"}, {night.addDays(1), "ww", "2"}, {afternoon, "dddd", "금요일"}, {afternoon, "mmmm", "5월"},
        {afternoon, "yyyy\"년\" m\"월\"", "2024년 5월"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.when, QString::fromUtf8(c.mask)), QString::fromUtf8(c.text)) << c.mask;

    // An OA date number goes through the date rules under a date mask.
    EXPECT_EQ(Format(45443.0, QStringLiteral("yyyy/mm/dd")), QStringLiteral("2024/05/31"));
    EXPECT_EQ(Format(QDate(2024, 5, 31), QStringLiteral("yyyy.mm.dd")), QStringLiteral("2024.05.31"));
}

// A wall-clock time that the local zone skips (a daylight-saving gap) is still
// written as it stands.
TEST(VbFormat, TimesInADaylightGapAreKept)
{
    // TZ is saved here and restored below so that the zone change does not leak into later tests.
    const QByteArray saved = qgetenv("TZ");
    // A POSIX TZ rule: five hours behind UTC, with daylight time from the second Sunday of March
    // to the first Sunday of November.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // 2.5 / 24 of a day is 02:30. March 10 2024 is the second Sunday, when the rule's clocks jump
    // from 02:00 to 03:00.
    const double gap = vb::toOaDate(QDate(2024, 3, 10)) + 2.5 / 24; // 02:30 does not exist there
    EXPECT_EQ(Format(gap, QStringLiteral("yyyy/mm/dd hh:nn")), QStringLiteral("2024/03/10 02:30"));
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
}

TEST(VbFormat, TextIsReadAsNumberOrDateOrKept)
{
    // Text that parses as a number, with blanks and separators allowed, is formatted as a number.
    // Text that parses as a date uses the date mask. Anything else, including the impossible
    // 2024/02/30, comes back unchanged.
    const struct { const char *text; const char *mask; const char *out; } cases[] = {
        {"1234.5", "#,##0", "1,235"}, {" 1,234 ", "#,###.00", "1,234.00"}, {"abc", "#,##0", "abc"},
        {"", "#,###", ""}, {"2024/05/31", "yyyy.mm.dd", "2024.05.31"}, {"2024-5-31", "YYYYMMDD", "20240531"},
        {"2024.05.31 13:05", "hh:nn", "13:05"}, {"2024/02/30", "yyyy.mm.dd", "2024/02/30"},
        {"다음", "yyyy", "다음"}, {"x", "", "x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.text), QString::fromUtf8(c.mask)), QString::fromUtf8(c.out))
            << c.text << " " << c.mask;
}

TEST(FixedDigits, GivenDigitsAreTheExactConversionsAndTheRestIsLeftToIt)
{
    struct Case {
        double value;
        int decimals;
        const char *digits; // nullptr: left to the exact conversion
    };
    // A nullptr row must give -1. Digits carry no sign, so -31 gives "31.00". Halves and
    // near-halves such as 1.005, 0.125 and 2.5 are deferred. So are 1e13 at two places, NaN, and
    // decimals of 9 or -1.
    const Case cases[] = {
        {1234.5, 2, "1234.50"},   {-31, 2, "31.00"},    {0, 2, "0.00"},         {0.05, 2, "0.05"},
        {666.69, 2, "666.69"},    {7, 0, "7"},          {0.4, 0, "0"},          {99999999999.99, 2, "99999999999.99"},
        {1.005, 2, nullptr},      {0.125, 2, nullptr},  {2.5, 0, nullptr},      {1e13, 2, nullptr},
        {std::nan(""), 2, nullptr}, {1.0, 9, nullptr},  {1.0, -1, nullptr},
    };
    for (const Case &c : cases) {
        char out[32];
        // n is the count of characters written, or -1. max(n, 0) keeps the string length from
        // going negative when a row wrongly expects digits.
        const int n = vb::fixedDigits(c.value, c.decimals, out);
        if (c.digits)
            EXPECT_EQ(std::string(out, size_t(std::max(n, 0))), c.digits) << c.value;
        else
            EXPECT_EQ(n, -1) << c.value;
    }
    // Wherever digits are given they are Qt's exact ones, over figures of
    // every size and their neighbours one step away in binary.
    std::mt19937_64 random(33);
    int given = 0;
    for (int i = 0; i < 200000; ++i) {
        const int decimals = int(random() % 5);
        // Integers of magnitude up to a trillion, divided by 10 to a power from 0 to 5, give
        // figures of up to five decimals. Two draws in three are then moved one representable step
        // up or down.
        double value = double(int64_t(random() % 2000000000000) - 1000000000000) / std::pow(10.0, random() % 6);
        if (i % 3 == 1)
            value = std::nextafter(value, 1e300);
        else if (i % 3 == 2)
            value = std::nextafter(value, -1e300);
        char out[32];
        const int n = vb::fixedDigits(value, decimals, out);
        if (n < 0)
            continue;
        ++given;
        // The comparison uses the absolute value, since fixedDigits writes no sign.
        ASSERT_EQ(QString::fromLatin1(out, n), QString::number(std::fabs(value), 'f', decimals))
            << value << " to " << decimals;
    }
    // At least 120000 of 200000 draws must be answered, so the helper cannot pass by deferring
    // everything.
    EXPECT_GT(given, 120000) << "figures of a few decimals take the quick way";
}

// The one rounding rule: the digits of a figure as the runtime's Format shows them.
TEST(RoundedDigits, AreTheRuntimesDigitsNearAHalf)
{
    // Each table row holds Format's text. Removing its separators and minus sign leaves the bare
    // digits roundedDigits must write.
    for (const qmtest::NearHalf &c : qmtest::kNearHalves) {
        char out[vb::kRoundedDigitsRoom];
        const int n = vb::roundedDigits(c.value, c.decimals, out);
        const QString expected = QString::fromLatin1(c.text).remove(u',').remove(u'-');
        EXPECT_EQ(std::string(out, size_t(std::max(n, 0))), expected.toStdString()) << c.value << " to " << c.decimals;
    }
    // nullptr means -1. 99.995 carries into a new integer digit. 1e-300 rounds to zero with all
    // its fraction places kept. 0.1 + 0.2 at 17 places comes out as 0.3 padded with zeros, not
    // with the 4 its double has in the seventeenth place.
    const struct {
        double value;
        int decimals;
        const char *digits; // nullptr: none
    } cases[] = {
        {0, 0, "0"},
        {0, 3, "0.000"},
        {5e-3, 2, "0.01"},
        {4.9e-3, 2, "0.00"},
        {1e-300, 2, "0.00"},
        {99.995, 2, "100.00"},
        {1e15, 0, "1000000000000000"},
        {1.5e20, 1, "150000000000000000000.0"},
        {0.1 + 0.2, 17, "0.30000000000000000"},
        {std::nan(""), 2, nullptr},
        {HUGE_VAL, 2, nullptr},
        {1.0, -1, nullptr},
    };
    for (const auto &c : cases) {
        char out[vb::kRoundedDigitsRoom];
        const int n = vb::roundedDigits(c.value, c.decimals, out);
        if (c.digits)
            EXPECT_EQ(std::string(out, size_t(std::max(n, 0))), c.digits) << c.value << " to " << c.decimals;
        else
            EXPECT_EQ(n, -1) << c.value;
    }
    // Digits that would not fit are refused, not cut.
    char small[4];
    // small has room for four characters, so "12345" is refused, while "1.5" at three characters
    // fits.
    EXPECT_EQ(vb::roundedDigits(12345.0, 0, small), -1);
    EXPECT_EQ(vb::roundedDigits(1.5, 1, small), 3);
}

// The quick digits, wherever given, are the rule's own, over figures of up to
// 17 significant digits and every size a grid shows.
TEST(RoundedDigits, TheQuickWayRoundsAsTheRule)
{
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int given = 0;
    for (int i = 0; i < 200000; ++i) {
        const int decimals = int(random() % 5);
        // A uniform fraction scaled by 10 to a power from 0 to 13 covers every magnitude up to
        // 1e13, and the sign alternates from one draw to the next.
        const double value = unit(random) * std::pow(10.0, double(random() % 14)) * (i % 2 ? -1 : 1);
        char quick[vb::kFixedDigitsRoom];
        const int n = vb::fixedDigits(value, decimals, quick);
        if (n < 0)
            continue;
        ++given;
        char exact[vb::kRoundedDigitsRoom];
        // exactRoundedDigits is the full rule with an explicit buffer size, and fixedDigits must
        // match it character for character.
        const int m = vb::exactRoundedDigits(value, decimals, exact, vb::kRoundedDigitsRoom);
        ASSERT_EQ(std::string(quick, size_t(n)), std::string(exact, size_t(std::max(m, 0))))
            << std::setprecision(17) << value << " to " << decimals;
    }
    EXPECT_GT(given, 100000) << "most figures take the quick way";
}
