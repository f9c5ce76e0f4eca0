// The grid's data cells as a .xls workbook: numbers of number cells as numbers
// in the cell's own look, everything else as text, each placed in its box as
// the grid shows it (centred header rows, right-aligned totals).
#include "platform/spread/SpreadModel.h"

#include "platform/spread/CellFormat.h"
#include "platform/xls/Workbook.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <optional>
#include <vector>

namespace spread {

namespace {
QString formatCode(const NumberLook &look, bool negRed)
{
    QString code = look.separator ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (look.decimals > 0)
        code += u'.' + QString(look.decimals, u'0');
    return negRed ? code + QStringLiteral(";[Red]-") + code : code;
}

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

bool SpreadModel::exportToExcel(const QString &path, const QString &sheetName, const QString &logPath) const
{
    const int rows = m_store.maxRows(), cols = m_store.maxCols();
    if (rows > xls::kMaxRows || cols > xls::kMaxCols) {
        writeLog(logPath, {QStringLiteral("%1: %2 rows x %3 columns do not fit a .xls sheet (%4 x %5)")
                               .arg(path).arg(rows).arg(cols).arg(xls::kMaxRows).arg(xls::kMaxCols)});
        return false;
    }
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(sheetName);
    sheet.reserveCells(size_t(rows) * size_t(cols));
    for (int c = 1; c <= cols; ++c) {
        sheet.setColumnWidth(c - 1, m_store.column(c).width);
        if (m_store.column(c).hidden)
            sheet.setColumnHidden(c - 1, true);
    }
    // What a cell's style makes of it, worked out once per style.
    struct Writing {
        bool known = false;
        std::optional<NumberLook> look; // number cells
        int format = 0;
        xls::Alignment align;
    };
    std::vector<Writing> styles;
    int cut = 0;
    for (int r = 1; r <= rows; ++r) {
        const RowData &row = m_store.rowData(r);
        for (int c = 1; c < int(row.cells.size()) && c <= cols; ++c) {
            const Cell &cell = row.cells[size_t(c)];
            if (cell.text.isEmpty())
                continue;
            if (cell.style >= styles.size())
                styles.resize(cell.style + 1);
            Writing &writing = styles[cell.style];
            if (!writing.known) {
                const CellStyle &style = m_store.styleAt(cell.style);
                const TypeSettings &types = m_store.typesAt(style.types);
                writing = {true, numberLook(style, types, m_settings), 0, alignmentOf(style)};
                if (writing.look)
                    writing.format = book.numberFormat(formatCode(*writing.look, types.negRed));
            }
            cell.text.read([&](auto text) {
                if (writing.look) {
                    if (const auto number = parseNumber(text, *writing.look)) {
                        sheet.setNumber(r - 1, c - 1, *number, writing.format, writing.align);
                        return;
                    }
                }
                cut += text.size() > xls::kMaxCellChars;
                sheet.setText(r - 1, c - 1, text, writing.align);
            });
        }
    }
    QString error;
    const bool saved = book.save(path, &error);
    QStringList log{QStringLiteral("%1: %2 rows x %3 columns as sheet \"%4\"").arg(path).arg(rows).arg(cols).arg(sheet.name())};
    if (cut)
        log << QStringLiteral("%1 texts longer than %2 characters were cut").arg(cut).arg(xls::kMaxCellChars);
    log << (saved ? QStringLiteral("saved") : QStringLiteral("failed: %1").arg(error));
    writeLog(logPath, log);
    return saved;
}

} // namespace spread
