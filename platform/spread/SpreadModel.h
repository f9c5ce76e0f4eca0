#pragma once
// The grid without its window: cells, their looks and types, the addressing the
// screens write through, and every operation on rows and blocks. No widget here;
// `spread::Spread` (Spread.h) adds the view and the events on top of it.
//
// Naming scheme of the member surface (SpreadModel and Spread alike)
// --------------------------------------------------------------------
// Every member keeps the name the system uses, in Qt style:
//   property  Xxx          getter  xxx()            setter  setXxx(v)
//             MaxRows              maxRows()                setMaxRows(n)
//             Text                 text()                   setText(s)
//   indexed   ColWidth(c)          colWidth(c)              setColWidth(c, w)
//             SortKey(n)           sortKey(n)               setSortKey(n, col)
//   method    InsertRows(r, n)     insertRows(r, n)
//             SetText(c, r, s)     setText(c, r, s)   (an overload of the Text setter)
//             GetText(c, r, &s)    getText(c, r, s)   (returns bool, s out)
//   Action    Action = 25          setAction(spread::ActionSort)
//   events    Click, LeaveCell…    Qt signals of Spread spelled exactly as the system
//                                  spells them: Spread::Click(col, row), by-reference
//                                  arguments as references (KeyDown(int &, int &)).
// Booleans are bool, colours OleColor (&H00BBGGRR), counts and indexes int,
// sizes double in the grid's units (SpreadUnits.h), positions in twips.
//
// Addressing
//   (Col, Row) is the current cell. With BlockMode on, Col..Col2 × Row..Row2 is the
//   block every cell setting applies to (Text, Value, Lock, colours, CellType and
//   all Type* settings, fonts, Clip, Formula). −1 in Col2/Row2 reaches the last
//   column/row. Row −1 means every row of the column (the column's setting, also
//   given to rows added later); Col −1 every column of the row; both, the sheet.
//   Row 0 is the (first) column-header row; several header rows are rows
//   −1000 .. −1000 + ColHeaderRows − 1 (row 0 is the same row as −1000).
//   Column 0 (also −1000) is the row-header column; it holds ordinary readable
//   and writable text.
//
// Errors (vb::Error)
//   380 "Invalid property value": an address no sheet can have (below −1000, a
//       negative row or column that is neither −1 nor a header index), a size
//       out of range, a single-cell write or an index (ColWidth, RowHeight,
//       AddCellSpan, …) outside the sheet's present rows and columns.
//   13  "Type mismatch": a Text or Value that is not a number written to a
//       number cell (float, integer, number). Block writes are clipped to the
//       sheet; reading a cell outside the sheet gives the empty text.
//
// ReDraw off: no change notification leaves the model; turning it on sends one
// reset. Programmatic writes are stored as given (the Min/Max of a number cell
// bound what the user may type, not what the program writes).
#include "platform/spread/SpreadStore.h"
#include "platform/spread/SpreadTypes.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace spread {

// A cell of the grid (1-based), as an export names it.
struct CellPlace {
    int col = 0;
    int row = 0;
    friend bool operator==(const CellPlace &, const CellPlace &) = default;
};

// What a .xls file holds otherwise than the grid shows it, the first cell of
// each kind; every other cell is written as it shows.
struct ExportChanges {
    // A number cell whose text is no number a cell of the file holds (the
    // largest double as shown, rounded beyond it), written as that text.
    std::optional<CellPlace> numberAsText;
    // A text longer than a cell of the file holds, cut to that length.
    std::optional<CellPlace> cutText;
};

// What the model tells its view. Sent only while ReDraw is on.
class SpreadObserver {
public:
    enum class Change {
        Reset,     // anything may have changed
        Cells,     // texts or looks of the given block
        Structure, // row or column counts, header rows, spans, sizes, hidden, frozen
        Scroll,    // TopRow, LeftCol or a scroll-into-view request
        Selection, // active cell, block or multi selection
        Settings,  // grid-wide look (colours, grid lines, fonts, headers shown)
    };
    virtual ~SpreadObserver() = default;
    static constexpr unsigned bit(Change c) { return 1u << unsigned(c); }
    virtual void spreadChanged(Change change, int col1, int row1, int col2, int row2) = 0;
};

