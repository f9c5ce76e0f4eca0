/*
 * Fills the grid from a data object, either whole or one page at a time. fillGrid turns repainting
 * off and builds a DataObject, which looks up each member's dispatch id once and goes through the
 * record face where the object has one. It then runs a Filler. Filler::run works out the row
 * total, clears and sizes the grid, and walks the records, writing each row through writeRow or
 * writeRowFill2. A Closing guard closes the progress window and places the current cell, whether
 * the walk ends normally or through ReadStopped, which fillGrid turns into a false result.
 */
#include "controls/grid/GridFill.h"

#include "controls/grid/GridCore.h"

#include "platform/com/Dispatch.h"
#include "platform/com/RecordSource.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"

#include <algorithm>

namespace QMOcx {

using namespace spread;

namespace {

// The data object's members, looked up once per fill: a fill calls them for
// every cell. A data object with the record face is walked through it.
class DataObject {
public:
    // m_source is null when the object lacks the record face; eof, moveNext and field then fall
    // back to dispatch calls, while the other members always go through dispatch.
    explicit DataObject(com::Dispatch &d) : m_d(d), m_source(dynamic_cast<com::RecordSource *>(&d)) {}

    // Each accessor passes its own cached id field, so a member's id is asked for at most once per
    // DataObject.
    int32_t rowCount() { return get(m_rowCount, "RowCount").toLong(); }
    bool hasRecordCount() const { return m_d.hasMember(QStringLiteral("RecordCount")); }
    int32_t recordCount() { return get(m_recordCount, "RecordCount").toLong(); }
    bool eof() { return m_source ? m_source->recordEof() : get(m_eof, "EOF").toBool(); }
    bool moveNext() { return m_source ? m_source->recordMoveNext() : call(m_moveNext, "MoveNext"); }
    bool moveFirst() { return call(m_moveFirst, "MoveFirst"); }
    int absolutePosition() { return get(m_position, "AbsolutePosition").toLong(); }
    com::Variant field(int i) { return m_source ? m_source->recordField(i) : getAt(m_fields, "Fields", i); }
    QString gData(int i) { return getAt(m_gData, "GData", i).displayText(); }
    // Without a MaxCols member the caller substitutes the grid's column count.
    std::optional<int> fieldCount()
    {
        if (!m_d.hasMember(QStringLiteral("MaxCols")))
            return std::nullopt;
        return int(get(m_maxCols, "MaxCols").toLong());
    }

private:
    // kUnknown marks an id not yet looked up, so a real id of any other value is cached after its
    // first lookup.
    int id(int &cached, const char *name)
    {
        if (cached == kUnknown)
            cached = m_d.dispIdOf(QString::fromLatin1(name));
        return cached;
    }
    com::Variant get(int &cached, const char *name)
    {
        com::Args none;
        return m_d.invoke(id(cached, name), com::InvokeKind::PropertyGet, none);
    }
    // The one index argument is kept in m_index and reused for every cell, and it is passed as a
    // 16-bit integer.
    com::Variant getAt(int &cached, const char *name, int index)
    {
        m_index.resize(1);
        m_index[0] = com::Variant(int16_t(index));
        return m_d.invoke(id(cached, name), com::InvokeKind::PropertyGet, m_index);
    }
    // A move that reports failure ends the fill; one without a result does not.
    bool call(int &cached, const char *name)
    {
        com::Args none;
        const com::Variant result = m_d.invoke(id(cached, name), com::InvokeKind::Method, none);
        // An empty result counts as success, so a MoveNext or MoveFirst that returns nothing keeps
        // the fill going.
        return result.isEmpty() || result.toBool();
    }

    static constexpr int kUnknown = INT32_MIN;
    com::Dispatch &m_d;
    com::RecordSource *m_source;
    com::Args m_index;
    int m_rowCount = kUnknown, m_recordCount = kUnknown, m_eof = kUnknown, m_moveNext = kUnknown,
        m_moveFirst = kUnknown, m_position = kUnknown, m_fields = kUnknown, m_gData = kUnknown,
        m_maxCols = kUnknown;
};

// A failed move: the data object has already told the user.
struct ReadStopped {};

class Filler {
public:
    Filler(GridCore &core, DataObject &rs, const FillRequest &request, FillProgress *progress)
        : m_core(core), m_grid(core.SS()), m_rs(rs), m_req(request), m_progress(progress)
    {
    }

