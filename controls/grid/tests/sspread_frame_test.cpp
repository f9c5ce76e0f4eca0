// The grid control's frame: stored settings, layout, member surface, tool
// strip and menu commands, and the pictures of the control and its search window.
#include "controls/grid/tests/GridTestSupport.h"
#include "platform/vb/Error.h"

#include "controls/grid/RowFind.h"
#include "controls/grid/sSpread.h"
#include "platform/com/PropertyBag.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/spread/SpreadView.h"
#include "testing/support/LookPath.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include "platform/controls3d/MaskedNumberBox.h"
#include <gtest/gtest.h>

#include <optional>

using namespace QMOcx;
using com::Variant;

namespace {

// Fixture: an sSpread in a 600x400 window, set up with InitProperties and shown. It counts
// PropertyChanged names and the row insert and delete button signals.
class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(600, 400);
        ss = new sSpread(&window);
        ss->InitProperties();
        window.show();
        QObject::connect(ss, &sSpread::PropertyChanged, [this](const QString &n) { notices << n; });
        QObject::connect(ss, &sSpread::ButtonRowInsert, [this] { ++rowInserts; });
        QObject::connect(ss, &sSpread::ButtonRowDelete, [this] { ++rowDeletes; });
    }
    // Reaches the control by member name through its dispatch object, the same way the host does.
    com::Dispatch &members() { return *ss->object(); }

    tests::AppInit init;
    tests::Scripted scripted;
    QWidget window;
    sSpread *ss = nullptr;
    QStringList notices;
    int rowInserts = 0, rowDeletes = 0;
};

} // namespace

// Each key is stored with a non-default value, a new control is loaded from that bag and saved
// again, and every value must come back unchanged.
TEST_F(Frame, EveryStoredKeyComesBack)
{
    // Each key with a value other than its default.
    const std::vector<std::pair<const char *, Variant>> values = {
        {"AllowMultiBlocks", true}, {"AllowUserFormulas", true}, {"Appearance", int32_t(2)},
        {"ArrowsExitEditMode", true}, {"AutoCalc", false}, {"AutoClipboard", false}, {"AutoSize", true},
        {"BackColorStyle", int32_t(2)}, {"BorderStyle", int32_t(0)}, {"ButtonDrawMode", int32_t(8)},
        {"ColsFrozen", int32_t(1)}, {"ColHeaderDisplay", int32_t(1)}, {"ColHeaderRows", int32_t(2)},
        {"DAutoCellTypes", false}, {"DisplayColHeaders", false}, {"DisplayRowHeaders", false},
        {"EditEnterAction", int32_t(2)}, {"EditModePermanent", true}, {"EditModeReplace", true},
        {"Position", int32_t(4)}, {"Enabled", false}, {"GrayAreaBackColor", int32_t(0x112233)},
        {"GridColor", int32_t(0x445566)}, {"GridShowHoriz", false}, {"GridShowVert", false}, {"GridSolid", false},
        {"MaxCols", int32_t(7)}, {"MaxRows", int32_t(9)}, {"MoveActiveOnFocus", false}, {"NoBorder", true},
        {"OperationMode", int32_t(3)}, {"ProcessTab", false}, {"Protect", false}, {"ReDraw", false},
        {"RetainSelBlock", false}, {"RowHeaderDisplay", int32_t(0)}, {"RowsFrozen", int32_t(1)},
        {"RowMerge", int32_t(2)}, {"ScrollBarExtMode", false}, {"ScrollBarMaxAlign", false},
        {"ScrollBars", int32_t(1)}, {"SelBackColor", int32_t(0xC0FFFF)}, {"SelForeColor", int32_t(0xFF)},
        {"UnitType", int32_t(2)}, {"UserResize", int32_t(0)}, {"UserColAction", int32_t(1)},
        {"ShowToolBar", false}, {"IsNoChange", true}, {"IsKeyLock", true}, {"IsRightClick", true},
        {"EnterMaxRowsAdd", false}, {"InsertRowsAdd", false}, {"EnableDelete", false},
        {"TypeButtonText", "..."}, {"TextTip", int32_t(2)}, {"TextTipDelay", int32_t(900)},
    };
    com::PropertyBag stored;
    for (const auto &[key, value] : values)
        stored.write(key, value);
    // Built without InitProperties, this control gets its state only from ReadProperties.
    sSpread loaded(&window);
    loaded.ReadProperties(stored);
    com::PropertyBag saved;
    loaded.WriteProperties(saved);
    for (const auto &[key, value] : values)
        EXPECT_EQ(saved.read(key, Variant()), value) << key;
    // Loaded with IsNoChange, the record menu items are hidden.
    EXPECT_FALSE(loaded.menuItem(sSpread::MnuRecordDelete)->isVisible());
    EXPECT_FALSE(loaded.menuItem(sSpread::MnuRecordCancel)->isVisible());

    // A second round gives the same bag; written-only keys have no effect on loading.
    sSpread again(&window);
    // TypeComboBoxCount is written into the bag but ignored on loading, so the next save writes it
    // as 0.
    saved.write("TypeComboBoxCount", int16_t(3));
    again.ReadProperties(saved);
    com::PropertyBag second;
    // Changing ColMerge puts that key into the second bag, where its position is checked below.
    again.grid().setColMerge(1);
    again.WriteProperties(second);
    EXPECT_EQ(second.read("TypeComboBoxCount", int16_t(0)).toInteger(), 0);
    // Every other key survives a second load and save unchanged.
    for (const QString &key : saved.keys())
        if (key != u"TypeComboBoxCount") {
            EXPECT_EQ(second.read(key, Variant()), saved.read(key, Variant())) << key.toStdString();
        }

    // The write order: ColMerge after ColsFrozen, the own and cell keys last.
    const QStringList keys = second.keys();
    // ColMerge must directly follow ColsFrozen, and TextTipDelay must be the last key written.
    EXPECT_EQ(keys.indexOf("ColsFrozen") + 1, keys.indexOf("ColMerge")) << keys.join(',').toStdString();
    EXPECT_EQ(keys.last(), "TextTipDelay");
}

