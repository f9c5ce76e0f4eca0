// The lookup wrappers as the screens call them, with the scripted ui
// standing in for the user at the dialog.
#include "app/services/CodeDic.h"
#include "testing/screens/CodeDialogScript.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/Globals.h"
#include "controls/entry/cText.h"
#include "data/ClassBas.h"
#include "data/lookup/FrmDatadic.h"
#include "data/lookup/FrmDatadic1.h"
#include "controls/layout/btnButton.h"
#include "controls/grid/sSpread.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/RealDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

using namespace services;
using data::lookup::FrmDatadic;
using data::lookup::FrmDatadic1;

namespace {

// Fixture for the lookup wrappers: scripted UI services stand in for dialogs and message boxes,
// the demo database is connected, and four text boxes sit on a shown, active form so focus moves
// can be checked.
class LookupWrappers : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // m_ui is declared after m_scripted, so it is destroyed first and the scripted services
        // outlive the scope that installs them.
        m_ui = std::make_unique<ui::ScopedServices>(m_scripted);
        connectShared();
        m_form = std::make_unique<QWidget>();
        m_form->resize(300, 200);
        // Boxes are created in index order, which gives Qt's default Tab chain 0, 1, 2, 3 and back
        // to 0; the focus expectations below rely on that order.
        for (int i = 0; i < 4; ++i) {
            m_boxes[i] = new QMOcx::cText(m_form.get());
            m_boxes[i]->move(0, 40 * i);
        }
        m_form->show();
        // Focus only registers in an active window, so the form is shown and activated before any
        // test calls setFocus.
        QApplication::setActiveWindow(m_form.get());
    }
    void TearDown() override
    {
        // Clears the lookup state the wrappers keep, so one test's lookups cannot change the
        // dialogs the next test sees.
        data::lookupState() = {};
        DemoTest::TearDown();
    }
    // Counts focus on a child widget inside the box as well as on the box itself.
    bool hasFocus(int box) const
    {
        QWidget *f = QApplication::focusWidget();
        return f && (f == m_boxes[box] || m_boxes[box]->isAncestorOf(f));
    }
    // Registered before the lookup call; the scripted services then hand the opened dialog of type
    // Form to act in place of a user.
    template <class Form> void atDialog(std::function<void(Form &)> act) { qmtest::atDialog(m_scripted, std::move(act)); }
    // Double-clicks column 1 of the given row, the gesture that picks a row in the lookup grid.
    static void pick(data::lookup::DicGrid &grid, int row)
    {
        emit qobject_cast<QMOcx::sSpread *>(grid.widget())->DblClick(1, row);
    }
    // Buyer lookup with no extra condition: the key goes to box 0 and the name to box 1. The tests
    // expect focus to end in box 1 with noTab and in box 2 without it.
    DicResult buyers(bool noTab)
    {
        return fnCodeDic("바이어 찾기", "MK_BUYER", "BUY_CODE", "BUY_NAME", {}, "A", m_boxes[0], "바이어 코드", 10,
                         "바이어명", 27, m_boxes[1], noTab, "", "", 0);
    }

    ui::ScriptedServices m_scripted;
    std::unique_ptr<ui::ScopedServices> m_ui;
    std::unique_ptr<QWidget> m_form;
    // The boxes are children of m_form, which owns and deletes them.
    QMOcx::cText *m_boxes[4] = {};
};

} // namespace

