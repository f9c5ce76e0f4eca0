// The grid's data cells as a .xls workbook: numbers of number cells as numbers
// in the cell's own look, everything else as text, each placed in its box as
// the grid shows it (centred header rows, right-aligned totals).
#include "platform/spread/SpreadModel.h"

#include "platform/spread/ExcelLooks.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <optional>
#include <vector>

namespace spread {

namespace {
// Builds a workbook number format. With the separator on, 2 decimals and negRed, for example, the
// result is "#,##0.00;[Red]-#,##0.00", whose second section shows negative numbers in red with a
// minus sign.
QString formatCode(const NumberLook &look, bool negRed)
{
    QString code = look.separator ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (look.decimals > 0)
        code += u'.' + QString(look.decimals, u'0');
    return negRed ? code + QStringLiteral(";[Red]-") + code : code;
}

// Alignments other than right and centre become Left horizontally. Anything other than top and
// bottom becomes Centre vertically.
xls::Alignment alignmentOf(const CellStyle &style)
{
    xls::Alignment align;
    switch (style.hAlign) {
    case HAlignRight: align.h = xls::HAlign::Right; break;
    case HAlignCenter: align.h = xls::HAlign::Centre; break;
    default: align.h = xls::HAlign::Left; break;
    }
    switch (style.vAlign) {
    case VAlignTop: align.v = xls::VAlign::Top; break;
    case VAlignBottom: align.v = xls::VAlign::Bottom; break;
    default: align.v = xls::VAlign::Centre; break;
    }
    return align;
}

// Appends each line with its own current timestamp. An empty path, or a file that cannot be
// opened, means nothing is logged and no error is reported.
void writeLog(const QString &logPath, const QStringList &lines)
{
    if (logPath.isEmpty())
        return;
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QString &line : lines)
        out << QDateTime::currentDateTime().toString(Qt::ISODate) << u' ' << line << u'\n';
}
} // namespace

// Caches one Look per style index, growing the vector so the index can be used directly. A style's
// number format is registered in the workbook only the first time it is needed. A later call that
// grows m_looks can move the element that an earlier returned reference points to.
const ExcelLooks::Look &ExcelLooks::of(std::uint32_t style)
{
    if (style >= m_looks.size())
        m_looks.resize(style + 1);
    Look &look = m_looks[style];
    if (!look.known) {
        const CellStyle &cellStyle = m_grid.store().styleAt(style);
        const TypeSettings &types = m_grid.store().typesAt(cellStyle.types);
        look = {true, numberLook(cellStyle, types, m_grid.settings()), 0, alignmentOf(cellStyle)};
        if (look.number)
            look.format = m_book.numberFormat(formatCode(*look.number, types.negRed));
    }
    return look;
}

bool SpreadModel::exportToExcel(const QString &path, const QString &sheetName, const QString &logPath, QString *reason,
                                ExportChanges *changes) const
{
    const int rows = m_store.maxRows(), cols = m_store.maxCols();
    // Oversized grids are refused before any workbook is built. The message is logged and handed
    // back through reason, and nothing is written to path.
    if (rows > xls::kMaxRows || cols > xls::kMaxCols) {
        const QString tooBig =
            QStringLiteral("%1행 %2열은 엑셀 파일(*.xls) 한 시트에 들어가지 않습니다 (최대 %3행 %4열).")
                .arg(rows)
                .arg(cols)
                .arg(xls::kMaxRows)
                .arg(xls::kMaxCols);
        writeLog(logPath, {path + QStringLiteral(": ") + tooBig});
        if (reason)
            *reason = tooBig;
        return false;
    }
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(sheetName);
    sheet.reserveCells(size_t(rows) * size_t(cols));
    // Grid columns start at 1 and sheet columns at 0, hence c - 1.
    for (int c = 1; c <= cols; ++c) {
        sheet.setColumnWidth(c - 1, m_store.column(c).width);
        if (m_store.column(c).hidden)
            sheet.setColumnHidden(c - 1, true);
    }
    ExcelLooks looks(*this, book);
    int cut = 0, asText = 0;
    ExportChanges changed;
    for (int r = 1; r <= rows; ++r) {
        const RowData &row = m_store.rowData(r);
        // Index 0 of row.cells is skipped. The loop ends at whichever is smaller, the stored cells
        // or cols, so a row that stores fewer cells stops early.
        for (int c = 1; c < int(row.cells.size()) && c <= cols; ++c) {
            const Cell &cell = row.cells[size_t(c)];
            if (cell.text.isEmpty())
                continue;
            // Overlong texts are still written, but each one is counted and the first such cell's
            // place is recorded.
            if (cell.text.size() > xls::kMaxCellChars) {
                ++cut;
                if (!changed.cutText)
                    changed.cutText = CellPlace{c, r};
            }
            // A false result from write means a number cell's figure went out as its text, which
            // is counted the same way.
            if (!cell.text.read([&](auto text) { return looks.write(sheet, r - 1, c - 1, cell.style, text); })) {
                ++asText;
                if (!changed.numberAsText)
                    changed.numberAsText = CellPlace{c, r};
            }
        }
    }
    QString error;
    const bool saved = book.save(path, &error);
    QStringList log{QStringLiteral("%1: %2 rows x %3 columns as sheet \"%4\"").arg(path).arg(rows).arg(cols).arg(sheet.name())};
    if (cut)
        log << QStringLiteral("%1 texts longer than %2 characters were cut").arg(cut).arg(xls::kMaxCellChars);
    if (asText)
        log << QStringLiteral("%1 figures of number cells went as their texts").arg(asText);
    log << (saved ? QStringLiteral("saved") : QStringLiteral("failed: %1").arg(error));
    writeLog(logPath, log);
    // reason is filled only on failure and changes only on success, so each keeps its old value
    // otherwise.
    if (!saved && reason)
        *reason = error;
    if (saved && changes)
        *changes = changed;
    return saved;
}

} // namespace spread