    void run();

private:
    // Page mode needs rowLen and no startRow; a request with both is a whole fill that starts at
    // startRow.
    bool pageMode() const { return m_req.rowLen && !m_req.startRow; }
    bool progressShown() const
    {
        // A Fill2 request with a nonzero mtype never shows progress, even over the threshold.
        return m_progress && m_progressOn && (m_req.variant != FillVariant::Fill2 || m_req.mtype == 0);
    }
    int countRows();
    void moveNext()
    {
        if (!m_rs.moveNext())
            throw ReadStopped{};
    }
    // The percent is 0 when the total is not positive, which happens for Fill3 when the object
    // reported -1 rows.
    void step(int row)
    {
        if (progressShown())
            m_progress->step(row, m_progressTotal > 0 ? double(row) / m_progressTotal * 100 : 0);
    }
    void emptyResult();
    void writeRow(int row);
    void writeRowFill2(int row);
    bool writeYearMonth(int col, int row, const com::Variant &v);
    void writeText(int col, int row, const QString &text)
    {
        m_grid.setText(col, row, text);
        m_lastCol = col;
    }
    // The row is cut to whichever is fewer, the grid's columns or the object's fields.
    int columnsToWrite() const { return std::min(m_grid.maxCols(), m_fieldCount); }
    const QString &comboListOf(int col, int row) const
    {
        return m_grid.store().typesAt(m_grid.cellStyle(col, row).types).comboList;
    }

