// The code/name lookup: its object, its window and their flows on the demo database.
#include "controls/layout/btnButton.h"
#include "data/lookup/FrmDatadic.h"
#include "data/lookup/FrmDatadic1.h"
#include "data/lookup/clsDataDic.h"
#include "data/lookup/tests/LookupFixture.h"
#include "platform/spread/SpreadDispatch.h"
#include "testing/support/ErrorNumber.h"

#include <QRadioButton>
#include "platform/com/Component.h"

#include <dlfcn.h>

using namespace data;
using namespace data::lookup;
using lookuptest::LookupFixture;

namespace {

// Adds a code box, a name box and a third box to the host, 40 px apart; the third gives focus
// somewhere to go after a pick.
class CodeNameLookup : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        // Parented to the host, which deletes them with itself.
        m_code = new QMOcx::cText(m_host.get());
        m_name = new QMOcx::cText(m_host.get());
        m_next = new QMOcx::cText(m_host.get());
        m_code->move(0, 0);
        m_name->move(0, 40);
        m_next->move(0, 80);
    }
    // The buyers, as a screen's wrapper sets the object up.
    void setUpBuyers(clsDataDic &dic, const QString &keyType = "C", int16_t qtype = 1, const BoundText &where = {})
    {
        dic.DicHanType("N");
        dic.DicKeyType(keyType);
        dic.Qtype(qtype);
        dic.OptSort("A");
        dic.Caption("바이어 찾기");
        dic.SSColTitle(1, "바이어 코드", 10);
        dic.SSColTitle(2, "바이어명", 27);
        dic.Dictable("MK_BUYER");
        dic.DicColKey("BUY_CODE");
        dic.DicColName("BUY_NAME");
        dic.DicWhere(where);
        dic.KeyControl(m_code);
        dic.NameControl(m_name);
    }
    QMOcx::cText *m_code = nullptr;
    QMOcx::cText *m_name = nullptr;
    QMOcx::cText *m_next = nullptr;
};

// All five demo buyers, in the ascending order the window lists them in with sort "A".
const QStringList kBuyerCodes{"B001", "B002", "B003", "B004", "B005"};

} // namespace

TEST_F(CodeNameLookup, ListsAtOnceAndPicksByDoubleClickOrEnter)
{
    // Each pick path runs on a fresh object and must give the same pick.
    for (const bool byEnter : {false, true}) {
        clsDataDic dic;
        setUpBuyers(dic);
        QStringList listed;
        onLookup<FrmDatadic>([&](FrmDatadic &form) {
            listed = column(form.SS(), 1);
            EXPECT_EQ(form.windowTitle(), "바이어 찾기");
            EXPECT_EQ(form.SS().header(2), "바이어명");
            EXPECT_EQ(form.SS().columnWidth(1), 10);
            if (byEnter) {
                // Enter picks the active cell's row, so row 3 gives the third buyer.
                form.SS().activateCell(1, 3);
                pressEnterInGrid(form.SS());
            } else {
                // The column clicked does not matter; row 3 picks the same buyer as the Enter
                // path.
                doubleClick(form.SS(), 2, 3);
            }
        });
        dic.ShowForm();
        EXPECT_EQ(listed, kBuyerCodes);
        // After a pick, DicColKey and DicColName return the picked code and name instead of the
        // column names set up.
        ASSERT_FALSE(dic.DicCancel()) << byEnter;
        EXPECT_EQ(dic.DicColKey(), "B003");
        EXPECT_EQ(dic.DicColName(), "BLUE HARBOR");
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(CodeNameLookup, EscCancelsAndKeepsTheColumnNames)
{
    clsDataDic dic;
    setUpBuyers(dic);
    onLookup<FrmDatadic>([](FrmDatadic &form) { QTest::keyClick(form.TxtCodeQry()->findChild<QWidget *>(), Qt::Key_Escape); });
    dic.ShowForm();
    EXPECT_TRUE(dic.DicCancel());
    // A cancel leaves the getters on the column names.
    EXPECT_EQ(dic.DicColKey(), "BUY_CODE");
    EXPECT_EQ(dic.DicColName(), "BUY_NAME");
}

TEST_F(CodeNameLookup, TypedSearchSortAndLetters)
{
    clsDataDic dic;
    m_name->putText("R");
    // A preset name of "R" with key type "N" opens on a name search; the where clause drops B002
    // (URBAN FIELD) by a bound value, so only three of the four names containing R are listed.
    setUpBuyers(dic, "N", 2, {"BUY_CODE <> ?", {com::Variant("B002")}});
    onLookup<FrmDatadic>([&](FrmDatadic &form) {
        EXPECT_TRUE(form.OptFind(1)->isChecked());
        EXPECT_FALSE(form.TxtCodeQry()->isEnabled());
        EXPECT_EQ(form.TxtNameQry()->Text(), "R");
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"BLUE HARBOR", "NORDIC WEAR", "SUNRISE KIDS"}));

        form.OptSort(1)->click(); // a new search, descending
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"SUNRISE KIDS", "NORDIC WEAR", "BLUE HARBOR"}));

        // Text with quotes and OR must match nothing rather than every row: one empty row and one
        // no-data message.
        form.TxtNameQry()->putText("o' OR 'x'='x");
        QTest::keyClick(form.TxtNameQry()->findChild<QWidget *>(), Qt::Key_Return);
        EXPECT_EQ(column(form.SS(), 1), QStringList{""});
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "조건에 해당하는 자료가 없습니다.!!");
        EXPECT_EQ(messages()[0].icon, ui::Icon::None);

        // Cycling from Korean to English letters keeps the descending order set above.
        form.CmdHanEng()->Click(); // N -> E
        form.CmdQry(6)->Click();   // M~N
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"NORDIC WEAR", "MAPLE & CO"})) << "still descending";
        EXPECT_EQ(messages().size(), 1u);
        // Row 0 is the header; a double-click there only warns and the window stays open.
        doubleClick(form.SS(), 1, 0);
        ASSERT_EQ(messages().size(), 2u);
        EXPECT_EQ(messages()[1].text, "데이터가 있는곳을 더블클릭 하세요!");
        EXPECT_TRUE(form.isVisible());
    });
    dic.ShowForm();
    EXPECT_TRUE(dic.DicCancel());
}

