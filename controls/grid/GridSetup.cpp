// The cell and column set-up helpers: cell kinds, cell access, clearing and combo lists.
#include "controls/grid/GridCore.h"

#include "platform/com/Dispatch.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace QMOcx {

using namespace spread;

namespace {

// The four kinds whose failures show a plain box and end the member.
template <class F> void plainTrap(F &&f)
{
    // The exception is shown and then swallowed, so the caller carries on as if the set-up had
    // finished.
    try {
        f();
    } catch (const std::exception &e) {
        ui::msgBox(vb::describe(e), QString());
    }
}

} // namespace

// ---- cell access ----------------------------------------------------------------

void GridCore::SetText(int col, int row, const QString &text)
{
    m_grid.setCol(col);
    m_grid.setRow(row);
    m_grid.setText(text);
}

int GridCore::fnGetViewRowFor(int gridHeightTwips) const
{
    int twips = 0;
    m_grid.rowHeightToTwips(0, m_grid.rowHeight(0), twips);
    // A zero header height raises error 11 instead of dividing by zero.
    if (twips == 0)
        vb::raise(11);
    // A 3000-twip grid with 300-twip header rows gives 10 rows, minus 2 gives 8.
    return int(std::nearbyint(double(gridHeightTwips) / twips)) - 2;
}

void GridCore::sbSSRowActive(int row, int col)
{
    m_grid.setCol(col);
    m_grid.setRow(row);
    m_grid.setAction(ActionActiveCell);
}

QString GridCore::fnGetSSNo(int col, const QString &code)
{
    m_grid.setCol(col);
    const int rows = m_grid.maxRows();
    // This is an exact, untrimmed match on the first matching row; when nothing matches, the
    // current row is left on the last row searched.
    for (int r = 1; r <= rows; ++r) {
        m_grid.setRow(r);
        if (m_grid.text() == code) {
            m_grid.setAction(ActionActiveCell);
            return QString::number(r);
        }
    }
    return {};
}

void GridCore::sbSetColText(int col, const QString &text)
{
    const int rows = m_grid.dataRowCnt();
    if (rows < 1) // rows 1 .. 0 would reach the header row
        return;
    // Every data row receives the same trimmed text.
    block(col, col, 1, rows, [&] { m_grid.setText(text.trimmed()); });
}

void GridCore::sbSSDataClip(int col, int col2, int row, int row2, const QString &clip)
{
    try {
        block(col, col2, row, row2, [&] { m_grid.setClip(clip); });
    } catch (const std::exception &) {
        // A failed clip leaves the grid out of block mode, and the error is not passed on.
        m_grid.setBlockMode(false);
    }
}

// ---- sheet and rows -------------------------------------------------------------

void GridCore::sbScreenClear(int iRow)
{
    m_grid.setCol(0);
    // Only the first clear cuts the grid to one row; later clears keep the row count and blank the
    // rows.
    if (!m_screenClearedOnce) {
        m_grid.setMaxRows(1);
        m_grid.setText(0, 1, QString());
        m_screenClearedOnce = true;
    }
    prepareFlags();
    m_flags.restartAppends();
    // An iRow of 0 passes -1 as the last row to the block.
    block(0, -1, 1, iRow != 0 ? iRow : -1, [&] { m_grid.setText(QString()); });
    m_grid.setProcessTab(true);
    m_grid.setCol(1);
    m_grid.setRow(1);
    if (m_grid.maxRows() >= 1 && m_grid.maxCols() >= 1)
        m_grid.setAction(ActionActiveCell);
    // Every clear marks the grid as having no loaded rows, and a fill that needs a count sets it
    // again afterwards.
    gRowCount = 0;
    DataLoaded = false;
}

void GridCore::sbSSClearSetColor(int row)
{
    const int cols = m_grid.maxCols();
    // The row highlighted earlier goes back to white before the new one is coloured, so only one
    // row is highlighted at a time.
    block(1, cols, m_highlightRow, m_highlightRow, [&] { m_grid.setBackColor(GridColour::White); });
    block(1, cols, row, row, [&] { m_grid.setBackColor(GridColour::Locked); });
    m_highlightRow = row;
}

void GridCore::sbSSlockRow(int row, bool color)
{
    block(1, m_grid.maxCols(), row, row, [&] {
        m_grid.setLock(true);
        if (color)
            m_grid.setBackColor(GridColour::Locked);
    });
}

void GridCore::sbSSlockMultiRow(int startRow, int toRow)
{
    // A reversed range is ignored rather than locking anything.
    if (toRow < startRow)
        return;
    block(1, m_grid.maxCols(), startRow, toRow, [&] { m_grid.setLock(true); });
}

// ---- combo lists ------------------------------------------------------------------