// Measures texts for MaxTextColWidth/MaxTextRowHeight; the view installs one
// based on font metrics. Without it a character counts one width unit (two for
// a wide character) and a line one standard row.
struct TextMeasure {
    std::function<double(const QString &text, const CellFont &font)> width; // width units
    // Height units; wrapWidth > 0: the lines are broken at that width (width units).
    std::function<double(const QString &text, const CellFont &font, double wrapWidth)> height;
};

class SpreadModel {
public:
    SpreadModel();
    virtual ~SpreadModel();
    SpreadModel(const SpreadModel &) = delete;
    SpreadModel &operator=(const SpreadModel &) = delete;

    void setObserver(SpreadObserver *observer) { m_observer = observer; }
    void setTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }

    // ---- addressing -------------------------------------------------------
    int col() const { return m_col; }
    void setCol(int col);
    int row() const { return m_row; }
    void setRow(int row);
    int col2() const { return m_col2; }
    void setCol2(int col);
    int row2() const { return m_row2; }
    void setRow2(int row);
    bool blockMode() const { return m_blockMode; }
    void setBlockMode(bool on) { m_blockMode = on; }
    int destCol() const { return m_destCol; }
    void setDestCol(int col) { m_destCol = col; }
    int destRow() const { return m_destRow; }
    void setDestRow(int row) { m_destRow = row; }

    // ---- size -------------------------------------------------------------
    int maxRows() const;
    void setMaxRows(int rows);
    int maxCols() const;
    void setMaxCols(int cols);
    int colHeaderRows() const;
    void setColHeaderRows(int rows);
    int dataRowCnt() const; // last row holding a text, 0 when none
    int dataColCnt() const; // last column holding a text, 0 when none

    // ---- cell content (current cell; writes: current cell or block) -------
    QString text() const;
    void setText(const QString &text);
    void setText(int col, int row, const QString &text); // SetText
    bool getText(int col, int row, QString &text) const; // GetText: false outside the sheet
    // A number that is already one, written into a number cell in the cell's
    // own look; false, and nothing written, when the cell holds text.
    bool setNumber(int col, int row, double value);
    // A figure beyond the largest double, which no digits show: the cell is
    // left empty, yet merges with a neighbour left empty for the same figure
    // as two equal figures would.
    void setBeyondFigure(int col, int row, double value);
    QString value() const;
    void setValue(const QString &value);
    void setValue(double value);
    QString formula() const;
    void setFormula(const QString &formula);
    QString clip() const;
    void setClip(const QString &tsv);

    // ---- cell look --------------------------------------------------------
    OleColor backColor() const;
    void setBackColor(OleColor color);
    OleColor foreColor() const;
    void setForeColor(OleColor color);
    bool lock() const;
    void setLock(bool locked);
    int cellType() const;
    void setCellType(int type);
    int typeHAlign() const;
    void setTypeHAlign(int align);
    int typeVAlign() const;
    void setTypeVAlign(int align);
    QString fontName() const;
    void setFontName(const QString &name);
    double fontSize() const;
    void setFontSize(double points);
    bool fontBold() const;
    void setFontBold(bool on);
    bool fontItalic() const;
    void setFontItalic(bool on);
    bool fontStrikethru() const;
    void setFontStrikethru(bool on);
    bool fontUnderline() const;
    void setFontUnderline(bool on);
    CellFont font() const;
    void setFont(const CellFont &font);
    // The whole look of another grid's cell (type and its settings, alignment,
    // colours, font), given to the current cell or block.
    void setCellStyleFrom(const SpreadModel &other, int col, int row);
    // type: BorderEdge bits; style: BorderStyle; −1 in col2/row2 reaches the last.
    void setCellBorder(int col, int row, int col2, int row2, int type, OleColor color, int style);

    // ---- type settings (current cell; writes: current cell or block) -------
    int typeEditLen() const;
    void setTypeEditLen(int chars);
    int typeMaxEditLen() const { return typeEditLen(); }
    void setTypeMaxEditLen(int chars) { setTypeEditLen(chars); }
    int typeEditCharCase() const; // 0 lower, 1 as typed, 2 upper
    void setTypeEditCharCase(int charCase);
    bool typeEditMultiLine() const;
    void setTypeEditMultiLine(bool on);
    bool typeEditPassword() const;
    void setTypeEditPassword(bool on);

    int typeFloatDecimalPlaces() const;
    void setTypeFloatDecimalPlaces(int places);
    double typeFloatMin() const;
    void setTypeFloatMin(double min);
    double typeFloatMax() const;
    void setTypeFloatMax(double max);
    bool typeFloatSeparator() const;
    void setTypeFloatSeparator(bool on);
    bool typeFloatMoney() const;
    void setTypeFloatMoney(bool on);
    int typeFloatCurrencyChar() const; // character code
    void setTypeFloatCurrencyChar(int code);
    int typeFloatDecimalChar() const;
    void setTypeFloatDecimalChar(int code);
    int typeFloatSepChar() const;
    void setTypeFloatSepChar(int code);

    int typeIntegerMin() const;
    void setTypeIntegerMin(int min);
    int typeIntegerMax() const;
    void setTypeIntegerMax(int max);
    int typeIntegerSpinInc() const;
    void setTypeIntegerSpinInc(int inc);
    bool typeIntegerSpinWrap() const;
    void setTypeIntegerSpinWrap(bool on);
    bool typeSpin() const;
    void setTypeSpin(bool on);

    bool typeDateCentury() const;
    void setTypeDateCentury(bool on);
    int typeDateSeparator() const; // character code
    void setTypeDateSeparator(int code);
    int typeDateFormat() const; // 0 d/m/y, 1 d/y/m, 2 m/d/y, 3 y/m/d …
    void setTypeDateFormat(int format);
    QString typeDateMin() const; // "MMDDYYYY"
    void setTypeDateMin(const QString &mmddyyyy);
    QString typeDateMax() const;
    void setTypeDateMax(const QString &mmddyyyy);

    bool typeTime24Hour() const;
    void setTypeTime24Hour(bool on);
    bool typeTimeSeconds() const;
    void setTypeTimeSeconds(bool on);

    QString typeCheckText() const;
    void setTypeCheckText(const QString &text);
    int typeCheckTextAlign() const;
    void setTypeCheckTextAlign(int align);
    bool typeCheckCenter() const;
    void setTypeCheckCenter(bool on);

    QString typeComboBoxList() const; // items separated by TAB
    void setTypeComboBoxList(const QString &tabSeparated);
    bool typeComboBoxEditable() const;
    void setTypeComboBoxEditable(bool on);
    int typeComboBoxCurSel() const; // −1 none; setting it shows that item
    void setTypeComboBoxCurSel(int index);
    int typeComboBoxIndex() const { return m_comboIndex; } // item addressed by TypeComboBoxString-like calls
    void setTypeComboBoxIndex(int index) { m_comboIndex = index; }
    int typeComboBoxCount() const;

    QString typePicMask() const;
    void setTypePicMask(const QString &mask);
    QString typePicDefaultText() const;
    void setTypePicDefaultText(const QString &text);

    QString typeButtonText() const;
    void setTypeButtonText(const QString &text);
    bool typeNegRed() const;
    void setTypeNegRed(bool on);
    bool typeTextWordWrap() const; // static text cells (dispatch id 185)
    void setTypeTextWordWrap(bool on);

    // Number cells (type 13): the toolkit writes these by dispatch id.
    double typeNumberMax() const;              // 361
    void setTypeNumberMax(double max);
    QString typeNumberDecimal() const;         // 362
    void setTypeNumberDecimal(const QString &ch);
    QString typeNumberSeparator() const;       // 363
    void setTypeNumberSeparator(const QString &ch);
    int typeNumberDecPlaces() const;           // 365
    void setTypeNumberDecPlaces(int places);
    int typeNumberStyle() const;               // 366: stored, no effect known
    void setTypeNumberStyle(int style);
    bool typeNumberShowSep() const;            // 367
    void setTypeNumberShowSep(bool on);

    // ---- rows and columns -------------------------------------------------
    bool colHidden() const; // of the current column
    void setColHidden(bool hidden);
    bool rowHidden() const; // of the current row
    void setRowHidden(bool hidden);
    double colWidth(int col) const;
    void setColWidth(int col, double width); // col −1: every column
    double rowHeight(int row) const;
    void setRowHeight(int row, double height); // row −1: every data row
    bool rowHeightToTwips(int row, double height, int &twips) const;
    double maxTextColWidth(int col) const;
    // The width (in width units, the cell's margins included) a text takes
    // in the font of cell (col, row).
    double textWidth(const QString &text, int col, int row) const;
    // The height the texts of row need, a wrapping cell's text broken at its column's width.
    double maxTextRowHeight(int row) const;
    // The height the text of one cell needs; 0 for an empty cell or a hidden column.
    double cellTextHeight(int col, int row) const;
    // Whether the cell breaks its text at the column's width (a static text cell with word wrap).
    bool wrapsText(int col, int row) const;
    int colsFrozen() const { return m_colsFrozen; }
    void setColsFrozen(int cols);
    int rowsFrozen() const { return m_rowsFrozen; }
    void setRowsFrozen(int rows);
    int colMerge() const; // of the current column
    void setColMerge(int mode);
    int rowMerge() const; // of the current row
    void setRowMerge(int mode);

    // ---- spans ------------------------------------------------------------
    void addCellSpan(int col, int row, int numCols, int numRows);
    // The span holding (col, row): its anchor and size; false when the cell is in none.
    bool getCellSpan(int col, int row, int &anchorCol, int &anchorRow, int &numCols, int &numRows) const;
    void removeCellSpan(int col, int row);

    // ---- blocks of rows ---------------------------------------------------
    void insertRows(int row, int count); // MaxRows unchanged: the last rows fall off
    void deleteRows(int row, int count); // MaxRows unchanged: empty rows come in at the end
    void copyRange(int col, int row, int col2, int row2, int destCol, int destRow);
    void moveRange(int col, int row, int col2, int row2, int destCol, int destRow);
    void swapRange(int col, int row, int col2, int row2, int destCol, int destRow);
    void clearRange(int col, int row, int col2, int row2, bool dataOnly);

    // ---- search and sort --------------------------------------------------
    // The first row after rowAfter and not after rowEnd (−1: the last) whose cell
    // in col matches, else −1.
    int searchCol(int col, int rowAfter, int rowEnd, const QString &text, int flags) const;
    int searchRow(int row, int colAfter, int colEnd, const QString &text, int flags) const;
    int sortBy() const { return m_sortBy; }
    void setSortBy(int by) { m_sortBy = by; }
    int sortKey(int index) const;               // 1-based
    void setSortKey(int index, int colOrRow);
    int sortKeyOrder(int index) const;
    void setSortKeyOrder(int index, int order);
    // Sorts the block by the given keys (col or row numbers) and orders.
    void sort(int col, int row, int col2, int row2, int by, const std::vector<int> &keys,
              const std::vector<int> &orders);

    // ---- grid, active cell and selection ---------------------------------
    void setAction(int action);
    int activeCol() const { return m_activeCol; }
    int activeRow() const { return m_activeRow; }
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    int operationMode() const { return m_operationMode; }
    void setOperationMode(int mode);
    bool isBlockSelected() const { return m_selection.active; }
    int selBlockCol() const { return m_selection.col; }
    int selBlockCol2() const { return m_selection.col2; }
    int selBlockRow() const { return m_selection.row; }
    int selBlockRow2() const { return m_selection.row2; }
    bool isCellSelected(int col, int row) const;
    int getMultiSelItem(int previousRow) const; // next selected row, −1 when none
    int selModeIndex() const { return m_selModeIndex; }
    void setSelModeIndex(int row) { m_selModeIndex = row; }
    bool selModeSelected() const; // of the row at Row (multi-selection modes)
    void setSelModeSelected(bool selected);
    // The view reports what the user did.
    void setActiveCell(int col, int row);
    void setSelectedBlock(int col, int row, int col2, int row2);
    void clearSelectedBlock();
    void setRowSelected(int row, bool selected);

    bool reDraw() const { return m_reDraw; }
    void setReDraw(bool on);
    bool protect() const { return m_settings.protect; }
    void setProtect(bool on);

    // ---- export -----------------------------------------------------------
    // Writes rows 1..MaxRows × columns 1..MaxCols as one sheet of a .xls workbook;
    // on failure reason, when given, receives what stopped it. A cell the file
    // cannot hold as it shows is written as far as it goes and, in changes
    // when given, named.
    bool exportToExcel(const QString &path, const QString &sheetName, const QString &logPath, QString *reason = nullptr,
                       ExportChanges *changes = nullptr) const;

    // ---- grid-wide settings ----------------------------------------------
    // Stored settings, read by the view where they show; the rest are kept and
    // returned for the hosts that save them.
    const GridSettings &settings() const { return m_settings; }
