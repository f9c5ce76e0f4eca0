// The yarn receipt list as a user tries it: keys, edits, bad dates, wide
// figures and rights, each on the screen the main window opens.
#include "app/screens/fkvq0203/tests/ReceiptScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "app/grid/GridClear.h"
#include "app/screens/fkvq0203/ReceiptColumns.h"
#include "controls/layout/btnButton.h"
#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"
#include "platform/xls/tests/XlsReader.h"
#include "testing/support/LookPath.h"

#include "platform/ado/Connection.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>

using namespace fkvq0203;

namespace {

using fkvq0203::test::ReceiptScreen;

// The list saved through its export button into the look folder: the file's path.
QString exportThroughButton(FKVQ0203 &screen, ui::ScriptedServices &scripted, const QString &name)
{
    // Any file left from an earlier run is removed first, so the checks on the returned path can
    // only pass on a file this export wrote.
    const QString path = qmtest::lookPath(name);
    QFile::remove(path);
    // The scripted services answer the export's save dialog with this path, so no user is needed
    // to pick the file.
    scripted.queueSaveFileName(path);
    emit screen.CMD_EXCEL->Click();
    // Success is judged by the title of the last recorded message; on failure its text is printed
    // to show what the screen said instead.
    EXPECT_EQ(scripted.messages().back().title, "저장성공") << qPrintable(scripted.messages().back().text);
    return path;
}

TEST_F(ReceiptScreen, AltXFromEitherGridClosesWithoutAMessage)
{
    queryPeriod("2024/03/01", "2024/05/31");
    // Pass 0 uses the fixture's queried screen; pass 1 opens a second, fresh screen, since the
    // first is closed by then.
    for (int which : {0, 1}) {
        FKVQ0203 *screen = which == 0 ? m_screen : open<FKVQ0203>(QStringLiteral("FKVQ0203"));
        ASSERT_NE(screen, nullptr);
        spread::Spread *target = which == 0 ? screen->SS : screen->SS1;
        // The main window is made active so the focus set next is real and the key travels the
        // application's own focus path.
        QApplication::setActiveWindow(m_main.get());
        target->view()->setFocus();
        settle();
        QWidget *focus = QApplication::focusWidget();
        // The key must come from a widget inside the grid under test, not from somewhere else that
        // happens to hold focus.
        ASSERT_TRUE(focus && target->isAncestorOf(focus)) << which;
        QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
        settle();
        // A form count of zero means the Alt+X closed the screen and no other form stayed open.
        EXPECT_EQ(frame::gFormCount, 0) << which;
        EXPECT_TRUE(m_scripted.messages().empty()) << which << ": " << qPrintable(m_scripted.messages().front().text);
    }
}


TEST_F(ReceiptScreen, DatabaseFailuresAreReportedAsWhatTheyAre)
{
    struct Case {
        const char *name;
        std::function<void()> spoil, mend;
        QString expected;
    };
    // A second connection is needed so that its exclusive transaction locks the database against
    // the screen's own connection.
    std::shared_ptr<ado::Connection> other = connect();
    const Case cases[] = {
        {"locked", [&] { rowsOf(*other, "BEGIN EXCLUSIVE"); }, [&] { rowsOf(*other, "ROLLBACK"); },
         QStringLiteral("Conneciton이 지금 다른 곳에서 사용되고 있습니다. 잠시후 다시 시도해 주십시요.")},
        {"no procedure", [&] { rowsOf(*m_db, "UPDATE sys_procedures SET name = 'GONE' WHERE name = 'FKVQ0203'"); },
         [&] { rowsOf(*m_db, "UPDATE sys_procedures SET name = 'FKVQ0203' WHERE name = 'GONE'"); },
         QStringLiteral("저장 프로시저 'FKVQ0203'을(를) 찾을 수 없습니다.")},
    };
    for (const Case &c : cases) {
        FKVQ0203 *screen = open<FKVQ0203>(QStringLiteral("FKVQ0203"));
        ASSERT_NE(screen, nullptr) << c.name;
        const size_t before = m_scripted.messages().size();
        // With a one-second timeout the query gives up on the lock quickly instead of hanging the
        // test.
        m_db->setCommandTimeout(1); // a lock is waited for no longer than that
        c.spoil();
        screen->Data_Query();
        settle();
        // The damage is undone before any assertion, so an early ASSERT return cannot leave the
        // database locked or the procedure renamed for later cases.
        c.mend();
        ASSERT_GT(m_scripted.messages().size(), before) << c.name;
        // Only the first message after the query is compared; any that follow it are not checked.
        EXPECT_EQ(m_scripted.messages()[before].text, c.expected) << c.name;
        EXPECT_EQ(m_scripted.messages()[before].title, "자료 관리") << c.name;
    }
}

TEST_F(ReceiptScreen, AFigureThatIsNoNumberIsReportedOnceByColumnAndRowUnderTheScreensTitle)
{
    // The procedure's body becomes two literal rows: the first has figures 3 and 1.5, the second
    // has 'x1', 'abc' and 'z' in figure columns.
    rowsOf(*m_db, "UPDATE sys_procedures SET body = ? WHERE name = 'FKVQ0203'",
           {"SELECT 'C001', 'A', 'S1', 'Y1', 'N1', 'L1', 'I1', 'IN', '2024/05/01', '3', '1.5', '', '', '', '', '', 'P1'"
            " UNION ALL SELECT 'C001', 'A', 'S2', 'Y1', 'N1', 'L2', 'I1', 'IN', '2024/05/02', 'x1', 'abc', '', '', '', "
            "'z', '', 'P1'"});
    const size_t before = m_scripted.messages().size();
    queryPeriod("2024/03/01", "2024/05/31");
    // Three bad values in one record still give a single box, not one per value.
    ASSERT_EQ(m_scripted.messages().size(), before + 1) << "one box for the whole query";
    const ui::RecordedMessage &m = m_scripted.messages().back();
    // The second record follows the first style's closing row.
    EXPECT_EQ(m.text, QStringLiteral("형식이 일치하지 않습니다.\r\n'BOX' 열 3행에 숫자가 아닌 값이 있습니다."));
    // The title is first required to be non-empty, so an empty window title could not make the
    // next check pass by matching an empty title.
    EXPECT_FALSE(m.title.isEmpty());
    EXPECT_EQ(m.title, m_screen->windowTitle());
    EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    // Grid column 6 of row 3 holds the second record's 'L2', proving the row named in the message
    // is the record that carries the bad value.
    EXPECT_EQ(grid().cellText(6, 3), "L2") << "the row named is the one that holds it";

    // Each text shows as it is stored, as a text in the column's place, and
    // the figures beside it and below it leave it out.
    const struct {
        int col;
        const char *text;
        // Row 4 is the second record's style subtotal; since that style holds only this record, a
        // left-out text leaves the subtotal blank or zero.
        const char *subtotal; // of its style, which has it alone
        const char *total;
    } shown[] = {{10, "x1", "", "3"}, {11, "abc", "0.00", "1.50"}, {15, "z", "", ""}};
    // The last row of the grid is the grand total, labelled in column 3.
    const int total = grid().maxRows();
    ASSERT_EQ(grid().cellText(3, total), "총    계");
    for (const auto &c : shown) {
        EXPECT_EQ(grid().cellText(c.col, 3), c.text) << c.col;
        EXPECT_FALSE(spread::isNumberCell(grid().cellStyle(c.col, 3))) << c.col << ": a text, not a figure";
        // Row 1 holds the first record's figure in the same column, so the text must line up with
        // the numbers around it.
        EXPECT_EQ(grid().cellStyle(c.col, 3).hAlign, grid().cellStyle(c.col, 1).hAlign) << c.col;
        EXPECT_EQ(grid().cellText(c.col, 4), c.subtotal) << c.col << ": its style's subtotal leaves it out";
        // For example column 11: 'abc' is dropped, so the total is the first record's 1.5 alone,
        // shown as 1.50, and column 10 totals 3 from the first record.
        EXPECT_EQ(grid().cellText(c.col, total), c.total) << c.col;
        // The total stays a float cell even when a text sits in the column above it.
        EXPECT_EQ(grid().cellStyle(c.col, total).cellType, spread::CellFloat) << c.col;
    }

    // The file carries the same texts where the grid shows them.
    const xlstest::ReadBook book =
        xlstest::readXls(exportThroughButton(*m_screen, m_scripted, QStringLiteral("fkvq0203_text_export.xls")));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    const int headers = grid().colHeaderRows();
    for (const auto &c : shown) {
        // Grid row r lands at sheet row headers + r - 1 and grid column c at sheet column c - 1,
        // so grid row 3 is read at headers + 2.
        const xlstest::ReadCell &cell = sheet.at(headers + 2, c.col - 1);
        EXPECT_EQ(cell.kind, xlstest::ReadCell::Text) << c.col;
        EXPECT_EQ(cell.text, c.text) << c.col;
    }
    // Sheet column 10 of the last row is grid column 11's grand total, which must stay a number,
    // 1.5.
    EXPECT_EQ(sheet.at(headers + total - 1, 10).kind, xlstest::ReadCell::Number);
    EXPECT_DOUBLE_EQ(sheet.at(headers + total - 1, 10).number, 1.5);
}

TEST_F(ReceiptScreen, ScreenOpenedWithoutAConnectionSaysSoOnce)
{
    // The fixture's screen is closed first, so the open below is the only form that could be
    // counted.
    m_screen->Data_Exit();
    settle();
    ASSERT_EQ(frame::gFormCount, 0);
    const size_t before = m_scripted.messages().size();
    m_db->close(); // as a start-up leaves a connection it could not open
    // A screen that cannot reach the server is not returned at all.
    EXPECT_EQ(open<FKVQ0203>(QStringLiteral("FKVQ0203")), nullptr);
    // Exactly one message, so the failure is not reported both by the screen and by the frame.
    ASSERT_EQ(m_scripted.messages().size(), before + 1);
    EXPECT_EQ(m_scripted.messages().back().text, "작업중 서버와의 연결에 실패했습니다.");
    EXPECT_EQ(frame::gFormCount, 0);
}

TEST_F(ReceiptScreen, ResultGridsTakeNoEdits)
{
    queryPeriod("2024/03/01", "2024/05/31");
    QApplication::setActiveWindow(m_main.get());
    for (spread::Spread *target : {m_screen->SS, m_screen->SS1}) {
        // The main grid is tried on a figure column, the block list on its only text column.
        const int col = target == m_screen->SS ? 11 : 1;
        const QString before = target->cellText(col, 1);
        target->setActiveCell(col, 1);
        target->syncView();
        target->view()->setFocus();
        // Two ways into editing are tried in turn, Shift+F2 and then F2, each followed by typing,
        // so refusal must hold for both.
        QTest::keyClick(target->view(), Qt::Key_F2, Qt::ShiftModifier);
        QTest::keyClicks(target->view(), QStringLiteral("99"));
        QTest::keyClick(target->view(), Qt::Key_F2);
        QTest::keyClicks(target->view(), QStringLiteral("7"));
        QTest::keyClick(target->view(), Qt::Key_Return);
        settle();
        EXPECT_FALSE(target->editMode());
        // The cell keeps its queried text, so neither keystroke sequence changed the data.
        EXPECT_EQ(target->cellText(col, 1), before);
    }
    // The refusal is silent: no message box is raised for an attempted edit.
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ReceiptScreen, QueryWithAnInvalidDateIsRefusedBeforeAnyStatement)
{
    struct Case {
        const char *from, *to;
    };
    // An impossible month and day, an all-zero date, and a valid start with a day that does not
    // exist in February.
    const Case cases[] = {{"2026/13/45", "2024/05/31"}, {"0000/00/00", "2024/05/31"}, {"2024/03/01", "2024/02/30"}};
    for (const Case &c : cases) {
        // A sentinel in the first data row shows whether any query laid the grid out again.
        grid().setText(3, 1, QStringLiteral("kept"));
        const size_t before = m_scripted.messages().size();
        queryPeriod(c.from, c.to);
        ASSERT_EQ(m_scripted.messages().size(), before + 1) << c.from << c.to;
        EXPECT_EQ(m_scripted.messages().back().text, "날짜 형식이 잘못 되었습니다") << c.from << c.to;
        // The sentinel survives only if the date was refused before the grid was touched.
        EXPECT_EQ(grid().cellText(3, 1), "kept") << "no query ran: " << c.from << c.to;
    }
    // A valid period afterwards does replace the sentinel, proving a query that ran would have
    // been seen.
    queryPeriod("2024/03/01", "2024/05/31");
    EXPECT_NE(grid().cellText(3, 1), "kept");
}

TEST_F(ReceiptScreen, RightsHoldOnTheOptionClickAndOnARefusedReset)
{
    // Save right only: no query from the toolbar, F2 or the grouping option.
    frame::setRightsLookup([](const QString &, const QString &) { return frame::ScreenRights{"1", "0", "0", "0"}; });
    // Activation makes the frame recompute its command buttons from the new rights.
    m_screen->activate();
    settle();
    // Button 0 is the query command, which the save-only rights keep off.
    ASSERT_FALSE(frame::gBtnOn[0]);
    grid().setText(3, 1, QStringLiteral("kept"));
    m_screen->OPTSTYLE[1]->click();
    settle();
    EXPECT_EQ(grid().cellText(3, 0), "원사명") << "the layout follows the option";
    // The option click relays the header without running a query, so the sentinel goes and only
    // one empty row is left.
    EXPECT_EQ(grid().cellText(3, 1), "") << "laid out afresh, not queried";
    EXPECT_EQ(grid().maxRows(), 1);

    // Refused on a reset: told, and the screen stays open with nothing on but the exit.
    frame::setRightsLookup([](const QString &, const QString &) { return std::optional<frame::ScreenRights>(); });
    // A QPointer turns null if the screen is deleted, so a screen closed by the refusal is caught
    // instead of read after deletion.
    const QPointer<QWidget> screen(m_screen);
    // Data_Insert is the reset, which now meets a lookup that returns no rights at all.
    m_screen->Data_Insert();
    settle();
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(m_scripted.messages().back().text, frame::kNoRightsMessage);
    // Every command but the last stays off; the last one is the exit, which remains usable.
    for (int index = 0; index < frame::kCommandCount - 1; ++index)
        EXPECT_FALSE(frame::gBtnOn[size_t(index)]) << index;
    EXPECT_TRUE(frame::gBtnOn[size_t(frame::kCommandCount - 1)]) << "the exit";
}

// Receipt lines of one week of the first customer, one made small and one
// made large, so that the list holds ".50" and eight-digit sums.
class WideFigures : public ReceiptScreen {
protected:
    // The first two matching lines of customer C001 in the week are found and rewritten, one to 0
    // boxes and 0.5 kg, the other to eight-digit boxes and a nine-digit weight.
    void SetUp() override
    {
        ReceiptScreen::SetUp();
        const QString lines = QStringLiteral(
            "SELECT L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
            " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO WHERE H.COM_CODE = 'C001'"
            " AND L.IPHA_DATE BETWEEN '2024/05/27' AND '2024/05/31' AND L.IO_GUBUN = '1' ORDER BY 1, 2, 3");
        const std::vector<QStringList> found = rowsOf(*m_db, lines);
        // Both updates need a line of their own, so at least two must exist.
        ASSERT_GE(found.size(), 2u);
        const QString update = QStringLiteral(
            "UPDATE MK_YARN_IPHA SET BOX_QTY = ?, KG_QTY = ? WHERE IPHA_DATE = ? AND IPHA_NO = ? AND IPHA_SEQ = ?");
        rowsOf(*m_db, update, {"0", "0.5", found[0][0], found[0][1], found[0][2]});
        rowsOf(*m_db, update, {"16147011", "363315963.87", found[1][0], found[1][1], found[1][2]});
        // The option is set before the query so the list is laid out for it.
        m_screen->OPTR[2]->setChecked(true);
        queryPeriod("2024/05/27", "2024/05/31");
    }
    // The grand total is always the last row.
    int totalRow() const { return grid().maxRows(); }
};

TEST_F(WideFigures, FiguresAreNumberCellsInTheGridsOwnLook)
{
    int half = 0;
    // The search stops at the first row whose kilogram column reads 0.50.
    for (int row = 1; row <= grid().maxRows() && !half; ++row)
        if (grid().cellText(11, row) == "0.50")
            half = row;
    ASSERT_GT(half, 0) << "the half kilogram, in the column's two places";
    // A zero box count is shown blank, not as 0.
    EXPECT_EQ(grid().cellText(10, half), "") << "no box";
    // The half-kilogram row, the row before the total and the total itself must all be float cells
    // in each figure column.
    for (int col : kFigureColumns)
        for (int row : {half, totalRow() - 1, totalRow()})
            EXPECT_EQ(grid().cellStyle(col, row).cellType, spread::CellFloat) << col << " " << row;
    // The weight total is led by the large line, shown with thousands separators.
    EXPECT_TRUE(grid().cellText(11, totalRow()).startsWith("363,3")) << qPrintable(grid().cellText(11, totalRow()));
    EXPECT_TRUE(m_scripted.messages().empty());
}

// A receipt line booked negative, as a correction comes.
class NegativeLine : public ReceiptScreen {
protected:
    void SetUp() override
    {
        ReceiptScreen::SetUp();
        const std::vector<QStringList> found = rowsOf(*m_db, QStringLiteral(
            "SELECT L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H"
            " ON H.IPHA_DATE = L.IPHA_DATE AND H.IPHA_NO = L.IPHA_NO WHERE H.COM_CODE = 'C001'"
            " AND L.IPHA_DATE BETWEEN '2024/05/27' AND '2024/05/31' AND L.IO_GUBUN = '1' ORDER BY 1, 2, 3"));
        ASSERT_FALSE(found.empty());
        // Only the first matching line is made negative; the rest of the week stays as it was.
        rowsOf(*m_db, QStringLiteral("UPDATE MK_YARN_IPHA SET BOX_QTY = -31, KG_QTY = -666.69"
                                     " WHERE IPHA_DATE = ? AND IPHA_NO = ? AND IPHA_SEQ = ?"),
               {found[0][0], found[0][1], found[0][2]});
        m_screen->OPTR[2]->setChecked(true);
        queryPeriod("2024/05/27", "2024/05/31");
        // The first row whose weight reads -666.69 is remembered for the tests.
        for (int row = 1; row <= grid().maxRows() && !m_negative; ++row)
            if (grid().cellText(11, row) == "-666.69")
                m_negative = row;
        ASSERT_GT(m_negative, 0);
    }
    int m_negative = 0;
};

TEST_F(NegativeLine, ShowsRedInTheGrid)
{
    EXPECT_EQ(grid().cellText(10, m_negative), "-31");
    // The negative row is scrolled to the top so it is certainly drawn in the grabbed image.
    grid().setTopRow(m_negative);
    grid().syncView();
    settle();
    const QImage image = grid().grab().toImage();
    auto inkOf = [&](int col, int row) {
        int x, y, w, h;
        EXPECT_TRUE(grid().getCellPos(col, row, x, y, w, h));
        // The cell's position is divided by 15 to give its rectangle in the image's pixels.
        const QRect cell(x / 15, y / 15, w / 15, h / 15);
        int red = 0, dark = 0;
        // One pixel is skipped on each edge so the grid lines are not counted as ink.
        for (int py = cell.top() + 1; py < cell.bottom(); ++py)
            for (int px = cell.left() + 1; px < cell.right(); ++px) {
                const QColor c = image.pixelColor(px, py);
                // Red ink is a strong red with little green and blue; dark ink is low in all
                // three.
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
                dark += c.red() < 100 && c.green() < 100 && c.blue() < 100;
            }
        return std::pair{red, dark};
    };
    for (int col : {10, 11}) {
        const auto [red, dark] = inkOf(col, m_negative);
        // More than five red pixels shows the digits are drawn, and drawn red.
        EXPECT_GT(red, 5) << "column " << col << " draws its negative in red";
        EXPECT_EQ(dark, 0) << "column " << col << " has no black digits";
    }
    // Column 9 of the same row is the date, which must carry dark ink and no red.
    const auto [red, dark] = inkOf(9, m_negative);
    EXPECT_EQ(red, 0) << "the date beside it stays black";
    EXPECT_GT(dark, 5);
}

TEST_F(NegativeLine, ExportSumsToTheGrandTotalAndEndsLabelled)
{
    const QString path = exportThroughButton(*m_screen, m_scripted, QStringLiteral("fkvq0203_export.xls"));
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    const int headers = grid().colHeaderRows();
    // The sheet holds the header rows and then one row per grid row, nothing more.
    ASSERT_EQ(int(sheet.rows.size()), headers + grid().maxRows());
    // Sheet column 10 is grid column 11, whose header is checked in the first row.
    EXPECT_EQ(sheet.at(0, 10).text, "입고중량");
    const int last = int(sheet.rows.size()) - 1;
    EXPECT_EQ(sheet.at(last, 2).text, "총    계") << "the last row is labelled";
    for (int col : kFigureColumns) {
        double lines = 0;
        int numbers = 0;
        for (int row = headers; row < last; ++row) {
            const xlstest::ReadCell &cell = sheet.at(row, col - 1);
            EXPECT_NE(cell.kind, xlstest::ReadCell::Text) << "row " << row << " column " << col;
            // A row counts as a subtotal when any of the label columns (grid columns 5, 6 or 3)
            // ends with the subtotal word, so those rows are not summed twice.
            const bool subtotal = sheet.at(row, 4).text.endsWith(" 계") || sheet.at(row, 5).text.endsWith(" 계")
                                  || sheet.at(row, 2).text.endsWith(" 계");
            if (cell.kind == xlstest::ReadCell::Number && !subtotal) {
                // Only number cells of line rows are summed; blank cells, such as a zero box
                // count, add nothing.
                lines += cell.number;
                ++numbers;
            }
        }
        ASSERT_GT(numbers, 0) << col;
        const xlstest::ReadCell &total = sheet.at(last, col - 1);
        ASSERT_EQ(total.kind, xlstest::ReadCell::Number) << col;
        // The tolerance is half of the last of two decimal places.
        EXPECT_NEAR(total.number, lines, 0.005) << "column " << col << " sums to the grid's total";
        // Columns 10 and 15 have no decimals and the others two; after dropping commas and minus
        // signs, 1234.5 in column 11 gives 1234.50 against 1,234.50.
        EXPECT_EQ(QString::number(total.number, 'f', col == 10 || col == 15 ? 0 : 2).remove(u'-'),
                  grid().cellText(col, grid().maxRows()).remove(u',').remove(u'-'));
        // The total's number format must carry a red section for negative values.
        EXPECT_TRUE(total.format.contains("[Red]")) << qPrintable(total.format);
    }
    // The negative grid row sits at sheet row headers + m_negative - 1, its weight at sheet column
    // 10.
    const xlstest::ReadCell &negative = sheet.at(headers + m_negative - 1, 10);
    EXPECT_DOUBLE_EQ(negative.number, -666.69);
    EXPECT_EQ(negative.format, "#,##0.00;[Red]-#,##0.00");

    // LibreOffice reads the same file the same way, where it is installed.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "soffice is not installed; xlrd read the file";
    // Both temporary directories are removed when they go out of scope.
    QTemporaryDir out, profile;
    QProcess soffice;
    // A profile of its own: a fresh machine may have none, and a user's open office must not take the job.
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=")
                                                  + QUrl::fromLocalFile(profile.path()).toString(),
                                              QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                              QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false"),
                                              QStringLiteral("--outdir"), out.path(), path});
    // The conversion may take up to two minutes, so a first start of the office suite is allowed
    // time.
    ASSERT_TRUE(soffice.waitForFinished(120000));
    // The converted file takes the input's name with a csv extension in the output directory.
    QFile csv(out.filePath(QStringLiteral("fkvq0203_export.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Empty lines are dropped, so the line count must match the sheet's row count exactly.
    ASSERT_EQ(int(lines.size()), int(sheet.rows.size()));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("총    계")));
    // The negative line is found at the same row index as in the sheet and must hold the weight as
    // plain text.
    const QStringList negativeRow = lines.at(headers + m_negative - 1).split(u',');
    EXPECT_TRUE(negativeRow.contains(QStringLiteral("-666.69"))) << qPrintable(lines.at(headers + m_negative - 1));
}