bool GridCore::sbComboAdd(int col, QString &listOrStatement, com::Dispatch *data)
{
    bool ok = true;
    if (data) {
        QString list;
        try {
            // A read-only list: a static cursor, read only.
            com::Args open{com::Variant(listOrStatement), com::Variant(int16_t(3)), com::Variant(int16_t(1))};
            // The statement text is opened with the two mode arguments; a false result skips the
            // read and leaves the list empty.
            ok = data->call(QStringLiteral("OpenResult"), open).toBool();
            while (ok && !data->get(QStringLiteral("EOF")).toBool()) {
                // Each first field ends with a TAB, so the list always has a trailing TAB.
                list += data->get(QStringLiteral("Fields"), {com::Variant(int16_t(0))}).displayText() + u'\t';
                ok = data->call(QStringLiteral("MoveNext")).toBool();
            }
        } catch (const std::exception &e) {
            ui::showError(e);
            ok = false;
        }
        // On success or failure the parameter is replaced by the list that was read, even if it is
        // partial; without a data object it is used as the list itself.
        listOrStatement = list;
    }
    block(col, col, 1, -1, [&] { m_grid.setTypeComboBoxList(listOrStatement); });
    return ok;
}

void GridCore::sbComboSS_Display(int col, int row)
{
    m_grid.setCol(col);
    m_grid.setRow(row);
    const QString code = m_grid.text().trimmed();
    if (m_grid.cellType() != CellCombo || code.isEmpty())
        return;
    const QString list = m_grid.typeComboBoxList();
    // This finds the code anywhere in the list, so the item is rebuilt from the TAB before the
    // match.
    const qsizetype found = list.indexOf(code);
    if (found < 0) {
        m_grid.setText(QString());
        return;
    }
    const qsizetype start = found == 0 ? 0 : list.lastIndexOf(u'\t', found - 1) + 1;
    const qsizetype end = list.indexOf(u'\t', start);
    // The last item, which has no TAB after it, is written without the code check.
    if (end < 0) {
        m_grid.setText(list.mid(start));
        return;
    }
    const QString item = list.mid(start, end - start);
    auto upToBlank = [](const QString &s, bool wholeWhenNone) {
        const qsizetype blank = s.indexOf(u' ');
        return blank < 0 ? (wholeWhenNone ? s : QString()) : s.left(blank + 1);
    };
    // For the code "02" and the item "02 Pear", both sides give "02", so the item is written; an
    // item without a blank gives empty text and clears the cell.
    const bool same = upToBlank(code, true).trimmed() == upToBlank(item, false).trimmed();
    m_grid.setText(same ? item : QString());
}

// ---- cell kinds ---------------------------------------------------------------------

void GridCore::sbSSCellCheck(int col)
{
    block(col, col, 1, -1, [&] {
        m_grid.setCellType(CellCheck);
        m_grid.setTypeCheckTextAlign(1);
        m_grid.setTypeCheckText(QString());
        m_grid.setTypeCheckCenter(true);
    });
}

void GridCore::sbSSCellCombo(int col, bool editable)
{
    block(col, col, 1, -1, [&] {
        m_grid.setCellType(CellCombo);
        m_grid.setTypeComboBoxEditable(editable);
    });
}

void GridCore::sbSSCellText(int col)
{
    block(col, col, 1, -1, [&] { m_grid.setCellType(CellEdit); });
}

void GridCore::sbSSCellLength(int col, int length)
{
    plainTrap([&] {
        block(col, col, 1, -1, [&] {
            m_grid.setCellType(CellEdit);
            m_grid.setTypeHAlign(HAlignLeft);
            m_grid.setTypeEditCharCase(1);
            m_grid.setTypeEditMultiLine(false);
            // A length of 0 means 100 characters.
            m_grid.setTypeEditLen(length == 0 ? 100 : length);
        });
    });
}

void GridCore::sbSSCellDate(int col)
{
    block(col, col, 1, -1, [&] {
        m_grid.setCellType(CellDate);
        m_grid.setTypeDateCentury(true);
        m_grid.setTypeDateSeparator('.');
        m_grid.setTypeHAlign(HAlignLeft);
        m_grid.setTypeSpin(true);
        m_grid.setTypeDateFormat(3);
        m_grid.setTypeDateMin(QStringLiteral("01011900"));
        m_grid.setTypeDateMax(QStringLiteral("12312100"));
    });
}

void GridCore::sbSSCellTime(int col, const QString &seconds)
{
    block(col, col, 1, -1, [&] {
        m_grid.setCellType(CellTime);
        m_grid.setTypeHAlign(HAlignLeft);
        m_grid.setTypeSpin(true);
        m_grid.setTypeTime24Hour(true);
        m_grid.setTypeTimeSeconds(!seconds.isEmpty());
    });
}

