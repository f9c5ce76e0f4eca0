// The lookup fields' conditions, looks and ways as tables: every value bound,
// the customer's own orders and contacts only, the style list narrowed by
// fabric class and progress on the notice day.
#include "app/screens/fkvq0107/NoticeLookups.h"

#include <gtest/gtest.h>

using namespace fkvq0107;

namespace {

// Joins the bound values with '|' so that each case compares them as a single text; no values give
// "".
QString values(const data::BoundText &b)
{
    QStringList out;
    for (const com::Variant &v : b.values)
        out << v.toString();
    return out.join(u'|');
}

// The surrounding spaces check trimming: the expected conditions carry "C001", "2024/05/31" and
// "F01".
LookupContext context()
{
    LookupContext c;
    c.customerCode = " C001 ";
    c.noticeDay = " 2024/05/31";
    c.formationCode = " F01 ";
    return c;
}

} // namespace

TEST(NoticeLookups, ConditionsOfEachUse)
{
    struct Case { LookupField field; LookupUse use; const char *progress; const char *group; const char *text;
                  const char *values; };
    // The typed text " NOR " is trimmed and gets a trailing % ("NOR%"), except for STYLE NO, which
    // wraps it in % on both sides. 보류 adds nothing to the style list. 진행 keeps styles made on or
    // before the notice day and, with a group code, only those of that fabric class. 미진행 keeps
    // styles not made, or made after that day.
    const Case cases[] = {
        {LookupField::Buyer, LookupUse::Button, "", "", "", ""},
        {LookupField::Buyer, LookupUse::Direct, "", "", "", ""},
        {LookupField::Buyer, LookupUse::Fallback, "", "", "BUY_NAME LIKE ?", "NOR%"},
        {LookupField::OutCompany, LookupUse::Button, "", "", "OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y'", ""},
        {LookupField::OutCompany, LookupUse::Fallback, "", "", "OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y' AND SNAME LIKE ?", "NOR%"},
        {LookupField::StyleNo, LookupUse::Button, "", "", "COM_CODE = ?", "C001"},
        {LookupField::StyleNo, LookupUse::Button, "보류", "", "COM_CODE = ?", "C001"},
        {LookupField::StyleNo, LookupUse::Direct, "진행", "01",
         "COM_CODE = ? AND PO_NO IN (SELECT PO_NO FROM MK_WORKSHEET WHERE TG_CODE = ?) AND IS_MAKE = 'Y' AND "
         "(MAKE_DATE <= ? OR MAKE_DATE IS NULL)",
         "C001|01|2024/05/31"},
        {LookupField::StyleNo, LookupUse::Fallback, "미진행", "",
         "COM_CODE = ? AND (IS_MAKE = 'N' OR (IS_MAKE = 'Y' AND MAKE_DATE > ?)) AND STYLE_NO LIKE ?",
         "C001|2024/05/31|%NOR%"},
        {LookupField::ChargeName, LookupUse::Button, "", "", "COM_CODE = ?", "C001"},
        {LookupField::ChargeName, LookupUse::Fallback, "", "", "COM_CODE = ? AND CUST_EMP LIKE ?", "C001|NOR%"},
        {LookupField::Formation, LookupUse::Fallback, "", "01", "TG_CODE = ? AND TF_NAME LIKE ?", "01|NOR%"},
        {LookupField::SubFormation, LookupUse::Direct, "", "01", "TG_CODE = ? AND TF_CODE = ?", "01|F01"},
    };
    for (const Case &k : cases) {
        LookupContext c = context();
        // Each case starts from a fresh context and sets only its progress text and group code.
        c.progressText = QString::fromUtf8(k.progress);
        c.textileGroupCode = QString::fromUtf8(k.group);
        const data::BoundText where = lookupCondition(k.field, k.use, c, QStringLiteral(" NOR "));
        SCOPED_TRACE(k.text);
        EXPECT_EQ(where.text, QString::fromUtf8(k.text));
        EXPECT_EQ(values(where), QString::fromUtf8(k.values));
        // The number of ? marks equals the number of bound values, so every value in each case
        // reaches the statement as a parameter.
        EXPECT_EQ(where.text.count(u'?'), qsizetype(where.values.size()));
    }
}