TEST_F(WideFigures, EveryDigitOfTheTotalsShows)
{
    grid().syncView();
    settle();
    const int row = totalRow();
    // These are the total cells holding the widest sums of the figure columns.
    for (int col : {10, 11, 15, 16}) {
        const QString text = grid().cellText(col, row);
        // The width is measured with the cell's own font, not the grid's default.
        const QFontMetrics metrics(spread::toQFont(grid().store().fontAt(grid().cellStyle(col, row).font)));
        // The text and the cell's margins (three pixels each side and its line).
        EXPECT_LE(metrics.horizontalAdvance(text) + 7, grid().view()->columnWidth(col - 1))
            << col << " " << qPrintable(text);
    }
    // Column 0 is the row header; the largest row number must fit the vertical header's width.
    const QFontMetrics header(spread::toQFont(grid().store().fontAt(grid().cellStyle(0, row).font)));
    EXPECT_LE(header.horizontalAdvance(QString::number(row)) + 7, grid().view()->verticalHeader()->width());
    // A picture of the main window is kept for a person to look at.
    qmtest::keepLook(*m_main, QStringLiteral("fkvq0203_wide_figures.png"));
}

TEST_F(ReceiptScreen, BlockNamesShowWhole)
{
    queryPeriod("2024/03/01", "2024/05/31");
    int dataRow = 0;
    // A data row has a date in column 9 and no subtotal label in column 5.
    for (int row = 1; row <= grid().maxRows() && !dataRow; ++row)
        if (!grid().cellText(9, row).isEmpty() && !grid().cellText(5, row).endsWith(" 계"))
            dataRow = row;
    ASSERT_GT(dataRow, 0);
    // Clicking a data row fills the block list beside the grid.
    emit grid().Click(3, dataRow);
    spread::Spread &blocks = *m_screen->SS1;
    blocks.syncView();
    settle();
    // The block list must have at least one name, or the width checks below would pass on nothing.
    ASSERT_FALSE(blocks.cellText(1, 1).isEmpty());
    for (int row = 1; row <= blocks.maxRows(); ++row) {
        const QFontMetrics metrics(spread::toQFont(blocks.store().fontAt(blocks.cellStyle(1, row).font)));
        EXPECT_LE(metrics.horizontalAdvance(blocks.cellText(1, row)) + 7, blocks.view()->columnWidth(0))
            << qPrintable(blocks.cellText(1, row));
    }
    // No horizontal scroll bar means the column fits inside the list as well.
    EXPECT_EQ(blocks.view()->horizontalScrollBar()->isVisible(), false) << "the names fit the list's width";
}

