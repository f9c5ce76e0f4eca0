/*
 * Implements the grid's property-style interface on top of a SpreadStore. The addressing state
 * (m_col, m_row, m_col2, m_row2 and block mode) chooses the cells each getter and setter works on,
 * through target and blockTarget, and -1 means every column or every row. Style, type and font
 * setters all go through editStyles. It interns each changed style once and rewrites stored number
 * text when a cell's number look changes. Every change is reported to one observer through notify.
 * While redraw is off, changes collapse into a single Reset that is sent when redraw comes back
 * on. Bad arguments raise errInvalidPropertyValue, and text that will not read as a number raises
 * errTypeMismatch.
 */
#include "platform/spread/SpreadModel.h"

#include "platform/spread/CellFormat.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace spread {

namespace {
// Every range check ends here. The function never returns, so callers need no code after it.
[[noreturn]] void invalidValue()
{
    vb::raise(vb::errInvalidPropertyValue);
}

// Whether two neighbours show as one where merging is on: the same text, or
// the same figure that no digits show. An empty cell merges with nothing else.
bool mergeAlike(const CellText *here, const CellText *other)
{
    // A missing cell on either side never merges.
    if (!here || !other)
        return false;
    // An empty cell merges only when both cells carry the same nonzero beyond-figure mark; two
    // unmarked empty cells stay apart.
    if (here->isEmpty())
        return here->beyondFigure() != 0 && here->beyondFigure() == other->beyondFigure();
    // A cell with text merges only with a cell whose text is the same.
    return other->equals(here->toString());
}
} // namespace

SpreadModel::SpreadModel() = default;
SpreadModel::~SpreadModel() = default;

void SpreadModel::notify(SpreadObserver::Change change, int c1, int r1, int c2, int r2)
{
    // While redraw is off, the details of each change are dropped and only a flag is kept; one
    // Reset covers them all later.
    if (!m_reDraw) {
        m_pendingReset = true;
        return;
    }
    // With no observer installed, the change is simply dropped.
    if (m_observer)
        m_observer->spreadChanged(change, c1, r1, c2, r2);
}

void SpreadModel::setReDraw(bool on)
{
    // Only a real change of state counts, so the pending Reset is sent only when redraw goes from
    // off to on.
    if (on == m_reDraw)
        return;
    m_reDraw = on;
    if (on && m_pendingReset) {
        // The flag is cleared first; redraw is already on, so this notify goes out instead of
        // being deferred again.
        m_pendingReset = false;
        notify(SpreadObserver::Change::Reset);
    }
}

// ---- addressing -------------------------------------------------------------

void SpreadModel::checkRowAddress(int row) const
{
    // The header rows run from kHeader for max(1, headerRows) rows, so the first header row can be
    // addressed even when headerRows is 0.
    const bool header = row >= kHeader && row < kHeader + std::max(1, m_store.headerRows());
    if (!(header || (row >= -1 && row <= SpreadStore::kMaxRowsLimit)))
        invalidValue();
}

void SpreadModel::checkColAddress(int col) const
{
    // A column is valid if it is kHeader or lies in -1..kMaxColsLimit; whether it exists is
    // checked only on write.
    if (!(col == kHeader || (col >= -1 && col <= SpreadStore::kMaxColsLimit)))
        invalidValue();
}

void SpreadModel::checkCell(int col, int row) const
{
    // Unlike the address checks, this one needs the cell to exist in the store now.
    if (!m_store.isCol(SpreadStore::normalCol(col)) || !m_store.isRow(row))
        invalidValue();
}

void SpreadModel::setCol(int col)
{
    // The setters check only the address range, so a column past maxCols but within the limit is
    // accepted. target(true) rejects it later, when something is written.
    checkColAddress(col);
    m_col = col;
}

void SpreadModel::setRow(int row)
{
    checkRowAddress(row);
    m_row = row;
}

void SpreadModel::setCol2(int col)
{
    checkColAddress(col);
    m_col2 = col;
}

void SpreadModel::setRow2(int row)
{
    checkRowAddress(row);
    m_row2 = row;
}

SpreadModel::Target SpreadModel::blockTarget(int colA, int rowA, int colB, int rowB) const
{
    Target t;
    const int maxCols = m_store.maxCols(), maxRows = m_store.maxRows();
    // Column -1 covers every column from 1 to maxCols.
    if (colA == -1) {
        t.c1 = 1;
        t.c2 = maxCols;
    } else {
        t.c1 = SpreadStore::normalCol(colA);
        // A second column of -1 runs to the last column. The ends are then ordered and clipped;
        // for example, columns 5 and 2 with maxCols 3 give 2..3.
        t.c2 = colB == -1 ? maxCols : SpreadStore::normalCol(colB);
        if (t.c1 > t.c2)
            std::swap(t.c1, t.c2);
        t.c1 = std::max(t.c1, 0);
        t.c2 = std::min(t.c2, maxCols);
    }
    // Row -1 selects whole columns: data rows 1..maxRows, with wholeColumns set so editStyles also
    // changes the column defaults.
    if (rowA == -1) {
        t.wholeColumns = true;
        t.r1 = 1;
        t.r2 = maxRows;
        return t;
    }
    // A second row of -1 runs to the last data row.
    int first = rowA, last = rowB == -1 ? maxRows : rowB;
    // Row 0 is the first header row.
    auto order = [](int r) { return r == 0 ? kHeader : r; };
    if (order(first) > order(last))
        std::swap(first, last);
    const int headers = std::max(1, m_store.headerRows());
    const int hFirst = order(first), hLast = order(last);
    // h1..h2 is the 0-based run of header rows the range covers.
    t.h1 = std::max(hFirst, kHeader) - kHeader;
    t.h2 = std::min(hLast, kHeader + headers - 1) - kHeader;
    // When the range misses every header row, h2 is set to h1 - 1, which leaves the header run
    // empty.
    if (hFirst > kHeader + headers - 1 || hLast < kHeader)
        t.h2 = t.h1 - 1;
    // r1..r2 is clipped to the data rows 1..maxRows.
    t.r1 = std::max(first, 1);
    t.r2 = std::min(last, maxRows);
    return t;
}

