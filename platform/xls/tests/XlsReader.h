/*
 * A test helper that runs an embedded Python script under python3 with xlrd. The script opens the
 * file with formatting info and prints every sheet as JSON: its name, and each row's cells as
 * null, a text, or a number with its format code. Every cell carries alignment codes, and the
 * sheet lists which columns are hidden. readXls parses that JSON into a ReadBook. A one-minute
 * timeout or a non-zero exit leaves ok false, with the script's error output as the error.
 */
#pragma once
// Reads a .xls file back through an independent reader (python3-xlrd) for tests.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QVariant>
#include <vector>

namespace xlstest {

// An empty or missing cell keeps the defaults, general horizontally and bottom vertically, which
// match Alignment's defaults.
struct ReadCell {
    enum Kind { Empty, Text, Number } kind = Empty;
    QString text;
    double number = 0;
    QString format; // the number format code of a number cell
    int hAlign = 0; // the format's codes: 0 general, 1 left, 2 centre, 3 right
    int vAlign = 2; // 0 top, 1 centre, 2 bottom
};

struct ReadSheet {
    QString name;
    std::vector<std::vector<ReadCell>> rows;
    std::vector<bool> hiddenColumns;
    // Any place outside the rows read, or past the end of a short row, gives a shared empty cell
    // rather than failing.
    const ReadCell &at(int row, int col) const
    {
        static const ReadCell empty;
        if (row < 0 || size_t(row) >= rows.size() || col < 0 || size_t(col) >= rows[size_t(row)].size())
            return empty;
        return rows[size_t(row)][size_t(col)];
    }
};

struct ReadBook {
    bool ok = false;
    QString error;
    std::vector<ReadSheet> sheets;
};

// Debian's interpreter, which has python3-xlrd, ahead of any other on the PATH.
inline QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

inline ReadBook readXls(const QString &path)
{
    // formatting_info is needed for xf_list and format_map. Cells of any other type come out as
    // null.
    static const char *script = R"PY(
import sys, json, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
out = []
for sh in book.sheets():
    rows = []
    for r in range(sh.nrows):
        row = []
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            xf = book.xf_list[cell.xf_index]
            align = {"h": xf.alignment.hor_align, "v": xf.alignment.vert_align}
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                row.append(dict(align, n=cell.value, f=book.format_map[xf.format_key].format_str))
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(dict(align, t=cell.value))
            else:
                row.append(None)
        rows.append(row)
    hidden = [bool(sh.colinfo_map[c].hidden) if c in sh.colinfo_map else False for c in range(sh.ncols)]
    out.append({"name": sh.name, "rows": rows, "hidden": hidden})
sys.stdout.write(json.dumps(out))
)PY";
    ReadBook book;
    QProcess py;
    // The script goes in with -c and the path follows as its one argument, so sys.argv[1] is the
    // file.
    py.start(python(), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) {
        book.error = QString::fromUtf8(py.readAllStandardError());
        return book;
    }
    const QJsonArray sheets = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    for (const auto &s : sheets) {
        ReadSheet sheet;
        sheet.name = s[QStringLiteral("name")].toString();
        for (const auto &r : s[QStringLiteral("rows")].toArray()) {
            std::vector<ReadCell> row;
            for (const auto &c : r.toArray()) {
                ReadCell cell;
                // A text cell is told apart by its "t" key, and any other object is a number. A
                // null stays Empty with the default alignment.
                if (c.isObject() && c.toObject().contains(QStringLiteral("t"))) {
                    cell.kind = ReadCell::Text;
                    cell.text = c[QStringLiteral("t")].toString();
                } else if (c.isObject()) {
                    cell.kind = ReadCell::Number;
                    cell.number = c[QStringLiteral("n")].toDouble();
                    cell.format = c[QStringLiteral("f")].toString();
                }
                if (c.isObject()) {
                    cell.hAlign = c[QStringLiteral("h")].toInt();
                    cell.vAlign = c[QStringLiteral("v")].toInt();
                }
                row.push_back(cell);
            }
            sheet.rows.push_back(std::move(row));
        }
        // There is one flag per column up to the sheet's last used column, so hiddenColumns.at
        // past that throws.
        for (const auto &h : s[QStringLiteral("hidden")].toArray())
            sheet.hiddenColumns.push_back(h.toBool());
        book.sheets.push_back(std::move(sheet));
    }
    book.ok = true;
    return book;
}

} // namespace xlstest