TEST_F(CodeNameLookup, ModeCycleCaptionsAndHiddenDigits)
{
    clsDataDic dic;
    setUpBuyers(dic);
    onLookup<FrmDatadic>([&](FrmDatadic &form) {
        struct Step {
            QString caption, first;
            bool lastShown;
        };
        // The first step is the window's opening state; three clicks cycle digits, English, Korean
        // and back to digits.
        const Step steps[] = {{"숫자", "0", false}, {"영문", "A~B", true}, {"한글", "ㄱ", true}, {"숫자", "0", false}};
        for (size_t i = 0; i < std::size(steps); ++i) {
            if (i > 0)
                form.CmdHanEng()->Click();
            EXPECT_EQ(form.CmdHanEng()->Caption(), steps[i].caption);
            EXPECT_EQ(form.CmdQry(0)->Caption(), steps[i].first);
            EXPECT_EQ(form.CmdQry(13)->isVisible(), steps[i].lastShown) << i;
        }
        // Clicking a hidden button runs no search, so the full list stays.
        form.CmdQry(12)->Click(); // hidden in digits mode: no search, no message
        EXPECT_EQ(column(form.SS(), 1), kBuyerCodes);
        form.CmdQry(0)->Click(); // no buyer code begins with 0
        EXPECT_EQ(column(form.SS(), 1), QStringList{""});
    });
    dic.ShowForm();
}

TEST_F(CodeNameLookup, APickOnTheEmptyRowIsACancel)
{
    clsDataDic dic;
    // The where clause matches nothing, leaving one empty row; picking it is a cancel, and one
    // message is recorded in total.
    setUpBuyers(dic, "C", 1, {"BUY_CODE = ?", {com::Variant("none")}});
    onLookup<FrmDatadic>([&](FrmDatadic &form) {
        EXPECT_EQ(form.SS().maxRows(), 1);
        form.SS().activateCell(1, 1);
        pressEnterInGrid(form.SS());
    });
    dic.ShowForm();
    EXPECT_TRUE(dic.DicCancel());
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CodeNameLookup, BindDataWritesBothBoxesAndTabsOnFromTheKeyBox)
{
    // The focus starts on the third box, so a later focus on the name box can only come from the
    // bind.
    showHost(m_next);
    clsDataDic dic;
    setUpBuyers(dic);
    onLookup<FrmDatadic>([](FrmDatadic &form) { doubleClick(form.SS(), 1, 4); });
    dic.ShowForm();
    ASSERT_FALSE(dic.DicCancel());
    dic.DicBindData();
    EXPECT_EQ(m_code->Text(), "B004");
    EXPECT_EQ(m_name->Text(), "SUNRISE KIDS");
    EXPECT_TRUE(hasFocus(m_name)) << "the key box takes the focus and one Tab moves it on";

}

