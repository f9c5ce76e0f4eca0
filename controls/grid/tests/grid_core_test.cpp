// The grid control's core on a bare grid model: relays, flag words, locks and
// colours, set-up helpers and the row edit status.
#include "controls/grid/GridCore.h"

#include "controls/grid/tests/GridTestSupport.h"
#include "platform/vb/Error.h"

#include "platform/spread/SpreadTypes.h"

#include <gtest/gtest.h>

using namespace QMOcx;
using namespace spread;

namespace {

// A bare spreadsheet model with a GridCore bound to it, built with the given columns and rows.
// Column 0 holds each row's edit status, which status and setStatus read and write. locked and
// back move the model's current cell before reading it, so a test that checks ss.col() or ss.row()
// must do so before calling them.
struct Grid {
    SpreadModel ss;
    // Declared after ss so the model is built before the core takes it; members are initialised in
    // declaration order.
    GridCore core{ss};
    Grid(int cols, int rows)
    {
        ss.setMaxCols(cols);
        ss.setMaxRows(rows);
    }
    QString status(int row) const { return ss.cellText(0, row); }
    void setStatus(int row, const QString &s) { ss.setText(0, row, s); }
    // Goes through the core rather than the model, so the active cell is set the way the control
    // sets it.
    void activate(int col, int row) { core.ActiveCell(col, row); }
    bool locked(int col, int row)
    {
        ss.setCol(col);
        ss.setRow(row);
        return ss.lock();
    }
    OleColor back(int col, int row)
    {
        ss.setCol(col);
        ss.setRow(row);
        return ss.backColor();
    }
};

} // namespace

// ---- relays -----------------------------------------------------------------------

TEST(GridRelays, ChangeMarksTheEditedRow)
{
    // gRowCount 5 makes rows 1 to 5 loaded rows: an edited loaded row is marked U and a row past
    // them I, while a D or an existing mark is kept. With IsNoChange set, nothing is marked and
    // markChange returns false.
    const struct {
        int row;
        QString before;
        bool noChange;
        QString after;
        bool raised;
    } cases[] = {
        {2, "", false, "U", true},   // a loaded row
        {5, "U", false, "U", true},
        {6, "", false, "I", true},   // below the loaded rows
        {2, "D", false, "D", true},  // a delete mark stays
        {6, "I", false, "I", true},
        {2, "", true, "", false},    // a read-only grid neither marks nor raises
    };
    for (const auto &c : cases) {
        Grid g(3, 8);
        g.core.gRowCount = 5;
        g.core.IsNoChange = c.noChange;
        g.setStatus(c.row, c.before);
        g.activate(1, 1); // the active row plays no part: the edited row decides
        // markChange takes the edited column and row and returns whether the change is raised to
        // the host.
        EXPECT_EQ(g.core.markChange(2, c.row), c.raised) << c.row << c.before.toStdString();
        EXPECT_EQ(g.status(c.row), c.after) << c.row << c.before.toStdString();
        // A raised change leaves the model's current cell on the edited one, here column 2 of that
        // row.
        if (c.raised) {
            EXPECT_EQ(std::make_pair(g.ss.col(), g.ss.row()), std::make_pair(2, c.row));
        }
    }
}

TEST(GridRelays, SerialNumbersFillEmptyCellsOfTheSerialColumnOnly)
{
    // sbSSCellLength gives column 2 a length of 3, so 7 is padded to 007 and 1234 keeps only its
    // last three digits, 234. serialFill returns the row it passes on: for row 12345, which lies
    // past the model's last row, that is 12344.
    const struct {
        int16_t serialCol;
        int col, row, length;
        QString before, after;
        int passedRow;
    } cases[] = {
        {2, 2, 7, 3, "", "007", 7},
        {2, 2, 7, 3, "x", "x", 7},       // a cell that holds text keeps it
        {2, 2, 12345, 3, "", "", 12344}, // past the last row: the row passed on is lowered, nothing written
        {2, 2, 1234, 3, "", "234", 1234}, // more digits than the length: the last ones
        {2, 3, 7, 3, "", "", 7},         // another column
        {0, 0, 7, 3, "", "", 7},         // no serial column: column 0 keeps its status
        {-1, 0, 7, 3, "", "", 7},
    };
    for (const auto &c : cases) {
        // Capping the model at 2000 rows keeps it small, and row 12345 then lies past its last
        // row.
        Grid g(3, std::min(c.row, 2000));
        g.core.gSerlNoCol = c.serialCol;
        g.core.sbSSCellLength(2, c.length);
        // A row past the last row is neither written nor read back.
        if (c.row <= g.ss.maxRows())
            g.ss.setText(c.col, c.row, c.before);
        EXPECT_EQ(g.core.serialFill(c.col, c.row), c.passedRow) << c.row;
        if (c.row <= g.ss.maxRows()) {
            EXPECT_EQ(g.ss.cellText(c.col, c.row), c.after) << c.row;
        }
    }
}

