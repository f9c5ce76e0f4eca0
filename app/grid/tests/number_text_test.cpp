// The digit-built display forms and values must be exactly what the runtime gives.
#include "app/grid/NumberText.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <random>

using namespace gridkit;

namespace {

// Reference result: the text is parsed with vb::CDbl and formatted by vb::Format with the mask's
// pattern, so every built text is checked against what the runtime itself prints.
QString viaFormat(const QString &text, const NumberMask &mask) { return vb::Format(vb::CDbl(text), mask.mask); }

TEST(NumberText, PlainDecimalsMatchTheRuntimeFormat)
{
    const char *texts[] = {"0", "-0", "00", "7", "007", "12", "999", "1000", "-1234", "1234567", "123456789012345",
                           "0.5", "-0.25", "0.05", ".5", "-.5", "345.5", "1234.56", "0.00", "-0.00", "10.0"};
    for (const NumberMask *mask : {&kCountMask, &kWeightMask, &kWholeMask, &kTwoPlacesMask}) {
        for (const char *t : texts) {
            const QString text = QString::fromLatin1(t);
            const auto built = groupedDecimalText(text, *mask);
            // A text fits when it has no point or its fraction is no longer than the mask's
            // decimals; ".5" gives section "5" of size 1, and "0.05" gives "05" of size 2.
            const bool fitsMask = !text.contains(u'.') || text.section(u'.', 1).size() <= mask->decimals;
            // A value must come back exactly when the text fits, no more and no less.
            ASSERT_EQ(built.has_value(), fitsMask) << t << " " << qPrintable(mask->mask);
            if (built) {
                EXPECT_EQ(*built, viaFormat(text, *mask)) << t << " " << qPrintable(mask->mask);
            }
        }
    }
}

TEST(NumberText, SweepAgreesWithTheRuntimeFormat)
{
    // A fixed seed makes every run sweep the same 20000 texts.
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        // The loop runs digits + 1 times, so the whole part has 1 to 13 digits; about one text in
        // four gets a leading minus.
        const int digits = int(random() % 13);
        QString text = random() % 4 == 0 ? QStringLiteral("-") : QString();
        for (int d = 0; d <= digits; ++d)
            text += QChar(u'0' + int(random() % 10));
        const int fraction = int(random() % 3);
        if (fraction) {
            text += u'.';
            for (int d = 0; d < fraction; ++d)
                text += QChar(u'0' + int(random() % 10));
        }
        const auto value = plainDecimalValue(text);
        ASSERT_TRUE(value.has_value()) << qPrintable(text);
        ASSERT_EQ(*value, text.toDouble()) << qPrintable(text);
        for (const NumberMask *mask : {&kCountMask, &kWeightMask, &kWholeMask, &kTwoPlacesMask}) {
            if (const auto built = groupedDecimalText(text, *mask))
                ASSERT_EQ(*built, viaFormat(text, *mask)) << qPrintable(text) << " " << qPrintable(mask->mask);
            else
                ASSERT_GT(fraction, mask->decimals) << qPrintable(text);
        }
    }
}

TEST(NumberText, OtherTextsAreLeftToTheRuntime)
{
    for (const char *t : {"", "-", "1.", "1,234", " 12", "12 ", "1e3", "+5", "1.2.3", "abc", "1234567890123456", "12.345"})
        EXPECT_FALSE(groupedDecimalText(QString::fromLatin1(t), kWeightMask).has_value()) << t;
    for (const char *t : {"", "-", ".", "1,234", " 12", "12 ", "1e3", "+5", "1.2.3", "abc", "--1", "1-"})
        EXPECT_FALSE(plainDecimalValue(QString::fromLatin1(t)).has_value()) << t;
    // Full-width digits must not count as plain digits.
    EXPECT_EQ(plainDecimalValue(QStringLiteral("１２")), std::nullopt) << "full-width digits are not plain";
}

} // namespace
