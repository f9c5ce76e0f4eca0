#include "platform/com/Variant.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace com;

namespace {
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const vb::Error &e) {
        return e.number();
    }
    return 0;
}
} // namespace

TEST(VariantTest, ConversionsFollowAutomationRules)
{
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

TEST(VariantTest, ConversionErrorsCarryTheRuntimeNumbers)
{
    const struct { const char *what; std::function<void()> call; int number; } cases[] = {
        {"16-bit overflow", [] { Variant(int32_t(40000)).toInteger(); }, vb::errOverflow},
        {"text that is no number", [] { Variant("abc").toDouble(); }, vb::errTypeMismatch},
        {"Null as text", [] { Variant::null().toString(); }, 94},
        {"Null as number", [] { Variant::null().toLong(); }, 94},
        {"number as object", [] { Variant(int32_t(1)).toObject(); }, vb::errObjectRequired},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;
    EXPECT_EQ(Variant::null().displayText(), "");
    EXPECT_TRUE(Variant::missing().isMissing());
}