#define QM_SPREAD_SETTING(Type, Name, field)                                                    \
    Type Name() const { return m_settings.field; }
    QM_SPREAD_SETTING(bool, allowMultiBlocks, allowMultiBlocks)
    QM_SPREAD_SETTING(bool, allowUserFormulas, allowUserFormulas)
    QM_SPREAD_SETTING(int, appearance, appearance)
    QM_SPREAD_SETTING(bool, arrowsExitEditMode, arrowsExitEditMode)
    QM_SPREAD_SETTING(bool, autoCalc, autoCalc)
    QM_SPREAD_SETTING(bool, autoClipboard, autoClipboard)
    QM_SPREAD_SETTING(bool, autoSize, autoSize)
    QM_SPREAD_SETTING(int, backColorStyle, backColorStyle)
    QM_SPREAD_SETTING(int, borderStyle, borderStyle)
    QM_SPREAD_SETTING(int, buttonDrawMode, buttonDrawMode)
    QM_SPREAD_SETTING(int, colHeaderDisplay, colHeaderDisplay)
    QM_SPREAD_SETTING(int, rowHeaderDisplay, rowHeaderDisplay)
    QM_SPREAD_SETTING(bool, dAutoCellTypes, dAutoCellTypes)
    QM_SPREAD_SETTING(bool, displayColHeaders, displayColHeaders)
    QM_SPREAD_SETTING(bool, displayRowHeaders, displayRowHeaders)
    QM_SPREAD_SETTING(int, editEnterAction, editEnterAction)
    QM_SPREAD_SETTING(bool, editModePermanent, editModePermanent)
    QM_SPREAD_SETTING(bool, editModeReplace, editModeReplace)
    QM_SPREAD_SETTING(OleColor, grayAreaBackColor, grayAreaBackColor)
    QM_SPREAD_SETTING(OleColor, gridColor, gridColor)
    QM_SPREAD_SETTING(bool, gridShowHoriz, gridShowHoriz)
    QM_SPREAD_SETTING(bool, gridShowVert, gridShowVert)
    QM_SPREAD_SETTING(bool, gridSolid, gridSolid)
    QM_SPREAD_SETTING(OleColor, lockBackColor, lockBackColor)
    QM_SPREAD_SETTING(OleColor, lockForeColor, lockForeColor)
    QM_SPREAD_SETTING(bool, moveActiveOnFocus, moveActiveOnFocus)
    QM_SPREAD_SETTING(bool, noBorder, noBorder)
    QM_SPREAD_SETTING(bool, processTab, processTab)
    QM_SPREAD_SETTING(bool, retainSelBlock, retainSelBlock)
    QM_SPREAD_SETTING(bool, scrollBarExtMode, scrollBarExtMode)
    QM_SPREAD_SETTING(bool, scrollBarMaxAlign, scrollBarMaxAlign)
    QM_SPREAD_SETTING(int, scrollBars, scrollBars)
    QM_SPREAD_SETTING(OleColor, selBackColor, selBackColor)
    QM_SPREAD_SETTING(OleColor, selForeColor, selForeColor)
    QM_SPREAD_SETTING(int, textTip, textTip)
    QM_SPREAD_SETTING(int, textTipDelay, textTipDelay)
    QM_SPREAD_SETTING(int, unitType, unitType)
    QM_SPREAD_SETTING(int, userResize, userResize)
    QM_SPREAD_SETTING(int, userColAction, userColAction)
    QM_SPREAD_SETTING(int, floatDefCurrencyChar, floatDefCurrencyChar)
    QM_SPREAD_SETTING(int, floatDefDecimalChar, floatDefDecimalChar)
    QM_SPREAD_SETTING(int, floatDefSepChar, floatDefSepChar)
