// ExportToExcel read back by an independent reader (python3-xlrd).
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/xls/Workbook.h"
#include "platform/xls/tests/XlsReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace spread;
using xlstest::ReadCell;

namespace {

// One expected cell of the sheet read back; text is compared only for Text cells and number only
// for Number cells.
struct Expect {
    int row, col; // 0-based in the sheet
    ReadCell::Kind kind;
    QString text;
    double number = 0;
};

// Each test writes into its own temporary directory, which QTemporaryDir removes with the fixture,
// so file names never clash between tests.
class SpreadExport : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A list grid as the screens build it: two header rows, a text, a float and a
// number column, subtotal rows and a long remark.
void buildList(SpreadModel &m)
{
    // Header rows are addressed from -1000 upward: with two of them, -1000 is the top row and -999
    // the one below it.
    m.setMaxCols(5);
    m.setMaxRows(4);
    m.setColHeaderRows(2);
    const QStringList top = {QStringLiteral("스타일"), QStringLiteral("입고"), QStringLiteral("입고"),
                             QStringLiteral("비고"), QStringLiteral("코드")};
    const QStringList bottom = {QStringLiteral("스타일"), QStringLiteral("BOX"), QStringLiteral("중량(㎏)"),
                                QStringLiteral("비고"), QStringLiteral("코드")};
    for (int c = 1; c <= 5; ++c) {
        m.setText(c, -1000, top[c - 1]);
        m.setText(c, -999, bottom[c - 1]);
    }
    // Row -1 addresses every data row, so each cell type and look set below holds for its whole
    // column.
    m.setRow(-1);
    m.setCol(2);
    // Column 2 becomes a float cell with no decimals and grouping, which the sheet reads back as
    // the format "#,##0"; column 3 a number cell with two decimals, grouping and red negatives,
    // read back as "#,##0.00;[Red]-#,##0.00".
    m.setCellType(CellFloat);
    m.setTypeFloatDecimalPlaces(0);
    m.setTypeFloatSeparator(true);
    m.setTypeHAlign(HAlignRight);
    m.setCol(3);
    m.setCellType(CellNumber);
    m.setTypeHAlign(HAlignRight);
    m.setTypeNumberDecPlaces(2);
    m.setTypeNumberShowSep(true);
    m.setTypeNegRed(true);
    // Column 5 is hidden; its texts are still written, and the sheet marks its column 4 hidden.
    m.setCol(5);
    m.setColHidden(true);
    // A 300-character Hangul remark, which must come back whole and unchanged.
    const QString remark = QString(300, u'가');
    const QStringList rows[] = {
        {QStringLiteral("ST-001"), QStringLiteral("12"), QStringLiteral("1234.5"), remark, QStringLiteral("0012")},
        {QStringLiteral("ST-001 계"), QStringLiteral("12"), QStringLiteral("-0.75"), QString(), QString()},
        {QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("총    계"), QStringLiteral("1,234"), QStringLiteral("98765.432"), QStringLiteral("끝"),
         QStringLiteral("A")},
    };
    // rows[r][c] goes to column c + 1, row r + 1, since data rows and columns are 1-based.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            m.setText(c + 1, r + 1, rows[r][c]);
    // Only cell (3, 4) is top-aligned; it is the one the placement check expects with vertical
    // code 0.
    m.setCol(3);
    m.setRow(4);
    m.setTypeVAlign(VAlignTop);
}

// The toolkit's export: header rows into the data area, exported, taken out again.
bool exportWithHeaders(SpreadModel &m, const QString &file)
{
    // ReDraw is off for the whole round trip, so an observer hears nothing of the temporary rows.
    // MaxRows grows by n here and shrinks by n after deleteRows, so the grid ends at its old size,
    // which the test checks.
    const int n = m.colHeaderRows();
    m.setReDraw(false);
    m.setMaxRows(m.maxRows() + n);
    m.insertRows(1, n);
    // Copies columns 1..maxCols of header rows -1000 .. -1000 + n - 1 to the new rows from (1, 1);
    // with n = 2 that is rows -1000 and -999 into data rows 1 and 2.
    m.copyRange(1, -1000, m.maxCols(), -1000 + n - 1, 1, 1);
    // The block over the copied rows becomes static cells with fore colour 0, centred both ways.
    // The header texts thus keep their text form in the number columns and land centred in the
    // sheet (codes 2 and 1).
    m.setCol(1), m.setCol2(m.maxCols()), m.setRow(1), m.setRow2(n);
    m.setBlockMode(true);
    m.setCellType(CellStatic);
    m.setForeColor(0);
    m.setTypeHAlign(HAlignCenter);
    m.setTypeVAlign(VAlignCenter);
    m.setBlockMode(false);
    // The log path is empty, so nothing is logged.
    const bool ok = m.exportToExcel(file, QStringLiteral("Sheet1"), QString());
    // The copies are deleted whether or not the export worked, so data row 1 is ST-001 again
    // afterwards.
    m.deleteRows(1, n);
    m.setMaxRows(m.maxRows() - n);
    m.setReDraw(true);
    return ok;
}

} // namespace