TEST_F(LookupWrappers, CodeDicTakesTheDefaultsPicksAndTabsOnceOrTwice)
{
    // The key box already holds text, yet the dialog's code search box must still open empty.
    m_boxes[0]->putText("typed");
    for (const bool noTab : {true, false}) {
        // Focus starts away from the key box, so the end focus shows the Tabs ran from the key box
        // and not from where focus was.
        m_boxes[3]->setFocus();
        atDialog<FrmDatadic>([](FrmDatadic &form) {
            EXPECT_EQ(form.CmdHanEng()->Caption(), "한글");
            EXPECT_TRUE(form.OptFind(0)->isChecked());
            EXPECT_TRUE(form.TxtCodeQry()->Text().isEmpty()) << "copy mode 1 starts with empty search boxes";
            pick(form.SS(), 2);
        });
        EXPECT_EQ(buyers(noTab), DicResult::Picked);
        EXPECT_EQ(m_boxes[0]->Text(), "B002");
        EXPECT_EQ(m_boxes[1]->Text(), "URBAN FIELD");
        // Example: noTab true leaves one Tab from box 0 to box 1; false adds the wrapper's Tab and
        // reaches box 2.
        EXPECT_TRUE(hasFocus(noTab ? 1 : 2)) << noTab;
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(LookupWrappers, CodeDicCancelledOrFailed)
{
    m_boxes[0]->putText("kept");
    m_boxes[3]->setFocus();
    atDialog<FrmDatadic>([](FrmDatadic &form) { form.reject(); });
    // A rejected dialog changes neither the key box nor the focus.
    EXPECT_EQ(buyers(false), DicResult::Cancelled);
    EXPECT_EQ(m_boxes[0]->Text(), "kept");
    EXPECT_TRUE(hasFocus(3));

    // A condition value that is text, not statement: nothing is listed.
    QStringList listed;
    atDialog<FrmDatadic>([&](FrmDatadic &form) {
        for (int row = 1; row <= form.SS().maxRows(); ++row)
            listed << form.SS().cellText(1, row);
        pick(form.SS(), 1);
    });
    // The condition value is bound as a parameter, so its quotes are part of the compared name; no
    // buyer has that name, the grid holds one blank row, and picking that blank row counts as
    // Cancelled.
    EXPECT_EQ(fnCodeDic("", "MK_BUYER", "BUY_CODE", "BUY_NAME", {"BUY_NAME = ?", {com::Variant("x' OR '1'='1")}}, "A",
                        m_boxes[0], "", 10, "", 20, nullptr, true, "E", "N", 2),
              DicResult::Cancelled);
    EXPECT_EQ(listed, QStringList{""});

    // No key box to receive the pick: the failure is told, not taken for a pick.
    atDialog<FrmDatadic>([](FrmDatadic &form) { pick(form.SS(), 1); });
    const size_t before = m_scripted.messages().size();
    // With no key box the pick has nowhere to go: the wrapper returns Failed and shows exactly one
    // exclamation message under the frame's title.
    EXPECT_EQ(fnCodeDic("", "MK_BUYER", "BUY_CODE", "BUY_NAME", {}, "A", nullptr, "", 10, "", 20, nullptr, true, "", "",
                        0),
              DicResult::Failed);
    ASSERT_EQ(m_scripted.messages().size(), before + 1);
    EXPECT_EQ(m_scripted.messages().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(m_scripted.messages().back().title, frame::gMsgTitle);
}

TEST_F(LookupWrappers, CodeDic1PicksWithOneTabOrNoneAndTellsFailures)
{
    // Two columns: COLOR fills box 0 and YARN_CODE fills box 1.
    std::vector<DIC_ITEM> items;
    int16_t counter = 0;
    sbDicColAdd(items, "COLOR", "C", "칼라", 30, 0, counter, m_boxes[0], 1, "", true);
    sbDicColAdd(items, "YARN_CODE", "C", "코드", 10, 0, counter, m_boxes[1], 0, "", true);
    for (const bool noTab : {true, false}) {
        // The text in COLOR's box is carried into the dialog's search box, so the list opens
        // already narrowed to "NAV".
        m_boxes[0]->putText("NAV");
        m_boxes[3]->setFocus();
        atDialog<FrmDatadic1>([](FrmDatadic1 &form) {
            EXPECT_EQ(form.TxtQry()->Text(), "NAV");
            EXPECT_EQ(form.CboSort()->count(), 1);
            pick(form.SS(), 1);
        });
        EXPECT_EQ(fnCodeDic1(items, frame::gDicCaption, "MK_YARN_CODE", {"from MK_YARN_CODE where THICK = ?", {com::Variant("30/1")}},
                             "A", 0, noTab, "", 0),
                  DicResult::Picked);
        EXPECT_EQ(m_boxes[0]->Text(), "NAVY");
        EXPECT_TRUE(m_boxes[1]->Text().startsWith("Y"));
        // The multi-column wrapper's Tab starts from the box focused before the lookup: from box 3
        // it wraps to box 0; with noTab focus stays on box 3.
        EXPECT_TRUE(hasFocus(noTab ? 3 : 0)) << noTab << " (the Tab wraps round to the first box)";
    }

    atDialog<FrmDatadic1>([](FrmDatadic1 &form) { form.reject(); });
    // Cancelling with an empty COLOR box returns Cancelled and raises no message.
    m_boxes[0]->putText("");
    EXPECT_EQ(fnCodeDic1(items, "", "MK_YARN_CODE", {"from MK_YARN_CODE where 1 = 1"}, "A", 0, false, "", 0),
              DicResult::Cancelled);
    EXPECT_TRUE(m_scripted.messages().empty());

    // An empty column list and a list with nothing searchable each return Failed with one message
    // and open no dialog, which gives the totals of two messages and three dialogs.
    EXPECT_EQ(fnCodeDic1({}, "", "MK_YARN_CODE", {"from MK_YARN_CODE where 1 = 1"}, "A", 0, false, "", 0),
              DicResult::Failed);
    items[0].ListIndex = 0; // nothing searchable: the first search column does not exist
    EXPECT_EQ(fnCodeDic1(items, "", "MK_YARN_CODE", {"from MK_YARN_CODE where 1 = 1"}, "A", 0, false, "", 0),
              DicResult::Failed);
    EXPECT_EQ(m_scripted.messages().size(), 2u);
    EXPECT_TRUE(m_scripted.dialogs().size() == 3u) << "a failed lookup opens no window";
}

// At a real dialog the window it stood over is not active again until after
// the pick: the Tabs must still move its focus on, so the next key the user
// types lands in the box after the one the pick filled.
TEST_F(LookupWrappers, PickAtARealDialogLeavesTheNextKeyForTheNextBox)
{
    // Real dialogs are shown modally here, so focus and activation behave as they do at the
    // screen.
    qmtest::RealDialogs real(m_scripted);
    std::vector<DIC_ITEM> items;
    int16_t counter = 0;
    sbDicColAdd(items, "COLOR", "C", "칼라", 30, 0, counter, m_boxes[1], 1, "", true);
    const auto codeDic = [this](bool noTab) { return buyers(noTab); };
    const auto multiDic = [&items](bool noTab) {
        return fnCodeDic1(items, frame::gDicCaption, "MK_YARN_CODE", {"from MK_YARN_CODE where 1 = 1"}, "A", 0, noTab,
                          "", 0);
    };
    // focusedBefore is the box focused when the lookup starts; typedInto is the one box expected
    // to receive the key typed after the pick.
    struct Case {
        const char *what;
        std::function<DicResult(bool)> lookup;
        bool noTab;
        int focusedBefore, typedInto;
    } cases[] = {
        {"code/name, its own Tab from the key box", codeDic, true, 3, 1},
        {"code/name, and the wrapper's", codeDic, false, 3, 2},
        {"multi-column, the wrapper's Tab", multiDic, false, 1, 2},
        {"multi-column without a Tab", multiDic, true, 1, 1},
    };
    for (const Case &c : cases) {
        // Emptied so that only the box that takes this case's "Q" ends with it.
        for (QMOcx::cText *box : m_boxes)
            box->putText("");
        // The previous case's dialog may have left another window active; without this, setFocus
        // would not take effect.
        QApplication::setActiveWindow(m_form.get());
        m_boxes[c.focusedBefore]->setFocus();
        real.whenModal([](QWidget &window) {
            if (auto *code = dynamic_cast<FrmDatadic *>(&window)) {
                qmtest::doubleClickRow(code->SS(), 2);
                return;
            }
            // Box 1, which feeds the search box, was just emptied, so the Enter is needed before a
            // row can be picked.
            qmtest::pressKey(Qt::Key_Return); // an empty search box lists nothing until Enter
            qmtest::doubleClickRow(dynamic_cast<FrmDatadic1 &>(window).SS(), 2);
        });
        EXPECT_EQ(c.lookup(c.noTab), DicResult::Picked) << c.what;
        // Typed after the lookup returns; the box that ends with "Q" shows where focus went.
        qmtest::typeKeys("Q");
        for (int box = 0; box < 4; ++box)
            EXPECT_EQ(m_boxes[box]->Text().endsWith("Q"), box == c.typedInto)
                << c.what << ": box " << box << " holds " << qPrintable(m_boxes[box]->Text());
    }
    // One real dialog per case.
    EXPECT_EQ(real.opened(), 4);
}

TEST_F(LookupWrappers, ColAddGrowsShrinksAndStopsAtTheCounterLimit)
{
    // Three adds from a counter of 0 give three items with the counter at 3; unset options leave
    // ReturnChk false and ListIndex 0.
    std::vector<DIC_ITEM> items;
    int16_t counter = 0;
    for (const char *column : {"A", "B", "C"})
        sbDicColAdd(items, column, "C", column, 10, 0, counter);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(items[2].ColName, "C");
    EXPECT_FALSE(items[2].ReturnChk);
    EXPECT_EQ(items[2].ListIndex, 0);

    // The list is resized to the counter after each add: counter 1 becomes 2, so three items
    // shrink to two and the new one is items[1].
    counter = 1;
    sbDicColAdd(items, "X", "F", "엑스", 8, 2, counter, m_boxes[0], 2, "len(X)", true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].CaseName, "len(X)");
    EXPECT_EQ(items[1].ConName, m_boxes[0]);
    EXPECT_EQ(counter, 2);

    // At INT16_MAX the counter cannot step up: it is left unchanged and the overflow message is
    // shown once.
    counter = INT16_MAX;
    std::vector<DIC_ITEM> many;
    sbDicColAdd(many, "Z", "C", "Z", 1, 0, counter);
    EXPECT_EQ(counter, INT16_MAX);
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages()[0].text, "오버플로입니다.");
}
