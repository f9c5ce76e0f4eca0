// The multi-column lookup: columns, search-column list, search, pick and the
// write-back by control kind, on the demo database.
#include "controls/entry/cFloat.h"
#include "controls/layout/btnButton.h"
#include "data/lookup/FrmDatadic1.h"
#include "data/lookup/clsDataDic1.h"
#include "data/lookup/tests/LookupFixture.h"
#include "testing/support/ErrorNumber.h"

#include <QComboBox>

using namespace data;
using namespace data::lookup;
using lookuptest::LookupFixture;

namespace {

using V = com::Variant;

// A library control that offers Text and Mask, as a masked box does: it is
// recognised by what it offers.
class OfferingBox : public QMOcx::Control {
public:
    // Gives the control the class name "cMask" and two properties on its object, Text and Mask,
    // whose getters and setters read and write the public fields text and mask, so a test can
    // preset the fields and read back what a bind wrote.
    explicit OfferingBox(QWidget *parent) : QMOcx::Control(QStringLiteral("cMask"), parent)
    {
        auto &m = static_cast<QMOcx::ControlObject &>(*object());
        // Only the length is compared: with mask "##-##" (5 characters), a 1-character value such
        // as the group value raises errInvalidPropertyValue, while any 5-character value passes.
        m.property("Text", 0, [this](com::Args &) { return V(text); },
                   [this](com::Args &, const V &v) {
                       // A mask in force refuses what does not fit it; the bind sets it aside.
                       if (!mask.isEmpty() && v.displayText().size() != mask.size())
                           vb::raise(vb::errInvalidPropertyValue, "Invalid property value");
                       text = v.displayText();
                   });
        m.property("Mask", 1, [this](com::Args &) { return V(mask); },
                   [this](com::Args &, const V &v) { mask = v.toString(); });
    }
    // Public, so the tests set and check them without going through the properties.
    QString text, mask;
};

// Adds setUpYarns for the tests below; the host widget, onLookup, the grid readers and the
// recorded messages come from LookupFixture.
class MultiLookup : public LookupFixture {
protected:
    // Yarn codes of one group with their colour and grade; code and colour are searchable.
    void setUpYarns(clsDataDic1 &dic, int16_t firstEntry, QObject *codeBox, QObject *colourBox, QObject *gradeBox,
                    QObject *groupBox = nullptr)
    {
        // H is the letter mode the form starts in; the button test steps it H, N, E with
        // CmdHanEng.
        dic.DicHanType("H");
        dic.OptSort("A");
        // "A" is the table qualifier: ShowSql prefixes the bare column names with "A.".
        dic.Dictable("A");
        // The group goes in as a bound value, not as part of the text.
        dic.DicWhere({"from MK_YARN_CODE A where A.YARN_GROUP_NAME = ?", {V("면")}});
        dic.Caption("");
        // AddItem advances counter through its first argument, one step per item, so four items
        // leave it at 4.
        int16_t counter = 0;
        dic.AddItem(counter, "YARN_CODE", "코드", "C", 8, 0, codeBox, "", true);
        dic.AddItem(counter, "COLOR", "칼라", "C", 12, 0, colourBox, "", true);
        // The grade column is the expression length(A.yarn_grade) with type F. It is searchable
        // and bound only when a grade control is given, yet it is always a grid column.
        dic.AddItem(counter, "GRADE", "등급", "F", 6, 0, gradeBox, "length(A.yarn_grade)", gradeBox != nullptr);
        dic.AddItem(counter, "A.YARN_GROUP_NAME", "구분", "C", 10, 0, groupBox, "", groupBox != nullptr);
        EXPECT_EQ(counter, 4);
        // A second argument of 0 keeps an item out of the search-column combo, so only code and
        // colour are listed there, in that order.
        dic.SortComboAdd(0, 1);
        dic.SortComboAdd(1, 2);
        dic.SortComboAdd(2, 0);
        dic.SortComboAdd(3, 0);
        // Index into the combo: 1 starts on colour, and 0 starts on code, whose bound box text
        // then seeds the first search.
        dic.SelectItem(firstEntry);
    }
};

} // namespace

