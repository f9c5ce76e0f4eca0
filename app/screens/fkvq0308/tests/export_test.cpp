// Both lists' "엑셀보내기" as the screens run it: the file read back by an
// independent reader holds the header rows and every row the grid shows, and
// the grid is unchanged afterwards.
#include "testing/screens/ScreenFixture.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "app/screens/fkvq0308/FKVQ0308.h"

#include "app/frame/FCFMAIN.h"
#include "controls/entry/dDate.h"
#include "controls/layout/btnButton.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/xls/tests/XlsReader.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

// Exports a filled grid through its button and checks the written file against the grid as shown
// before.
class ListExportRoundTrip : public qmtest::ScreenFixture {
protected:
    // Every cell the grid shows, header rows first, as texts.
    static std::vector<QStringList> shown(const spread::Spread &grid)
    {
        std::vector<QStringList> rows;
        // Header rows start at spread::kHeader and number colHeaderRows; data rows run from 1 to
        // maxRows, columns from 1 to maxCols.
        for (int row = spread::kHeader; row < spread::kHeader + grid.colHeaderRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= grid.maxCols(); ++col)
                cells << grid.cellText(col, row);
            rows.push_back(cells);
        }
        for (int row = 1; row <= grid.maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= grid.maxCols(); ++col)
                cells << grid.cellText(col, row);
            rows.push_back(cells);
        }
        return rows;
    }
    // Exports with the button and compares the file with what the grid showed.
    void roundTrip(QMOcx::btnButton &button, spread::Spread &grid, const QString &suffix)
    {
        // The snapshot is taken first, so both the file and the grid afterwards are compared with
        // it.
        const std::vector<QStringList> before = shown(grid);
        const bool protect = grid.protect();
        const int scrollBars = grid.scrollBars();
        const QString path = m_dir.filePath(suffix.trimmed() + ".xls");
        // The scripted services answer the save dialog with this path in the temporary directory.
        m_scripted.queueSaveFileName(path);
        emit button.Click();
        qmtest::settle();
        ASSERT_FALSE(m_scripted.saveRequests().empty());
        // The suggested file name is a date text followed by the screen's export name.
        EXPECT_EQ(m_scripted.saveRequests().back().fileName, "20240531" + suffix);
        ASSERT_FALSE(m_scripted.messages().empty());
        EXPECT_EQ(m_scripted.messages().back().title, "저장성공");
        EXPECT_EQ(shown(grid), before) << "the grid is unchanged";
        EXPECT_EQ(grid.protect(), protect);
        EXPECT_EQ(grid.scrollBars(), scrollBars);

        // Read back by the test reader, which is independent of the writer.
        const xlstest::ReadBook book = xlstest::readXls(path);
        ASSERT_TRUE(book.ok) << qPrintable(book.error);
        const xlstest::ReadSheet &sheet = book.sheets.at(0);
        // One sheet row per shown row, header rows included.
        ASSERT_EQ(sheet.rows.size(), before.size());
        for (size_t r = 0; r < before.size(); ++r) {
            for (int c = 0; c < before[r].size(); ++c) {
                const xlstest::ReadCell &cell = sheet.at(int(r), c);
                const QString &text = before[r][c];
                // Numbers are compared after removing thousands separators; 0.005 allows for the
                // two-decimal rounding of the shown text.
                if (cell.kind == xlstest::ReadCell::Number)
                    EXPECT_NEAR(cell.number, QString(text).remove(',').toDouble(), 0.005) << r << "," << c;
                else
                    EXPECT_EQ(cell.text, text) << r << "," << c;
            }
        }
        for (int h = 0; h < grid.colHeaderRows(); ++h)
            EXPECT_EQ(sheet.at(h, 0).hAlign, 2) << "header rows centred";
    }

    QTemporaryDir m_dir;
};

TEST_F(ListExportRoundTrip, ShipmentList)
{
    auto *screen = open<fkvq0308::FKVQ0308>(QStringLiteral("FKVQ0308"));
    ASSERT_NE(screen, nullptr);
    // Two grouped levels, so the rows carry destination and lot values.
    screen->CBOGUBUN[0]->setCurrentIndex(fkvq0308::Destination);
    screen->CBOGUBUN[1]->setCurrentIndex(fkvq0308::LotNo);
    screen->FROMDATE->putText("2024/01/01");
    screen->Data_Query();
    qmtest::settle();
    // More than two rows means at least two groups besides the total row.
    ASSERT_GT(screen->SS->maxRows(), 2);
    roundTrip(*screen->CMD_EXCEL, *screen->SS, " 원단출고 조회");
}

TEST_F(ListExportRoundTrip, ReceiptList)
{
    // The same round trip on another screen's list, with its own export name.
    auto *screen = open<fkvq0203::FKVQ0203>(QStringLiteral("FKVQ0203"));
    ASSERT_NE(screen, nullptr);
    screen->cFromDate->putText("2024/04/01");
    screen->Data_Query();
    qmtest::settle();
    ASSERT_GT(screen->SS->maxRows(), 2);
    roundTrip(*screen->CMD_EXCEL, *screen->SS, " 원사 입고 반품 내역");
}

} // namespace