TEST(GridRelays, KeyFilter)
{
    // Selects which of keyDown, keyPress and keyUp a case calls.
    enum Hook { Down, Press, Up };
    // The key is passed by reference, and a swallowed key comes back as 0. A read-only grid
    // swallows ordinary keys such as 65 on all three hooks but lets navigation keys such as 38, 40
    // and 33 through. On an editable grid, F9 (120) routes to DicShow, and Insert (45) routes to
    // RowInserted only when InsertRowsAdd is set.
    const struct {
        Hook hook;
        bool noChange, insertAdds;
        int16_t key;
        KeyRoute route;
        int16_t keyAfter;
    } cases[] = {
        {Down, false, true, 65, KeyRoute::Raise, 65},
        {Down, true, true, 65, KeyRoute::Swallow, 0},
        {Down, true, true, 38, KeyRoute::Raise, 38},   // arrows, Home, End and the page keys pass
        {Down, true, true, 33, KeyRoute::Raise, 33},
        {Down, true, true, 120, KeyRoute::Swallow, 0}, // F9 swallowed too
        {Down, false, true, 120, KeyRoute::DicShow, 120},
        {Down, false, true, 45, KeyRoute::RowInserted, 45},
        {Down, false, false, 45, KeyRoute::Raise, 45},
        {Press, true, true, 65, KeyRoute::Swallow, 0},
        {Press, false, true, 65, KeyRoute::Raise, 65},
        {Up, true, true, 65, KeyRoute::Swallow, 0},
        {Up, true, true, 40, KeyRoute::Raise, 40},
    };
    for (const auto &c : cases) {
        Grid g(2, 3);
        g.core.IsNoChange = c.noChange;
        g.core.InsertRowsAdd = c.insertAdds;
        // The hook may rewrite key and shift, so they are locals copied from the case.
        int16_t key = c.key, shift = 1;
        const KeyRoute route = c.hook == Down ? g.core.keyDown(key, shift)
                               : c.hook == Up ? g.core.keyUp(key, shift)
                                              : g.core.keyPress(key);
        EXPECT_EQ(route, c.route) << int(c.hook) << " " << c.key;
        EXPECT_EQ(key, c.keyAfter) << int(c.hook) << " " << c.key;
    }
}

TEST(GridRelays, InsertKeyAndAppendPastTheLastCell)
{
    // Five loaded rows in a five-row model, with InsertRowsAdd on so the Insert key adds a row.
    Grid g(3, 5);
    g.core.gRowCount = 5;
    g.core.DataLoaded = true;
    g.core.InsertRowsAdd = true;
    g.ss.setText(1, 3, QStringLiteral("old 3"));
    g.activate(2, 3);
    int16_t key = 45, shift = 0;
    EXPECT_EQ(g.core.keyDown(key, shift), KeyRoute::RowInserted);
    EXPECT_EQ(g.ss.maxRows(), 6);
    EXPECT_EQ(g.status(3), "I");
    EXPECT_EQ(g.ss.cellText(1, 4), "old 3");
    EXPECT_EQ(g.core.gRowCount, 6);
    EXPECT_EQ(g.ss.activeRow(), 3);
    EXPECT_EQ(g.ss.activeCol(), 1); // the first unlocked cell of the new row

    // With EnterMaxRowsAdd set, advance appends a row only from the last column of the last row,
    // and only when its argument is true. Row 6 is now the last row and column 3 the last column.
    g.core.EnterMaxRowsAdd = true;
    g.activate(2, 6);
    EXPECT_FALSE(g.core.advance(true)); // not on the last column
    g.activate(3, 6);
    EXPECT_FALSE(g.core.advance(false));
    EXPECT_TRUE(g.core.advance(true));
    EXPECT_EQ(g.ss.maxRows(), 7);
    EXPECT_EQ(g.status(7), "I");
    EXPECT_EQ(g.core.gRowCount, 6); // an appended row stays a new row
    g.core.EnterMaxRowsAdd = false;
    EXPECT_FALSE(g.core.advance(true));
}