// With an empty colour box the form lists nothing until a search. Typing "AC" and Return searches
// colour, a double-click then picks the second row, and DicBindData writes that row to both boxes.
TEST_F(MultiLookup, EmptySearchWaitsThenEnterListsAndDoubleClickPicks)
{
    auto *code = new QMOcx::cText(m_host.get());
    auto *colour = new QMOcx::cText(m_host.get());
    clsDataDic1 dic;
    setUpYarns(dic, 1, code, colour, nullptr);
    QString picked;
    // Set up before ShowForm so that it acts on the form ShowForm opens; picked is captured by
    // reference for the check after binding.
    onLookup<FrmDatadic1>([&](FrmDatadic1 &form) {
        EXPECT_EQ(form.CboSort()->count(), 2);
        EXPECT_EQ(form.CboSort()->currentText(), "칼라");
        EXPECT_EQ(form.SS().maxCols(), 4);
        EXPECT_EQ(form.SS().header(3), "등급");
        // Type F gives cell type 2 and type C gives 1.
        EXPECT_EQ(form.SS().cellType(3, 1), 2);
        EXPECT_EQ(form.SS().cellType(4, 1), 1);
        EXPECT_EQ(column(form.SS(), 1), QStringList{""}) << "nothing listed before a search";
        form.TxtQry()->putText("AC");
        QTest::keyClick(form.TxtQry()->findChild<QWidget *>(), Qt::Key_Return);
        QStringList codes = column(form.SS(), 1);
        // Rows are ordered by colour and all three are BLACK, so the order of the codes is not
        // fixed; sorting keeps the comparison stable.
        codes.sort();
        EXPECT_EQ(codes, (QStringList{"Y0002", "Y0005", "Y0008"}));
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"BLACK", "BLACK", "BLACK"}));
        // Column 1, row 2: the code of the row double-clicked next.
        picked = form.SS().cellText(1, 2);
        doubleClick(form.SS(), 2, 2);
    });
    dic.ShowForm();
    // All four items are selected: the grade as its expression with an alias, and the already
    // qualified group column as written.
    EXPECT_TRUE(dic.ShowSql().startsWith("select distinct A.YARN_CODE, A.COLOR, length(A.yarn_grade) as GRADE, "
                                         "A.YARN_GROUP_NAME\nfrom MK_YARN_CODE A"));
    // After a cancel the binding checks would mean nothing, so the test stops here.
    ASSERT_FALSE(dic.DicCancel());
    dic.DicBindData();
    EXPECT_EQ(code->Text(), picked);
    EXPECT_EQ(colour->Text(), "BLACK");
    EXPECT_TRUE(messages().empty());
}

// One item per control kind: the text box gets the code, the combo selects the matching entry, the
// number box gets the grade length as a number, and the masked box gets the group value while
// keeping its mask.
TEST_F(MultiLookup, BindsByControlKind)
{
    auto *text = new QMOcx::cText(m_host.get());
    auto *combo = new QComboBox(m_host.get());
    combo->addItems({"BLACK", "NAVY", "RAW"});
    auto *number = new QMOcx::cFloat(m_host.get());
    auto *masked = new OfferingBox(m_host.get());
    // A 5-character mask with fitting text, so the 1-character group value can only be written
    // with the mask set aside.
    masked->mask = "##-##";
    masked->text = "12-34";
    text->putText("Y0001");
    clsDataDic1 dic;
    setUpYarns(dic, 0, text, combo, number, masked);
    onLookup<FrmDatadic1>([&](FrmDatadic1 &form) {
        EXPECT_EQ(form.TxtQry()->Text(), "Y0001") << "the code box's text starts the search";
        EXPECT_EQ(column(form.SS(), 1), QStringList{"Y0001"});
        form.TxtQry()->putText("Y0002");
        QTest::keyClick(form.TxtQry()->findChild<QWidget *>(), Qt::Key_Return);
        pressEnterInGrid(form.SS());
    });
    dic.ShowForm();
    ASSERT_FALSE(dic.DicCancel());
    dic.DicBindData();
    EXPECT_EQ(text->Text(), "Y0002");
    EXPECT_EQ(combo->currentText(), "BLACK");
    // GRADE is length(A.yarn_grade), read into the number box as 2.0.
    EXPECT_EQ(number->Value(), 2.0);
    EXPECT_EQ(masked->text, "면");
    EXPECT_EQ(masked->mask, "##-##");

    // An empty number is 0, a colour no entry holds clears the combo.
    lookupState().picked = {V("Y0009"), V("PINK"), V(""), V("x")};
    // DicBindData binds from lookupState().picked, so changing that list binds again without
    // reopening the form.
    dic.DicBindData();
    EXPECT_EQ(number->Value(), 0.0);
    EXPECT_EQ(number->Text(), "0");
    // PINK matches no combo entry, so the selection is cleared to index -1.
    EXPECT_EQ(combo->currentIndex(), -1);
    lookupState().picked[2] = V("abc");
    // A non-numeric text for the number box raises errTypeMismatch instead of becoming 0.
    EXPECT_EQ(errorNumberOf([&] { dic.DicBindData(); }), vb::errTypeMismatch);
}