TEST_F(SpreadExport, SheetHoldsTheGridsTextsAndNumbers)
{
    SpreadModel m;
    buildList(m);
    // Sheet rows and columns are 0-based and include the two header rows: grid data row 1 is sheet
    // row 2, and grid column 1 is sheet column 0.
    ASSERT_TRUE(exportWithHeaders(m, path("list.xls")));
    const auto book = xlstest::readXls(path("list.xls"));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1u);
    const auto &sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, QStringLiteral("Sheet1"));

    // The float column of no decimals exports 12 and "1,234" as the numbers 12 and 1234, its
    // separator read back. The number column exports 98765.432 as 98765.43, the value it shows at
    // two decimals. Grid row 3, all empty, is sheet row 4 and stays empty.
    const std::vector<Expect> cases = {
        {0, 0, ReadCell::Text, QStringLiteral("스타일")},
        {0, 2, ReadCell::Text, QStringLiteral("입고")},
        {1, 2, ReadCell::Text, QStringLiteral("중량(㎏)")},
        {2, 0, ReadCell::Text, QStringLiteral("ST-001")},
        {2, 1, ReadCell::Number, {}, 12},
        {2, 2, ReadCell::Number, {}, 1234.5},
        {2, 3, ReadCell::Text, QString(300, u'가')},
        {2, 4, ReadCell::Text, QStringLiteral("0012")}, // an edit cell keeps its leading zeros
        {3, 0, ReadCell::Text, QStringLiteral("ST-001 계")},
        {3, 2, ReadCell::Number, {}, -0.75},
        {3, 3, ReadCell::Empty, {}},
        {4, 0, ReadCell::Empty, {}}, // an empty row stays empty
        {5, 0, ReadCell::Text, QStringLiteral("총    계")},
        {5, 1, ReadCell::Number, {}, 1234},
        {5, 2, ReadCell::Number, {}, 98765.43}, // as the cell shows it, two decimals
    };
    // The kind is checked for every case; the row and column printed with each failure locate the
    // cell.
    for (const auto &c : cases) {
        const ReadCell &cell = sheet.at(c.row, c.col);
        EXPECT_EQ(cell.kind, c.kind) << c.row << "," << c.col;
        if (c.kind == ReadCell::Text) {
            EXPECT_EQ(cell.text, c.text) << c.row << "," << c.col;
        } else if (c.kind == ReadCell::Number) {
            EXPECT_DOUBLE_EQ(cell.number, c.number) << c.row << "," << c.col;
        }
    }
    // The number column's look goes into the file as an Excel number format, its red negatives as
    // the [Red] section.
    EXPECT_EQ(sheet.at(2, 2).format, QStringLiteral("#,##0.00;[Red]-#,##0.00"));

    // Cells sit in their boxes as the grid shows them: centred header rows,
    // right-aligned figures, left-aligned texts. (The reader's codes: 1 left,
    // 2 centre, 3 right; vertically 0 top, 1 centre, 2 bottom.)
    struct Placed {
        int row, col, h, v;
    };
    // Header rows are centred (2, 1); the text column is left (1) and the float column right (3);
    // the remaining vertical codes are 1, centre, except the top-aligned cell at sheet (5, 2).
    for (const Placed &p : {Placed{0, 0, 2, 1}, Placed{1, 2, 2, 1}, Placed{2, 0, 1, 1}, Placed{2, 1, 3, 1},
                            Placed{5, 2, 3, 0}}) {
        EXPECT_EQ(sheet.at(p.row, p.col).hAlign, p.h) << p.row << "," << p.col;
        EXPECT_EQ(sheet.at(p.row, p.col).vAlign, p.v) << p.row << "," << p.col;
    }
    EXPECT_EQ(sheet.at(2, 1).format, QStringLiteral("#,##0"));
    // hiddenColumns is indexed by sheet column, so index 4 is grid column 5.
    ASSERT_GE(sheet.hiddenColumns.size(), 5u);
    EXPECT_TRUE(sheet.hiddenColumns[4]);

    // The grid is as it was.
    EXPECT_EQ(m.maxRows(), 4);
    // Data row 1 holds its own text again, and header row -999 was only read by the copy, never
    // changed.
    EXPECT_EQ(m.cellText(1, 1), QStringLiteral("ST-001"));
    EXPECT_EQ(m.cellText(1, -999), QStringLiteral("스타일"));
}

