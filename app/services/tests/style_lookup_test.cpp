// What the STYLE NO lookup asks in each mode, every value bound.
#include "app/services/StyleLookup.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

// The bound values are turned into strings so they compare with the QStringList of each case.
QStringList texts(const com::Args &values)
{
    QStringList out;
    for (const com::Variant &v : values)
        out << v.toString();
    return out;
}

} // namespace

// Each case pairs a mode with its two ticks. showAll drops the IS_OVER = 'N' filter. The union
// tick switches to the joined representatives tables, with A./B. prefixed columns and captions.
// Key mode with union filters on USE_YN = 'Y' instead. Fallback adds a LIKE whose pattern is bound
// as a value.
TEST(StyleLookup, EachModeLooksAtItsTableUnderTheCustomerAndOpenState)
{
    struct Case {
        LookupUse use;
        bool showAll, unionTicked;
        const char *table, *key, *name, *condition, *caption, *title1;
        QStringList values;
    };
    const char *orders = "MK_JSTYLE A";
    const char *representatives =
        "MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO";
    const Case cases[] = {
        {LookupUse::Button, false, false, orders, "PO_NO", "STYLE_NO", "A.COM_CODE = ? AND IS_OVER = 'N'",
         "STYLE 코드 찾기", "PO NO ", {"C001"}},
        {LookupUse::Direct, true, false, orders, "PO_NO", "STYLE_NO", "A.COM_CODE = ?", "STYLE 코드 찾기", "PO NO ",
         {"C001"}},
        {LookupUse::Fallback, false, false, orders, "PO_NO", "STYLE_NO",
         "A.COM_CODE = ? AND STYLE_NO LIKE ? AND IS_OVER = 'N'", "STYLE 코드 찾기", "PO NO ", {"C001", "%B2'4%"}},
        {LookupUse::Key, false, true, representatives, "A.MPO_NO", "B.STYLE_NO", "A.COM_CODE = ? AND USE_YN = 'Y'",
         "대표 STYLE 코드 찾기", "대표 PO NO ", {"C001"}},
        {LookupUse::Fallback, true, true, representatives, "A.MPO_NO", "B.STYLE_NO",
         "A.COM_CODE = ? AND B.STYLE_NO LIKE ?", "대표 STYLE 코드 찾기", "대표 PO NO ", {"C001", "%B2'4%"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.condition);
        // The customer is given padded, as " C001 ", and every case expects it bound as "C001".
        // The search text "B2'4" comes back bound as "%B2'4%", so its quote stays in a value and
        // never in the statement text.
        const services::LookupRun run = styleLookupRun(c.use, {" C001 ", c.showAll, c.unionTicked}, "B2'4");
        EXPECT_EQ(run.table, c.table);
        EXPECT_EQ(run.keyColumn, c.key);
        EXPECT_EQ(run.nameColumn, c.name);
        EXPECT_EQ(run.condition.text, c.condition);
        EXPECT_EQ(texts(run.condition.values), c.values);
        EXPECT_EQ(run.look.caption, c.caption);
        EXPECT_EQ(run.look.title1, c.title1);
        // The widths, types and tab count are the same in every mode.
        EXPECT_EQ(run.look.width1, 10);
        EXPECT_EQ(run.look.width2, 30);
        EXPECT_EQ(run.look.hanType, "N");
        EXPECT_EQ(run.look.keyType, "N");
        EXPECT_EQ(run.look.tabs, 1);
    }
    // An empty customer code is still compared: it finds nothing.
    const services::LookupRun none = styleLookupRun(LookupUse::Button, {"", false, false}, "");
    EXPECT_EQ(texts(none.condition.values), QStringList{""});
}
