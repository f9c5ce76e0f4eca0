// The sample work order list as the main window opens it, on the demo database.
#include "testing/support/LookPath.h"
#include "testing/screens/ScreenFixture.h"
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0112/SampleList.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Strings.h"

#include <QComboBox>
#include <QDir>

using namespace fkvq0112;

namespace {

// Opens the screen the way the main window does and settles pending events, so every test starts
// from the screen's state on opening; a failed open stops the test in SetUp.
class SampleScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0112>(QStringLiteral("FKVQ0112"));
        ASSERT_NE(m_screen, nullptr);
        settle();
    }
    static void settle() { qmtest::settle(); }
    // The screen's grid SS; SetUp has already asserted that the screen exists.
    spread::Spread &grid() const { return *m_screen->SS; }

    FKVQ0112 *m_screen = nullptr;
};

// On opening, both dates hold the same day, the status name shows 전체 while the status code combo
// shows nothing, no fabric group is chosen, and the grid has one row of kColumnCount columns.
TEST_F(SampleScreen, OpensResetWithTheCustomerAndBothListsInStep)
{
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->FromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->ToDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->CBOSMP_STATUS1->currentText(), "전체");
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentText(), "");
    EXPECT_EQ(m_screen->cboTG_Gubun1->currentIndex(), -1);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().maxCols(), kColumnCount);

    // Choosing the n-th name chooses the n-th code.
    m_screen->CBOSMP_STATUS1->setCurrentIndex(2);
    // Status names and codes run in step: index 2 of the names selects index 2 of the codes, whose
    // text is "20".
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentIndex(), 2);
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentText(), "20");
    m_screen->cboTG_Gubun1->setCurrentIndex(0);
    // Index 0 of the fabric group names is 전체, which carries an empty code.
    EXPECT_EQ(m_screen->cboTG_Gubun->currentText(), "") << "전체 is no fabric group";
    EXPECT_EQ(m_screen->cboTG_Gubun1->currentText(), "전체");
}

// All fifteen boxes are filled with "x", both combos are moved and the customer code is cleared,
// so the reset can be checked against each of them.
TEST_F(SampleScreen, ResetKeepsTeamBuyerDivisionAndFileNumber)
{
    m_screen->FromDate->putText("2024/01/01");
    m_screen->Data_Query();
    settle();
    // More than three rows means the query filled the grid, so the one-row check after the reset
    // shows that the grid was emptied.
    ASSERT_GT(grid().maxRows(), 3);
    for (QMOcx::cText *box : {m_screen->TxtTeam_NAME, m_screen->TxtTeam_CODE, m_screen->TXTBUY_NAME,
                              m_screen->TXTBUY_CODE, m_screen->txtDIV_NAME, m_screen->txtDIV_CODE,
                              m_screen->TXTSTYLE_NO, m_screen->TxtCHARGE_MAN, m_screen->TXTTALK_NAME,
                              m_screen->TXTTALK_MAN, m_screen->TXTTF_NAME, m_screen->TXTTF_CODE,
                              m_screen->TXTTFS_NAME, m_screen->TXTTFS_CODE, m_screen->TXTYARN_GUBUN})
        box->putText("x");
    m_screen->CBOSMP_STATUS1->setCurrentIndex(1);
    m_screen->cboTG_Gubun1->setCurrentIndex(1);
    m_screen->setCustCode(QString());

    // Data_Insert resets: the grid goes back to one row, the start date and customer code are
    // restored, the status code sits at index 0 and no fabric group is chosen.
    m_screen->Data_Insert();
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(m_screen->FromDate->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->custCode(), frame::gComCode);
    EXPECT_EQ(m_screen->CBOSMP_STATUS->currentIndex(), 0);
    EXPECT_EQ(m_screen->cboTG_Gubun->currentIndex(), -1);
    // Seven boxes keep their text across the reset: the team, buyer and division pairs and the
    // file number.
    for (QMOcx::cText *kept : {m_screen->TxtTeam_NAME, m_screen->TxtTeam_CODE, m_screen->TXTBUY_NAME,
                               m_screen->TXTBUY_CODE, m_screen->txtDIV_NAME, m_screen->txtDIV_CODE,
                               m_screen->TXTSTYLE_NO})
        EXPECT_EQ(kept->Text(), "x");
    // The other eight, the contact, the consultant pair, the middle and small class pairs and the
    // yarn box, are emptied.
    for (QMOcx::cText *emptied : {m_screen->TxtCHARGE_MAN, m_screen->TXTTALK_NAME, m_screen->TXTTALK_MAN,
                                  m_screen->TXTTF_NAME, m_screen->TXTTF_CODE, m_screen->TXTTFS_NAME,
                                  m_screen->TXTTFS_CODE, m_screen->TXTYARN_GUBUN})
        EXPECT_EQ(emptied->Text(), "");
}

