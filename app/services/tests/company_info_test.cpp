// The company header texts from TCF03.
#include "app/services/CompanyInfo.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/Globals.h"
#include "platform/ui/ScriptedServices.h"

using namespace services;

namespace {

// Fixture that reads the company header texts from the frame globals after sbCompanyInfo runs on
// the demo database.
class CompanyHeader : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connectShared();
    }
    static QStringList texts()
    {
        using namespace frame;
        // The order of the seven globals compared in every case.
        return {gSaupNo, gSaupName, gSName, gSEName, gTelNo, gFaxNo, gMail};
    }
    std::shared_ptr<ado::Connection> m_db;
};

TEST_F(CompanyHeader, RowsAndNulls)
{
    struct Case { const char *name; QStringList setup; QStringList expected; };
    const Case cases[] = {
        {"demoRow", {}, {"123-45-67890", "QEMMAR TEXTILES, S.A.", "큐엠섬유", "QEMMAR TEXTILES, S.A.",
                         "02-555-0100", "02-555-0199", "sales@qemmar.example"}},
        {"empty", {"DELETE FROM TCF03"}, {"", "", "", "", "", "", ""}},
        {"nulls", {"DELETE FROM TCF03", "INSERT INTO TCF03 (SAUP_NO, TEL_NO) VALUES (' 1-2 ', '9')"},
         {"1-2", "", "큐엠섬유", "QEMMAR TEXTILES, S.A.", "9", "", ""}},
        {"lastRowWins", {"INSERT INTO TCF03 VALUES ('2', '둘째', '둘', '', '', '')"},
         {"2", "둘째", "둘", "둘째", "", "", ""}},
    };
    // Cases run in order on the same database, so each setup acts on the table the previous case
    // left.
    for (const Case &c : cases) {
        for (const QString &sql : c.setup)
            rowsOf(*m_db, sql);
        // Set to a stale value to show that each run overwrites it, even with an empty text.
        frame::gSaupNo = "stale";
        sbCompanyInfo();
        EXPECT_EQ(texts(), c.expected) << c.name;
    }
}

TEST_F(CompanyHeader, RefusedStatementLeavesTheTextsEmpty)
{
    ui::ScriptedServices scripted;
    ui::ScopedServices scope(scripted);
    // Dropping the table makes the statement fail: all seven texts end empty and one message is
    // shown.
    rowsOf(*m_db, "DROP TABLE TCF03");
    frame::gSName = "stale";
    sbCompanyInfo();
    EXPECT_EQ(texts(), QStringList(7, QString()));
    EXPECT_EQ(scripted.messages().size(), 1u);
}

} // namespace