TEST(NoticeLookups, AnEmptyCustomerStillRestrictsTheCustomersLookups)
{
    // A default context has an empty customer code. For each of the four uses, the style and
    // contact lookups still begin with COM_CODE = ? bound to "", rather than dropping the
    // restriction.
    LookupContext c;
    for (LookupField field : {LookupField::StyleNo, LookupField::ChargeName})
        for (LookupUse use : {LookupUse::Button, LookupUse::Key, LookupUse::Direct, LookupUse::Fallback}) {
            const data::BoundText where = lookupCondition(field, use, c, QStringLiteral("x"));
            EXPECT_TRUE(where.text.startsWith(QStringLiteral("COM_CODE = ?")));
            EXPECT_EQ(where.values.front().toString(), QString());
        }
}

TEST(NoticeLookups, TablesLooksAndWays)
{
    struct Case { LookupField field; LookupUse use; const char *table; const char *caption; const char *title2;
                  int width1; const char *letters; int tabs; };
    // The table, caption, second title, first width, letter type and tab count vary by field and
    // use. Some captions carry a trailing space in one use and not in another, and the cases
    // compare them exactly.
    const Case cases[] = {
        {LookupField::Buyer, LookupUse::Button, "MK_BUYER", "바이어 찾기", "바이어명", 9, "E", 1},
        {LookupField::Buyer, LookupUse::Fallback, "MK_BUYER", "바이어 찾기 ", "바이어 명", 9, "E", 1},
        {LookupField::OutCompany, LookupUse::Key, "TSL15", "출고처 찾기 ", "출고처명", 9, "E", 1},
        {LookupField::StyleNo, LookupUse::Button, "MK_JSTYLE", "STYLE 코드 찾기", "STYLE 코드", 0, "E", 1},
        {LookupField::ChargeName, LookupUse::Fallback, "MK_JSTYLE", "거래처 담당자 찾기", "담당자명", 0, "H", 2},
        {LookupField::Formation, LookupUse::Button, "MK_FORMATION", "중분류 찾기", "중분류 명", 9, "E", 1},
        {LookupField::Formation, LookupUse::Key, "MK_FORMATION", "중분류 찾기 ", "중분류 명", 9, "E", 2},
        {LookupField::SubFormation, LookupUse::Key, "MK_TEXTILE_FORMATION", "소분류 찾기 ", "소분류", 9, "E", 2},
        {LookupField::SubFormation, LookupUse::Fallback, "MK_TEXTILE_FORMATION", "소분류 찾기 ", "소분류 명", 9, "E", 2},
    };
    for (const Case &k : cases) {
        const services::LookupRun run = lookupRun(k.field, k.use, context(), QStringLiteral("A"));
        SCOPED_TRACE(k.caption);
        EXPECT_EQ(run.table, QString::fromUtf8(k.table));
        EXPECT_EQ(run.look.caption, QString::fromUtf8(k.caption));
        EXPECT_EQ(run.look.title2, QString::fromUtf8(k.title2));
        EXPECT_EQ(run.look.width1, k.width1);
        EXPECT_EQ(run.look.hanType, QString::fromUtf8(k.letters));
        EXPECT_EQ(run.look.tabs, k.tabs);
    }
    using R = services::LookupRules;
    // These rules cover leaving the field, what follows an unresolved fallback, an Enter on an
    // empty field, and whether a key press invalidates the hidden code. Each field is given its
    // own combination.
    EXPECT_EQ(lookupRules(LookupField::Buyer).leaving, R::Leaving::AsEnter);
    EXPECT_EQ(lookupRules(LookupField::Buyer).afterFallback, R::Unresolved::EmptiedAndFocused);
    const R charge = lookupRules(LookupField::ChargeName);
    EXPECT_TRUE(charge.resolvedOnlyByOne && charge.queryUsesText);
    EXPECT_EQ(charge.afterFallback, R::Unresolved::Kept);
    EXPECT_EQ(charge.emptyEnter, R::EmptyEnter::Stops);
    EXPECT_TRUE(lookupRules(LookupField::Formation).keyInvalidates);
    EXPECT_EQ(lookupRules(LookupField::Formation).leaving, R::Leaving::AsEnterWhenUnresolved);
    EXPECT_EQ(lookupRules(LookupField::SubFormation).leaving, R::Leaving::Nothing);
    EXPECT_EQ(lookupRules(LookupField::SubFormation).caption, QStringLiteral("조직소분류"));
}