#undef QM_SPREAD_SETTING
    void setAllowMultiBlocks(bool on);
    void setAllowUserFormulas(bool on);
    void setAppearance(int appearance);
    void setArrowsExitEditMode(bool on);
    void setAutoCalc(bool on);
    void setAutoClipboard(bool on);
    void setAutoSize(bool on);
    void setBackColorStyle(int style);
    void setBorderStyle(int style);
    void setButtonDrawMode(int mode);
    void setColHeaderDisplay(int display);
    void setRowHeaderDisplay(int display);
    void setDAutoCellTypes(bool on);
    void setDisplayColHeaders(bool on);
    void setDisplayRowHeaders(bool on);
    void setEditEnterAction(int action);
    void setEditModePermanent(bool on);
    void setEditModeReplace(bool on);
    void setGrayAreaBackColor(OleColor color);
    void setGridColor(OleColor color);
    void setGridShowHoriz(bool on);
    void setGridShowVert(bool on);
    void setGridSolid(bool on);
    void setLockBackColor(OleColor color);
    void setLockForeColor(OleColor color);
    void setMoveActiveOnFocus(bool on);
    void setNoBorder(bool on);
    void setProcessTab(bool on);
    void setRetainSelBlock(bool on);
    void setScrollBarExtMode(bool on);
    void setScrollBarMaxAlign(bool on);
    void setScrollBars(int mode);
    void setSelBackColor(OleColor color);
    void setSelForeColor(OleColor color);
    void setTextTip(int mode);
    void setTextTipDelay(int ms);
    void setUnitType(int type);
    void setUserResize(int mode);
    void setUserColAction(int action);
    void setFloatDefCurrencyChar(int code);
    void setFloatDefDecimalChar(int code);
    void setFloatDefSepChar(int code);
    // The text-tip look (dispatch id 302).
    void setTextTipAppearance(const QString &fontName, int fontSize, bool bold, bool italic,
                              OleColor backColor, OleColor foreColor);
    // Members the toolkit sets by dispatch id only and whose meaning is not
    // settled (194, 390): kept and returned.
    int unnamedMember(int dispId) const;
    void setUnnamedMember(int dispId, int value);

    // ---- read access for the view and the export --------------------------
    const SpreadStore &store() const { return m_store; }
    // Whether a cell shows as one with the cell above or to its left (ColMerge, RowMerge).
    bool mergesWithAbove(int col, int row) const;
    bool mergesWithLeft(int col, int row) const;
    // Display text of any cell (data or header), empty outside the sheet.
    QString cellText(int col, int row) const { return m_store.text(col, row); }
    const CellStyle &cellStyle(int col, int row) const { return m_store.style(col, row); }

