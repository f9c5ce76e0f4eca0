// List fills and the code/name fill on the demo database.
#include "app/services/ComboFill.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/Globals.h"
#include "controls/entry/cText.h"
#include "platform/ui/ScriptedServices.h"

#include <QComboBox>

using namespace services;

namespace {

// Fixture for the list fills: the demo database is connected, scripted services record messages,
// and m_db is kept for direct queries that compute expected counts.
class ListFills : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_ui = std::make_unique<ui::ScopedServices>(m_scripted);
        m_db = connectShared();
    }
    void TearDown() override
    {
        // One test sets gNoFocus; it is reset here so later tests get the default focus behaviour.
        frame::gNoFocus = false;
        DemoTest::TearDown();
    }
    static QStringList items(const QComboBox &box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }

    ui::ScriptedServices m_scripted;
    std::unique_ptr<ui::ScopedServices> m_ui;
    std::shared_ptr<ado::Connection> m_db;
};

// The union adds a blank-code "전체" row, which ORDER BY CLASS_CODE puts ahead of the three class
// codes.
const QString kClasses = QStringLiteral(
    " SELECT '' AS CLASS_CODE, '전체' as CLASS_NAME  Union SELECT CLASS_CODE, CLASS_NAME  fROM TCF011 "
    " WHERE UPMUGU_CODE = '30'  AND BULRU_CODE = '32'  ORDER BY CLASS_CODE ");

TEST_F(ListFills, PairHoldsCodesAndNamesRowForRowWithNothingChosen)
{
    QComboBox codes, names;
    codes.addItem("stale");
    // Counts index changes on the names box, to show the fill selects nothing.
    int clicks = 0;
    QObject::connect(&names, &QComboBox::currentIndexChanged, [&] { ++clicks; });
    // The stale item in the codes box is dropped; both boxes then hold the statement's rows in the
    // same order.
    sbComboFill2(codes, names, kClasses);
    EXPECT_EQ(items(codes), QStringList({"", "1", "2", "3"}));
    EXPECT_EQ(items(names), QStringList({"전체", "생지사", "선염사", "가연사"}));
    EXPECT_EQ(codes.currentIndex(), -1);
    EXPECT_EQ(names.currentIndex(), -1);
    EXPECT_EQ(clicks, 0) << "a fill is no choice of the user";
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ListFills, NoRowOrAFailedStatementLeavesBothEmpty)
{
    struct Case { const char *name; QString statement; size_t messages; };
    const Case cases[] = {
        {"noRow", "SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE 1 = 0", 0},
        // The query object explains the failure; the fill adds no second box.
        {"refused", "SELECT CLASS_CODE, CLASS_NAME FROM NO_SUCH_TABLE", 1},
    };
    for (const Case &c : cases) {
        // Resets the recorded messages, so each case counts only its own.
        m_scripted = ui::ScriptedServices();
        QComboBox codes, names;
        codes.addItem("old");
        names.addItem("old");
        // Both boxes lose their old items whether the statement returns no row or fails; a failure
        // gives exactly the one message from the query object.
        sbComboFill2(codes, names, c.statement);
        EXPECT_EQ(codes.count() + names.count(), 0) << c.name;
        EXPECT_EQ(codes.currentIndex(), -1) << c.name;
        EXPECT_EQ(names.currentIndex(), -1) << c.name;
        EXPECT_EQ(m_scripted.messages().size(), c.messages) << c.name;
    }
}

TEST_F(ListFills, SingleListGetsItsHeadingOnlyWithRows)
{
    QComboBox list;
    // The two buyer codes are bound values; the heading goes in as the first item ahead of the
    // names, and nothing is selected.
    sbComboFill(list, "SELECT BUY_NAME FROM MK_BUYER WHERE BUY_CODE IN (?, ?) ORDER BY BUY_CODE", "바이어",
                {com::Variant("B001"), com::Variant("B002")});
    EXPECT_EQ(items(list), QStringList({"바이어", "NORDIC WEAR", "URBAN FIELD"}));
    EXPECT_EQ(list.currentIndex(), -1);
    // With no row the heading is not added either, so the list ends empty.
    sbComboFill(list, "SELECT BUY_NAME FROM MK_BUYER WHERE 1 = 0", "바이어");
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListFills, AnUnchosenListHeadedByAllShowsAll)
{
    QComboBox codes, names, single;
    // The first fill's list starts with "전체", so that text is the placeholder while nothing is
    // chosen; a refill without it clears the placeholder.
    sbComboFill2(codes, names, kClasses);
    EXPECT_EQ(names.currentIndex(), -1) << "still nothing chosen";
    EXPECT_EQ(names.placeholderText(), "전체");
    sbComboFill2(codes, names, "SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' ORDER BY CLASS_CODE");
    EXPECT_EQ(names.placeholderText(), "") << "a list without it shows an empty box";
    // The single-list fill follows the same rule for its heading: only "전체" becomes the
    // placeholder.
    sbComboFill(single, "SELECT BUY_NAME FROM MK_BUYER", "전체");
    EXPECT_EQ(single.placeholderText(), "전체");
    sbComboFill(single, "SELECT BUY_NAME FROM MK_BUYER", "바이어");
    EXPECT_EQ(single.placeholderText(), "");
}

