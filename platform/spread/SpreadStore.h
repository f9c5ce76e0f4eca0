#pragma once
// Cell storage: rows of compact cells (text + interned style id), header rows,
// per-column and per-row settings, spans. Rows that were never written hold no
// cells at all and show their columns' settings.
#include "platform/spread/CellText.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/spread/SpreadUnits.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace spread {

struct NumberLook;

// An OLE colour no setting can hold: "the grid's default".
inline constexpr OleColor kDefaultColor = 0xFFFFFFFFu;
inline constexpr OleColor kWindowColor = 0x80000005u;
inline constexpr OleColor kWindowTextColor = 0x80000008u;

struct CellFont {
    QString name = QStringLiteral("굴림체");
    double size = 9.0;
    bool bold = false, italic = false, strikethru = false, underline = false;
    friend bool operator==(const CellFont &, const CellFont &) = default;
};

// Everything a cell type may be told; one interned copy serves many cells.
struct TypeSettings {
    int editLen = 60;
    int editCharCase = 1;
    bool editMultiLine = false, editPassword = false;

    int floatDecimalPlaces = 2;
    double floatMin = -99999999999.99, floatMax = 99999999999.99;
    bool floatSeparator = false, floatMoney = false;
    int floatCurrencyChar = 0, floatDecimalChar = 0, floatSepChar = 0; // 0: the grid's default

    int integerMin = -99999999, integerMax = 99999999, integerSpinInc = 1;
    bool integerSpinWrap = false, spin = false;

    bool dateCentury = true;
    int dateSeparator = '/', dateFormat = 3;
    QString dateMin = QStringLiteral("01011900"), dateMax = QStringLiteral("12312100");

    bool time24Hour = true, timeSeconds = false;

    QString checkText;
    int checkTextAlign = 1;
    bool checkCenter = false;

    QString comboList;
    bool comboEditable = false;
    int comboCurSel = -1;

    QString picMask, picDefaultText;
    QString buttonText;
    bool negRed = false;
    bool textWordWrap = false;

    double numberMax = 99999999999.0;
    QString numberDecimal = QStringLiteral("."), numberSeparator = QStringLiteral(",");
    int numberDecPlaces = 0, numberStyle = 0;
    bool numberShowSep = false;

    friend bool operator==(const TypeSettings &, const TypeSettings &) = default;
};

struct CellStyle {
    std::uint8_t cellType = CellEdit;
    std::uint8_t hAlign = HAlignLeft;
    std::uint8_t vAlign = VAlignCenter;
    bool lock = false;
    OleColor backColor = kDefaultColor;
    OleColor foreColor = kDefaultColor;
    std::uint16_t font = 0;  // index into the store's fonts
    std::uint16_t types = 0; // index into the store's type settings
    std::uint8_t borderStyle[4] = {0, 0, 0, 0}; // left, right, top, bottom
    OleColor borderColor = 0;
    friend bool operator==(const CellStyle &, const CellStyle &) = default;
};

struct GridSettings {
    bool allowMultiBlocks = false, allowUserFormulas = false;
    int appearance = 0;
    bool arrowsExitEditMode = false, autoCalc = true, autoClipboard = true, autoSize = false;
    int backColorStyle = 1, borderStyle = 1, buttonDrawMode = 4;
    int colHeaderDisplay = DisplayBlank, rowHeaderDisplay = DisplayNumbers;
    bool dAutoCellTypes = true, displayColHeaders = true, displayRowHeaders = true;
    int editEnterAction = 5;
    bool editModePermanent = false, editModeReplace = false;
    OleColor grayAreaBackColor = 0xC0C0C0, gridColor = 0xC0C0C0;
    bool gridShowHoriz = true, gridShowVert = true, gridSolid = true;
    OleColor lockBackColor = kDefaultColor, lockForeColor = kDefaultColor;
    bool moveActiveOnFocus = true, noBorder = false, processTab = true, protect = true;
    bool retainSelBlock = true, scrollBarExtMode = false, scrollBarMaxAlign = true;
    int scrollBars = ScrollBarsBoth;
    OleColor selBackColor = 0x8000000Du, selForeColor = 0x8000000Eu; // highlight, highlight text
    int textTip = 0, textTipDelay = 500, unitType = 1, userResize = 3, userColAction = 0;
    int floatDefCurrencyChar = '$', floatDefDecimalChar = '.', floatDefSepChar = ',';
    CellFont textTipFont;
    OleColor textTipBackColor = 0xC0FFFF, textTipForeColor = 0;
};

struct Cell {
    CellText text;
    std::uint32_t style = 0;
};

struct RowData {
    std::vector<Cell> cells; // empty: never written, every cell shows its column's style
    float height = -1;       // < 0: the default row height
    bool hidden = false;
    std::uint8_t merge = MergeNone;
};

struct ColumnData {
    std::uint32_t style = 0; // given to the column's cells that have none of their own
    double width = kDefaultColWidth;
    bool hidden = false;
    std::uint8_t merge = MergeNone;
};

struct Span {
    int col, row, numCols, numRows;
    bool contains(int c, int r) const { return c >= col && c < col + numCols && r >= row && r < row + numRows; }
};

class SpreadStore {
public:
    static constexpr int kMaxRowsLimit = 10'000'000;
    static constexpr int kMaxColsLimit = 32'000;
    static constexpr int kMaxHeaderRows = 100;