// InitProperties defaults: ShowToolBar, EnterMaxRowsAdd and InsertRowsAdd on, EnableDelete off.
TEST_F(Frame, NewAndLoadedDefaults)
{
    EXPECT_TRUE(ss->ShowToolBar());
    EXPECT_TRUE(ss->EnterMaxRowsAdd());
    EXPECT_TRUE(ss->InsertRowsAdd());
    EXPECT_FALSE(ss->EnableDelete());
    com::PropertyBag bag;
    ss->WriteProperties(bag);
    EXPECT_EQ(bag.read("EnableDelete", true).toBool(), false); // saved, since the bag default is True

    sSpread loaded(&window);
    // An empty bag loads each key at its bag default, so EnableDelete comes out True, unlike the
    // InitProperties default.
    loaded.ReadProperties(com::PropertyBag());
    EXPECT_TRUE(loaded.EnableDelete()); // a missing key loads True
}

// Each case turns the strip off, resizes to 6000 twips wide by the case height, records the grid's
// top and height, and then sets the strip. At 3000 twips the strip moves the grid down to 495 and
// leaves it 2510 high; without the strip the grid keeps the full 3000. At 405 twips the strip is
// shown but the grid stays where it was, marked by -1.
TEST_F(Frame, LayoutWithAndWithoutTheStrip)
{
    const struct {
        bool strip;
        int height, top, gridHeight;
    } cases[] = {{true, 3000, 495, 2510}, {false, 3000, 0, 3000}, {true, 405, -1, -1}};
    // Whole pixels: a twips value lands within one pixel (15 twips).
    for (const auto &c : cases) {
        ss->putShowToolBar(false);
        ss->resizeTwips(6000, c.height);
        const int top = ss->grid().topTwips(), height = ss->grid().heightTwips();
        ss->putShowToolBar(c.strip);
        EXPECT_EQ(ss->toolStrip()->isVisible(), c.strip);
        EXPECT_NEAR(ss->grid().topTwips(), c.top < 0 ? top : c.top, 14) << c.height;
        EXPECT_NEAR(ss->grid().heightTwips(), c.gridHeight < 0 ? height : c.gridHeight, 14) << c.height;
    }
}