TEST_F(CodeNameLookup, GridModeWritesIntoTheCallersCells)
{
    // Grid mode: key in column 2, name in column 3, row 2; the caller's "B00" in (2,2) seeds the
    // code search.
    spread::Spread caller;
    caller.setMaxCols(3);
    caller.setMaxRows(3);
    caller.setText(2, 2, "B00");
    clsDataDic dic;
    dic.DicKeyType("C");
    dic.Qtype(2);
    dic.DicSSKey(2);
    dic.DicSSName(3);
    dic.DicSSRow(2);
    auto grid = std::make_shared<spread::SpreadDispatch>(caller);
    dic.SSControl(grid);
    dic.Dictable("MK_BUYER");
    dic.DicColKey("BUY_CODE");
    dic.DicColName("BUY_NAME");
    onLookup<FrmDatadic>([](FrmDatadic &form) {
        EXPECT_EQ(form.TxtCodeQry()->Text(), "B00");
        // Row 2 of the "B00" search is B002, written into row 2 of the caller's grid.
        doubleClick(form.SS(), 1, 2);
    });
    dic.ShowForm();
    dic.DicBindSS();
    EXPECT_EQ(caller.cellText(2, 2), "B002");
    EXPECT_EQ(caller.cellText(3, 2), "URBAN FIELD");
}

TEST_F(CodeNameLookup, MembersByNameAndOneLookupAtATime)
{
    auto dic = std::make_shared<clsDataDic>();
    dic->put("DicColKey", "BUY_CODE");
    // Setting DicWhere by name takes the text and its values; the values land in the shared lookup
    // state.
    dic->put("DicWhere", "BUY_NAME LIKE ?", {com::Variant("N%")});
    EXPECT_EQ(dic->get("DicColKey"), com::Variant("BUY_CODE"));
    EXPECT_EQ(lookupState().DicWhere.values, com::Args{com::Variant("N%")});
    EXPECT_EQ(dic->get("Caption"), com::Variant(""));
    // KeyControl has no getter, so reading it by name fails.
    EXPECT_EQ(errorNumberOf([&] { dic->get("KeyControl"); }), vb::errNoSuchMember);
    EXPECT_EQ(errorNumberOf([&] { dic->call("DicBindData"); }), vb::errObjectNotSet);

    int inner = -1;
    // A second lookup started while the first window is open must raise invalid-call.
    scripted().onDialog([&](QDialog &) {
        clsDataDic second;
        inner = errorNumberOf([&] { second.ShowForm(); });
        return 0;
    });
    dic->call("ShowForm");
    EXPECT_EQ(inner, vb::errInvalidCall);
}

TEST_F(CodeNameLookup, BothLookupWindowsAskForTheCloseButtonAlone)
{
    FrmDatadic codeName(m_host.get());
    FrmDatadic1 multi(m_host.get());
    for (const DicForm *form : {static_cast<DicForm *>(&codeName), static_cast<DicForm *>(&multi)}) {
        const char *name = form == &codeName ? "code/name" : "multi-column";
        const Qt::WindowFlags flags = form->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << name;
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << name;
        // Qt gives a close button the window menu as well; nothing more is asked for.
        for (Qt::WindowType offered :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags & offered) << name << " offers " << std::hex << int(offered);
        // A fixed size leaves a window manager nothing to maximise or resize.
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << name;
    }
}

TEST_F(CodeNameLookup, LooksFilled)
{
    QM_LOOK_ONLY();
    clsDataDic dic;
    setUpBuyers(dic);
    dic.DicHanType("H");
    onLookup<FrmDatadic>([](FrmDatadic &form) {
        form.SS().activateCell(1, 2);
        saveLook(form, "lookup_code_name.png");
    });
    dic.ShowForm();
}

TEST_F(CodeNameLookup, TheComponentRegistersBothLookupClasses)
{
    // Registration must make both lookup ProgIds creatable; the second lookup shows ProgId case
    // does not matter.
    void *library = dlopen(QM_DATA_COMPONENT, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    using Entry = com::HRESULT (*)();
    const auto registerServer = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"));
    const auto unregisterServer = reinterpret_cast<Entry>(dlsym(library, "DllUnregisterServer"));
    ASSERT_TRUE(registerServer && unregisterServer);
    ASSERT_EQ(registerServer(), com::S_OK);
    EXPECT_EQ(com::createObject("QMDll_osta.clsDataDic")->typeName(), "clsDataDic");
    EXPECT_EQ(com::createObject("qmdll_osta.CLSDATADIC1")->typeName(), "clsDataDic1");
    EXPECT_EQ(com::createObject("QMDll_osta.clsDataModule")->typeName(), "clsDataModule");
    EXPECT_EQ(unregisterServer(), com::S_OK);
}
