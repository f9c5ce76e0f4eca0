/*
 * Tests PropertyBag, an ordered map of Variant values and nested bags whose keys match in any
 * case, and which can be turned into text and parsed back. The tests show that write skips a value
 * equal to its default and removes any value stored earlier under that key. A read of a key that
 * is not stored gives the reader's default. Keys keep their first-write position while taking the
 * latest spelling, and fromText refuses text that is not a well-formed bag.
 */
#include "platform/com/PropertyBag.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>
#include <limits>

using namespace com;

namespace {
// One write: the value, the default passed to write if any, and whether the key should be stored
// afterward.
struct DefaultCase {
    const char *what;
    Variant value;
    std::optional<Variant> defaultValue;
    bool written;
};
} // namespace

TEST(PropertyBagTest, ValueEqualToItsDefaultIsNotWritten)
{
    // Defaults compare by value across numeric types, so 32-bit 0 equals 16-bit 0 and 9.0 equals
    // 9, unlike Variant's operator==; text compares case-sensitively.
    const DefaultCase cases[] = {
        {"32-bit zero, 16-bit default", Variant(int32_t(0)), Variant(int16_t(0)), false},
        {"32-bit value, 16-bit default", Variant(int32_t(5)), Variant(int16_t(0)), true},
        {"colour equal", Variant(int32_t(0xFFFFFF)), Variant(int32_t(0xFFFFFF)), false},
        {"Boolean equal", Variant(true), Variant(true), false},
        {"Boolean differs", Variant(false), Variant(true), true},
        {"double equals integer", Variant(9.0), Variant(int16_t(9)), false},
        {"empty text", Variant(QString()), Variant(QString()), false},
        {"text differs only in case", Variant("abc"), Variant("ABC"), true},
        {"no default given", Variant(int16_t(0)), std::nullopt, true},
    };
    for (const auto &c : cases) {
        // A fresh bag per case, so contains reflects only this one write.
        PropertyBag bag;
        bag.write("Key", c.value, c.defaultValue);
        EXPECT_EQ(bag.contains("Key"), c.written) << c.what;
    }
}

TEST(PropertyBagTest, KeysReadInAnyCaseAndMissingKeysGiveTheReadersDefault)
{
    PropertyBag bag;
    bag.write("BackColor", Variant(int32_t(0xC0FFFF)), Variant(int32_t(0xFFFFFF)));
    bag.write("BorderStyle", Variant(int16_t(0)), Variant(int16_t(0)));
    EXPECT_EQ(bag.read("backcolor", Variant(int32_t(0))).toLong(), 0xC0FFFF);
    // The stored type comes back, Long here, not the type of the reader's default.
    EXPECT_EQ(bag.read("BACKCOLOR", Variant(int32_t(0))).type(), VarType::Long);
    // saved with default 0, loaded with default 1: both stand
    EXPECT_EQ(bag.read("BorderStyle", Variant(int16_t(1))).toInteger(), 1);
}

TEST(PropertyBagTest, KeysKeepTheirWriteOrderAndRewritingReplacesInPlace)
{
    PropertyBag bag;
    bag.write("Text", "a");
    bag.write("Enabled", Variant(false), Variant(true));
    bag.write("MaxLength", Variant(int32_t(10)), Variant(int32_t(0)));
    bag.write("TEXT", "b");
    // Writing "TEXT" replaced "Text" in its first position and took the new spelling.
    EXPECT_EQ(bag.keys(), QStringList({"TEXT", "Enabled", "MaxLength"}));
    EXPECT_EQ(bag.read("text", {}).toString(), "b");
    // a later save of the default leaves no stale value
    bag.write("enabled", Variant(true), Variant(true));
    EXPECT_EQ(bag.keys(), QStringList({"TEXT", "MaxLength"}));
}

TEST(PropertyBagTest, ObjectsPersistAsNestedBagsNotAsValues)
{
    PropertyBag font;
    font.write("Name", "굴림체");
    font.write("Size", Variant(9.0));
    PropertyBag bag;
    bag.writeBag("Font", font);
    ASSERT_TRUE(bag.readBag("font").has_value());
    EXPECT_EQ(bag.readBag("FONT")->read("name", {}).toString(), "굴림체");
    EXPECT_FALSE(bag.readBag("Missing").has_value());
    try {
        // An Object Variant from a null pointer is Empty, so it is written; the missing marker is
        // an Error value, which write refuses with a type mismatch.
        bag.write("Picture", Variant(ObjectRef()));  // Empty: fine
        bag.write("Missing", Variant::missing());
        FAIL() << "an error value was written";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errTypeMismatch);
    }
}

TEST(PropertyBagTest, TextKeepsKeysOrderTypesAndValues)
{
    PropertyBag font;
    font.write("Name", "돋움");
    font.write("Bold", Variant(true));
    PropertyBag bag;
    // The values cover escapes in text, the ends of the 16-bit and 32-bit ranges, a double with no
    // short exact form, a float, infinity, and a currency near its limit. They also include a date
    // with a half day, Null, Empty and a nested bag, and all must come back to an equal bag.
    bag.write("Text", "줄 하나\n줄 둘 \"따옴표\"\t탭");
    bag.write("Appearance", Variant(int16_t(-32768)));
    bag.write("ForeColor", Variant(int32_t(0x80000008)));
    bag.write("Value", Variant(0.1 + 0.2));
    bag.write("Rate", Variant(1.1f));
    bag.write("Big", Variant(std::numeric_limits<double>::infinity()));
    bag.write("Money", Variant::fromCurrency(922337203685477580LL));
    bag.write("Day", Variant::fromDate(45306.5));
    bag.write("Nothing", Variant::null());
    bag.write("Blank", Variant());
    bag.writeBag("Font", font);

    const auto back = PropertyBag::fromText(bag.toText());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == bag);
    EXPECT_EQ(back->keys(), bag.keys());
    EXPECT_EQ(back->read("Appearance", {}).type(), VarType::Integer);
    // Exact equality with 0.1 + 0.2 means the text must keep every bit of the double.
    EXPECT_EQ(back->read("Value", {}).toDouble(), 0.1 + 0.2);
    EXPECT_EQ(back->read("Money", {}).toCurrency(), 922337203685477580LL);
    EXPECT_EQ(back->readBag("Font")->read("Bold", Variant(false)).toBool(), true);
}

TEST(PropertyBagTest, TextThatIsNoBagIsRefused)
{
    // Refused: empty and non-JSON text, an object instead of a list, an entry missing its value,
    // the type "Variant", 40000 beyond 16 bits, and the Boolean "yes". So are a Bag whose value is
    // not a list and a bad value inside a nested bag.
    const char *cases[] = {
        "",
        "not json",
        R"({"Text": "a"})",
        R"([["Text", "String"]])",
        R"([["Text", "Variant", "a"]])",
        R"([["Style", "Integer", "40000"]])",
        R"([["Flag", "Boolean", "yes"]])",
        R"([["Font", "Bag", "Name"]])",
        R"([["Font", "Bag", [["Size", "Double", "x"]]]])",
    };
    for (const char *text : cases)
        EXPECT_FALSE(PropertyBag::fromText(text).has_value()) << text;
    // An empty list is a valid, empty bag.
    EXPECT_TRUE(PropertyBag::fromText("[]").has_value());
}