// Of the members set by name, only MaxRows, AllowMultiblocks and ScrollBars raise PropertyChanged.
// AllowMultiblocks is reported as AllowMultiBlocks, while Text, Col and SSLock raise none.
TEST_F(Frame, MembersByNameNotifyAsTheirNamesSay)
{
    members().put("MaxRows", int32_t(10));
    members().put("AllowMultiblocks", true);
    members().put("Text", "x");
    members().put("Col", int32_t(1));
    members().put("SSLock", true);
    members().put("ScrollBars", int32_t(1));
    EXPECT_EQ(notices, QStringList({"MaxRows", "AllowMultiBlocks", "ScrollBars"}));
    EXPECT_EQ(ss->grid().scrollBars(), 1);
    members().put("GridColor", int32_t(0x123456));
    // GrayColor reads back the value put into GridColor.
    EXPECT_EQ(members().get("GrayColor").toLong(), 0x123456);

    // Flag words by name.
    for (int16_t w : {1, 2, 3, 4, 5})
        members().put("FieldProperty", w);
    members().put("SetFieldProperty", int16_t(9), {Variant(int16_t(2))});
    EXPECT_EQ(members().get("GetFieldProperty", {Variant(int16_t(2))}).toInteger(), 9);
    EXPECT_THROW(members().get("GetFieldProperty", {Variant(int16_t(3))}), vb::Error);
    members().put("gColDefault", "d", {Variant(int16_t(4))});
    EXPECT_EQ(members().get("gColDefault", {Variant(int16_t(4))}).toString(), "d");
    // fnIsPart is reached by name with two 16-bit arguments; for 65 and 64 it returns -1.
    EXPECT_EQ(members().call("fnIsPart", {Variant(int16_t(65)), Variant(int16_t(64))}).toInteger(), -1);

    // sbColSSLock works by name on any grid, this one included.
    members().put("MaxCols", int32_t(3));
    // sbColSSLock is given this control's own object as the grid. Locking column 2 makes the lock
    // back color 0xC0FFFF; unlocking with the extra 0xFF argument makes it read 0xFFFFFF.
    members().call("sbColSSLock", {Variant(ss->object()), Variant(int32_t(2)), Variant(int32_t(2)), Variant(true)});
    EXPECT_EQ(ss->grid().lockBackColor(), 0xC0FFFFu);
    members().call("sbColSSLock", {Variant(ss->object()), Variant(int32_t(2)), Variant(int32_t(2)), Variant(false),
                                   Variant(int32_t(0xFF))});
    EXPECT_EQ(ss->grid().lockBackColor(), 0xFFFFFFu);
    // Position also goes through by name.
    members().put("Position", int32_t(5));
    EXPECT_EQ(members().get("Position").toLong(), 5);
}

// Three rows are counted as loaded (gRowCount 3 with DataLoaded), in single mode, with row 2
// active.
TEST_F(Frame, ToolStripAndMenuCommands)
{
    ss->grid().setMaxCols(2);
    ss->grid().setMaxRows(3);
    ss->core().gRowCount = 3;
    ss->core().DataLoaded = true;
    ss->grid().setOperationMode(spread::OperationSingle);
    ss->core().ActiveCell(1, 2);

    // Insert works at the active row: maxRows and gRowCount both become 4, row 2 gets "I" in
    // column 0, and ButtonRowInsert fires once.
    ss->clickButton(sSpread::BtnInsert);
    EXPECT_EQ(ss->grid().maxRows(), 4);
    EXPECT_EQ(ss->core().gRowCount, 4);
    EXPECT_EQ(ss->grid().cellText(0, 2), "I");
    EXPECT_EQ(rowInserts, 1);

    ss->rowCountBox()->setValue(0);
    ss->clickButton(sSpread::BtnAddRows); // a count of 0 still tells the host
    EXPECT_EQ(rowInserts, 2);
    ss->rowCountBox()->setValue(2);
    // With a count of 2, AddRows grows maxRows from 4 to 6.
    ss->clickButton(sSpread::BtnAddRows);
    EXPECT_EQ(ss->grid().maxRows(), 6);

    // The mode button switches between extended and single mode. Its label and the menu item's
    // text follow the mode.
    ss->clickButton(sSpread::BtnMode);
    EXPECT_EQ(ss->grid().operationMode(), spread::OperationExtended);
    EXPECT_EQ(ss->button(sSpread::BtnMode)->text(), "MultiMode");
    ss->clickButton(sSpread::BtnMode);
    EXPECT_EQ(ss->grid().operationMode(), spread::OperationSingle);
    EXPECT_EQ(ss->button(sSpread::BtnMode)->text(), "MODE변경");
    EXPECT_EQ(ss->menuItem(sSpread::MnuMultiMode)->text(), "MODE변경");
    // ModeButton_Change(false) leaves single mode as it is.
    ss->ModeButton_Change(false);
    EXPECT_EQ(ss->grid().operationMode(), spread::OperationSingle);

    // With row 3 active, switching to multi mode and choosing record delete raises ButtonRowDelete
    // once and returns to normal mode.
    ss->core().ActiveCell(1, 3);
    ss->clickMenu(sSpread::MnuMultiMode);
    ss->clickMenu(sSpread::MnuRecordDelete); // marks, and leaves multi-row selection
    EXPECT_EQ(ss->grid().operationMode(), spread::OperationNormal);
    EXPECT_EQ(rowDeletes, 1);
    ss->core().ActiveCell(1, 3);
    // Delete marks row 3 with "D" in column 0, and afterwards the mode button reads "MultiMode".
    ss->clickButton(sSpread::BtnDelete);
    EXPECT_EQ(ss->grid().cellText(0, 3), "D");
    EXPECT_EQ(ss->button(sSpread::BtnMode)->text(), "MultiMode");

    // Setting DelButton_Enabled to false by name disables the Delete button.
    members().put("DelButton_Enabled", false);
    EXPECT_FALSE(ss->button(sSpread::BtnDelete)->isEnabled());
}