SpreadModel::Target SpreadModel::target(bool forWrite) const
{
    // In block mode both corners are used, and no cell needs to exist beforehand.
    if (m_blockMode)
        return blockTarget(m_col, m_row, m_col2, m_row2);
    // A single-cell write raises if the cell does not exist. A -1 in either coordinate addresses a
    // whole row or column and skips the check.
    if (forWrite && m_col != -1 && m_row != -1)
        checkCell(m_col, m_row);
    // The single cell is passed as both corners, so a -1 still widens to the whole row or column.
    Target t = blockTarget(m_col, m_row, m_col, m_row);
    return t;
}

// ---- size -------------------------------------------------------------------

int SpreadModel::maxRows() const { return m_store.maxRows(); }
int SpreadModel::maxCols() const { return m_store.maxCols(); }
int SpreadModel::colHeaderRows() const { return m_store.headerRows(); }
int SpreadModel::dataRowCnt() const { return m_store.lastDataRow(); }
int SpreadModel::dataColCnt() const { return m_store.lastDataCol(); }

void SpreadModel::setMaxRows(int rows)
{
    // Out-of-range sizes raise. Setting the same size is a no-op that sends no notification.
    if (rows < 0 || rows > SpreadStore::kMaxRowsLimit)
        invalidValue();
    if (rows == m_store.maxRows())
        return;
    m_store.setMaxRows(rows);
    // Selected rows past the new end are dropped; m_selectedRows stays sorted.
    std::erase_if(m_selectedRows, [rows](int r) { return r > rows; });
    // The active cell, scroll origin and selection are pulled back inside the new size.
    clampView();
    notify(SpreadObserver::Change::Structure);
}

void SpreadModel::setMaxCols(int cols)
{
    if (cols < 0 || cols > SpreadStore::kMaxColsLimit)
        invalidValue();
    if (cols == m_store.maxCols())
        return;
    m_store.setMaxCols(cols);
    clampView();
    notify(SpreadObserver::Change::Structure);
}

void SpreadModel::setColHeaderRows(int rows)
{
    if (rows < 0 || rows > SpreadStore::kMaxHeaderRows)
        invalidValue();
    // This setter has no same-value check, so it always reports a structure change.
    m_store.setHeaderRows(rows);
    notify(SpreadObserver::Change::Structure);
}

void SpreadModel::clampView()
{
    // Both bounds are at least 1, so the clamp ranges below stay valid even at zero rows or
    // columns; for example, with maxRows 0 the top row becomes 1.
    const int rows = std::max(1, m_store.maxRows()), cols = std::max(1, m_store.maxCols());
    // The active row and column may be 0, while the top row and left column are at least 1.
    m_activeRow = std::clamp(m_activeRow, 0, rows);
    m_activeCol = std::clamp(m_activeCol, 0, cols);
    m_topRow = std::clamp(m_topRow, 1, rows);
    m_leftCol = std::clamp(m_leftCol, 1, cols);
    // Only the block's top-left corner is tested. A block that starts past the new end is cleared;
    // one that only reaches past it is kept.
    if (m_selection.active && (m_selection.row > m_store.maxRows() || m_selection.col > m_store.maxCols()))
        m_selection = {};
}

// ---- styles -----------------------------------------------------------------

std::uint32_t SpreadModel::currentStyleId() const
{
    // An all-columns address reads column 1. A missing column gives style id 0, and a row of -1
    // gives the column's own style.
    const int col = m_col == -1 ? 1 : SpreadStore::normalCol(m_col);
    if (!m_store.isCol(col))
        return 0;
    if (m_row == -1)
        return m_store.column(col).style;
    return m_store.styleId(col, m_row);
}

template <class Mutate> void SpreadModel::editStyles(Mutate &&mutate)
{
    // For a single cell that does not exist, target(true) raises before any style is touched.
    const Target t = target(true);
    // A cell that becomes a number cell, or shows its number in another look,
    // shows what it holds in the new look, as if written now.
    struct Remapped {
        std::uint32_t id;
        std::optional<NumberLook> before, after; // set only when the look changes
    };
    // Each distinct old style id is changed and interned only once, however many cells share it.
    std::unordered_map<std::uint32_t, Remapped> memo;
    auto remap = [&](std::uint32_t id) -> const Remapped & {
        auto it = memo.find(id);
        if (it != memo.end())
            return it->second;
        CellStyle style = m_store.styleAt(id);
        mutate(style);
        Remapped remapped{m_store.intern(style), {}, {}};
        const CellStyle &old = m_store.styleAt(id);
        auto after = numberLook(style, m_store.typesAt(style.types), m_settings);
        auto before = numberLook(old, m_store.typesAt(old.types), m_settings);
        // Before and after are kept only when the new look is a number look that differs from the
        // old one. A cell leaving number display keeps its text unchanged.
        if (after && after != before) {
            remapped.after = after;
            remapped.before = before;
        }
        return memo.emplace(id, std::move(remapped)).first->second;
    };
    auto restyle = [&](Cell &cell) {
        const Remapped &remapped = remap(cell.style);
        cell.style = remapped.id;
        // Cells whose look did not change, and empty cells, keep their text.
        if (!remapped.after || cell.text.isEmpty())
            return;
        // The text is read in the old look. A cell that was not a number cell is read in the new
        // look, but with '.' as the decimal point.
        NumberLook reading = remapped.before ? *remapped.before : *remapped.after;
        if (!remapped.before)
            reading.decimalChar = u'.'; // a text cell holds the plain value
        const auto number = cell.text.read([&](auto text) { return parseNumber(text, reading); });
        // Text that does not read as a number is left as it is.
        if (!number)
            return;
        // A text turned number cell keeps every digit it had until the look has
        // its places: the settings come one after the other, places often last.
        const QString shown = formatNumber(*number, *remapped.after);
        // When a former text cell's number does not survive the new look, the plain number is
        // stored instead. For example, "1.2345" with 2 places formats as 1.23, which reads back as
        // a different number, so the plain form stays until the places setting arrives.
        if (!remapped.before && parseNumber(QStringView(shown), *remapped.after) != number)
            cell.text.assign(plainNumber(*number));
        else
            cell.text.assign(shown);
    };
    // Whole columns: each column's own style is remapped first, then every stored cell in those
    // columns, in every data row.
    if (t.wholeColumns) {
        for (int c = t.c1; c <= t.c2; ++c) {
            ColumnData &column = m_store.column(c);
            column.style = remap(column.style).id;
        }
        for (int r = 1; r <= m_store.maxRows(); ++r) {
            RowData &row = m_store.rowData(r);
            // Only cells a row actually stores are restyled; the row's cells vector may end before
            // t.c2.
            const int last = std::min(t.c2, int(row.cells.size()) - 1);
            for (int c = t.c1; c <= last; ++c)
                restyle(row.cells[size_t(c)]);
        }
    } else {
        t.forEachRow([&](int r) {
            for (int c = t.c1; c <= t.c2; ++c) {
                const std::uint32_t id = m_store.styleId(c, r);
                const Remapped &remapped = remap(id);
                // A cell whose style comes out the same is skipped.
                if (remapped.id == id)
                    continue;
                // Text is rewritten only when the look changed and the cell has text; otherwise
                // only the style id changes.
                if (remapped.after && m_store.hasText(c, r))
                    restyle(m_store.cell(c, r));
                else
                    m_store.setStyleId(c, r, remapped.id);
            }
        });
    }
    // The whole target range is reported once, after all cells are done.
    notify(SpreadObserver::Change::Cells, t.c1, t.r1, t.c2, t.r2);
}