void GridCore::sbSSCellFloat(int col, int cSize, int dSize, const QString &currency)
{
    plainTrap([&] {
        // cSize nines: the widest number the column takes, either sign.
        const double widest = cSize > 0 ? std::pow(10.0, cSize) - 1 : 0;
        block(col, col, 1, -1, [&] {
            m_grid.setCellType(CellFloat);
            m_grid.setTypeFloatDecimalPlaces(dSize);
            m_grid.setTypeFloatMin(-widest);
            m_grid.setTypeFloatMax(widest);
            m_grid.setTypeFloatSeparator(true);
            m_grid.setTypeHAlign(HAlignRight);
            m_grid.setTypeFloatMoney(!currency.isEmpty());
            // Only the first character of the currency text is used.
            if (!currency.isEmpty())
                m_grid.setTypeFloatCurrencyChar(currency.at(0).unicode());
            m_grid.setTypeFloatDecimalChar('.');
            m_grid.setTypeFloatSepChar(',');
        });
    });
}

void GridCore::sbSSCellInteger(int col)
{
    plainTrap([&] {
        // Unlike the other cell kinds this block starts at row 0, and every cell in it is set to
        // "0".
        block(col, col, 0, -1, [&] {
            m_grid.setCellType(CellInteger);
            m_grid.setTypeIntegerMin(-999999999);
            m_grid.setTypeIntegerMax(999999999);
            m_grid.setTypeHAlign(HAlignRight);
            m_grid.setTypeSpin(false);
            m_grid.setTypeIntegerSpinInc(1);
            m_grid.setTypeIntegerSpinWrap(false);
            m_grid.setText(QStringLiteral("0"));
        });
    });
}

void GridCore::sbSSCellMask(int col, const QString &mask)
{
    block(col, col, 1, -1, [&] {
        m_grid.setCellType(CellPic);
        m_grid.setTypePicDefaultText(QString());
        m_grid.setTypePicMask(mask);
        m_grid.setTypeHAlign(HAlignLeft);
    });
}

void GridCore::sbSSCellFont(const QString &fontName, int size)
{
    plainTrap([&] {
        // Font and colour apply to the whole sheet, header cells included.
        block(0, -1, 0, -1, [&] {
            m_grid.setFontName(fontName);
            m_grid.setFontSize(size);
            m_grid.setForeColor(GridColour::Black);
            m_grid.setFontBold(true);
            m_grid.setFontItalic(false);
            m_grid.setFontStrikethru(false);
        });
    });
}

void GridCore::sbSSCellColCor(int col, int row, int red, int green, int blue)
{
    // Each component is cut to 0–255 and packed red in the low byte: red 255, green 128, blue 0
    // gives 0x0080FF.
    const OleColor colour = OleColor(red & 0xFF) | OleColor(green & 0xFF) << 8 | OleColor(blue & 0xFF) << 16;
    // With both indexes given, a single cell is coloured; a 0 index widens to the whole row or
    // column.
    if (col != 0 && row != 0) {
        m_grid.setCol(col);
        m_grid.setRow(row);
        m_grid.setBackColor(colour);
        return;
    }
    block(col == 0 ? 1 : col, col == 0 ? -1 : col, row == 0 ? 1 : row, row == 0 ? -1 : row,
          [&] { m_grid.setBackColor(colour); });
}

void GridCore::sbSSCellComp(const QString &formula, int col, int row)
{
    ui::tryStep([&] {
        // Row 0 applies the formula to the whole column, col 0 to the whole row, and otherwise to
        // one cell.
        if (row == 0)
            block(col, col, 1, -1, [&] { m_grid.setFormula(formula); });
        else if (col == 0)
            block(1, -1, row, row, [&] { m_grid.setFormula(formula); });
        else {
            m_grid.setCol(col);
            m_grid.setRow(row);
            m_grid.setFormula(formula);
        }
    });
    // Block mode is turned off even when the formula step failed.
    m_grid.setBlockMode(false);
}

void GridCore::sbSSCellHidden(int col, bool hidden)
{
    m_grid.setCol(col);
    m_grid.setColHidden(hidden);
}

void GridCore::sbSSColHidden(int col, bool hidden, int lastCol)
{
    // A lastCol of 0 or less treats only col.
    const int last = lastCol > 0 ? lastCol : col;
    for (int c = col; c <= last; ++c)
        sbSSCellHidden(c, hidden);
}

void GridCore::sbSSCellHiddenWidthSave(int col, int flag, int16_t &width, const QString *title)
{
    // Flag -1 saves the rounded width into width before hiding; any other flag shows the column
    // again with that saved width and, if given, a header title.
    if (flag == -1) {
        width = int16_t(std::nearbyint(m_grid.colWidth(col)));
        sbSSCellHidden(col, true);
        return;
    }
    sbSSCellHidden(col, false);
    m_grid.setColWidth(col, width);
    if (title) {
        m_grid.setCol(col);
        m_grid.setRow(0);
        m_grid.setText(*title);
    }
}

} // namespace QMOcx
