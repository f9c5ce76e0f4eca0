// The grid control as a lookup dialog places it: stored design settings,
// a fill from a data object, reading cells by name, and the events it handles.
#include "controls/grid/tests/GridTestSupport.h"

#include "controls/grid/sSpread.h"
#include "platform/com/PropertyBag.h"

#include <QAction>
#include <QFrame>
#include <QTest>
#include <gtest/gtest.h>

using namespace QMOcx;
using com::Variant;

namespace {

class LookupGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 300);
        ss = new sSpread(&window);
        ss->resize(480, 280);
        com::PropertyBag bag;
        bag.write("OperationMode", int32_t(3));
        bag.write("SelBackColor", int32_t(0xC0FFFF));
        bag.write("ShowToolBar", false);
        bag.write("EnterMaxRowsAdd", false);
        bag.write("EnableDelete", false);
        ss->ReadProperties(bag);
        window.show();
    }

    tests::AppInit init;
    tests::Scripted scripted;
    QWidget window;
    sSpread *ss = nullptr;
};

TEST_F(LookupGrid, TakesTheDialogsDesignSettings)
{
    EXPECT_EQ(ss->grid().operationMode(), 3);
    EXPECT_EQ(ss->grid().selBackColor(), 0xC0FFFFu);
    EXPECT_FALSE(ss->ShowToolBar());
    EXPECT_FALSE(ss->toolStrip()->isVisible());
    EXPECT_FALSE(ss->EnterMaxRowsAdd());
    EXPECT_TRUE(ss->InsertRowsAdd()); // the dialogs store no value: the load default
    EXPECT_FALSE(ss->EnableDelete());
    // Without the strip the grid fills the control.
    EXPECT_EQ(ss->grid().topTwips(), 0);
    EXPECT_EQ(ss->grid().heightTwips(), int(ss->twipsHeight()));
}

TEST_F(LookupGrid, FillsFromADataObjectAndReadsBackByName)
{
    com::Dispatch &members = *ss->object();
    members.put("MaxCols", int32_t(2));
    members.call("sbScreenClear", {Variant(int16_t(1)), Variant(int32_t(1))});
    auto data = std::make_shared<tests::TableData>(tests::numberedRows(3, 2), 3, 2);
    members.call("sbDataSSFill", {Variant(com::ObjectRef(data))});

    EXPECT_EQ(members.get("MaxRows").toLong(), 3);
    EXPECT_EQ(members.get("gRowCount").toLong(), 0) << "a whole fill leaves no loaded rows";
    members.put("Row", int32_t(2));
    members.put("Col", int32_t(2));
    EXPECT_EQ(members.get("Text").toString(), "r2c2");
    EXPECT_EQ(members.get("Col").toLong(), 2);
    EXPECT_EQ(members.get("Row").toLong(), 2);
    // Text is the default member.
    com::Args none;
    EXPECT_EQ(members.invoke(com::DISPID_VALUE, com::InvokeKind::PropertyGet, none).toString(), "r2c2");
    EXPECT_TRUE(scripted.services.messages().empty());
}

TEST_F(LookupGrid, RelaysDoubleClickAndKeys)
{
    ss->grid().setMaxCols(2);
    ss->grid().setMaxRows(3);
    std::vector<std::pair<int, int>> doubleClicks;
    std::vector<int> keys;
    int dicShows = 0;
    QObject::connect(ss, &sSpread::DblClick, [&](int c, int r) { doubleClicks.emplace_back(c, r); });
    QObject::connect(ss, &sSpread::KeyDown, [&](int16_t &code, int16_t &) { keys.push_back(code); });
    QObject::connect(ss, &sSpread::SSDicShow, [&] { ++dicShows; });

    int16_t code = 13, shift = 0;
    emit ss->grid().KeyDown(code, shift);
    code = 120;
    emit ss->grid().KeyDown(code, shift);
    emit ss->grid().DblClick(1, 2);

    EXPECT_EQ(keys, std::vector<int>{13});
    EXPECT_EQ(dicShows, 1);
    ASSERT_EQ(doubleClicks.size(), 1u);
    EXPECT_EQ(doubleClicks[0], std::make_pair(1, 2));
}

} // namespace