// ---- flag words, locks and colours ---------------------------------------------------

TEST(GridFlags, AppendSetAndPrepare)
{
    // A FieldFlags list holds one word per column, with index 0 standing for column 1.
    FieldFlags f;
    for (int16_t w : {1, 2, 3, 4, 5})
        f.append(w);
    // Five appends leave the append index at 5. set(2, 99) then leaves three words and marks the
    // list ready.
    f.set(2, 99);
    EXPECT_EQ(f.size(), 3);
    EXPECT_TRUE(f.ready());
    f.append(7); // the append index goes on where it stood
    EXPECT_EQ(f.size(), 6);
    EXPECT_EQ(f.at(2), 99);
    // Growing from 3 to 6 words fills indexes 3 and 4 with 0.
    EXPECT_EQ(f.at(3), 0);
    EXPECT_EQ(f.at(5), 7);
    // Reading past the end or setting a negative index raises a vb::Error instead of growing the
    // list.
    EXPECT_THROW(f.at(6), vb::Error);
    EXPECT_THROW(f.set(-1, 1), vb::Error);
    EXPECT_EQ(f.ofColumn(40), 0); // a missing word reads 0

    // Words written before the grid is prepared survive the preparation.
    Grid g(6, 3);
    for (int16_t w : {1, 4, 8})
        g.core.flags().append(w);
    // sbScreenClear sizes the list to the model's six columns and keeps the words appended before
    // it.
    g.core.sbScreenClear();
    EXPECT_EQ(g.core.flags().size(), 6);
    EXPECT_EQ(g.core.flags().at(1), 4);
    // A host that clears to describe its columns again starts at column 1.
    g.core.flags().append(64);
    EXPECT_EQ(g.core.flags().at(0), 64);
}