    SpreadStore();

    int maxRows() const { return int(m_rows.size()); }
    int maxCols() const { return int(m_cols.size()) - 1; }
    int headerRows() const { return m_headerCount; }
    void setMaxRows(int rows);
    void setMaxCols(int cols);
    void setHeaderRows(int rows);

    // Rows are addressed as the surface does: 1..maxRows data, 0 and −1000.. header.
    bool isHeaderRow(int row) const { return row == 0 || (row >= kHeader && row < kHeader + m_headerCount); }
    static int headerIndex(int row) { return row == 0 ? 0 : row - kHeader; }
    bool isDataRow(int row) const { return row >= 1 && row <= maxRows(); }
    bool isRow(int row) const { return isDataRow(row) || isHeaderRow(row); }
    bool isCol(int col) const { return col >= 0 && col <= maxCols(); }
    static int normalCol(int col) { return col == kHeader ? 0 : col; }

    // Reading: empty text and the column's style outside written cells.
    QString text(int col, int row) const;
    bool hasText(int col, int row) const;
    const CellText *cellText(int col, int row) const;
    std::uint32_t styleId(int col, int row) const;
    const CellStyle &style(int col, int row) const { return m_styles[styleId(col, row)]; }

    // Writing a cell that exists (caller checks).
    void setText(int col, int row, const QString &text);
    // A number in the given look, built in place.
    void setNumberText(int col, int row, double value, const NumberLook &look);
    // Empty, standing for a figure no digits can show (CellText::setBeyondFigure).
    void setBeyondFigure(int col, int row, int sign);
    void setStyleId(int col, int row, std::uint32_t style);
    Cell &cell(int col, int row);

    const RowData &rowData(int row) const;
    RowData &rowData(int row);
    const ColumnData &column(int col) const { return m_cols[size_t(col)]; }
    ColumnData &column(int col) { return m_cols[size_t(col)]; }
    double rowHeight(int row) const;
    bool hasCustomRowHeights() const { return m_customHeights > 0; }
    void setRowHeight(int row, double height);
    int hiddenRowCount() const { return m_hiddenRows; }
    void setRowHidden(int row, bool hidden);
    double defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(double height) { m_defaultRowHeight = height; }

    // Interned looks.
    std::uint32_t intern(const CellStyle &style);
    const CellStyle &styleAt(std::uint32_t id) const { return m_styles[id]; }
    std::uint16_t internFont(const CellFont &font);
    const CellFont &fontAt(std::uint16_t id) const { return m_fonts[id]; }
    std::uint16_t internTypes(const TypeSettings &types);
    const TypeSettings &typesAt(std::uint16_t id) const { return m_types[id]; }
    std::uint32_t headerStyle() const { return m_headerStyle; }
    std::uint32_t rowHeaderStyle() const { return m_rowHeaderStyle; }

    // Spans, anchored at their top-left cell.
    const std::vector<Span> &spans() const { return m_spans; }
    void addSpan(const Span &span);
    const Span *spanAt(int col, int row) const;
    // The spans covering any of rows first..last, in anchor order.
    std::vector<Span> spansMeeting(int first, int last) const;
    void removeSpanAt(int col, int row);

    // Formulas are kept as text only.
    QString formula(int col, int row) const;
    void setFormula(int col, int row, const QString &formula);

    // Row blocks; MaxRows unchanged.
    void insertRows(int row, int count);
    void deleteRows(int row, int count);
    // Clears the texts (and with styles, the looks back to the columns') of a rectangle.
    void clear(int col1, int row1, int col2, int row2, bool styles);

    int lastDataRow() const;
    int lastDataCol() const;

private:
    RowData &materialize(int row);
    std::vector<RowData> &rowsFor(int row) { return isHeaderRow(row) ? m_headers : m_rows; }
    int indexFor(int row) const { return isHeaderRow(row) ? headerIndex(row) : row - 1; }
    void ensureCells(RowData &row, int fallbackStyleForHeader) const;
    void shiftRows(int fromRow, int delta);
    void dropBeyond(int maxRow, int maxCol);
    // The spans anchored where one reaching rows first..last can be: within the
    // tallest span's reach above first, down to last.
    using SpanRange = std::pair<std::vector<Span>::const_iterator, std::vector<Span>::const_iterator>;
    SpanRange spansNear(int first, int last) const;

    template <class T> struct Hash {
        size_t operator()(const T &v) const;
    };

    std::vector<RowData> m_rows;    // data rows 1..maxRows
    std::vector<RowData> m_headers; // header rows, always materialised
    std::vector<ColumnData> m_cols; // 0..maxCols
    int m_headerCount = 1;
    int m_customHeights = 0, m_hiddenRows = 0;
    double m_defaultRowHeight = kDefaultRowHeight;
    std::vector<CellStyle> m_styles;
    std::unordered_map<CellStyle, std::uint32_t, Hash<CellStyle>> m_styleIds;
    std::vector<CellFont> m_fonts;
    std::vector<TypeSettings> m_types;
    std::unordered_map<TypeSettings, std::uint16_t, Hash<TypeSettings>> m_typeIds;
    std::uint32_t m_headerStyle = 0, m_rowHeaderStyle = 0;
    std::vector<Span> m_spans; // sorted by anchor row
    int m_tallestSpan = 0;
    std::map<std::pair<int, int>, QString> m_formulas; // (row, col)
};

} // namespace spread