// With IsRightClick off, a right click opens the popup menu and does not raise RightClick.
// EnableDelete off disables the record delete item even though it was enabled just before. With
// IsRightClick on, the host gets RightClick and no menu opens.
TEST_F(Frame, RightClickOpensTheMenuOrTellsTheHost)
{
    ss->grid().setMaxCols(2);
    int rightClicks = 0;
    QObject::connect(ss, &sSpread::RightClick, [&](int16_t, int, int, int, int) { ++rightClicks; });
    ss->putEnableDelete(false);
    ss->menuItem(sSpread::MnuRecordDelete)->setEnabled(true);
    emit ss->grid().RightClick(1, 1, 1, 30, 30);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_TRUE(ss->popupMenu()->isVisible());
    EXPECT_FALSE(ss->menuItem(sSpread::MnuRecordDelete)->isEnabled());
    ss->popupMenu()->hide();
    ss->putIsRightClick(true);
    emit ss->grid().RightClick(1, 1, 1, 30, 30);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_FALSE(ss->popupMenu()->isVisible());
}

TEST_F(Frame, SearchButtonRunsTheWindowAndTellsTheHostAfter)
{
    ss->grid().setMaxCols(1);
    ss->grid().setMaxRows(3);
    ss->grid().setText(1, 3, QStringLiteral("찾기"));
    ss->grid().setEditModePermanent(true);
    int finds = 0;
    QObject::connect(ss, &sSpread::ButtonSSFind, [&] { ++finds; });
    // The dialog hook runs the RowFind window in place of a modal run. While the window is open,
    // EditModePermanent is off and ButtonSSFind has not fired yet.
    scripted.services.onDialog([&](QDialog &d) {
        auto &w = dynamic_cast<RowFind &>(d);
        EXPECT_EQ(w.windowTitle(), "쉬트 검색");
        EXPECT_FALSE(ss->grid().editModePermanent());
        EXPECT_EQ(finds, 0);
        w.find_data(QStringLiteral("찾기"));
        w.ok();
        return int(w.result());
    });
    // After the window closes, ButtonSSFind fires once, row 3 (the hit) is active and
    // EditModePermanent is on again.
    ss->clickButton(sSpread::BtnFind);
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(ss->grid().activeRow(), 3);
    EXPECT_TRUE(ss->grid().editModePermanent());
}

// Builds a 4-column, 8-row grid with titles and widths, fills it, and keeps pictures of the
// control and of the search window.
TEST_F(Frame, LooksOfTheControlAndTheSearchWindow)
{
    ss->resize(560, 300);
    ss->grid().setMaxCols(4);
    ss->core().sbScreenClear();
    ss->grid().setMaxRows(8);
    const char *titles[] = {"코드", "거래처명", "수량", "일자"};
    const int widths[] = {8, 14, 12, 12};
    for (int c = 1; c <= 4; ++c) {
        int16_t width = int16_t(widths[c - 1]);
        const QString title = QString::fromUtf8(titles[c - 1]);
        ss->core().sbSSCellHiddenWidthSave(c, 0, width, &title);
    }
    ss->core().sbSSCellFloat(3, 7, 1, QString());
    std::vector<std::vector<Variant>> rows;
    for (int r = 1; r <= 8; ++r)
        rows.push_back({QStringLiteral("C%1").arg(r, 3, 10, QChar(u'0')), QStringLiteral("거래처 %1").arg(r),
                        double(r * 1234.5), QStringLiteral("2026.12.%1").arg(r, 2, 10, QChar(u'0'))});
    tests::TableData data(rows, 8, 4);
    EXPECT_TRUE(ss->sbDataSSFill(data));
    ss->core().ActiveCell(2, 3);
    ss->grid().setText(0, 3, QStringLiteral("U"));
    // syncView and settle let the view finish drawing before each picture is taken.
    ss->grid().syncView();
    qmtest::settle();
    qmtest::keepLook(*ss, QStringLiteral("sspread.png"));

    RowFind find(ss->grid());
    find.find_data(QStringLiteral("거래처"));
    find.show();
    qmtest::settle();
    qmtest::keepLook(find, QStringLiteral("rowfind.png"));
}