TEST_F(ReceiptScreen, ColumnsFitFromTheirLayoutAfterTheWindowWasSmall)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(m_screen->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Widths are gathered only for columns not hidden, in column order, so the two lists compare
    // like for like.
    const auto shownWidths = [this] {
        std::vector<double> widths;
        for (int col = 1; col <= grid().maxCols(); ++col) {
            grid().setCol(col);
            if (!grid().colHidden())
                widths.push_back(grid().colWidth(col));
        }
        return widths;
    };
    queryPeriod("2024/03/01", "2024/05/31");
    // The maximised widths after a query are the baseline the test returns to.
    const std::vector<double> maximised = shownWidths();

    // Tiled small, then a child window shrunk to almost nothing, queried there too.
    for (const QSize small : {QSize(420, 300), QSize(200, 160), QSize(120, 90)}) {
        frame->showNormal();
        frame->resize(small);
        settle();
        // Querying at each small size lets the screen lay out its columns while the window is
        // small.
        queryPeriod("2024/03/01", "2024/05/31");
    }
    // No message may come from laying out a window this small.
    EXPECT_TRUE(m_scripted.messages().empty()) << qPrintable(m_scripted.messages().front().text);

    frame->showMaximized();
    settle();
    const std::vector<double> again = shownWidths();
    ASSERT_EQ(again.size(), maximised.size());
    // Each shown column must come back within two percent of its maximised width.
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_NEAR(again[i], maximised[i], 0.02 * maximised[i]) << "shown column " << i;
}