void SpreadModel::setCellStyleFrom(const SpreadModel &other, int col, int row)
{
    const CellStyle &theirs = other.cellStyle(col, row);
    CellStyle mine = theirs;
    // Type and font ids belong to a store, so the other model's entries are interned into this
    // store before the style is used.
    mine.types = m_store.internTypes(other.store().typesAt(theirs.types));
    mine.font = m_store.internFont(other.store().fontAt(theirs.font));
    editStyles([&](CellStyle &s) { s = mine; });
}

template <class Mutate> void SpreadModel::editTypes(Mutate &&mutate)
{
    // Type changes go through editStyles, so a change that alters the number look also rewrites
    // the stored numbers.
    editStyles([&](CellStyle &s) {
        TypeSettings types = m_store.typesAt(s.types);
        mutate(types);
        s.types = m_store.internTypes(types);
    });
}

template <class Mutate> void SpreadModel::editFont(Mutate &&mutate)
{
    editStyles([&](CellStyle &s) {
        CellFont font = m_store.fontAt(s.font);
        mutate(font);
        s.font = m_store.internFont(font);
    });
}

// ---- content ----------------------------------------------------------------

bool SpreadModel::tryStoredText(const CellStyle &style, const QString &text, bool asValue, QString &out) const
{
    const auto look = numberLook(style, m_store.typesAt(style.types), m_settings);
    // Cells without a number look, and empty text, are stored exactly as given.
    if (!look || text.isEmpty()) {
        out = text;
        return true;
    }
    NumberLook reading = *look;
    // For example, the value "1234.5" written to a cell that uses ',' as its decimal char is read
    // with '.' and then formatted with ','.
    if (asValue) // a value is written with the plain decimal point
        reading.decimalChar = u'.';
    const auto number = parseNumber(text, reading);
    // A false return means the text did not read as a number in this look.
    if (!number)
        return false;
    out = formatNumber(*number, *look);
    return true;
}

QString SpreadModel::storedText(const CellStyle &style, const QString &text, bool asValue) const
{
    QString out;
    // Text that cannot be stored in a number cell raises a type mismatch.
    if (!tryStoredText(style, text, asValue, out))
        vb::raise(vb::errTypeMismatch);
    return out;
}

void SpreadModel::writeText(const QString &text, bool asValue)
{
    const Target t = target(true);
    // The text is converted once for each style found in the range, not once for each cell.
    std::unordered_map<std::uint32_t, QString> memo; // per style: the text stored
    auto storedFor = [&](std::uint32_t style) -> const QString & {
        auto it = memo.find(style);
        if (it == memo.end())
            it = memo.emplace(style, storedText(m_store.styleAt(style), text, asValue)).first;
        return it->second;
    };
    t.forEachRow([&](int r) {
        for (int c = t.c1; c <= t.c2; ++c)
            m_store.setText(c, r, storedFor(m_store.styleId(c, r)));
    });
    notify(SpreadObserver::Change::Cells, t.c1, t.r1, t.c2, t.r2);
}

QString SpreadModel::text() const
{
    // With no single addressed cell, the text is empty.
    if (m_col == -1 || m_row == -1)
        return {};
    return m_store.text(m_col, m_row);
}

void SpreadModel::setText(const QString &text)
{
    // Writes the addressed cell or block as display text.
    writeText(text, false);
}

void SpreadModel::setText(int col, int row, const QString &text)
{
    checkCell(col, row);
    const CellStyle &style = m_store.style(col, row);
    // Only number cells store a text other than the one given.
    if (isNumberCell(style) && !text.isEmpty())
        m_store.setText(col, row, storedText(style, text, false));
    else
        m_store.setText(col, row, text);
    notify(SpreadObserver::Change::Cells, col, row, col, row);
}

bool SpreadModel::setNumber(int col, int row, double value)
{
    checkCell(col, row);
    const CellStyle &style = m_store.style(col, row);
    // Cells that are not number cells refuse the number with a false return and are left
    // unchanged.
    if (!isNumberCell(style))
        return false;
    // The dereference relies on every number cell having a number look.
    m_store.setNumberText(col, row, value, *numberLook(style, m_store.typesAt(style.types), m_settings));
    notify(SpreadObserver::Change::Cells, col, row, col, row);
    return true;
}

