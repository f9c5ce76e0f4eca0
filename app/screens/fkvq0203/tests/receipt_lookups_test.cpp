// What each lookup of the yarn receipt list lists from, and that every value
// it narrows by travels bound.
#include "app/screens/fkvq0203/ReceiptLookups.h"

#include <gtest/gtest.h>

using namespace fkvq0203;

namespace {

// Flattens the bound values to texts so they compare with a QStringList.
QStringList texts(const data::BoundText &b)
{
    QStringList out;
    for (const com::Variant &v : b.values)
        out << v.toString();
    return out;
}

// Every condition filled, some padded with blanks; the expected values below show them trimmed, as
// C001, COTTON and HB24.
LookupContext allGiven()
{
    LookupContext c;
    c.customerCode = " C001 ";
    c.fromDate = "2024/05/01";
    c.toDate = "2024/05/31";
    c.yarnKind = " COTTON ";
    c.yarnCount = "30/1";
    c.colour = "NAVY";
    c.melange = "M1";
    c.otherName = "E1";
    c.poNo = "P24-00001";
    c.textileGroupCode = "01";
    c.styleNo = " HB24 ";
    return c;
}

} // namespace

// Each yarn dialog binds kind, count, colour, melange, other name, customer and PO in that order,
// dropping its own column, and the dates and textile class play no part. The placeholder count is
// checked against the values so that no value is left unbound.
TEST(ReceiptLookups, YarnDialogsSkipTheirOwnColumnAndKeepTheCustomer)
{
    struct Case {
        YarnLookup lookup;
        const char *absent; // the condition a dialog leaves out: its own column
        QStringList values;
    };
    const Case cases[] = {
        {YarnLookup::Colour, "A.COLOR = ?", {"COTTON", "30/1", "M1", "E1", "C001", "P24-00001"}},
        {YarnLookup::OtherName, "A.ETC = ?", {"COTTON", "30/1", "NAVY", "M1", "C001", "P24-00001"}},
        {YarnLookup::Melange, "A.MILANGE = ?", {"COTTON", "30/1", "NAVY", "E1", "C001", "P24-00001"}},
    };
    for (const Case &c : cases) {
        const data::BoundText where = yarnDicFromWhere(c.lookup, allGiven());
        EXPECT_TRUE(where.text.startsWith("FROM MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE WHERE "))
            << qPrintable(where.text);
        EXPECT_FALSE(where.text.contains(c.absent)) << qPrintable(where.text);
        EXPECT_EQ(where.text.count(u'?'), where.values.size());
        EXPECT_EQ(texts(where), c.values) << qPrintable(where.text);
    }
    // Blank boxes do not narrow; the customer always does, even when empty.
    LookupContext none;
    // With an empty context only the customer condition is left, bound to an empty text.
    const data::BoundText bare = yarnDicFromWhere(YarnLookup::Colour, none);
    EXPECT_TRUE(bare.text.endsWith("WHERE B.COM_CODE = ?")) << qPrintable(bare.text);
    EXPECT_EQ(texts(bare), QStringList{""});
}

// The kind dialog lists yarn codes the customer holds in MK_SYARN and binds only the customer; the
// count dialog adds the kind when one is given and drops a blank one. Only a kind pick moves on by
// Tab afterwards.
TEST(ReceiptLookups, KindAndCountListTheCustomersYarnsOnly)
{
    const data::BoundText kind = yarnDicFromWhere(YarnLookup::Kind, allGiven());
    EXPECT_EQ(kind.text, "FROM MK_YARN_CODE WHERE MK_YARN_CODE.YARN_CODE IN (SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ?)");
    EXPECT_EQ(texts(kind), QStringList{"C001"});
    const data::BoundText count = yarnDicFromWhere(YarnLookup::Count, allGiven());
    EXPECT_TRUE(count.text.endsWith("AND MK_YARN_CODE.YARN_GROUP_NAME = ?"));
    EXPECT_EQ(texts(count), QStringList({"C001", "COTTON"}));
    LookupContext noKind = allGiven();
    noKind.yarnKind = "  ";
    EXPECT_EQ(texts(yarnDicFromWhere(YarnLookup::Count, noKind)), QStringList{"C001"});
    EXPECT_TRUE(yarnDic(YarnLookup::Kind).tabAfterPick);
    EXPECT_FALSE(yarnDic(YarnLookup::Count).tabAfterPick);
}

// The textile class narrows every style but one written exactly SAMPLE, since sample in lower case
// still binds 01; a typed style is trimmed and bound as %style%, an empty one adds nothing, and
// quote text travels only as a value.
TEST(ReceiptLookups, StyleDialogNarrowsByClassUnlessSample)
{
    struct Case {
        const char *style;
        QStringList values;
    };
    const Case cases[] = {
        {" HB24 ", {"C001", "01", "%HB24%"}},
        {"SAMPLE", {"C001", "%SAMPLE%"}},
        {"sample", {"C001", "01", "%sample%"}},
        {"", {"C001", "01"}},
        {"x' OR '1'='1 --", {"C001", "01", "%x' OR '1'='1 --%"}},
    };
    for (const Case &c : cases) {
        LookupContext context = allGiven();
        context.styleNo = c.style;
        const data::BoundText where = styleDicFromWhere(context);
        EXPECT_TRUE(where.text.startsWith("FROM MK_JSTYLE LEFT OUTER JOIN MK_WORKSHEET B ON MK_JSTYLE.PO_NO = B.PO_NO"
                                          " AND MK_JSTYLE.COM_CODE = B.COM_CODE WHERE MK_JSTYLE.COM_CODE = ?"));
        EXPECT_FALSE(where.text.contains(u'\'') || where.text.contains(u'%')) << "typed text never in the statement";
        EXPECT_EQ(where.text.count(u'?'), where.values.size());
        EXPECT_EQ(texts(where), c.values) << c.style;
    }
}

// Buyers are those on the customer's styles, with a given name trimmed and bound as a prefix;
// charge men are bound by customer, the period's two dates and a name prefix; the style resolve
// binds the customer even when it is empty.
TEST(ReceiptLookups, BuyerAndChargeManAreTheCustomers)
{
    const data::BoundText buyers = buyerCondition(allGiven());
    EXPECT_EQ(buyers.text, "BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)");
    EXPECT_EQ(texts(buyerCondition(allGiven(), " NOR ")), QStringList({"C001", "NOR%"}));
    const data::BoundText persons = chargeManCondition(allGiven(), "홍");
    EXPECT_EQ(persons.text, "COM_CODE = ? AND PO_NO IN (SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE BETWEEN ? AND ?)"
                            " AND CHARGE_MAN LIKE ?");
    EXPECT_EQ(texts(persons), QStringList({"C001", "2024/05/01", "2024/05/31", "홍%"}));
    EXPECT_EQ(texts(styleResolveCondition(LookupContext())), QStringList{""}) << "an empty customer finds nothing";
}