// Click takes the column, then the row; row 3 is a data cell and leaves sortDirection at 0, while
// row 0 is the header and toggles it.
TEST_F(SampleScreen, HeaderClicksSortDescendingThenAscendingAndDataClicksDoNot)
{
    m_screen->FromDate->putText("2024/01/01");
    m_screen->Data_Query();
    settle();
    const int last = grid().maxRows();
    // At least three data rows besides the two closing rows, so the first and last data rows are
    // different rows.
    ASSERT_GT(last, 4);
    emit grid().Click(1, 3);
    EXPECT_EQ(m_screen->sortDirection(), 0) << "a data cell does not sort";
    emit grid().Click(1, 0);
    EXPECT_EQ(m_screen->sortDirection(), 1);
    // Row last-2 is the last data row; the two rows after it are the subtotal and year total,
    // which stay at the bottom whichever way the sort goes.
    EXPECT_GE(grid().cellText(1, 1), grid().cellText(1, last - 2));
    emit grid().Click(1, 0);
    EXPECT_EQ(m_screen->sortDirection(), 0);
    EXPECT_LE(grid().cellText(1, 1), grid().cellText(1, last - 2));
    EXPECT_EQ(grid().cellText(1, last - 1), "소계");
    EXPECT_EQ(grid().cellText(1, last), "년계");
}

struct LookupCase {
    const char *name;
    LookupField field;
    QString typed;
    // Empty means the typed text must resolve to no code.
    QString expectedCode; // empty: not found
};

// Each case types a text into one lookup's visible box, runs lookupEnter, and checks the trimmed
// code in its hidden partner.
TEST_F(SampleScreen, EnterResolvesEachLookupByExactMatchUnderItsConditions)
{
    m_screen->FromDate->putText("2024/01/01");
    const auto contact = rowsOf(*m_db, "SELECT CHARGE_MAN FROM SMP_MAIN WHERE COM_CODE = ? AND INS_DATE >= '2024-01-01' "
                                       "ORDER BY INS_DATE", {frame::gComCode});
    // A contact used only by other customers; when there is none, the case types 없는사람 instead,
    // which must also find no code.
    const auto foreignContact = rowsOf(*m_db, "SELECT CHARGE_MAN FROM SMP_MAIN WHERE COM_CODE <> ? AND CHARGE_MAN NOT IN "
                                              "(SELECT CHARGE_MAN FROM SMP_MAIN WHERE COM_CODE = ?)",
                                       {frame::gComCode, frame::gComCode});
    const auto file = rowsOf(*m_db, "SELECT STYLE_NO FROM SMP_MAIN WHERE COM_CODE = ?", {frame::gComCode});
    const auto foreignFile = rowsOf(*m_db, "SELECT STYLE_NO FROM SMP_MAIN WHERE COM_CODE <> ?", {frame::gComCode});
    ASSERT_FALSE(contact.empty());
    ASSERT_FALSE(file.empty());
    ASSERT_FALSE(foreignFile.empty());
    // Divisions are looked up under the buyer code, middle classes under the chosen fabric group
    // and small classes under the middle class code, as the division, formation and small class
    // cases show.
    m_screen->TXTBUY_CODE->putText("B001");
    m_screen->cboTG_Gubun1->setCurrentIndex(1); // the first fabric group, "01"
    m_screen->TXTTF_CODE->putText("F01");

    using F = LookupField;
    const std::vector<LookupCase> cases = {
        {"contact of an order in the period", F::ChargeMan, contact[0][0], contact[0][0]},
        {"contact of another customer only", F::ChargeMan, foreignContact.empty() ? "없는사람" : foreignContact[0][0], ""},
        {"own file number", F::FileNo, file[0][0], file[0][0]},
        {"another customer's file number", F::FileNo, foreignFile[0][0], ""},
        {"consultant in use", F::TalkMan, "송재현", "E1001"},
        {"consultant of a high team code is accepted", F::TalkMan, "오준호", "E2001"},
        {"consultant not in use", F::TalkMan, "강미래", ""},
        {"buyer whatever the team", F::Buyer, "URBAN FIELD", "B002"},
        {"division of the chosen buyer", F::Division, "1 본부", "DV01"},
        {"division of another buyer", F::Division, "2 본부", ""},
        {"sales team", F::Team, "영업2팀", "2022"},
        {"team outside the sales teams", F::Team, "생산팀", ""},
        {"middle class of the chosen group", F::Formation, "싱글저지 조직", "F01"},
        {"middle class of another group", F::Formation, "인터록 조직", ""},
        {"small class of the chosen middle class", F::SubFormation, "평직", "F011"},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Maps the field to its visible text box and to the hidden box that receives the code.
        QMOcx::cText *visible = nullptr, *hidden = nullptr;
        switch (c.field) {
        case F::ChargeMan: visible = m_screen->TxtCHARGE_MAN; hidden = m_screen->TxtCHARGE_CODE; break;
        case F::FileNo: visible = m_screen->TXTSTYLE_NO; hidden = m_screen->TXTSTYLE_NO1; break;
        case F::TalkMan: visible = m_screen->TXTTALK_NAME; hidden = m_screen->TXTTALK_MAN; break;
        case F::Buyer: visible = m_screen->TXTBUY_NAME; hidden = m_screen->TXTBUY_CODE; break;
        case F::Division: visible = m_screen->txtDIV_NAME; hidden = m_screen->txtDIV_CODE; break;
        case F::Team: visible = m_screen->TxtTeam_NAME; hidden = m_screen->TxtTeam_CODE; break;
        case F::Formation: visible = m_screen->TXTTF_NAME; hidden = m_screen->TXTTF_CODE; break;
        case F::SubFormation: visible = m_screen->TXTTFS_NAME; hidden = m_screen->TXTTFS_CODE; break;
        }
        // The buyer and middle class cases overwrite codes that later cases read, so both codes
        // are saved here and put back afterwards.
        const QString keptBuyer = m_screen->TXTBUY_CODE->Text(), keptFormation = m_screen->TXTTF_CODE->Text();
        visible->putText(c.typed);
        m_screen->lookupEnter(c.field);
        EXPECT_EQ(vb::Trim(hidden->Text()), c.expectedCode);
        // Put back the codes other cases read.
        if (c.field == F::Buyer)
            m_screen->TXTBUY_CODE->putText(keptBuyer);
        if (c.field == F::Formation)
            m_screen->TXTTF_CODE->putText(keptFormation);
    }
}