void SpreadModel::setBeyondFigure(int col, int row, double value)
{
    checkCell(col, row);
    // Only the sign is kept: a negative value stores -1, and anything else, 0 included, stores 1.
    m_store.setBeyondFigure(col, row, value < 0 ? -1 : 1);
    notify(SpreadObserver::Change::Cells, col, row, col, row);
}

bool SpreadModel::getText(int col, int row, QString &text) const
{
    // A missing cell gives false here instead of raising.
    if (!m_store.isCol(SpreadStore::normalCol(col)) || !m_store.isRow(row))
        return false;
    text = m_store.text(col, row);
    return true;
}

QString SpreadModel::value() const
{
    const QString shown = text();
    const auto look = numberLook(currentStyle(), currentTypes(), m_settings);
    if (!look || shown.isEmpty())
        return shown;
    // Shown text that reads as a number is returned in plain form; otherwise the shown text comes
    // back unchanged.
    const auto number = parseNumber(shown, *look);
    return number ? plainNumber(*number) : shown;
}

void SpreadModel::setValue(const QString &value)
{
    writeText(value, true);
}

void SpreadModel::setValue(double value)
{
    // The double is written in plain form and as a value, so '.' is read as the decimal point.
    writeText(plainNumber(value), true);
}

QString SpreadModel::formula() const
{
    // The raw addressing values go to the store, with no existence check.
    return m_store.formula(m_col, m_row);
}

void SpreadModel::setFormula(const QString &formula)
{
    // Every cell in the target gets the same formula text.
    const Target t = target(true);
    t.forEachRow([&](int r) {
        for (int c = t.c1; c <= t.c2; ++c)
            m_store.setFormula(c, r, formula);
    });
}

bool SpreadModel::mergesWithAbove(int col, int row) const
{
    col = SpreadStore::normalCol(col);
    // Only data rows from row 2 on can merge upward.
    if (!m_store.isCol(col) || !m_store.isDataRow(row) || row <= 1)
        return false;
    const int mode = m_store.column(col).merge;
    if (mode == MergeNone)
        return false;
    if (!mergeAlike(m_store.cellText(col, row), m_store.cellText(col, row - 1)))
        return false;
    // Restricted: only within a run the column to the left also shows merged.
    return mode == MergeAlways || col <= 1 || mergesWithAbove(col - 1, row);
}

bool SpreadModel::mergesWithLeft(int col, int row) const
{
    col = SpreadStore::normalCol(col);
    // Only columns from 2 to maxCols can merge with their left neighbour.
    if (!m_store.isRow(row) || col <= 1 || col > m_store.maxCols())
        return false;
    const int mode = m_store.rowData(row).merge;
    if (mode == MergeNone)
        return false;
    if (!mergeAlike(m_store.cellText(col, row), m_store.cellText(col - 1, row)))
        return false;
    if (mode == MergeAlways)
        return true;
    // Restricted: only under a run that the row above also shows merged.
    const bool header = m_store.isHeaderRow(row);
    // In the header the row above is the previous header row, with row 0 counted as kHeader. In
    // data rows it is simply row - 1.
    const int above = header ? (row == 0 ? kHeader : row) - 1 : row - 1;
    // The first header row, and data row 1, have no row above, so restricted mode merges there
    // freely; data row 1 never looks into the header.
    if (header ? above < kHeader : above < 1)
        return true;
    // Otherwise the same column must also merge leftward in the row above.
    return mergesWithLeft(col, above);
}

// ---- looks ------------------------------------------------------------------

OleColor SpreadModel::backColor() const
{
    const OleColor c = currentStyle().backColor;
    // The default color reads back as the window color; the text color below falls back the same
    // way.
    return c == kDefaultColor ? kWindowColor : c;
}

void SpreadModel::setBackColor(OleColor color)
{
    editStyles([&](CellStyle &s) { s.backColor = color; });
}

OleColor SpreadModel::foreColor() const
{
    const OleColor c = currentStyle().foreColor;
    return c == kDefaultColor ? kWindowTextColor : c;
}

void SpreadModel::setForeColor(OleColor color)
{
    editStyles([&](CellStyle &s) { s.foreColor = color; });
}

bool SpreadModel::lock() const { return currentStyle().lock; }
void SpreadModel::setLock(bool locked)
{
    editStyles([&](CellStyle &s) { s.lock = locked; });
}

void SpreadModel::setStyleCode(int value, int lowest, int highest, std::uint8_t CellStyle::*field)
{
    // The value is checked against the field's range before any cell changes, then stored as a
    // byte in the chosen CellStyle member.
    if (value < lowest || value > highest)
        invalidValue();
    editStyles([&](CellStyle &s) { s.*field = std::uint8_t(value); });
}

int SpreadModel::cellType() const { return currentStyle().cellType; }
void SpreadModel::setCellType(int type) { setStyleCode(type, CellDate, CellNumber, &CellStyle::cellType); }
int SpreadModel::typeHAlign() const { return currentStyle().hAlign; }
void SpreadModel::setTypeHAlign(int align) { setStyleCode(align, HAlignLeft, HAlignCenter, &CellStyle::hAlign); }
int SpreadModel::typeVAlign() const { return currentStyle().vAlign; }
void SpreadModel::setTypeVAlign(int align) { setStyleCode(align, VAlignTop, VAlignCenter, &CellStyle::vAlign); }

