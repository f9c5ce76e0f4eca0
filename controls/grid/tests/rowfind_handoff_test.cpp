// The row search window and the spreadsheet hand-off.
#include "controls/grid/HandOff.h"
#include "controls/grid/RowFind.h"
#include "controls/grid/RowSearch.h"

#include "controls/grid/tests/GridTestSupport.h"

#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/xls/tests/XlsReader.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace QMOcx;
using namespace spread;

namespace {

// Fixture grid with the given texts in column 1, from row 1 down. Row 1, column 1 is made the
// active cell, so the searches in the tests below start from the top.
struct Column {
    SpreadModel ss;
    explicit Column(const QStringList &texts, int cols = 1)
    {
        ss.setMaxCols(cols);
        // There is one row per text, so maxRows equals the list length.
        ss.setMaxRows(int(texts.size()));
        for (int r = 0; r < texts.size(); ++r)
            ss.setText(1, r + 1, texts[r]);
        ss.setCol(1);
        ss.setRow(1);
        // Makes the chosen Col and Row the active cell. The searches start from there and the
        // tests read it back through activeRow().
        ss.setAction(ActionActiveCell);
    }
    // Reads column 1 back for rows 1 to maxRows, so a test can compare the whole column after a
    // replace.
    QStringList texts() const
    {
        QStringList out;
        for (int r = 1; r <= ss.maxRows(); ++r)
            out << ss.cellText(1, r);
        return out;
    }
};

} // namespace

// Each case checks the text fnReplace_str returns and the count it writes through the pointer. The
// banana case shows the scan going on past the text it just inserted: each of the three "a"
// becomes "aa", giving "baanaanaa" with a count of 3.
TEST(RowSearch, ReplaceTextDoesNotSearchWhatItInserted)
{
    const struct {
        QString full, srch, repl, result;
        int count;
    } cases[] = {
        {"banana", "a", "aa", "baanaanaa", 3},
        {"xABy", "AB", "", "xy", 1},
        {"abc", "z", "q", "abc", 0},
        {"abc", "", "q", "abc", 0}, // an empty search text changes nothing (and ends)
        {"Aa", "a", "b", "Ab", 1},  // case-sensitive
    };
    for (const auto &c : cases) {
        // The count is reset for each case, so each expected count belongs to that call alone.
        int count = 0;
        EXPECT_EQ(fnReplace_str(c.full, c.srch, c.repl, &count), c.result) << c.full.toStdString();
        EXPECT_EQ(count, c.count) << c.full.toStdString();
    }
}

// The column is x, ab, y, ab, ab. Searching down from row 1 hits row 2, then row 4, after which
// findRow points one past the hit, at 5. Searching up from there finds row 5 itself first, then
// row 4.
TEST(RowSearch, FindUpAndDown)
{
    Column g({"x", "ab", "y", "ab", "ab"});
    RowSearch s(g.ss);
    EXPECT_TRUE(s.findDown("ab"));
    EXPECT_EQ(g.ss.activeRow(), 2);
    EXPECT_TRUE(s.findDown("ab"));
    EXPECT_EQ(g.ss.activeRow(), 4);
    EXPECT_EQ(s.findRow(), 5); // the next search starts after the row found
    EXPECT_TRUE(s.findUp("ab"));
    EXPECT_EQ(g.ss.activeRow(), 5);
    EXPECT_TRUE(s.findUp("ab"));
    EXPECT_EQ(g.ss.activeRow(), 4);
    // A failed search leaves the active row on the last hit.
    EXPECT_FALSE(s.findDown("zz"));
    EXPECT_EQ(g.ss.activeRow(), 4);

    // Searching up from the top: the hit on row 1 leaves findRow at 0, below the first row. The
    // next search reads that as 1 and finds row 1 again.
    Column top({"ab", "x"});
    RowSearch t(top.ss);
    EXPECT_TRUE(t.findUp("ab"));
    EXPECT_EQ(t.findRow(), 0); // taken as 1 by the next search
    EXPECT_TRUE(t.findUp("ab"));
    EXPECT_EQ(top.ss.activeRow(), 1);
}

// replaceAll returns the number of cells it changed, here 2, and rows without a match keep their
// text.
TEST(RowSearch, ReplaceAllWritesOnlyChangedCellsAndReplaceNextWraps)
{
    Column g({"a1", "b", "a2", "c"});
    RowSearch s(g.ss);
    EXPECT_EQ(s.replaceAll("a", "z"), 2);
    EXPECT_EQ(g.texts(), QStringList({"z1", "b", "z2", "c"}));

    // The first replaceNext changes row 2 and leaves it active. The second finds row 4, the last
    // row, changes it, and wraps the active row and replaceRow back to 1.
    Column n({"x", "ab", "y", "ab"});
    RowSearch next(n.ss);
    EXPECT_TRUE(next.replaceNext("ab", "Q"));
    EXPECT_EQ(n.ss.activeRow(), 2);
    EXPECT_TRUE(next.replaceNext("ab", "Q"));
    // The last match was on the grid's last row: row 1 becomes active and the next replace starts there.
    EXPECT_EQ(n.ss.activeRow(), 1);
    EXPECT_EQ(next.replaceRow(), 1);
    EXPECT_EQ(n.texts(), QStringList({"x", "Q", "y", "Q"}));
}