// Two failures, each on a fresh model: one row more than xls::kMaxRows, and a file in a folder
// that does not exist. Each must return false, leave no file, and write its reason, "doesn't fit
// in one sheet" or "failed", to the log.
TEST_F(SpreadExport, FailuresAreReportedAndLogged)
{
    struct Case {
        const char *name;
        int rows;
        QString file;
        const char *logged;
    };
    const std::vector<Case> cases = {
        {"more rows than a sheet holds", xls::kMaxRows + 1, path("big.xls"), "한 시트에 들어가지 않습니다"},
        {"a folder that does not exist", 3, path("no/such/folder/out.xls"), "failed"},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        m.setMaxCols(2);
        m.setMaxRows(c.rows);
        m.setText(1, 1, QStringLiteral("x"));
        // The previous case's log is removed first, so the contains check reads this case's text
        // only.
        const QString log = path(QStringLiteral("export.log"));
        QFile::remove(log);
        EXPECT_FALSE(m.exportToExcel(c.file, QStringLiteral("S"), log)) << c.name;
        EXPECT_FALSE(QFile::exists(c.file)) << c.name;
        QFile logFile(log);
        ASSERT_TRUE(logFile.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(QString::fromUtf8(logFile.readAll()).contains(QString::fromUtf8(c.logged))) << c.name;
    }
    // Without a log path nothing else is written.
    SpreadModel ok;
    // An export with an empty log path succeeds and logs nothing. The directory therefore still
    // holds one file whose name contains ".log", the export.log left by the loop.
    ok.setMaxCols(1), ok.setMaxRows(1);
    EXPECT_TRUE(ok.exportToExcel(path("one.xls"), QString(), QString()));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral(".log")).size(), 1);
}