QString SpreadModel::fontName() const { return currentFont().name; }
void SpreadModel::setFontName(const QString &name)
{
    editFont([&](CellFont &f) { f.name = name; });
}
double SpreadModel::fontSize() const { return currentFont().size; }
void SpreadModel::setFontSize(double points)
{
    // Both bounds are strict, and a NaN size fails both tests, so it raises.
    if (!(points > 0 && points < 1000))
        invalidValue();
    editFont([&](CellFont &f) { f.size = points; });
}
bool SpreadModel::fontBold() const { return currentFont().bold; }
void SpreadModel::setFontBold(bool on)
{
    editFont([&](CellFont &f) { f.bold = on; });
}
bool SpreadModel::fontItalic() const { return currentFont().italic; }
void SpreadModel::setFontItalic(bool on)
{
    editFont([&](CellFont &f) { f.italic = on; });
}
bool SpreadModel::fontStrikethru() const { return currentFont().strikethru; }
void SpreadModel::setFontStrikethru(bool on)
{
    editFont([&](CellFont &f) { f.strikethru = on; });
}
bool SpreadModel::fontUnderline() const { return currentFont().underline; }
void SpreadModel::setFontUnderline(bool on)
{
    editFont([&](CellFont &f) { f.underline = on; });
}
CellFont SpreadModel::font() const { return currentFont(); }
void SpreadModel::setFont(const CellFont &font)
{
    editFont([&](CellFont &f) { f = font; });
}

