// The lookup conditions: bound values only, always the customer's orders.
#include "app/screens/fkvq0107_1/NoticeLookups.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace fkvq0107_1;

namespace {

// Turns each bound value into its text, in the order the values are held, so a test can compare
// them with a QStringList in the order of the placeholders.
QStringList values(const data::BoundText &t)
{
    QStringList out;
    for (const com::Variant &v : t.values)
        out << v.toString();
    return out;
}

// Builds a fresh context on each call: customer C001, dyeing code "2", yarn group "면" and notice
// day 2024/05/31. A test that changes a copy cannot affect another test.
LookupContext context()
{
    LookupContext c;
    c.customerCode = QStringLiteral("C001");
    c.dyeingCode = QStringLiteral("2");
    c.yarnGroup = QStringLiteral("면");
    c.noticeDay = QStringLiteral("2024/05/31");
    return c;
}

TEST(NoticeLookups, EveryConditionIsBoundAndCarriesTheCustomer)
{
    // An injection-shaped text. If any lookup copied it into the SQL text instead of binding it,
    // the contains check below would find it.
    const QString typed = QStringLiteral("x' OR '1'='1");
    // Runs all five lookups under all four uses, 20 runs in all. Each run must keep the typed text
    // out of the SQL, bind exactly one value per '?', bind the customer and name a table.
    for (Lookup f : {Lookup::Buyer, Lookup::YarnGroup, Lookup::Thick, Lookup::Style, Lookup::ChargeMan}) {
        for (LookupUse use : {LookupUse::Direct, LookupUse::Button, LookupUse::Key, LookupUse::Fallback}) {
            const services::LookupRun run = lookupRun(f, use, context(), typed);
            const data::BoundText &w = run.condition;
            EXPECT_FALSE(w.text.contains(typed)) << w.text.toStdString();
            // Counting every '?' in the text against the number of bound values also catches a
            // placeholder that has no value.
            EXPECT_EQ(w.text.count(u'?'), qsizetype(w.values.size())) << w.text.toStdString();
            EXPECT_TRUE(values(w).contains("C001")) << w.text.toStdString();
            EXPECT_FALSE(run.table.isEmpty());
        }
    }
    // With the customer code cleared, the condition still binds it as an empty string. It does not
    // drop the customer filter and so list every customer's rows.
    LookupContext nobody = context();
    nobody.customerCode.clear();
    EXPECT_TRUE(values(lookupCondition(Lookup::Buyer, LookupUse::Button, nobody)).contains(""));
}

TEST(NoticeLookups, TypedTextFiltersOnlyTheListAfterAFailedMatch)
{
    // Under Fallback the buyer text is trimmed and matched as a prefix: " NI " becomes "NI", which
    // is bound as "NI%".
    const data::BoundText buyer = lookupCondition(Lookup::Buyer, LookupUse::Fallback, context(), QStringLiteral(" NI "));
    EXPECT_TRUE(values(buyer).contains("NI%"));
    // A style is matched anywhere in the number: "24-1" is bound as "%24-1%".
    const data::BoundText style = lookupCondition(Lookup::Style, LookupUse::Fallback, context(), QStringLiteral("24-1"));
    EXPECT_TRUE(values(style).contains("%24-1%"));
    // Under Button the typed text is ignored, so the customer is the only bound value.
    EXPECT_EQ(lookupCondition(Lookup::Style, LookupUse::Button, context(), QStringLiteral("24-1")).values.size(), 1u);
    // 번수 stands inside the chosen 사종 and 선염 grade.
    EXPECT_EQ(values(lookupCondition(Lookup::Thick, LookupUse::Button, context())), (QStringList{"2%", "C001", "면"}));
    // The two dialogs of a field differ only in their texts.
    EXPECT_EQ(lookupRun(Lookup::Buyer, LookupUse::Button, context(), {}).look.caption, "바이어 찾기");
    // The fallback caption differs from the button caption only by a trailing space. The equality
    // is exact, so that space must stay.
    EXPECT_EQ(lookupRun(Lookup::Buyer, LookupUse::Fallback, context(), {}).look.caption, "바이어 찾기 ");
}

TEST(NoticeLookups, ChargeManStandsOnlyOnOneMatchAndKeepsItsText)
{
    // The rules for the charge man: a match is accepted only when exactly one row matches, the
    // query uses the typed text, and text that finds no match is kept. A buyer with no match is
    // instead emptied and focused.
    const services::LookupRules r = lookupRules(Lookup::ChargeMan);
    EXPECT_TRUE(r.resolvedOnlyByOne);
    EXPECT_TRUE(r.queryUsesText);
    EXPECT_EQ(r.afterFallback, services::LookupRules::Unresolved::Kept);
    EXPECT_EQ(lookupRules(Lookup::Buyer).afterFallback, services::LookupRules::Unresolved::EmptiedAndFocused);
    // For 번수 the visible box text is itself the key. For STYLE NO it is not.
    EXPECT_TRUE(lookupRules(Lookup::Thick).visibleIsKey);
    EXPECT_FALSE(lookupRules(Lookup::Style).visibleIsKey);
}

TEST(NoticeLookups, ProgressLimitsTheStylesByTheNoticeDay)
{
    // With progress "진행" the style list adds "MAKE_DATE <= ?", bound to the notice day. The values
    // are therefore the customer followed by the day.
    LookupContext c = context();
    c.progress = QStringLiteral("진행");
    const data::BoundText made = lookupCondition(Lookup::Style, LookupUse::Button, c);
    EXPECT_TRUE(made.text.contains("MAKE_DATE <= ?"));
    EXPECT_EQ(values(made), (QStringList{"C001", "2024/05/31"}));
    // With "미진행" the clause begins with IS_MAKE = 'N' OR. Only its text is checked here.
    c.progress = QStringLiteral("미진행");
    EXPECT_TRUE(lookupCondition(Lookup::Style, LookupUse::Button, c).text.contains("IS_MAKE = 'N' OR"));
}

TEST(NoticeLookups, YarnAttributeListSkipsItsOwnBox)
{
    // Colour, melange and the other name are all set. Each attribute's list must filter on the
    // others but never on itself.
    LookupContext c = context();
    c.colour = QStringLiteral("NAVY");
    c.melange = QStringLiteral("멜란지");
    c.otherName = QStringLiteral("슬럽");
    const data::BoundText colour = yarnAttributeFromWhere(Lookup::Colour, c);
    // The result starts at FROM, so it is a from-and-where clause joining MK_YARN_CODE to
    // MK_SYARN. The caller supplies the select list.
    EXPECT_TRUE(colour.text.startsWith("FROM MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B"));
    EXPECT_FALSE(colour.text.contains("A.COLOR"));
    EXPECT_EQ(values(colour), (QStringList{"C001", "멜란지", "슬럽"}));
    // For melange the bound values are the customer, the colour and the other name. The melange's
    // own value "멜란지" is left out, just as COLOR is for the colour list.
    EXPECT_EQ(values(yarnAttributeFromWhere(Lookup::Melange, c)), (QStringList{"C001", "NAVY", "슬럽"}));
}

} // namespace