// Column 2 holds the largest and the most negative double next to 1234.5; column 3 holds texts one
// and nine characters past xls::kMaxCellChars.
TEST_F(SpreadExport, AFigureNoFileCellHoldsGoesAsItsTextAndALongTextIsCut)
{
    SpreadModel m;
    m.setMaxCols(3);
    m.setMaxRows(4);
    m.setRow(-1);
    m.setCol(2);
    m.setCellType(CellNumber);
    m.setTypeNumberDecPlaces(2);
    m.setTypeNumberShowSep(true);
    const double largest = std::numeric_limits<double>::max();
    // setNumber returns true only when the cell takes a number; edit and static cells refuse it.
    ASSERT_TRUE(m.setNumber(2, 1, largest));
    ASSERT_TRUE(m.setNumber(2, 2, -largest));
    ASSERT_TRUE(m.setNumber(2, 3, 1234.5));
    m.setText(3, 2, QString(xls::kMaxCellChars + 1, u'x'));
    m.setText(3, 4, QString(xls::kMaxCellChars + 9, u'y'));
    const QString log = path(QStringLiteral("export.log"));
    QString reason;
    ExportChanges changes;
    // reason and changes are optional out-pointers; changes holds, for each kind of change, the
    // first cell (column, row) where it happened.
    ASSERT_TRUE(m.exportToExcel(path("odd.xls"), QStringLiteral("S"), log, &reason, &changes)) << qPrintable(reason);
    // Both extreme figures, at (2, 1) and (2, 2), go as text; (2, 1) is reported because it comes
    // first. The cut texts are at (3, 2) and (3, 4), and (3, 2) is reported.
    EXPECT_EQ(changes.numberAsText, (CellPlace{2, 1})) << "the first figure the file holds as text";
    EXPECT_EQ(changes.cutText, (CellPlace{3, 2})) << "the first text cut";

    const auto book = xlstest::readXls(path("odd.xls"));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const auto &sheet = book.sheets[0];
    // Grid cell (2, 1) is sheet cell (0, 1); the file holds exactly the text the grid shows for
    // it.
    EXPECT_EQ(sheet.at(0, 1).kind, ReadCell::Text);
    EXPECT_EQ(sheet.at(0, 1).text, m.cellText(2, 1));
    EXPECT_EQ(sheet.at(1, 1).text, m.cellText(2, 2));
    // 1234.5 still goes as a number, so only the two extreme figures count as changed.
    EXPECT_EQ(sheet.at(2, 1).kind, ReadCell::Number);
    EXPECT_EQ(sheet.at(2, 1).number, 1234.5);
    // Each too-long text is cut to exactly kMaxCellChars characters, however far past it runs.
    EXPECT_EQ(sheet.at(1, 2).text, QString(xls::kMaxCellChars, u'x'));
    EXPECT_EQ(sheet.at(3, 2).text, QString(xls::kMaxCellChars, u'y'));
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // The log gives a count for each kind of change, not just the first cell.
    const QString logged = QString::fromUtf8(logFile.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("2 texts longer than 32767 characters were cut"))) << qPrintable(logged);
    EXPECT_TRUE(logged.contains(QStringLiteral("2 figures of number cells went as their texts"))) << qPrintable(logged);
}

// Every number type, the money look included, takes -inf and inf through setNumber and shows them
// as "-Inf" and "Inf", keeping the sign.
TEST_F(SpreadExport, AFigureBeyondTheLargestDoubleKeepsItsSignInTheCellTheClipAndTheFile)
{
    // Each number look of the grid, and one with a currency sign.
    SpreadModel m;
    m.setMaxCols(4);
    m.setMaxRows(2);
    m.setRow(-1);
    m.setCol(1);
    m.setCellType(CellFloat);
    m.setTypeFloatDecimalPlaces(2);
    m.setTypeFloatSeparator(true);
    m.setCol(2);
    m.setCellType(CellInteger);
    m.setCol(3);
    m.setCellType(CellNumber);
    m.setTypeNumberDecPlaces(2);
    m.setTypeNumberShowSep(true);
    m.setCol(4);
    m.setCellType(CellFloat);
    m.setTypeFloatMoney(true);
    const double inf = std::numeric_limits<double>::infinity();
    for (int c = 1; c <= 4; ++c) {
        ASSERT_TRUE(m.setNumber(c, 1, -inf));
        ASSERT_TRUE(m.setNumber(c, 2, inf));
        EXPECT_EQ(m.cellText(c, 1), QStringLiteral("-Inf")) << "column " << c;
        EXPECT_EQ(m.cellText(c, 2), QStringLiteral("Inf")) << "column " << c;
    }
    // In block mode over columns 1..4, rows 1..2, clip joins columns with tabs and rows with CR
    // LF, with no line break after the last row.
    m.setBlockMode(true);
    m.setCol(1), m.setCol2(4), m.setRow(1), m.setRow2(2);
    EXPECT_EQ(m.clip(), QStringLiteral("-Inf\t-Inf\t-Inf\t-Inf\r\nInf\tInf\tInf\tInf"));
    m.setBlockMode(false);

    ExportChanges changes;
    // A null reason pointer is accepted. numberAsText points at (1, 1), the first of the eight
    // cells that all go as text.
    ASSERT_TRUE(m.exportToExcel(path("inf.xls"), QStringLiteral("S"), QString(), nullptr, &changes));
    EXPECT_EQ(changes.numberAsText, (CellPlace{1, 1})) << "no cell of the file holds it as a number";
    const auto book = xlstest::readXls(path("inf.xls"));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(book.sheets[0].at(0, c).kind, ReadCell::Text) << "column " << c + 1;
        EXPECT_EQ(book.sheets[0].at(0, c).text, QStringLiteral("-Inf")) << "column " << c + 1;
        EXPECT_EQ(book.sheets[0].at(1, c).text, QStringLiteral("Inf")) << "column " << c + 1;
    }
}