protected:
    void notify(SpreadObserver::Change change, int c1 = 0, int r1 = 0, int c2 = -1, int r2 = -1);
    // The view reports where the user scrolled to; raises topLeftChanged when it moved.
    void setViewOrigin(int topRow, int leftCol);
    // TopRow or LeftCol moved, by the program or the user.
    virtual void topLeftChanged(int /*oldLeft*/, int /*oldTop*/, int /*newLeft*/, int /*newTop*/) {}
    // The top row a view really shows for the asked one; without a view, that row.
    virtual int reachableTopRow(int row) { return row; }
    // A clipboard action; the widget routes it to ui::services().
    virtual QString clipboardText() const { return {}; }
    virtual void setClipboardText(const QString &) {}

private:
    // The cells a write reaches: columns c1..c2 of the header rows h1..h2 (as
    // indexes) and of the data rows r1..r2; wholeColumns when Row is −1.
    struct Target {
        int c1 = 0, c2 = -1;
        int h1 = 0, h2 = -1;
        int r1 = 1, r2 = 0;
        bool wholeColumns = false;
        template <class F> void forEachRow(F &&f) const
        {
            for (int h = h1; h <= h2; ++h)
                f(kHeader + h);
            for (int r = r1; r <= r2; ++r)
                f(r);
        }
    };
    Target target(bool forWrite) const;
    Target blockTarget(int col, int row, int col2, int row2) const;
    void checkRowAddress(int row) const;
    void checkColAddress(int col) const;
    void checkCell(int col, int row) const;
    std::uint32_t currentStyleId() const;
    const CellStyle &currentStyle() const { return m_store.styleAt(currentStyleId()); }
    const TypeSettings &currentTypes() const { return m_store.typesAt(currentStyle().types); }
    CellFont currentFont() const { return m_store.fontAt(currentStyle().font); }
    template <class Mutate> void editStyles(Mutate &&mutate);
    template <class Mutate> void editTypes(Mutate &&mutate);
    template <class Mutate> void editFont(Mutate &&mutate);
    void setStyleCode(int value, int lowest, int highest, std::uint8_t CellStyle::*field);
    void writeText(const QString &text, bool asValue);
    // The text a cell of this style stores for a written text; error 13 when a
    // number cell is given no number.
    QString storedText(const CellStyle &style, const QString &text, bool asValue) const;
    bool tryStoredText(const CellStyle &style, const QString &text, bool asValue, QString &out) const;
    void pasteText(const QString &tsv, int col, int row, int col2, int row2, bool userEdit);
    QString blockText(int col, int row, int col2, int row2) const;
    void sortBlock();
    void activateCurrentCell();
    void clampView();

    SpreadStore m_store;
    GridSettings m_settings;
    SpreadObserver *m_observer = nullptr;
    TextMeasure m_measure;

    int m_col = 1, m_row = 1, m_col2 = 1, m_row2 = 1;
    bool m_blockMode = false;
    int m_destCol = 0, m_destRow = 0;
    int m_colsFrozen = 0, m_rowsFrozen = 0;
    int m_comboIndex = -1;
    int m_sortBy = SortByRow;
    std::vector<int> m_sortKeys, m_sortKeyOrders;
    int m_activeCol = 1, m_activeRow = 1;
    int m_topRow = 1, m_leftCol = 1;
    int m_operationMode = OperationNormal;
    struct Selection {
        bool active = false;
        int col = 0, row = 0, col2 = 0, row2 = 0;
    } m_selection;
    std::vector<int> m_selectedRows; // sorted, multi-selection modes
    int m_selModeIndex = 0;
    bool m_reDraw = true;
    bool m_pendingReset = false;
    std::map<int, int> m_unnamed;
};

} // namespace spread