void SpreadModel::setCellBorder(int col, int row, int col2, int row2, int type, OleColor color, int style)
{
    if (style < BorderStyleNone || style > BorderStyleDot)
        invalidValue();
    // The addressing state is switched to a block at the given corners so editStyles targets them.
    // It is put back both on a normal return and when an exception is thrown.
    const bool saved = m_blockMode;
    const int sc = m_col, sr = m_row, sc2 = m_col2, sr2 = m_row2;
    m_blockMode = true;
    m_col = col, m_row = row, m_col2 = col2, m_row2 = row2;
    const auto restore = [&] {
        m_blockMode = saved;
        m_col = sc, m_row = sr, m_col2 = sc2, m_row2 = sr2;
    };
    try {
        editStyles([&](CellStyle &s) {
            // Bits 0 to 3 of type pick single edges, and BorderOutline sets all four; for example,
            // type 5 sets edges 0 and 2. The color applies to the whole style, whichever edges are
            // picked.
            for (int edge = 0; edge < 4; ++edge)
                if (type & (1 << edge) || type & BorderOutline)
                    s.borderStyle[edge] = std::uint8_t(style);
            s.borderColor = color;
        });
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---- type settings ----------------------------------------------------------

#define QM_TYPE_SETTING(Type, getter, setter, field)                                            \
    Type SpreadModel::getter() const { return currentTypes().field; }                          \
    void SpreadModel::setter(Type v)                                                            \
    {                                                                                           \
        editTypes([&](TypeSettings &t) { t.field = v; });                                      \
    }
#define QM_TYPE_TEXT(getter, setter, field)                                                     \
    QString SpreadModel::getter() const { return currentTypes().field; }                       \
    void SpreadModel::setter(const QString &v)                                                  \
    {                                                                                           \
        editTypes([&](TypeSettings &t) { t.field = v; });                                      \
    }

// Each line defines a getter that reads the current cell's type settings and a setter that changes
// the addressed cells through editTypes. None of these setters checks its value's range.
QM_TYPE_SETTING(int, typeEditLen, setTypeEditLen, editLen)
QM_TYPE_SETTING(int, typeEditCharCase, setTypeEditCharCase, editCharCase)
QM_TYPE_SETTING(bool, typeEditMultiLine, setTypeEditMultiLine, editMultiLine)
QM_TYPE_SETTING(bool, typeEditPassword, setTypeEditPassword, editPassword)
QM_TYPE_SETTING(int, typeFloatDecimalPlaces, setTypeFloatDecimalPlaces, floatDecimalPlaces)
QM_TYPE_SETTING(double, typeFloatMin, setTypeFloatMin, floatMin)
QM_TYPE_SETTING(double, typeFloatMax, setTypeFloatMax, floatMax)
QM_TYPE_SETTING(bool, typeFloatSeparator, setTypeFloatSeparator, floatSeparator)
QM_TYPE_SETTING(bool, typeFloatMoney, setTypeFloatMoney, floatMoney)
QM_TYPE_SETTING(int, typeIntegerMin, setTypeIntegerMin, integerMin)
QM_TYPE_SETTING(int, typeIntegerMax, setTypeIntegerMax, integerMax)
QM_TYPE_SETTING(int, typeIntegerSpinInc, setTypeIntegerSpinInc, integerSpinInc)
QM_TYPE_SETTING(bool, typeIntegerSpinWrap, setTypeIntegerSpinWrap, integerSpinWrap)
QM_TYPE_SETTING(bool, typeSpin, setTypeSpin, spin)
QM_TYPE_SETTING(bool, typeDateCentury, setTypeDateCentury, dateCentury)
QM_TYPE_SETTING(int, typeDateSeparator, setTypeDateSeparator, dateSeparator)
QM_TYPE_SETTING(int, typeDateFormat, setTypeDateFormat, dateFormat)
QM_TYPE_TEXT(typeDateMin, setTypeDateMin, dateMin)
QM_TYPE_TEXT(typeDateMax, setTypeDateMax, dateMax)
QM_TYPE_SETTING(bool, typeTime24Hour, setTypeTime24Hour, time24Hour)
QM_TYPE_SETTING(bool, typeTimeSeconds, setTypeTimeSeconds, timeSeconds)
QM_TYPE_TEXT(typeCheckText, setTypeCheckText, checkText)
QM_TYPE_SETTING(int, typeCheckTextAlign, setTypeCheckTextAlign, checkTextAlign)
QM_TYPE_SETTING(bool, typeCheckCenter, setTypeCheckCenter, checkCenter)
QM_TYPE_TEXT(typeComboBoxList, setTypeComboBoxList, comboList)
QM_TYPE_SETTING(bool, typeComboBoxEditable, setTypeComboBoxEditable, comboEditable)
QM_TYPE_TEXT(typePicMask, setTypePicMask, picMask)
QM_TYPE_TEXT(typePicDefaultText, setTypePicDefaultText, picDefaultText)
QM_TYPE_TEXT(typeButtonText, setTypeButtonText, buttonText)
QM_TYPE_SETTING(bool, typeNegRed, setTypeNegRed, negRed)
QM_TYPE_SETTING(bool, typeTextWordWrap, setTypeTextWordWrap, textWordWrap)
QM_TYPE_SETTING(double, typeNumberMax, setTypeNumberMax, numberMax)
QM_TYPE_TEXT(typeNumberDecimal, setTypeNumberDecimal, numberDecimal)
QM_TYPE_TEXT(typeNumberSeparator, setTypeNumberSeparator, numberSeparator)
QM_TYPE_SETTING(int, typeNumberStyle, setTypeNumberStyle, numberStyle)
QM_TYPE_SETTING(bool, typeNumberShowSep, setTypeNumberShowSep, numberShowSep)
#undef QM_TYPE_SETTING
#undef QM_TYPE_TEXT

int SpreadModel::typeFloatCurrencyChar() const
{
    const int c = currentTypes().floatCurrencyChar;
    // A stored 0 means unset, and the settings' default is returned instead; the decimal and
    // separator characters below work the same way.
    return c ? c : m_settings.floatDefCurrencyChar;
}
void SpreadModel::setTypeFloatCurrencyChar(int code)
{
    editTypes([&](TypeSettings &t) { t.floatCurrencyChar = code; });
}
int SpreadModel::typeFloatDecimalChar() const
{
    const int c = currentTypes().floatDecimalChar;
    return c ? c : m_settings.floatDefDecimalChar;
}
void SpreadModel::setTypeFloatDecimalChar(int code)
{
    editTypes([&](TypeSettings &t) { t.floatDecimalChar = code; });
}
int SpreadModel::typeFloatSepChar() const
{
    const int c = currentTypes().floatSepChar;
    return c ? c : m_settings.floatDefSepChar;
}
void SpreadModel::setTypeFloatSepChar(int code)
{
    editTypes([&](TypeSettings &t) { t.floatSepChar = code; });
}

int SpreadModel::typeNumberDecPlaces() const { return currentTypes().numberDecPlaces; }
void SpreadModel::setTypeNumberDecPlaces(int places)
{
    // Decimal places must lie in 0..15.
    if (places < 0 || places > 15)
        invalidValue();
    editTypes([&](TypeSettings &t) { t.numberDecPlaces = places; });
}

int SpreadModel::typeComboBoxCurSel() const { return currentTypes().comboCurSel; }
void SpreadModel::setTypeComboBoxCurSel(int index)
{
    // The index is checked against the current cell's list, split the same way as in the combo
    // editor. -1 is allowed and clears the text.
    const QStringList items = currentTypes().comboList.split(u'\t', Qt::SkipEmptyParts);
    if (index < -1 || index >= items.size())
        invalidValue();
    editTypes([&](TypeSettings &t) { t.comboCurSel = index; });
    // The chosen item becomes the target's text; for example, with the list "Red\tBlue", index 1
    // writes "Blue".
    writeText(index < 0 ? QString() : items.at(index), false);
}

int SpreadModel::typeComboBoxCount() const
{
    return int(currentTypes().comboList.split(u'\t', Qt::SkipEmptyParts).size());
}

// ---- rows and columns -------------------------------------------------------

bool SpreadModel::colHidden() const
{
    const int col = SpreadStore::normalCol(m_col);
    // A column that does not exist reads as not hidden.
    return m_store.isCol(col) && m_store.column(col).hidden;
}

void SpreadModel::setColHidden(bool hidden)
{
    // -1 applies to every column; any other column must exist, or the call raises.
    if (m_col == -1) {
        for (int c = 1; c <= m_store.maxCols(); ++c)
            m_store.column(c).hidden = hidden;
    } else {
        const int col = SpreadStore::normalCol(m_col);
        if (!m_store.isCol(col))
            invalidValue();
        m_store.column(col).hidden = hidden;
    }
    notify(SpreadObserver::Change::Structure);
}

bool SpreadModel::rowHidden() const
{
    // A row that does not exist reads as not hidden.
    return m_store.isRow(m_row) && m_store.rowData(m_row).hidden;
}

void SpreadModel::setRowHidden(bool hidden)
{
    if (m_row == -1) {
        for (int r = 1; r <= m_store.maxRows(); ++r)
            m_store.setRowHidden(r, hidden);
    } else {
        if (!m_store.isRow(m_row))
            invalidValue();
        m_store.setRowHidden(m_row, hidden);
    }
    notify(SpreadObserver::Change::Structure);
}

double SpreadModel::colWidth(int col) const
{
    col = SpreadStore::normalCol(col);
    if (!m_store.isCol(col))
        invalidValue();
    return m_store.column(col).width;
}

void SpreadModel::setColWidth(int col, double width)
{
    // The width must lie in 0..kMaxColWidth, and NaN is rejected.
    if (!(width >= 0 && width <= kMaxColWidth))
        invalidValue();
    if (col == -1) {
        for (int c = 1; c <= m_store.maxCols(); ++c)
            m_store.column(c).width = width;
    } else {
        col = SpreadStore::normalCol(col);
        if (!m_store.isCol(col))
            invalidValue();
        m_store.column(col).width = width;
    }
    notify(SpreadObserver::Change::Structure);
}

double SpreadModel::rowHeight(int row) const
{
    if (!m_store.isRow(row))
        invalidValue();
    return m_store.rowHeight(row);
}

void SpreadModel::setRowHeight(int row, double height)
{
    if (!(height >= 0 && height <= kMaxRowHeight))
        invalidValue();
    if (row == -1) {
        // Row -1 sets the default height and resets every row's own height to -1, so all rows
        // follow the new default.
        m_store.setDefaultRowHeight(height);
        for (int r = 1; r <= m_store.maxRows(); ++r)
            if (m_store.rowData(r).height >= 0)
                m_store.setRowHeight(r, -1);
    } else {
        if (!m_store.isRow(row))
            invalidValue();
        m_store.setRowHeight(row, height);
    }
    notify(SpreadObserver::Change::Structure);
}

bool SpreadModel::rowHeightToTwips(int row, double height, int &twips) const
{
    // The row is only checked for existence, with -1 allowed; the conversion itself does not
    // depend on the row.
    if (row != -1 && !m_store.isRow(row))
        return false;
    twips = spread::rowHeightToTwips(height);
    return true;
}

double SpreadModel::textWidth(const QString &text, int col, int row) const
{
    const CellFont &font = m_store.fontAt(m_store.style(SpreadStore::normalCol(col), row).font);
    // An installed measuring function takes priority. Otherwise the result is an estimate in
    // characters for the widest line.
    if (m_measure.width)
        return m_measure.width(text, font);
    // A wide (Hangul, CJK) character takes two character cells.
    double w = 0;
    // Each code unit at or above 0x1100 counts twice; for example, "ab\n中文x" gives max(2, 3 + 2) =
    // 5.
    for (const QString &line : text.split(u'\n'))
        w = std::max(w, double(line.size() + std::count_if(line.cbegin(), line.cend(), [](QChar ch) {
                                   return ch.unicode() >= 0x1100;
                               })));
    return w;
}

double SpreadModel::maxTextColWidth(int col) const
{
    col = SpreadStore::normalCol(col);
    if (!m_store.isCol(col))
        invalidValue();
    double widest = 0;
    auto measureRow = [&](int r) {
        const CellText *t = m_store.cellText(col, r);
        // Missing and empty cells add nothing.
        if (!t || t->isEmpty())
            return;
        widest = std::max(widest, textWidth(t->toString(), col, r));
    };
    // Header rows are measured as well as data rows. A data row is measured only if its cells
    // vector reaches this column.
    for (int h = 0; h < m_store.headerRows(); ++h)
        measureRow(kHeader + h);
    for (int r = 1; r <= m_store.maxRows(); ++r)
        if (size_t(col) < m_store.rowData(r).cells.size())
            measureRow(r);
    return widest;
}

double SpreadModel::maxTextRowHeight(int row) const
{
    if (!m_store.isRow(row))
        invalidValue();
    double tallest = 0;
    // The scan starts at column 0, so the row-header column counts too. A row with no text gets
    // the default height.
    for (int c = 0; c <= m_store.maxCols(); ++c)
        tallest = std::max(tallest, cellTextHeight(c, row));
    return tallest > 0 ? tallest : kDefaultRowHeight;
}

double SpreadModel::cellTextHeight(int col, int row) const
{
    // A hidden column's text is not shown, so it asks for no height.
    if (m_store.column(col).hidden)
        return 0;
    const CellText *t = m_store.cellText(col, row);
    if (!t || t->isEmpty())
        return 0;
    const QString text = t->toString();
    const CellFont &font = m_store.fontAt(m_store.style(col, row).font);
    // Only wrapping cells use the column width; 0 means no wrapping.
    const double wrapWidth = wrapsText(col, row) ? m_store.column(col).width : 0.0;
    if (m_measure.height)
        return m_measure.height(text, font, wrapWidth);
    double lines = 0;
    for (const QString &line : text.split(u'\n'))
        lines += wrapWidth > 0 ? std::max(1.0, std::ceil(textWidth(line, col, row) / wrapWidth)) : 1.0;
    return kDefaultRowHeight * lines;
}

bool SpreadModel::wrapsText(int col, int row) const
{
    const CellStyle &style = m_store.style(SpreadStore::normalCol(col), row);
    // Word wrap only ever applies to static cells.
    return style.cellType == CellStatic && m_store.typesAt(style.types).textWordWrap;
}

void SpreadModel::setColsFrozen(int cols)
{
    if (cols < 0 || cols > SpreadStore::kMaxColsLimit)
        invalidValue();
    // The frozen counts are checked against the hard limits only, not against the current size.
    m_colsFrozen = cols;
    notify(SpreadObserver::Change::Structure);
}

void SpreadModel::setRowsFrozen(int rows)
{
    if (rows < 0 || rows > SpreadStore::kMaxRowsLimit)
        invalidValue();
    m_rowsFrozen = rows;
    notify(SpreadObserver::Change::Structure);
}

int SpreadModel::colMerge() const
{
    const int col = SpreadStore::normalCol(m_col);
    // A missing column reads as MergeNone.
    return m_store.isCol(col) ? int(m_store.column(col).merge) : int(MergeNone);
}

void SpreadModel::setColMerge(int mode)
{
    if (mode < MergeNone || mode > MergeRestricted)
        invalidValue();
    if (m_col == -1) {
        for (int c = 1; c <= m_store.maxCols(); ++c)
            m_store.column(c).merge = std::uint8_t(mode);
    } else {
        const int col = SpreadStore::normalCol(m_col);
        if (!m_store.isCol(col))
            invalidValue();
        m_store.column(col).merge = std::uint8_t(mode);
    }
    // Merging changes only how cells are drawn, so it is reported as a cell change rather than a
    // structure change.
    notify(SpreadObserver::Change::Cells);
}

int SpreadModel::rowMerge() const
{
    return m_store.isRow(m_row) ? int(m_store.rowData(m_row).merge) : int(MergeNone);
}

void SpreadModel::setRowMerge(int mode)
{
    if (mode < MergeNone || mode > MergeRestricted)
        invalidValue();
    if (m_row == -1) {
        for (int r = 1; r <= m_store.maxRows(); ++r)
            m_store.rowData(r).merge = std::uint8_t(mode);
    } else {
        if (!m_store.isRow(m_row))
            invalidValue();
        m_store.rowData(m_row).merge = std::uint8_t(mode);
    }
    notify(SpreadObserver::Change::Cells);
}

// ---- spans ------------------------------------------------------------------

void SpreadModel::addCellSpan(int col, int row, int numCols, int numRows)
{
    col = SpreadStore::normalCol(col);
    // Row 0 means the first header row.
    if (row == 0)
        row = kHeader;
    checkCell(col, row);
    if (numCols < 1 || numRows < 1)
        invalidValue();
    const bool header = m_store.isHeaderRow(row);
    // A span stays within its own part of the grid: header spans within the header rows, data
    // spans within the data rows.
    const int lastRow = header ? kHeader + std::max(1, m_store.headerRows()) - 1 : m_store.maxRows();
    // Spans are clipped to the grid; for example, with 10 columns a span of 5 starting at column 8
    // is cut to 3.
    numCols = std::min(numCols, m_store.maxCols() - col + 1);
    numRows = std::min(numRows, lastRow - row + 1);
    m_store.addSpan({col, row, numCols, numRows});
    notify(SpreadObserver::Change::Structure);
}

bool SpreadModel::getCellSpan(int col, int row, int &anchorCol, int &anchorRow, int &numCols, int &numRows) const
{
    const Span *span = m_store.spanAt(col, row == 0 ? kHeader : row);
    if (!span)
        return false;
    anchorCol = span->col;
    anchorRow = span->row;
    numCols = span->numCols;
    numRows = span->numRows;
    return true;
}

void SpreadModel::removeCellSpan(int col, int row)
{
    m_store.removeSpanAt(col, row == 0 ? kHeader : row);
    // A structure change is reported even when there was no span at that cell.
    notify(SpreadObserver::Change::Structure);
}

// ---- active cell, selection, scrolling --------------------------------------

void SpreadModel::activateCurrentCell()
{
    checkCell(m_col, m_row);
    // Only an existing data cell, in column 1 or later, can become active.
    if (!m_store.isDataRow(m_row) || SpreadStore::normalCol(m_col) < 1)
        invalidValue();
    m_activeCol = m_col;
    m_activeRow = m_row;
    notify(SpreadObserver::Change::Selection);
    // Selection is reported first, then a scroll to the cell so the view can bring it into sight.
    notify(SpreadObserver::Change::Scroll, m_activeCol, m_activeRow, m_activeCol, m_activeRow);
}

void SpreadModel::setActiveCell(int col, int row)
{
    // No check and no notification here, unlike activateCurrentCell.
    m_activeCol = col;
    m_activeRow = row;
}

void SpreadModel::setSelectedBlock(int col, int row, int col2, int row2)
{
    // The corners are put in order, which the range test in isCellSelected relies on.
    m_selection = {true, std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2)};
}

void SpreadModel::clearSelectedBlock()
{
    m_selection = {};
}

void SpreadModel::setRowSelected(int row, bool selected)
{
    // m_selectedRows stays sorted and free of duplicates, which the binary searches elsewhere rely
    // on.
    auto it = std::lower_bound(m_selectedRows.begin(), m_selectedRows.end(), row);
    const bool present = it != m_selectedRows.end() && *it == row;
    if (selected && !present)
        m_selectedRows.insert(it, row);
    else if (!selected && present)
        m_selectedRows.erase(it);
}

bool SpreadModel::isCellSelected(int col, int row) const
{
    if (m_selection.active && col >= m_selection.col && col <= m_selection.col2 && row >= m_selection.row
        && row <= m_selection.row2)
        return true;
    // A row in the multi-selection counts as selected in every column.
    return std::binary_search(m_selectedRows.begin(), m_selectedRows.end(), row);
}

int SpreadModel::getMultiSelItem(int previousRow) const
{
    // Returns the first selected row after previousRow, or -1 when none is left; for example, with
    // rows {2, 5}: 0 gives 2, 2 gives 5, and 5 gives -1.
    auto it = std::upper_bound(m_selectedRows.begin(), m_selectedRows.end(), previousRow);
    return it == m_selectedRows.end() ? -1 : *it;
}

bool SpreadModel::selModeSelected() const
{
    return std::binary_search(m_selectedRows.begin(), m_selectedRows.end(), m_row);
}

void SpreadModel::setSelModeSelected(bool selected)
{
    // Only data rows can be marked selected.
    if (!m_store.isDataRow(m_row))
        invalidValue();
    setRowSelected(m_row, selected);
    notify(SpreadObserver::Change::Selection);
}

void SpreadModel::setOperationMode(int mode)
{
    if (mode < OperationNormal || mode > OperationExtended)
        invalidValue();
    m_operationMode = mode;
    // Changing the operation mode always clears the multi-selection.
    m_selectedRows.clear();
    notify(SpreadObserver::Change::Selection);
}

void SpreadModel::setTopRow(int row)
{
    if (row < 0 || row > SpreadStore::kMaxRowsLimit)
        invalidValue();
    // The row is clamped to 1..max(1, maxRows), so row 0 becomes 1, and is then passed through
    // reachableTopRow.
    setViewOrigin(reachableTopRow(std::clamp(row, 1, std::max(1, m_store.maxRows()))), m_leftCol);
    notify(SpreadObserver::Change::Scroll);
}

void SpreadModel::setLeftCol(int col)
{
    if (col < 0 || col > SpreadStore::kMaxColsLimit)
        invalidValue();
    setViewOrigin(m_topRow, std::clamp(col, 1, std::max(1, m_store.maxCols())));
    notify(SpreadObserver::Change::Scroll);
}

void SpreadModel::setViewOrigin(int topRow, int leftCol)
{
    const int oldTop = m_topRow, oldLeft = m_leftCol;
    m_topRow = topRow;
    m_leftCol = leftCol;
    // topLeftChanged is called only when the origin actually moves.
    if (oldTop != topRow || oldLeft != leftCol)
        topLeftChanged(oldLeft, oldTop, leftCol, topRow);
}

void SpreadModel::setProtect(bool on)
{
    m_settings.protect = on;
    notify(SpreadObserver::Change::Settings);
}

int SpreadModel::unnamedMember(int dispId) const
{
    auto it = m_unnamed.find(dispId);
    // A member that was never set reads as 0.
    return it == m_unnamed.end() ? 0 : it->second;
}

void SpreadModel::setUnnamedMember(int dispId, int value)
{
    m_unnamed[dispId] = value;
}

} // namespace spread