TEST_F(ReceiptScreen, ColumnsStayInsideTheGridWithoutAScrollBarWhateverTheLineCount)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(m_screen->parentWidget());
    ASSERT_NE(frame, nullptr);
    queryPeriod("2024/03/01", "2024/05/31");
    // The queried row count is kept so the first pass tests the real data.
    const int queried = grid().maxRows();
    // A million lines widen the row numbers to seven digits, as on the large demo.
    for (const int rows : {queried, 1000000}) {
        // The row count is changed without a query, only to widen the row numbers.
        grid().setMaxRows(rows);
        // An empty size stands for maximised; the other size is a restored window.
        for (const QSize size : {QSize(), QSize(1016, 620)}) {
            frame->showNormal();
            // Every pass starts from the same restored size, so each layout begins from one state.
            frame->resize(700, 500);
            settle();
            if (size.isEmpty())
                frame->showMaximized();
            else
                frame->resize(size);
            settle();
            grid().syncView();
            settle();
            spread::SpreadView &view = *grid().view();
            int drawn = 0;
            // The widths of all drawn columns are added up to compare with the viewport.
            for (int col = 0; col < view.horizontalHeader()->count(); ++col)
                if (!view.isColumnHidden(col))
                    drawn += view.columnWidth(col);
            const std::string where = std::to_string(rows) + " lines, " +
                                      (size.isEmpty() ? std::string("maximised") : std::string("restored"));
            EXPECT_LE(drawn, view.viewport()->width()) << where;
            // A scroll range of zero means the grid never scrolls sideways.
            EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << where;
            for (int col : kFigureColumns) {
                grid().setCol(col);
                if (grid().colHidden())
                    continue;
                // Each shown figure column must still be wide enough for its texts, so fitting the
                // grid did not squeeze the figures.
                EXPECT_GE(grid().colWidth(col), gridkit::textsWidth(grid(), col)) << where << " column " << col;
            }
        }
    }
}

} // namespace