// The colour box text NAVY starts the search, and letter buttons then narrow on the colour column.
// After a search with no rows, Enter on the empty grid counts as a cancel.
TEST_F(MultiLookup, NoRowsThenAPickIsACancelAndLettersKeepTheOrdinaryStatement)
{
    auto *code = new QMOcx::cText(m_host.get());
    auto *colour = new QMOcx::cText(m_host.get());
    colour->putText("NAVY");
    clsDataDic1 dic;
    setUpYarns(dic, 1, code, colour, nullptr);
    onLookup<FrmDatadic1>([&](FrmDatadic1 &form) {
        // Three NAVY rows before any button is pressed.
        EXPECT_EQ(column(form.SS(), 1).size(), 3);
        form.CmdHanEng()->Click(); // H -> N
        form.CmdHanEng()->Click(); // N -> E
        form.CmdQry(6)->Click();   // colours from M to N
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"NAVY", "NAVY", "NAVY"}));
        // Letter searches keep the ordinary distinct statement, with no ### markers.
        EXPECT_FALSE(dic.ShowSql().contains("###"));
        EXPECT_TRUE(dic.ShowSql().contains("distinct"));
        form.CmdQry(0)->Click(); // A to C: the black ones
        EXPECT_EQ(column(form.SS(), 2), (QStringList{"BLACK", "BLACK", "BLACK"}));
        form.CmdQry(4)->Click(); // nothing from I to K
        EXPECT_EQ(column(form.SS(), 1), QStringList{""});
        // The empty result shows one message; the earlier searches with rows add none.
        ASSERT_EQ(messages().size(), 1u);
        pressEnterInGrid(form.SS());
    });
    dic.ShowForm();
    EXPECT_TRUE(dic.DicCancel()) << "so the wrapper binds nothing and blanks no box";
    EXPECT_TRUE(lookupState().picked.empty());
}

// The clause given to ShowForm carries ### markers, which selects all mode: distinct is dropped,
// each marker becomes ?, and the typed text is bound to each one.
TEST_F(MultiLookup, AllModeDropsDistinctAndBindsItsMarkers)
{
    auto *code = new QMOcx::cText(m_host.get());
    auto *colour = new QMOcx::cText(m_host.get());
    colour->putText("RAW' --");
    clsDataDic1 dic;
    setUpYarns(dic, 1, code, colour, nullptr);
    onLookup<FrmDatadic1>([&](FrmDatadic1 &form) {
        // "RAW' --" is bound as it is, so no colour or code equals it and one message is shown.
        EXPECT_EQ(column(form.SS(), 1), QStringList{""}) << "the typed text is a value: nothing matches it";
        EXPECT_EQ(messages().size(), 1u);
        form.TxtQry()->putText("RAW");
        QTest::keyClick(form.TxtQry()->findChild<QWidget *>(), Qt::Key_Return);
        // Not sorted, because the clause's order by A.YARN_CODE fixes the order.
        EXPECT_EQ(column(form.SS(), 1), (QStringList{"Y0001", "Y0004", "Y0007"}));
        // Makes row 3 current, so Enter picks Y0007.
        form.SS().activateCell(1, 3);
        pressEnterInGrid(form.SS());
    });
    dic.ShowForm(" and (A.COLOR = ### or A.YARN_CODE = ###) order by A.YARN_CODE");
    EXPECT_FALSE(dic.ShowSql().contains("distinct"));
    EXPECT_TRUE(dic.ShowSql().endsWith("and (A.COLOR = ? or A.YARN_CODE = ?) order by A.YARN_CODE"));
    dic.DicBindData();
    EXPECT_EQ(code->Text(), "Y0007");
}

// Calls through the by-name interface. AddItem writes the advanced counter back into its first
// argument, and SelectItem fails with 381 while the item is not in the combo.
TEST_F(MultiLookup, ItemsAndSearchListByName)
{
    auto dic = std::make_shared<clsDataDic1>();
    com::Args add{V(int16_t(0)), V("YARN_CODE"), V("코드"), V("C"), V(int16_t(8)), V(int16_t(0))};
    dic->call("AddItem", add);
    EXPECT_EQ(add[0], V(int16_t(1)));
    dic->call("SortComboAdd", {V(int16_t(0)), V(int16_t(0))});
    EXPECT_EQ(dic->m_Form().CboSort()->count(), 0);
    EXPECT_EQ(errorNumberOf([&] { dic->call("SelectItem", {V(int16_t(0))}); }), 381);
    // With one item added, a second argument of 2 raises errInvalidCall, while 1 adds the item
    // below.
    EXPECT_EQ(errorNumberOf([&] { dic->call("SortComboAdd", {V(int16_t(0)), V(int16_t(2))}); }), vb::errInvalidCall);
    dic->call("SortComboAdd", {V(int16_t(0)), V(int16_t(1))});
    dic->call("SelectItem", {V(int16_t(0))});
    EXPECT_EQ(dic->m_Form().CboSort()->currentText(), "코드");
}

// Renders the form with a caption and a first search seeded by the code box text "Y", makes row 2
// current, and saves the image as lookup_multi_column.png.
TEST_F(MultiLookup, LooksFilled)
{
    QM_LOOK_ONLY();
    auto *code = new QMOcx::cText(m_host.get());
    auto *colour = new QMOcx::cText(m_host.get());
    code->putText("Y");
    clsDataDic1 dic;
    setUpYarns(dic, 0, code, colour, nullptr);
    dic.Caption("원사 찾기");
    onLookup<FrmDatadic1>([](FrmDatadic1 &form) {
        form.SS().activateCell(1, 2);
        saveLook(form, "lookup_multi_column.png");
    });
    dic.ShowForm();
}
