// The notice's statement: its procedure and the 15 values in their order.
#include "app/screens/fkvq0107/NoticeQuery.h"

#include <gtest/gtest.h>

using namespace fkvq0107;

namespace {

// Renders each argument as text so a whole list compares in one EXPECT_EQ; a non-string variant
// gets a leading "#", so the needle count 24 reads "#24" and a number is told apart from the same
// digits bound as text.
QStringList texts(const com::Args &args)
{
    QStringList out;
    for (const com::Variant &v : args)
        out << (v.isString() ? v.toString() : QStringLiteral("#") + v.toString());
    return out;
}

} // namespace

// Each text condition is trimmed on both sides, the progress index goes as its digits, and the two
// conditions left unset here land as empty strings at indexes 6 and 8 of the fifteen.
TEST(NoticeQuery, FifteenValuesTrimmedInTheProcedureOrder)
{
    Conditions c;
    c.noticeDay = " 2024/05/31 ";
    c.customerCode = " C001";
    c.fabricClassCode = "01 ";
    c.progressIndex = 2;
    c.poNo = " P24-00001 ";
    c.buyerCode = "B001 ";
    c.needleCount = "24";
    c.formationCode = " F01";
    c.subFormationCode = "F011 ";
    c.yarnKind = " 면 30/1 ";
    c.combo = " NAVY";
    c.chargeName = " 김민수 ";
    c.outCompanyCode = " D001 ";
    const std::optional<data::BoundText> s = noticeStatement(c);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text, QStringLiteral("FKVQ0107_4 ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?"));
    EXPECT_EQ(texts(s->values), (QStringList{"2024/05/31", "C001", "01", "2", "P24-00001", "B001", "", "#24", "", "F01",
                                             "F011", "면 30/1", "NAVY", "김민수", "D001"}));
    // Index 7 is the needle count, the one slot bound as a number rather than as text.
    EXPECT_TRUE(s->values[7].isNumber());
}

TEST(NoticeQuery, ProgressIndexAndNeedleCountAsTheyStand)
{
    // Blank or all-space needle text binds as 0 and a thousands comma is dropped, so "1,024"
    // becomes 1024; the progress index passes as it stands, -1 included.
    struct Case { int progress; const char *needles; const char *progressArg; const char *needleArg; };
    const Case cases[] = {
        {-1, "", "-1", "#0"}, {0, "  ", "0", "#0"}, {1, "0", "1", "#0"}, {3, "32", "3", "#32"}, {2, "1,024", "2", "#1024"},
    };
    for (const Case &k : cases) {
        Conditions c;
        c.progressIndex = k.progress;
        c.needleCount = QString::fromUtf8(k.needles);
        const std::optional<com::Args> args = procedureArguments(c);
        ASSERT_TRUE(args) << k.needles;
        EXPECT_EQ(texts(*args)[3], QString::fromUtf8(k.progressArg));
        EXPECT_EQ(texts(*args)[7], QString::fromUtf8(k.needleArg)) << k.needles;
    }
    // Needle text that does not read as a number makes the statement refuse, so no value comes
    // back.
    for (const char *bad : {"x", "12a", "--1"}) {
        Conditions c;
        c.needleCount = QString::fromUtf8(bad);
        EXPECT_FALSE(noticeStatement(c)) << bad;
    }
}

TEST(NoticeQuery, AmountsChooseTheAmountProcedure)
{
    Conditions c;
    c.amounts = true;
    EXPECT_TRUE(procedureCall(c).startsWith(QStringLiteral("FKVQ0107_4_AMT ?")));
}