namespace {

// Number cells are read at once when their text is plain decimals; the look's
// characters, and anything else in the text, take the general path. Both must
// agree, whether the cell keeps its text as Latin-1 or as UTF-16.
TEST(SpreadNumberText, PlainAndGeneralTextsReadAlike)
{
    // Defaults read '.' as the decimal mark and drop ',' as a separator. The comma look swaps the
    // two, so "12.5" reads 125. With ' as separator, "1'234,5" reads 12345, the comma dropped. The
    // money look takes '-' as its currency sign, so "-5" reads 5, not -5.
    NumberLook plain;
    NumberLook comma;
    comma.decimalChar = u',';
    comma.sepChar = u'.';
    NumberLook quote;
    quote.sepChar = u'\'';
    NumberLook money;
    money.currencyChar = u'-';
    struct Case {
        const char *text;
        const NumberLook *look;
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {"1234.50", &plain, 1234.5},     {"-0.25", &plain, -0.25},      {".5", &plain, 0.5},
        {"007", &plain, 7},              {"1,234.5", &plain, 1234.5},   {" 12 ", &plain, 12},
        {"1.2.3", &plain, std::nullopt}, {"-", &plain, std::nullopt},   {"", &plain, std::nullopt},
        {"1-2", &plain, std::nullopt},   {"1e3", &plain, 1000},         {"abc", &plain, std::nullopt},
        {"1.234,5", &comma, 1234.5},     {"12.5", &comma, 125},         {"-5", &money, 5},
        {"-1,234,567.25", &plain, -1234567.25}, {",5", &plain, 5},    {"5,-", &plain, std::nullopt},
        {"1'234.5", &quote, 1234.5},     {"1'234,5", &quote, 12345},
        {"123456789012345678901234567890.5", &plain, 123456789012345678901234567890.5},
        // What no list sums is no number of a number cell either, nor is a
        // figure beyond a double's range.
        {"&H10", &plain, std::nullopt},  {"12-", &plain, std::nullopt}, {"(5)", &plain, std::nullopt},
        {"Inf", &plain, std::nullopt},   {"1e400", &plain, std::nullopt},
        {"1.7976931348623157e308", &plain, std::numeric_limits<double>::max()},
    };
    // Each text is parsed twice, as a UTF-16 view and as Latin-1 bytes, and both results must
    // equal the expected optional.
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(parseNumber(QStringView(text), *c.look), c.value) << c.text;
        EXPECT_EQ(parseNumber(QLatin1String(c.text), *c.look), c.value) << c.text;
    }
    // The largest double as a cell shows it, to 15 digits, lies beyond it.
    NumberLook grouped;
    // Two decimals with grouping, the same look the export test gave its largest figure.
    grouped.decimals = 2;
    grouped.separator = true;
    const QString largest = formatNumber(std::numeric_limits<double>::max(), grouped);
    EXPECT_TRUE(largest.startsWith(QStringLiteral("179,769,313,486,232,000,"))) << qPrintable(largest);
    // The cell's text of the largest double rounds up past double range, so it parses to nothing;
    // this is why the export writes such a figure as its text.
    EXPECT_EQ(parseNumber(QStringView(largest), grouped), std::nullopt);
}

} // namespace