TEST(GridFlags, BitTest)
{
    // fnIsPart answers in the VB manner, -1 for true and 0 for false. 65 holds both 64 and 1 but
    // not 4, 260 holds 256, and a zero part gives 0.
    const struct {
        int16_t word, part, result;
    } cases[] = {{65, 64, -1}, {65, 1, -1}, {65, 4, 0}, {0, 0, 0}, {260, 256, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(fnIsPart(c.word, c.part), c.result) << c.word << "&" << c.part;
}

// Words 1 and 2 carry flagKey, so columns 2 and 3 are key columns. With gRowCount 5, their loaded
// rows 1 to 5 lock and rows 6 to 8 stay open.
TEST(GridLocks, KeyColumnsLockLoadedRowsOnEveryCall)
{
    Grid g(4, 8);
    // set(3, 0) gives the list four words, one for each column of this grid.
    g.core.flags().set(3, 0);
    g.core.flags().set(1, flagKey);
    g.core.flags().set(2, flagKey);
    g.core.gRowCount = 5;
    g.core.sbSSUnLock();
    for (int col : {2, 3}) {
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(g.locked(col, r), r <= 5) << col << "," << r;
        EXPECT_EQ(g.back(col, 1), GridColour::Key) << col; // every key column, not only the first
    }
    // A refill with more loaded rows gets its locks again.
    g.core.gRowCount = 7;
    // sbSSUnLock2 applies the key locks again and reaches row 7 once gRowCount is 7.
    g.core.sbSSUnLock2();
    EXPECT_TRUE(g.locked(2, 7));
}

TEST(GridLocks, LockedColumnsAndTheirColours)
{
    // unchanged means sbSSUnLock2 leaves the back colour as it was before the call.
    constexpr OleColor unchanged = 0;
    const struct {
        int16_t word;
        bool lockedByUnLock;
        OleColor colourByUnLock2;
    } cases[] = {
        {flagLocked, true, GridColour::Locked},
        {flagLocked | flagNoLockColour, true, unchanged}, // 260: locked, left uncoloured by the second
        {flagLockedAlways | flagNoLockColour, true, GridColour::Locked}, // 320: coloured by both
        {0, false, unchanged},
    };
    for (const auto &c : cases) {
        Grid g(2, 3);
        // Two words for the two columns; the case's word goes to column 1.
        g.core.flags().set(1, 0);
        g.core.flags().set(0, c.word);
        // Read before sbSSUnLock2 so that an unchanged colour can be compared with it.
        const OleColor before = g.back(1, 2);
        g.core.sbSSUnLock2();
        EXPECT_EQ(g.back(1, 2), c.colourByUnLock2 == unchanged ? before : c.colourByUnLock2) << c.word;
        EXPECT_FALSE(g.locked(1, 2)) << c.word; // the second never locks
        // Only sbSSUnLock locks, and a cell it locks gets the locked colour.
        g.core.sbSSUnLock();
        EXPECT_EQ(g.locked(1, 2), c.lockedByUnLock) << c.word;
        if (c.lockedByUnLock) {
            EXPECT_EQ(g.back(1, 2), GridColour::Locked) << c.word;
        }
        g.core.sbSSUnLock(true); // ColorOnly given: unlocked and white again
        EXPECT_FALSE(g.locked(1, 2)) << c.word;
        if (c.lockedByUnLock) {
            EXPECT_EQ(g.back(1, 2), GridColour::White) << c.word;
        }
    }
    // The second keeps the current row.
    Grid g(2, 3);
    g.ss.setRow(2);
    g.core.sbSSUnLock2();
    EXPECT_EQ(g.ss.row(), 2);
}

TEST(GridLocks, RowAndSheetLocks)
{
    Grid g(3, 5);
    // sbSSLock with a row number locks every column of that row, the status column 0 included.
    // sbSSLock(0) then locks other rows as well, row 5 among them.
    g.core.sbSSLock(3);
    EXPECT_TRUE(g.locked(0, 3));
    EXPECT_TRUE(g.locked(3, 3));
    EXPECT_FALSE(g.locked(1, 4));
    g.core.sbSSLock(0);
    EXPECT_TRUE(g.locked(2, 5));
    // sbSSUnLockRow(-1) unlocks the whole sheet, the header row 0 included.
    g.core.sbSSUnLockRow(-1);
    EXPECT_FALSE(g.locked(2, 5));
    EXPECT_FALSE(g.locked(2, 0));
    g.core.sbSSlockMultiRow(5, 3);
    EXPECT_FALSE(g.locked(1, 4));
    // With true, sbSSlockRow also gives the row it locks the locked colour.
    g.core.sbSSlockRow(2, true);
    EXPECT_TRUE(g.locked(3, 2));
    EXPECT_EQ(g.back(3, 2), GridColour::Locked);
    // sbSSRowSelect paints the whole row in the selected-row colour.
    g.core.sbSSRowSelect(4);
    EXPECT_EQ(g.back(1, 4), GridColour::SelectedRow);
    // sbSSClearSetColor recolours a row: row 3 comes back white while row 5 ends with the locked
    // colour.
    g.core.sbSSClearSetColor(3);
    g.core.sbSSClearSetColor(5);
    EXPECT_EQ(g.back(2, 3), GridColour::White);
    EXPECT_EQ(g.back(2, 5), GridColour::Locked);
}

// ---- set-up helpers --------------------------------------------------------------------

TEST(GridSetup, ComboDisplayTurnsACodeIntoItsItem)
{
    // Each item ends with a TAB. A cell matches an item when it equals the whole item or the code
    // before the item's first blank: 02 finds 02 BBB, while the name BBB or an unknown code 9
    // shows empty.
    const QString list = QStringLiteral("01 AAA\t02 BBB\t");
    const struct {
        QString list, cell, shown;
    } cases[] = {
        {list, "02", "02 BBB"},
        {list, "02 BBB", "02 BBB"},
        {list, "BBB", ""},
        {list, "9", ""},
        {QStringLiteral("A\tB\t"), "A", ""},  // items without a blank never compare equal
        {QStringLiteral("A\tB"), "B", "B"},   // the last item without a TAB is taken as it is
    };
    for (const auto &c : cases) {
        Grid g(2, 2);
        g.core.sbSSCellCombo(1);
        // sbComboAdd may rewrite the list it is given, turning a statement into items, so each
        // case passes its own copy.
        QString l = c.list;
        g.core.sbComboAdd(1, l);
        g.ss.setText(1, 1, c.cell);
        // Replaces the text at column 1, row 1 with the matching item, or with empty text when no
        // item matches.
        g.core.sbComboSS_Display(1, 1);
        EXPECT_EQ(g.ss.cellText(1, 1), c.shown) << c.cell.toStdString();
    }
}

TEST(GridSetup, ColumnKinds)
{
    Grid g(4, 3);
    // Column 1 with 3 integer digits and 2 decimals gives the range -999 to 999, a comma as
    // separator and a point as decimal mark, aligned right.
    g.core.sbSSCellFloat(1, 3, 2, QString());
    g.ss.setCol(1);
    g.ss.setRow(2);
    EXPECT_EQ(g.ss.cellType(), CellFloat);
    EXPECT_EQ(g.ss.typeFloatMin(), -999);
    EXPECT_EQ(g.ss.typeFloatMax(), 999);
    EXPECT_EQ(g.ss.typeFloatDecimalPlaces(), 2);
    EXPECT_FALSE(g.ss.typeFloatMoney());
    EXPECT_TRUE(g.ss.typeFloatSeparator());
    EXPECT_EQ(g.ss.typeFloatSepChar(), ',');
    EXPECT_EQ(g.ss.typeFloatDecimalChar(), '.');
    EXPECT_EQ(g.ss.typeHAlign(), HAlignRight);
    // A $ symbol makes the column a money column whose currency character is 36, the code of $.
    g.core.sbSSCellFloat(1, 3, 0, QStringLiteral("$"));
    EXPECT_TRUE(g.ss.typeFloatMoney());
    EXPECT_EQ(g.ss.typeFloatCurrencyChar(), 36);
    // Row 0 is the header row, which the column set-up leaves as it was.
    g.ss.setRow(0);
    EXPECT_NE(g.ss.cellType(), CellFloat); // the header row keeps its kind

    // A date column takes four-digit years, a point as separator, format 3, the range 1900 to 2100
    // and a spin button.
    g.core.sbSSCellDate(2);
    g.ss.setCol(2);
    g.ss.setRow(1);
    EXPECT_EQ(g.ss.cellType(), CellDate);
    EXPECT_TRUE(g.ss.typeDateCentury());
    EXPECT_EQ(g.ss.typeDateSeparator(), '.');
    EXPECT_EQ(g.ss.typeDateFormat(), 3);
    EXPECT_EQ(g.ss.typeDateMin(), "01011900");
    EXPECT_EQ(g.ss.typeDateMax(), "12312100");
    EXPECT_TRUE(g.ss.typeSpin());

    // Editable is honoured, and editable when it is not given.
    g.core.sbSSCellCombo(3, false);
    g.ss.setCol(3);
    EXPECT_FALSE(g.ss.typeComboBoxEditable());
    g.core.sbSSCellCombo(3, true);
    EXPECT_TRUE(g.ss.typeComboBoxEditable());
    g.core.sbSSCellCombo(3);
    EXPECT_TRUE(g.ss.typeComboBoxEditable());

    // A length of 0 falls back to 100 characters, while 8 is used as given.
    for (const auto &[length, expected] : {std::pair{0, 100}, std::pair{8, 8}}) {
        g.core.sbSSCellLength(4, length);
        g.ss.setCol(4);
        EXPECT_EQ(g.ss.typeEditLen(), expected);
    }
    // The value 255 lands in the low byte, the red byte of an OLE colour, giving 0x0000FF. Only
    // column 3 is painted.
    g.core.sbSSCellColCor(3, 0, 255, 0, 0);
    EXPECT_EQ(g.back(3, 2), 0x0000FFu);
    EXPECT_NE(g.back(2, 2), 0x0000FFu);
}

TEST(GridSetup, ScreenClearAndCellAccess)
{
    Grid g(3, 6);
    g.ss.setText(1, 1, QStringLiteral("a"));
    g.ss.setText(2, 4, QStringLiteral("b"));
    g.ss.setText(0, 1, QStringLiteral("U"));
    g.core.gRowCount = 4;
    g.core.DataLoaded = true;
    // The first sbScreenClear(1) cut the model to a single row. Called again after the rows are
    // restored, it keeps them and their text.
    g.core.sbScreenClear(1);
    EXPECT_EQ(g.ss.maxRows(), 1); // the first clear leaves one row
    g.ss.setMaxRows(6);
    g.ss.setText(2, 4, QStringLiteral("b"));
    g.core.sbScreenClear(1);
    EXPECT_EQ(g.ss.maxRows(), 6);
    EXPECT_EQ(g.ss.cellText(2, 4), "b");
    // Without an argument the clear empties the cells, resets gRowCount and DataLoaded and
    // activates column 1, row 1.
    g.core.sbScreenClear();
    EXPECT_EQ(g.ss.cellText(2, 4), "");
    EXPECT_EQ(g.core.gRowCount, 0);
    EXPECT_FALSE(g.core.DataLoaded);
    EXPECT_EQ(std::make_pair(g.ss.activeCol(), g.ss.activeRow()), std::make_pair(1, 1));

    g.ss.setText(2, 3, QStringLiteral("K1"));
    g.ss.setText(2, 5, QStringLiteral("K1"));
    // fnGetSSNo returns, as text, the first row whose column 2 equals the value. K1 sits in rows 3
    // and 5, so the answer is 3, and the prefix K matches no row.
    EXPECT_EQ(g.core.fnGetSSNo(2, QStringLiteral("K1")), "3");
    EXPECT_EQ(g.core.fnGetSSNo(2, QStringLiteral("K")), "");
    // sbSetColText trims the text and writes it into the column's data rows.
    g.core.sbSetColText(3, QStringLiteral("  x  "));
    EXPECT_EQ(g.ss.cellText(3, 5), "x");
    EXPECT_EQ(g.ss.cellText(3, 0), ""); // the header row is not a data row
}

// ---- row edit status ---------------------------------------------------------------------

TEST(GridRows, DeleteMarkAndModeDeleteTransitions)
{
    enum Op { Toggle, ModeDelete };
    const struct {
        Op op;
        int row;
        QString before, after;
        int rowsAfter;
    } cases[] = {
        {Toggle, 2, "", "D", 6},
        {Toggle, 2, "U", "D", 6},
        {Toggle, 6, "I", "D", 6},
        {Toggle, 2, "X", "X", 6},
        {ModeDelete, 2, "", "D", 6},       // a loaded row
        {ModeDelete, 2, "U", "D", 6},      // an edited loaded row is deleted too
        {ModeDelete, 2, "X", "", 6},
        {ModeDelete, 6, "", "", 5},        // an unmarked new row goes
        {ModeDelete, 5, "I", "", 5},       // an inserted row goes
    };
    for (const auto &c : cases) {
        Grid g(2, 6);
        g.core.gRowCount = 4;
        g.setStatus(c.row, c.before);
        g.ss.setText(1, c.row, QStringLiteral("row"));
        g.activate(1, c.row);
        if (c.op == Toggle)
            g.core.toggleDeleteMark();
        else
            g.core.sbModeDelete();
        EXPECT_EQ(g.ss.maxRows(), c.rowsAfter) << c.op << c.before.toStdString();
        // A removed row no longer exists, so its status is checked only when all six rows remain.
        if (c.rowsAfter == 6) {
            EXPECT_EQ(g.status(c.row), c.after) << c.op << c.before.toStdString();
        }
    }
    // Taking the mark back restores the one it replaced.
    for (const QString &before : {QString(), QStringLiteral("U"), QStringLiteral("I")}) {
        // toggleDeleteMark sets D first. Toggling again, or calling sbModeDelete on the D row,
        // brings back the status D replaced. sbModeDelete on a marked inserted row is left out of
        // this check.
        for (Op op : {Toggle, ModeDelete}) {
            if (op == ModeDelete && before == u"I")
                continue;
            Grid g(2, 6);
            g.core.gRowCount = 4;
            g.setStatus(2, before);
            g.activate(1, 2);
            g.core.toggleDeleteMark();
            ASSERT_EQ(g.status(2), "D");
            op == Toggle ? g.core.toggleDeleteMark() : g.core.sbModeDelete();
            EXPECT_EQ(g.status(2), before) << op;
        }
    }
}

TEST(GridRows, DeleteMarkInMultiSelectionTogglesTheSelectedRows)
{
    // In multi-selection mode the mark goes to the selected rows 2 and 5, not to the active row 3.
    Grid g(2, 6);
    g.ss.setOperationMode(OperationMulti);
    g.ss.setRowSelected(2, true);
    g.ss.setRowSelected(5, true);
    g.activate(1, 3);
    g.core.toggleDeleteMark();
    EXPECT_EQ(g.status(2), "D");
    EXPECT_EQ(g.status(5), "D");
    EXPECT_EQ(g.status(3), "");
}

TEST(GridRows, NewRowsLockColumnsFlaggedExactlyFour)
{
    // Columns 1 to 3 carry flagLocked, column 2 also carries flagKey, and column 3 is a combo
    // column. On the inserted row only column 1, flagged with flagLocked alone, locks, and the
    // active column becomes 2, the first open cell.
    Grid g(4, 3);
    g.core.flags().set(3, 0);
    g.core.flags().set(0, flagLocked);
    g.core.flags().set(1, flagLocked | flagKey);
    g.core.flags().set(2, flagLocked);
    g.ss.setCol(3); // the whole column, so an inserted row is a combo row too
    // Row -1 addresses every row of the column in the model.
    g.ss.setRow(-1);
    g.ss.setCellType(CellCombo);
    g.activate(1, 2);
    g.core.Sheet_Insertrow();
    EXPECT_TRUE(g.locked(1, 2));
    EXPECT_FALSE(g.locked(2, 2));
    EXPECT_FALSE(g.locked(3, 2)); // a combo column stays open
    EXPECT_EQ(g.ss.activeCol(), 2);
    EXPECT_EQ(g.status(2), "I");
}

TEST(GridRows, ModesAddRowsAndDefaults)
{
    Grid g(2, 3);
    g.ss.setOperationMode(OperationSingle);
    // toggleSelectionMode flips between single and extended selection and returns true when it
    // turns extended on.
    EXPECT_TRUE(g.core.toggleSelectionMode());
    EXPECT_EQ(g.ss.operationMode(), OperationExtended);
    EXPECT_FALSE(g.core.toggleSelectionMode());
    EXPECT_EQ(g.ss.operationMode(), OperationSingle);

    g.ss.setText(1, 2, QStringLiteral("x"));
    // addRows(3) grows 3 rows to 6. A negative count larger than the rows present changes nothing,
    // while -5 takes 6 rows down to 1.
    g.core.addRows(3);
    EXPECT_EQ(g.ss.maxRows(), 6);
    EXPECT_EQ(g.ss.activeRow(), 3);
    g.core.addRows(-10);
    EXPECT_EQ(g.ss.maxRows(), 6);
    g.core.addRows(-5);
    EXPECT_EQ(g.ss.maxRows(), 1);

    // Two (0, 0) calls flip the mode on and then off, and the (1, 0) call between them leaves it
    // on.
    g.core.sbSetEditMode(0, 0);
    EXPECT_TRUE(g.ss.editModePermanent());
    g.core.sbSetEditMode(1, 0);
    EXPECT_TRUE(g.ss.editModePermanent());
    g.core.sbSetEditMode(0, 0);
    EXPECT_FALSE(g.ss.editModePermanent());

    // sbInsertDefaultString writes the column defaults into the model's current row.
    g.core.sbInsertDefaultString(); // no defaults yet: nothing
    g.core.setColDefault(2, QStringLiteral("기본"));
    g.ss.setRow(1);
    g.core.sbInsertDefaultString();
    EXPECT_EQ(g.ss.cellText(2, 1), "기본");
    EXPECT_EQ(g.core.colDefault(7), ""); // the list grows to the columns given
}