// Adds code, name and other boxes on an active form, with focus starting on the other box so that
// focus moves by the fill can be seen.
class CodeNameFill : public ListFills {
protected:
    void SetUp() override
    {
        ListFills::SetUp();
        m_form = std::make_unique<QWidget>();
        m_form->resize(300, 100);
        m_code = new QMOcx::cText(m_form.get());
        m_name = new QMOcx::cText(m_form.get());
        m_other = new QMOcx::cText(m_form.get());
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        m_other->setFocus();
    }
    bool hasFocus(QWidget *box) const
    {
        QWidget *f = QApplication::focusWidget();
        return f && (f == box || box->isAncestorOf(f));
    }
    std::unique_ptr<QWidget> m_form;
    QMOcx::cText *m_code = nullptr;
    QMOcx::cText *m_name = nullptr;
    QMOcx::cText *m_other = nullptr;
};

TEST_F(CodeNameFill, ResolvesEitherBox)
{
    struct Case {
        const char *name;
        QString code, nameText;
        int mode;
        data::BoundText condition;
        int result;
        QString codeAfter, nameAfter;
    };
    // Worked results: a match writes both boxes, with the searched name trimmed; an empty searched
    // box returns 0 and clears both; blanks and quoted text are searched as given, find nothing,
    // keep the searched box and clear the other; the extra condition must also hold.
    const Case cases[] = {
        {"byCode", "B002", "x", byCode, {}, 1, "B002", "URBAN FIELD"},
        {"byNameTrimmed", "x", " BLUE HARBOR ", byName, {}, 1, "B003", "BLUE HARBOR"},
        {"emptyCodeBox", "", "kept?", byCode, {}, 0, "", ""},
        {"emptyNameBox", "B001", "", byName, {}, 0, "", ""},
        {"blanksAreSearched", "   ", "x", byCode, {}, 0, "   ", ""},
        {"quoteIsAValue", "B001' OR '1'='1", "x", byCode, {}, 0, "B001' OR '1'='1", ""},
        {"extraCondition", "B004", "x", byCode, {"BUY_NAME LIKE ?", {com::Variant("SUN%")}}, 1, "B004", "SUNRISE KIDS"},
        {"extraConditionRules", "B004", "x", byCode, {"BUY_NAME LIKE ?", {com::Variant("NOR%")}}, 0, "B004", ""},
    };
    for (const Case &c : cases) {
        m_code->putText(c.code);
        m_name->putText(c.nameText);
        EXPECT_EQ(fnCodeName(*m_code, *m_name, "MK_BUYER", "BUY_CODE", "BUY_NAME", c.mode, c.condition),
                  c.result)
            << c.name;
        EXPECT_EQ(m_code->Text(), c.codeAfter) << c.name;
        EXPECT_EQ(m_name->Text(), c.nameAfter) << c.name;
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(CodeNameFill, CountsEveryMatchingPairAndTakesTheFirst)
{
    m_name->putText("이지은");
    // Several PO_NO rows share this charge man under customer C001; the fill returns the count of
    // distinct pairs and writes one code.
    const int rows = fnCodeName(*m_code, *m_name, "MK_CHARGE_MAN_VIEW", "PO_NO", "CHARGE_MAN", byName,
                                data::customerCondition("COM_CODE", "C001"));
    const int expected = int(rowsOf(*m_db, "SELECT DISTINCT PO_NO, CHARGE_MAN FROM MK_CHARGE_MAN_VIEW"
                                           " WHERE CHARGE_MAN = '이지은' AND COM_CODE = 'C001'").size());
    // Guards the test: with only one matching pair the count would prove nothing about several
    // matches.
    EXPECT_GT(expected, 1);
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(m_code->Text().isEmpty());

    // The customer condition stands even for an empty customer code, which finds nothing.
    EXPECT_EQ(fnCodeName(*m_code, *m_name, "MK_CHARGE_MAN_VIEW", "PO_NO", "CHARGE_MAN", byName,
                         data::customerCondition("COM_CODE", "")),
              0);
    // The miss also clears the code box that the previous call filled.
    EXPECT_TRUE(m_code->Text().isEmpty());
}

TEST_F(CodeNameFill, NoMatchFocusesTheSearchedBoxUnlessTold)
{
    m_name->putText("NOBODY");
    // A miss moves focus to the box that was searched.
    EXPECT_EQ(fnCodeName(*m_code, *m_name, "MK_BUYER", "BUY_CODE", "BUY_NAME", byName), 0);
    EXPECT_TRUE(hasFocus(m_name));

    m_other->setFocus();
    // With gNoFocus set, a miss leaves focus where it was.
    frame::gNoFocus = true;
    EXPECT_EQ(fnCodeName(*m_code, *m_name, "MK_BUYER", "BUY_CODE", "BUY_NAME", byName), 0);
    EXPECT_TRUE(hasFocus(m_other));
}

TEST_F(CodeNameFill, RefusedStatementChangesNoBox)
{
    m_code->putText("B001");
    m_name->putText("kept");
    // A failed statement returns -1 rather than 0, leaves both boxes as they were and shows one
    // message.
    EXPECT_EQ(fnCodeName(*m_code, *m_name, "NO_SUCH_TABLE", "BUY_CODE", "BUY_NAME", byCode), -1);
    EXPECT_EQ(m_name->Text(), "kept");
    EXPECT_EQ(m_scripted.messages().size(), 1u);
}

} // namespace