// During typing, each key raises DataChange with the editor's text so far, "1" and then "12". The
// cell keeps "old" until Return ends the edit.
TEST_F(Frame, DataChangeCarriesTheTextBeingTyped)
{
    spread::Spread &grid = ss->grid();
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    grid.setText(1, 1, QStringLiteral("old"));
    QStringList changes;
    QObject::connect(ss, &sSpread::DataChange, [&](int col, int row, QString &text) {
        changes << QStringLiteral("%1,%2 %3").arg(col).arg(row).arg(text);
    });
    grid.setCol(1);
    grid.setRow(1);
    grid.setAction(spread::ActionActiveCell);
    grid.view()->setFocus();
    grid.setEditMode(true);
    QLineEdit *editor = grid.view()->lineEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12"));
    EXPECT_EQ(changes, (QStringList{"1,1 1", "1,1 12"})) << "each key tells what stands in the cell so far";
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("old")) << "the cell takes it only when the edit ends";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("12"));
}

TEST_F(Frame, AWholeFillLeavesEveryEditedRowANewRow)
{
    // Rows typed into after a whole fill, from row 1 and from a start row:
    // neither fill counts loaded rows, so an edit marks every row "I", a
    // loaded row and an emptied row above the start alike, and the Insert
    // button adds no loaded row.
    struct Case {
        const char *fill;
        std::optional<int> startRow;
    };
    for (const Case &c :
         {Case{"sbDataSSFill", {}}, Case{"sbDataSSFill", 3}, Case{"sbDataSSFill3", {}}, Case{"sbDataSSFill3", 3}}) {
        const std::string name = std::string(c.fill) + (c.startRow ? " from row 3" : "");
        spread::Spread &grid = ss->grid();
        members().put("MaxCols", int32_t(2));
        // The grid is cleared by name before each fill so the cases do not affect one another.
        members().call("sbScreenClear", {Variant(int16_t(1)), Variant(int32_t(1))});
        // Three numbered rows of two columns. With a start row of 3 they fill rows 3 to 5, so
        // maxRows becomes 5.
        auto data = std::make_shared<tests::TableData>(tests::numberedRows(3, 2), 3, 2);
        std::vector<Variant> args{Variant(com::ObjectRef(data))};
        // The empty Variant takes the middle argument's place, so the start row arrives third.
        if (c.startRow)
            args.insert(args.end(), {Variant(), Variant(int32_t(*c.startRow))});
        members().call(c.fill, args);
        const int last = grid.maxRows();
        ASSERT_EQ(last, c.startRow ? 5 : 3) << name;
        // Neither fill counts loaded rows, so gRowCount stays 0.
        EXPECT_EQ(members().get("gRowCount").toLong(), 0) << name;

        // The first and last rows are edited and each edit is ended with Return. Each edited row
        // then shows "9" and an "I" mark in column 0.
        for (int row : {1, last}) {
            grid.setCol(1);
            grid.setRow(row);
            grid.setAction(spread::ActionActiveCell);
            grid.view()->setFocus();
            grid.setEditMode(true);
            QLineEdit *editor = grid.view()->lineEditor();
            ASSERT_NE(editor, nullptr) << name;
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("9"));
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(grid.cellText(1, row), QStringLiteral("9")) << name << " row " << row;
            EXPECT_EQ(grid.cellText(0, row), QStringLiteral("I")) << name << " row " << row;
        }
        EXPECT_EQ(grid.cellText(0, 2), QString()) << name << ": a row not edited keeps no mark";
        // Insert with row 2 active still leaves gRowCount at 0 and shows no message.
        ss->core().ActiveCell(1, 2);
        ss->clickButton(sSpread::BtnInsert);
        EXPECT_EQ(members().get("gRowCount").toLong(), 0) << name;
        EXPECT_TRUE(scripted.services.messages().empty()) << name;
    }
}