    GridCore &m_core;
    SpreadModel &m_grid;
    DataObject &m_rs;
    const FillRequest &m_req;
    FillProgress *m_progress;
    bool m_progressOn = false;
    int m_total = 0;
    double m_progressTotal = 0;
    int m_fieldCount = 0;
    int m_lastCol = 1, m_lastRow = 1;
};

// Walking to the end and back with MoveFirst leaves the object at its first record for the fill; a
// failed move throws ReadStopped and ends the fill.
int Filler::countRows()
{
    int counted = 0;
    while (!m_rs.eof()) {
        ++counted;
        moveNext();
    }
    if (!m_rs.moveFirst())
        throw ReadStopped{};
    return counted;
}

void Filler::emptyResult()
{
    m_grid.setMaxRows(1);
    m_core.sbScreenClear(1);
}

void Filler::run()
{
    const FillVariant variant = m_req.variant;
    if (variant != FillVariant::Fill)
        m_core.prepareFlags();
    const int32_t rowCount = m_rs.rowCount();
    // The field count is read once and used for every row.
    m_fieldCount = m_rs.fieldCount().value_or(m_grid.maxCols());

    // The row total: a count the data object cannot tell is counted, and an
    // uncountable empty result is empty, not -1 rows.
    bool counted = false;
    if (variant == FillVariant::Fill3 && m_rs.hasRecordCount()) {
        // Fill3 trusts RecordCount whenever the member exists, even when RowCount is -1.
        m_total = m_rs.recordCount();
    } else if (rowCount == -1) {
        m_total = countRows();
        counted = true;
    } else {
        m_total = rowCount;
    }
    m_total = std::max(m_total, 0);
    // Fill3 shows progress only for a reported count over 50; the other variants also show it
    // after counting, so a counted 10 rows still opens the window.
    if (variant == FillVariant::Fill3)
        m_progressOn = rowCount > kProgressThreshold;
    else
        m_progressOn = counted || rowCount > kProgressThreshold;

    // The first variant goes on with an empty result and still clears and sizes the grid; the
    // other two stop here with one row.
    if (variant != FillVariant::Fill && m_total == 0) {
        if (variant == FillVariant::Fill3) {
            m_core.gRowCount = 0;
            m_core.DataLoaded = false;
        }
        emptyResult();
        return;
    }

    // startRow 5 gives offset 4, so with 10 records the grid is sized to 14 rows and data starts
    // at row 5.
    const int offset = m_req.startRow ? *m_req.startRow - 1 : 0;
    // The clear comes before the sizing, so a first clear's cut to one row
    // cannot undo it.
    if (!pageMode()) {
        // Fill clears every row, Fill3 clears the data rows or at least one, and Fill2 does not
        // clear.
        if (variant == FillVariant::Fill)
            m_core.sbScreenClear(m_grid.maxRows());
        else if (variant == FillVariant::Fill3)
            m_core.sbScreenClear(std::max(m_grid.dataRowCnt(), 1));
    }
    if (variant == FillVariant::Fill3) {
        m_core.gRowCount = m_total;
        m_core.DataLoaded = m_total >= 1;
    }
    m_grid.setMaxRows(m_total == 0 ? 1 : m_total + std::max(offset, 0));

    // Fill3 measures progress against RowCount, which may differ from a RecordCount total.
    m_progressTotal = variant == FillVariant::Fill3 ? rowCount : m_total;
    if (progressShown())
        m_progress->open(m_progressTotal);
    if (variant == FillVariant::Fill3)
        m_core.sbSSUnLock();

    // Its destructor also runs when ReadStopped leaves run, so the progress window never stays
    // open.
    struct Closing {
        Filler &f;
        ~Closing()
        {
            if (f.progressShown())
                f.m_progress->close(f.m_progressTotal);
            // The current cell is left on the last cell written.
            if (f.m_lastRow <= f.m_grid.maxRows() && f.m_lastCol <= f.m_grid.maxCols()) {
                f.m_grid.setCol(f.m_lastCol);
                f.m_grid.setRow(f.m_lastRow);
            }
        }
    } closing{*this};

    if (pageMode()) {
        // The page starts at the grid row that matches the record position: AbsolutePosition 21
        // gives row 21 after the first increment.
        int row = m_rs.absolutePosition() - 1;
        for (int n = 0; n < *m_req.rowLen; ++n) {
            step(row);
            ++row;
            if (row > m_grid.maxRows() || m_rs.eof())
                break;
            // Records at a position below 1 are not written, but the walk still moves past them.
            if (row >= 1) {
                if (variant == FillVariant::Fill2)
                    writeRowFill2(row);
                else
                    writeRow(row);
            }
            moveNext();
        }
        // After a page, Fill2 and Fill3 cut the grid to its data rows; Fill keeps the size set
        // above.
        if (variant == FillVariant::Fill2) {
            m_core.gRowCount = m_grid.dataRowCnt();
            m_grid.setMaxRows(m_grid.dataRowCnt());
            m_core.DataLoaded = m_core.gRowCount >= 1;
        } else if (variant == FillVariant::Fill3) {
            m_grid.setMaxRows(m_grid.dataRowCnt());
        }
        return;
    }

    int row = std::max(offset, 0);
    while (!m_rs.eof()) {
        step(row);
        ++row;
        if (row > m_grid.maxRows()) // the data object had more rows than it said
            m_grid.setMaxRows(row);
        if (variant == FillVariant::Fill2)
            writeRowFill2(row);
        else
            writeRow(row);
        moveNext();
    }
    // This trims the grid to the last row written, which drops any rows that the reported total
    // overcounted.
    m_grid.setMaxRows(row);
    // The first and third fills leave the count as their clear left it, 0: every
    // row they wrote, and every row above a start row, edits as a new row.
    if (variant == FillVariant::Fill2) {
        m_core.gRowCount = row;
        m_core.DataLoaded = row >= 1;
    } else {
        m_core.gRowCount = 0;
        m_core.DataLoaded = false;
    }
}

bool Filler::writeYearMonth(int col, int row, const com::Variant &v)
{
    if (!fnIsPart(m_core.flags().ofColumn(col), flagYearMonth))
        return false;
    // A null value leaves the cell empty rather than holding ".01" alone.
    writeText(col, row, v.isNull() ? QString() : v.displayText() + QStringLiteral(".01"));
    return true;
}

void Filler::writeRow(int row)
{
    m_lastRow = row;
    const int cols = columnsToWrite();
    const bool page = pageMode();
    const bool fill3 = m_req.variant == FillVariant::Fill3;
    for (int c = 1; c <= cols; ++c) {
        const com::Variant v = m_rs.field(c - 1);
        if (writeYearMonth(c, row, v))
            continue;
        const QString text = v.displayText();
        const int type = m_grid.cellStyle(c, row).cellType;
        // Outside Fill page mode a combo code is looked up at once; a code with no item writes
        // nothing, so the cell keeps its earlier text.
        if (type == CellCombo && !(page && !fill3)) {
            const QString item = text.isEmpty() ? QString() : comboItemFor(comboListOf(c, row), text);
            if (text.isEmpty() || !item.isEmpty())
                writeText(c, row, item);
        } else if (type == CellFloat && fill3) {
            // The Val then CStr round trip keeps only the leading number of the text.
            writeText(c, row, vb::CStr(vb::Val(text)));
        } else {
            writeText(c, row, text);
        }
    }
    if (page && !fill3) {
        // Page mode writes every value first, then turns combo codes into items.
        for (int c = 1; c <= cols; ++c) {
            // Year-month columns are skipped because writeYearMonth already wrote them; a code
            // with no item stays in the cell as written.
            if (m_grid.cellStyle(c, row).cellType != CellCombo || fnIsPart(m_core.flags().ofColumn(c), flagYearMonth))
                continue;
            const QString text = m_grid.cellText(c, row);
            const QString item = text.isEmpty() ? QString() : comboItemFor(comboListOf(c, row), text);
            if (!item.isEmpty())
                writeText(c, row, item);
        }
    }
}

void Filler::writeRowFill2(int row)
{
    m_lastRow = row;
    const bool page = pageMode();
    const int fields = std::min(m_fieldCount, m_grid.maxCols());
    for (int i = 0; i < fields; ++i) {
        const int c = i + 1;
        const com::Variant v = m_rs.field(i);
        if (writeYearMonth(c, row, v))
            continue;
        const int type = m_grid.cellStyle(c, row).cellType;
        // The current cell is set first because the mask and cell type setters act on it, and the
        // mask is restored afterwards.
        if (type == CellPic) {
            // The mask would refuse a text that does not fit it; the value goes in as it is.
            m_grid.setCol(c);
            m_grid.setRow(row);
            const QString mask = m_grid.typePicMask();
            m_grid.setTypePicMask(QString());
            m_grid.setCellType(CellEdit);
            writeText(c, row, m_rs.gData(i));
            m_grid.setCellType(CellPic);
            m_grid.setTypePicMask(mask);
        } else if (!page && type == CellFloat) {
            // Outside page mode a null number is written as 0 and text is trimmed; in page mode
            // values are written as they come.
            writeText(c, row, v.isNull() ? QStringLiteral("0") : v.displayText().trimmed());
        } else if (!page) {
            writeText(c, row, v.displayText().trimmed());
        } else {
            writeText(c, row, v.displayText());
        }
    }
    // The column after a combo column picks the combo's item.
    const int cols = m_grid.maxCols();
    for (int j = 0; j <= cols - 1; ++j) {
        const int c = j + 1;
        if (m_grid.cellStyle(c, row).cellType != CellCombo)
            continue;
        if (c + 1 <= cols) {
            m_grid.setRow(row);
            m_grid.setCol(c + 1);
            const int sel = m_grid.typeComboBoxCurSel();
            m_grid.setCol(c);
            m_grid.setTypeComboBoxCurSel(sel);
            m_lastCol = c;
        }
        // The extra step skips the column that supplied the selection, so it is never treated as a
        // combo column itself.
        ++j;
    }
}

} // namespace

// For the list "01 Apple\t02 Pear\t" and the value "02", the second item starts with "02" and a
// blank follows, so the result is "02 Pear"; "0" matches nothing because the next character is a
// digit.
QString comboItemFor(const QString &list, const QString &value)
{
    qsizetype start = 0;
    while (start <= list.size()) {
        qsizetype end = list.indexOf(u'\t', start);
        if (end < 0)
            end = list.size();
        const QStringView item = QStringView(list).mid(start, end - start);
        // startsWith guarantees the item is at least as long as value, so at(value.size()) is
        // reached only when the item is longer.
        if (item.startsWith(value) && (item.size() == value.size() || item.at(value.size()) == u' '))
            return item.toString();
        // A trailing TAB leads to one more pass with an empty item, which no non-empty value
        // matches.
        if (end >= list.size())
            break;
        start = end + 1;
    }
    return {};
}

bool fillGrid(GridCore &core, com::Dispatch &data, const FillRequest &request, FillProgress *progress)
{
    SpreadModel &grid = core.SS();
    // One repaint at the end instead of one per cell.
    const bool reDraw = grid.reDraw();
    grid.setReDraw(false);
    bool ok = true;
    try {
        DataObject rs(data);
        Filler(core, rs, request, progress).run();
    } catch (const ReadStopped &) {
        ok = false;
    } catch (const std::exception &e) {
        ui::showError(e);
        ok = false;
    }
    // The earlier redraw setting is restored after success and after either caught failure.
    grid.setReDraw(reDraw);
    return ok;
}

} // namespace QMOcx