// RowFind window tests. The scripted services record every message and answer questions from a
// queue instead of showing them.
TEST(RowFindWindow, OkSearchesReplacesAndAsks)
{
    tests::AppInit init;
    tests::Scripted scripted;
    {
        Column g({"x", "xABy", "AB"});
        RowFind w(g.ss);
        w.find_data("AB");
        // In find mode, ok() moves to the first row holding "AB", which is row 2 ("xABy"), and
        // accepts the dialog.
        w.ok();
        EXPECT_EQ(g.ss.activeRow(), 2);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    {
        Column g({"a", "b", "ab", "c"});
        RowFind w(g.ss);
        // Clicking the check box puts the window in replace mode, and its label changes to say so.
        w.chkFind()->click();
        EXPECT_EQ(w.chkFind()->text(), "문자변경");
        w.find_data("a");
        w.Text1()->setText("A");
        // In replace mode, ok() replaces in the whole column. Rows 1 and 3 change, and a single
        // message reports the count of 2.
        w.ok();
        ASSERT_EQ(scripted.services.messages().size(), 1u);
        EXPECT_EQ(scripted.services.messages().back().text, "2개의 문자열이 변경되 되었습니다.");
        EXPECT_EQ(g.texts(), QStringList({"A", "b", "Ab", "c"}));
    }
    {
        Column g({"a", "b"});
        RowFind w(g.ss);
        w.show();
        w.find_data("zz");
        // The question that follows a failed search is answered No, which keeps the window shown;
        // a Yes answer then closes it.
        scripted.services.queueAnswer(ui::vbNo);
        w.ok();
        EXPECT_EQ(scripted.services.messages().back().text, "검색하는 문자열이 없습니다.\n작업을 중단 하겠습니까?");
        EXPECT_EQ(scripted.services.messages().back().buttons, ui::Buttons::YesNo);
        EXPECT_TRUE(w.isVisible()); // No keeps the window open
        scripted.services.queueAnswer(ui::vbYes);
        w.ok();
        EXPECT_FALSE(w.isVisible());

        // An empty search text is refused with a message, in every command.
        const size_t before = scripted.services.messages().size();
        // A new window with no search text. ok() in replace mode, replaceNext and findDown each
        // add exactly one message and change no cell.
        RowFind empty(g.ss);
        empty.chkFind()->click();
        empty.ok();
        empty.replaceNext();
        empty.findDown();
        EXPECT_EQ(scripted.services.messages().size(), before + 3);
        EXPECT_EQ(g.texts(), QStringList({"a", "b"}));
    }
}

// ---- hand-off ------------------------------------------------------------------------

namespace {

// Fixture sheet with 2 columns and 6 rows. Row 0 holds the headers A and B, rows 1 to 3 hold data
// with "U" in column 0, and rows 4 to 6 stay empty.
struct Sheet {
    SpreadModel ss;
    Sheet()
    {
        ss.setMaxCols(2);
        ss.setMaxRows(6);
        ss.setText(1, 0, QStringLiteral("A"));
        ss.setText(2, 0, QStringLiteral("B"));
        for (int r = 1; r <= 3; ++r) {
            ss.setText(0, r, QStringLiteral("U")); // the status column never goes
            ss.setText(1, r, QStringLiteral("a%1").arg(r));
            ss.setText(2, r, QStringLiteral("b%1").arg(r));
        }
    }
};

} // namespace

// Each setup goes through handOffRows and then handOffText. In every expected text each cell is
// followed by a tab and each row ends in a newline. Column 0 never appears, and the empty rows 4
// to 6 appear only when selected.
TEST(HandOff, TextOfTheRowsOrTheSelection)
{
    enum Setup { Normal, NormalWithBlock, Selected, Block, SingleNoBlock, Breaks, NoData };
    const struct {
        Setup setup;
        QString text;
    } cases[] = {
        {Normal, "A\tB\t\na1\tb1\t\na2\tb2\t\na3\tb3\t\n"},
        {NormalWithBlock, "A\tB\t\na1\tb1\t\na2\tb2\t\na3\tb3\t\n"},
        {Selected, "A\tB\t\na2\tb2\t\n\t\t\n"}, // rows 2 and 5 (an empty row)
        {Block, "b1\t\nb2\t\n"},
        {SingleNoBlock, "A\tB\t\na1\tb1\t\na2\tb2\t\na3\tb3\t\n"},
        {Breaks, "A\tB\t\nx y z\tb1\t\na2\tb2\t\na3\tb3\t\n"},
        {NoData, "A\tB\t\n"},
    };
    for (const auto &c : cases) {
        Sheet s;
        switch (c.setup) {
        // In the default mode a selected block is ignored and every data row goes out with the
        // header.
        case NormalWithBlock:
            s.ss.setSelectedBlock(2, 1, 2, 2);
            break;
        case Selected:
            s.ss.setOperationMode(OperationMulti);
            s.ss.setRowSelected(2, true);
            s.ss.setRowSelected(5, true);
            break;
        // In read mode only the selected block goes out: column 2, rows 1 and 2, with no header
        // row.
        case Block:
            s.ss.setOperationMode(OperationRead);
            s.ss.setSelectedBlock(2, 1, 2, 2);
            break;
        // Single mode with no block falls back to the header and every data row.
        case SingleNoBlock:
            s.ss.setOperationMode(OperationSingle);
            break;
        // A tab and a newline inside a cell come out as spaces, "x y z", so they cannot split the
        // row or the cell.
        case Breaks:
            s.ss.setText(1, 1, QStringLiteral("x\ty\nz"));
            break;
        // With every data cell emptied, only the header row is left.
        case NoData:
            for (int r = 1; r <= 3; ++r)
                for (int col = 0; col <= 2; ++col)
                    s.ss.setText(col, r, QString());
            break;
        case Normal:
            break;
        }
        EXPECT_EQ(handOffText(handOffRows(s.ss)), c.text) << int(c.setup);
    }
}

// sbSSToExcel replaces the clipboard text "earlier" with the handed-off text and opens exactly one
// .xls file.
TEST(HandOff, ClipboardAndWorkbook)
{
    tests::Scripted scripted;
    Sheet s;
    scripted.services.setClipboardText(QStringLiteral("earlier"));
    EXPECT_TRUE(sbSSToExcel(s.ss));
    EXPECT_EQ(scripted.services.clipboardText(), "A\tB\t\na1\tb1\t\na2\tb2\t\na3\tb3\t\n");
    ASSERT_EQ(scripted.services.openedDocuments().size(), 1u);
    const QString path = scripted.services.openedDocuments()[0];
    EXPECT_TRUE(path.endsWith(".xls"));
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_TRUE(book.readAll().startsWith("\xD0\xCF\x11\xE0")); // a compound file
    book.close();
    // The file is removed so the test leaves nothing in the temporary folder.
    QFile::remove(path);

    // A clipboard that will not take the text: nothing is opened, one message says why.
    scripted.services.setClipboardText(QStringLiteral("another program's"));
    // With clipboard writes refused, sbSSToExcel returns false, opens no second document and shows
    // one message.
    scripted.services.setClipboardRefusesWrites(true);
    EXPECT_FALSE(sbSSToExcel(s.ss));
    EXPECT_EQ(scripted.services.openedDocuments().size(), 1u);
    ASSERT_EQ(scripted.services.messages().size(), 1u);
    EXPECT_EQ(scripted.services.messages()[0].title, "자료 관리");
}

// Column 2 becomes a float column with 2 decimals, separators and red negatives. The workbook then
// holds its cells as numbers with a matching number format, while "0012" in column 1 stays text.
TEST(HandOff, WorkbookHoldsNumbersAndGoesWhenTheProgramEnds)
{
    tests::Scripted scripted;
    SpreadModel ss;
    ss.setMaxCols(2);
    ss.setMaxRows(2);
    ss.setText(1, 0, QStringLiteral("스타일"));
    ss.setText(2, 0, QStringLiteral("입고중량"));
    // Row -1 with Col 2 is the target of the type settings that follow; the workbook shows them on
    // both rows of column 2.
    ss.setRow(-1);
    ss.setCol(2);
    ss.setCellType(CellFloat);
    ss.setTypeFloatDecimalPlaces(2);
    ss.setTypeFloatSeparator(true);
    ss.setTypeNegRed(true);
    ss.setText(1, 1, QStringLiteral("0012"));
    ss.setText(2, 1, QStringLiteral("1234.5"));
    ss.setText(1, 2, QStringLiteral("합계"));
    ss.setText(2, 2, QStringLiteral("-3"));
    EXPECT_TRUE(sbSSToExcel(ss));
    ASSERT_EQ(scripted.services.openedDocuments().size(), 1u);
    const QString path = scripted.services.openedDocuments()[0];

    // In the parsed book, cells are addressed as (row, column) from 0. Grid row 0 is sheet row 0
    // and grid column 1 is sheet column 0, so grid cell (2, 0) is read as sheet.at(0, 1).
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.at(0, 1).text, QStringLiteral("입고중량"));
    EXPECT_EQ(sheet.at(1, 0).text, QStringLiteral("0012")) << "a code stays text";
    EXPECT_EQ(sheet.at(1, 1).kind, xlstest::ReadCell::Number);
    EXPECT_DOUBLE_EQ(sheet.at(1, 1).number, 1234.5);
    EXPECT_EQ(sheet.at(1, 1).format, QStringLiteral("#,##0.00;[Red]-#,##0.00"));
    EXPECT_DOUBLE_EQ(sheet.at(2, 1).number, -3.0);
    EXPECT_EQ(sheet.at(2, 0).text, QStringLiteral("합계"));

    // The customer's rows do not stay in the temporary folder after the run.
    removeHandOffFiles();
    EXPECT_FALSE(QFile::exists(path));
}
