#pragma once
// What the grid control adds to its inner grid, without a widget: the row edit
// status in column 0, the count of loaded rows, the column flag words and
// default texts, the switches the relays read, the extra steps of the relays,
// the set-up helpers, the locks and colours, and the row operations. sSpread
// (sSpread.h) wires it to its window, tool strip and events; tests drive it on
// a bare grid model.
#include "controls/grid/FieldFlags.h"

#include "platform/spread/SpreadModel.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace com {
class Dispatch;
}

namespace QMOcx {

// The row edit status texts of column 0.
namespace RowStatus {
inline const QString Inserted = QStringLiteral("I");
inline const QString Updated = QStringLiteral("U");
inline const QString Deleted = QStringLiteral("D");
} // namespace RowStatus

// Colours of locks and marks (OLE &H00BBGGRR).
namespace GridColour {
constexpr spread::OleColor Locked = 0x00E8FFFF;
constexpr spread::OleColor Key = 0x00D2FFFF;
constexpr spread::OleColor LockedCell = 0x00DCFFFF;
constexpr spread::OleColor SelectedRow = 0x00FFFF80;
constexpr spread::OleColor DefaultLockBack = 0x00C0FFFF;
constexpr spread::OleColor White = 0x00FFFFFF;
constexpr spread::OleColor Black = 0x00000000;
} // namespace GridColour

// What a key relay does with a key.
enum class KeyRoute { Raise, Swallow, DicShow, RowInserted };

class GridCore {
public:
    explicit GridCore(spread::SpreadModel &grid) : m_grid(grid) {}
    spread::SpreadModel &SS() const { return m_grid; }

    // ---- public variables and switches ------------------------------------
    bool SSWidthChange = false;
    int16_t gSerlNoCol = 0; // 0 or less: no serial column
    int32_t gRowCount = 0;  // rows that came from the data source
    bool DataLoaded = false;
    bool IsNoChange = false;
    bool IsKeyLock = false;
    bool IsRightClick = false;
    bool EnterMaxRowsAdd = false;
    bool InsertRowsAdd = false;
    bool EnableDelete = false;
    int32_t Position = 0;

    FieldFlags &flags() { return m_flags; }
    const FieldFlags &flags() const { return m_flags; }
    void prepareFlags() { m_flags.prepare(m_grid.maxCols()); }

    // gColDefault: the list grows to the columns it is given.
    QString colDefault(int index) const;
    void setColDefault(int index, const QString &text);
    bool colDefaultsReady() const { return m_colDefaultsReady; }

    // ---- relay steps --------------------------------------------------------
    // Change: marks the row; false when the event is not to be raised.
    bool markChange(int col, int row);
    // Click and LeaveCell: fills an empty serial cell; gives the row to pass on.
    int serialFill(int col, int row);
    KeyRoute keyDown(int16_t &keyCode, int16_t &shift);
    KeyRoute keyPress(int16_t &keyAscii);
    KeyRoute keyUp(int16_t &keyCode, int16_t &shift);
    // The advance notification; true when a row was appended.
    bool advance(bool advanceNext);

    // ---- row editing ----------------------------------------------------------
    void Sheet_Insertrow();
    void Maxrow_Insert();
    void sbModeDelete();
    void sbInsertDefaultString();
    void ActiveCell(int col, int row);
    void sbSetEditMode(int col, int row);
    void Swap_Col(int sCol, int dCol, bool sortFlag, int sortSeq);
    void Sort(int sortBy, int sortKeyOrder, int sortKey);
    // Delete button and menu item: toggles the mark of the active or selected rows.
    void toggleDeleteMark();
    // Insert key and insert button: a row above the active one, counted as loaded when data was.
    void insertCountedRow();
    // The add-rows button: count rows more (or fewer) at the end.
    void addRows(int count);
    // Mode button: switches to multi-row selection and back. True when now in it.
    bool toggleSelectionMode();
    // The delete command leaves multi-row selection.
    void leaveSelectionMode();

    // ---- set-up helpers ---------------------------------------------------------
    void SetText(int col, int row, const QString &text);
    int fnGetViewRowFor(int gridHeightTwips) const;
    void sbSSRowActive(int row, int col = 1);
    QString fnGetSSNo(int col, const QString &code);
    void sbSetColText(int col, const QString &text);
    void sbSSDataClip(int col, int col2, int row, int row2, const QString &clip);
    void sbScreenClear(int iRow = 0);
    void sbSSClearSetColor(int row);
    void sbSSlockRow(int row, bool color);
    void sbSSlockMultiRow(int startRow, int toRow);
    // With a data object, listOrStatement is a statement and comes back as the
    // list built; false when the statement did not open or a read failed (one
    // message shown, the items read so far kept).
    bool sbComboAdd(int col, QString &listOrStatement, com::Dispatch *data = nullptr);
    void sbComboSS_Display(int col, int row);

    void sbSSCellCheck(int col);
    void sbSSCellCombo(int col, bool editable = true);
    void sbSSCellText(int col);
    void sbSSCellLength(int col, int length);
    void sbSSCellDate(int col);
    void sbSSCellTime(int col, const QString &seconds);
    void sbSSCellFloat(int col, int cSize, int dSize, const QString &currency);
    void sbSSCellInteger(int col);
    void sbSSCellMask(int col, const QString &mask);
    void sbSSCellFont(const QString &fontName, int size);
    void sbSSCellColCor(int col, int row, int red, int green, int blue);
    void sbSSCellComp(const QString &formula, int col, int row);
    void sbSSCellHidden(int col, bool hidden = true);
    void sbSSColHidden(int col, bool hidden, int lastCol = 0);
    // flag -1: width receives the column's width and the column hides; else it shows with that width.
    void sbSSCellHiddenWidthSave(int col, int flag, int16_t &width, const QString *title = nullptr);

    // ---- flags, locks and colours ------------------------------------------------
    void sbSSGoFirst();
    void sbSSHeadClear();
    void sbSSKeyCol(int col);
    void sbSSDatCol(int col, int row);
    void sbSSlockCol(int col, const QString &unlock = {});
    void sbSSlockCol2(int col, const QString &unlock = {});
    void sbSSlockCell(int col, int row, const QString &unlock = {});
    void sbSSLock(int row);
    void sbSSRowSelect(int row);
    void sbSSUnlockCol(int col);
    void sbSSUnLockRow(int row);
    void sbSSUnLock(bool colorOnly = false);
    void sbSSUnLock2(const QString &colorOnly = {});

private:
    // Block col..col2 × row..row2 in force while f runs.
    template <class F> void block(int col, int col2, int row, int row2, F &&f);
    void newRowSteps(int row);
    void setStatus(int row, const QString &status);
    QString status(int row) const;

    spread::SpreadModel &m_grid;
    FieldFlags m_flags;
    std::vector<QString> m_colDefaults;
    bool m_colDefaultsReady = false;
    bool m_screenClearedOnce = false;
    int m_highlightRow = 0;
    int m_savedOperationMode = 0;
};

// Runs the member's block settings: BlockMode on around f, off after.
template <class F> void GridCore::block(int col, int col2, int row, int row2, F &&f)
{
    m_grid.setCol(col);
    m_grid.setCol2(col2);
    m_grid.setRow(row);
    m_grid.setRow2(row2);
    m_grid.setBlockMode(true);
    f();
    m_grid.setBlockMode(false);
}

} // namespace QMOcx