// Three ways a code is dropped: any key in the consultant name, a changed team name, and Enter on
// an empty buyer name; none of them shows a message.
TEST_F(SampleScreen, ChangedOrEmptiedTextDropsItsCodeAndEmptyEnterEmptiesThePartner)
{
    m_screen->TXTTALK_NAME->putText("송재현");
    m_screen->lookupEnter(LookupField::TalkMan);
    ASSERT_EQ(m_screen->TXTTALK_MAN->Text(), "E1001");
    int16_t key = 37, shift = 1; // an arrow key, with Shift
    emit m_screen->TXTTALK_NAME->KeyDown(key, shift);
    EXPECT_EQ(m_screen->TXTTALK_MAN->Text(), "") << "any key empties the consultant's code";

    m_screen->TxtTeam_NAME->putText("영업1팀");
    m_screen->lookupEnter(LookupField::Team);
    ASSERT_EQ(m_screen->TxtTeam_CODE->Text(), "2021");
    m_screen->TxtTeam_NAME->putText("영업1");
    EXPECT_EQ(m_screen->TxtTeam_CODE->Text(), "") << "a changed name no longer stands for the code";

    m_screen->TXTBUY_NAME->putText("NORDIC WEAR");
    m_screen->lookupEnter(LookupField::Buyer);
    ASSERT_EQ(m_screen->TXTBUY_CODE->Text(), "B001");
    m_screen->TXTBUY_NAME->putText("");
    m_screen->lookupEnter(LookupField::Buyer);
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");
    EXPECT_TRUE(m_scripted.messages().empty());
}

// With no customer code the contact lookup refuses, shows exactly one message with no icon, and
// leaves the contact code empty.
TEST_F(SampleScreen, ContactWithoutCustomerCodeIsRefusedWithItsMessage)
{
    m_screen->setCustCode(QString());
    m_screen->TxtCHARGE_MAN->putText("이지은");
    m_screen->lookupEnter(LookupField::ChargeMan);
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages()[0].text, "담당자 조회시 거래처를 입력해야 합니다");
    EXPECT_EQ(m_scripted.messages()[0].icon, ui::Icon::None);
    EXPECT_EQ(m_screen->TxtCHARGE_CODE->Text(), "");
}

// A consultant that was typed but never resolved is resolved by exact match inside Data_Query, and
// its code reaches conditions().
TEST_F(SampleScreen, QueryResolvesTypedConditionsOrStopsWithTheLookupMessage)
{
    m_screen->FromDate->putText("2024/01/01");
    m_screen->TXTTALK_NAME->putText("윤도현"); // typed, never resolved
    m_screen->Data_Query();
    settle();
    EXPECT_EQ(m_screen->TXTTALK_MAN->Text(), "E1003") << "resolved by exact match before the query";
    EXPECT_EQ(m_screen->conditions().talkManCode, "E1003");
    // Every data row, that is every row but the last two closing rows, shows the consultant in
    // column 26.
    for (int row = 1; row <= grid().maxRows() - 2; ++row)
        EXPECT_EQ(grid().cellText(26, row), "윤도현");

    // An unknown team name stops the query with one message naming the text, so the grid keeps its
    // row count.
    const int rowsBefore = grid().maxRows();
    m_screen->TxtTeam_NAME->putText("없는팀");
    m_screen->Data_Query();
    settle();
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_TRUE(m_scripted.messages()[0].text.contains("없는팀"));
    EXPECT_EQ(grid().maxRows(), rowsBefore) << "the query did not run";
}

TEST_F(SampleScreen, Look)
{
    QM_LOOK_ONLY();
    m_screen->FromDate->putText("2024/04/01");
    m_screen->Data_Query();
    grid().syncView();
    settle();
    // More than three rows means the kept picture of the main window includes data rows, not only
    // the blank row.
    ASSERT_GT(grid().maxRows(), 3);
    qmtest::keepLook(mainWindow(), QStringLiteral("fkvq0112.png"));
}

} // namespace
