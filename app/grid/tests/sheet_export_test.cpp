// Exporting a sheet: the file read back by an independent reader, the
// questions and refusals with their exact texts, and the grid the same
// afterwards whatever happened.
#include "app/grid/tests/DemoSheet.h"

#include "app/grid/tests/MessageAnswers.h"

#include "app/grid/SheetExport.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Error.h"
#include "platform/xls/Workbook.h"
#include "platform/xls/tests/XlsReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace gridkit;
using sheettest::DemoSheet;

namespace {

// Fixture for the export tests, built fresh for each test. It provides a temporary folder,
// scripted services installed for the fixture's lifetime, a queue of message answers, and a demo
// sheet filled with five rows. `before` holds a snapshot of the grid so each test can check that
// export leaves the grid as it found it.
class SheetExportTest : public ::testing::Test {
protected:
    // The scripted clock is fixed so the suggested file name's date prefix is predictable. The
    // remembered export folder is cleared so a test can see whether export records one. The
    // snapshot is taken only after the rows are filled, so it covers the data being exported.
    void SetUp() override
    {
        qmtest::app();
        services.setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 30)));
        setLastExportFolder(QString());
        demo.fill(5);
        before = demo.snapshot();
    }
    // Files are placed in the temporary folder, which is removed together with the fixture.
    QString pathOf(const QString &name) const { return dir.filePath(name); }
    const sheettest::ShownMessage &lastMessage() const { return answers.last(); }
    // A file the user has already saved under the name chosen.
    static bool writeOldFile(QFile &old)
    {
        // Fails unless all seven bytes are written. Tests later compare the file against exactly
        // these bytes to prove it was not replaced.
        if (!old.open(QIODevice::WriteOnly) || old.write("keep me") != 7)
            return false;
        old.close();
        return true;
    }

    QTemporaryDir dir;
    ui::ScriptedServices services;
    // Declared after `services` because it holds a reference to it. Members are destroyed in
    // reverse order, so the scope ends before the services it installed.
    ui::ScopedServices scoped{services};
    sheettest::MessageAnswers answers{services};
    DemoSheet demo;
    QStringList before;
};

} // namespace

TEST_F(SheetExportTest, FileHoldsHeaderDataAndTotalRows)
{
    const QString path = pathOf(QStringLiteral("notice.xls"));
    services.queueSaveFileName(path);
    // A single answer is queued for the one message shown after a successful save.
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("일 (Y/#) 입고소요량: 통보/일지"), true);

    ASSERT_EQ(services.saveRequests().size(), 1u);
    const ui::SaveFileRequest &asked = services.saveRequests()[0];
    // The suggested name is the clock's date as eight digits, a space, and the title with its
    // slashes and colon removed. So "(Y/#)" becomes "(Y#)".
    EXPECT_EQ(asked.fileName, QStringLiteral("20140305 일 (Y#) 입고소요량 통보일지"));
    EXPECT_EQ(asked.title, QStringLiteral("엑셀로 내보내기"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("xls"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(lastMessage().title, QStringLiteral("저장하였습니다."));
    EXPECT_EQ(lastMessage().text, QStringLiteral("아래 경로로 저장하였습니다.\r\n\r\n경로 : ") + path);
    EXPECT_EQ(demo.snapshot(), before);
    // The folder of the chosen file is remembered with a trailing slash.
    EXPECT_EQ(lastExportFolder(), dir.path() + u'/');

    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.name, QStringLiteral("Sheet1"));
    // There are 2 header rows, 5 data rows and 1 total row. A file cell sits one row below and one
    // column left of its grid cell: grid column 6, row 1 is file cell (2, 5).
    ASSERT_EQ(sheet.rows.size(), 2u + 5u + 1u);
    // Two header rows, centred.
    EXPECT_EQ(sheet.at(0, 5).text, QStringLiteral("오더"));
    EXPECT_EQ(sheet.at(1, 5).text, QStringLiteral("오더량"));
    EXPECT_EQ(sheet.at(1, 2).text, QStringLiteral("바이어"));
    EXPECT_EQ(sheet.at(0, 5).hAlign, 2);
    // Data rows: numbers stay numbers.
    EXPECT_EQ(sheet.at(2, 3).text, QStringLiteral("ST-1001"));
    EXPECT_EQ(sheet.at(2, 5).kind, xlstest::ReadCell::Number);
    EXPECT_DOUBLE_EQ(sheet.at(2, 5).number, 201.0);
    // The total row, right-aligned, labelled in column 1 with the row header
    // the total grid has as built; its totals are numbers in the total grid's look.
    EXPECT_EQ(sheet.at(7, 0).text, QStringLiteral("합계"));
    // The expected total is summed from the file's own five data rows (file rows 2 to 6), so the
    // check does not depend on the demo's numbers.
    double orders = 0;
    for (int row = 2; row < 7; ++row)
        orders += sheet.at(row, 5).number;
    EXPECT_EQ(sheet.at(7, 5).kind, xlstest::ReadCell::Number);
    EXPECT_DOUBLE_EQ(sheet.at(7, 5).number, orders) << "the file sums as the grid does";
    EXPECT_EQ(sheet.at(7, 5).hAlign, 3);
    EXPECT_EQ(sheet.at(7, 13).kind, xlstest::ReadCell::Number);
    EXPECT_DOUBLE_EQ(sheet.at(7, 13).number, 150.0);
    EXPECT_EQ(sheet.at(7, 13).format, sheet.at(2, 13).format) << "the same format as the column's data";
}

TEST_F(SheetExportTest, WhatACellOfTheFileCannotHoldIsWrittenAsFarAsItGoesAndNamedOnce)
{
    const double largest = std::numeric_limits<double>::max();
    // The largest double goes into a data cell and its negation into the total grid; the file cell
    // cannot hold either. Column 19 gets a text one character over the cell limit.
    ASSERT_TRUE(demo.sheet.grid->setNumber(6, 1, largest));
    ASSERT_TRUE(demo.sheet.totalGrid->setNumber(6, 1, -largest));
    demo.sheet.grid->setText(19, 2, QString(xls::kMaxCellChars + 1, u'가'));
    const QString shownLargest = demo.sheet.grid->cellText(6, 1), shownTotal = demo.sheet.totalGrid->cellText(6, 1);
    // The snapshot is taken again so the later comparison includes these edits.
    before = demo.snapshot();

    const QString path = pathOf(QStringLiteral("odd.xls"));
    services.queueSaveFileName(path);
    answers.next();
    // Two answers are queued: one for the saved message and one for the notice naming the cells
    // that did not fit.
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);

    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[0].title, QStringLiteral("저장하였습니다."));
    // Named where the file has them, below its two header rows.
    const QString &told = answers.shown[1].text;
    // Grid row 1 is file row 3 and grid row 2 is file row 4, each named by its column's header
    // text.
    EXPECT_TRUE(told.contains(QStringLiteral("'오더량' 열 3행"))) << qPrintable(told);
    EXPECT_TRUE(told.contains(QStringLiteral("'비고' 열 4행"))) << qPrintable(told);
    // File row 8 is the total row, where the negated value sits. It must not be named, because
    // only the first cell of each kind is reported.
    EXPECT_FALSE(told.contains(QStringLiteral("8행"))) << "the first cell of each kind alone";
    EXPECT_EQ(demo.snapshot(), before);

    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.at(2, 5).kind, xlstest::ReadCell::Text);
    // A number the file cannot hold is written as the text the grid displays.
    EXPECT_EQ(sheet.at(2, 5).text, shownLargest);
    EXPECT_EQ(sheet.at(3, 5).kind, xlstest::ReadCell::Number) << "the other figures stay numbers";
    EXPECT_EQ(sheet.at(7, 5).kind, xlstest::ReadCell::Text);
    EXPECT_EQ(sheet.at(7, 5).text, shownTotal);
    EXPECT_EQ(sheet.at(7, 13).kind, xlstest::ReadCell::Number);
    // Grid column 19, row 2 lands in file column 18, row 3, cut to exactly the cell limit.
    EXPECT_EQ(sheet.at(3, 18).text, QString(xls::kMaxCellChars, u'가'));
}

TEST_F(SheetExportTest, RefusalsAndCancelKeepTheSystemsTexts)
{
    // One empty row: nothing to save, no dialog.
    demo.fill(0);
    // One row, empty after `fill(0)`.
    sbSS_MOVE_ROWS(demo.sheet, 1);
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    EXPECT_TRUE(services.saveRequests().empty());
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(lastMessage().title, QStringLiteral("조회된 데이타가 없습니다."));
    EXPECT_EQ(lastMessage().text, QStringLiteral("저장할 데이타가 존재하지 않아 저장을 취소합니다."));

    // Two empty rows are exported; the dialog is cancelled: silence, and the
    // folder offered is the program's.
    sbSS_MOVE_ROWS(demo.sheet, 2);
    // An empty optional stands for a cancelled dialog.
    services.queueSaveFileName(std::nullopt);
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    EXPECT_EQ(services.saveRequests().size(), 1u);
    // Only the window from the first part has been shown, so a cancel adds no message.
    EXPECT_EQ(answers.windows(), 1u);
    // It was cleared in SetUp, yet after the cancel a folder is remembered.
    EXPECT_FALSE(lastExportFolder().isEmpty());

    // An empty file name.
    services.queueSaveFileName(QString());
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    EXPECT_EQ(lastMessage().title, QStringLiteral("작업을 취소하셨습니다."));
    EXPECT_EQ(lastMessage().text, QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."));
}

TEST_F(SheetExportTest, ExistingFileIsReplacedOnlyOnYes)
{
    const QString path = pathOf(QStringLiteral("old.xls"));
    QFile old(path);
    // The old file exists before export so that the overwrite question is asked.
    ASSERT_TRUE(writeOldFile(old));

    services.queueSaveFileName(path);
    answers.next(3); // No
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(lastMessage().title, QStringLiteral("파일이 이미 존재합니다."));
    EXPECT_EQ(lastMessage().text, QStringLiteral("파일을 덮어쓰시겠습니까?"));
    EXPECT_TRUE(lastMessage().question);
    // The content is unchanged after "No", so the file was left in place.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("keep me"));
    old.close();
    EXPECT_EQ(demo.snapshot(), before);

    services.queueSaveFileName(path);
    answers.next(2); // Yes
    // After "Yes", a second answer is queued for the saved message.
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    EXPECT_EQ(lastMessage().title, QStringLiteral("저장하였습니다."));
    EXPECT_TRUE(xlstest::readXls(path).ok);
}

TEST_F(SheetExportTest, AFailedOverwriteKeepsTheOldFile)
{
    const QString path = pathOf(QStringLiteral("old.xls"));
    QFile old(path);
    ASSERT_TRUE(writeOldFile(old));
    // The writer reports failure by returning false, without throwing and without touching the
    // file. The old file's seven bytes must still be there afterwards, so confirming the overwrite
    // alone must not remove it.
    const SheetWriter failing = [](spread::SpreadModel &, const QString &, QString &, spread::ExportChanges &) {
        return false;
    };

    services.queueSaveFileName(path);
    answers.next(2); // Yes
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true, failing);
    EXPECT_EQ(lastMessage().title, QStringLiteral("저장을 실패하였습니다."));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("keep me"));
    EXPECT_EQ(demo.snapshot(), before);
}

TEST_F(SheetExportTest, GridIsPutBackAfterAFailure)
{
    // Counts the writer's calls to show it runs exactly once.
    int calls = 0;
    const SheetWriter throwing = [&](spread::SpreadModel &grid, const QString &, QString &,
                                     spread::ExportChanges &) -> bool {
        ++calls;
        EXPECT_EQ(grid.maxRows(), 5 + 2 + 1) << "header and total rows are in while the file is written";
        // Throws out of the writer while the header and total rows are inserted into the grid.
        vb::raise(vb::errOutOfMemory);
    };
    services.queueSaveFileName(pathOf(QStringLiteral("a.xls")));
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true, throwing);
    EXPECT_EQ(calls, 1);
    // Both the grid's contents and its redraw flag are restored after the exception.
    EXPECT_EQ(demo.snapshot(), before);
    EXPECT_TRUE(demo.sheet.grid->reDraw());
    EXPECT_EQ(lastMessage().title, QStringLiteral("저장을 실패하였습니다."));
    // The message is a fixed line, a blank line, then the raised error's description.
    EXPECT_EQ(lastMessage().text, QStringLiteral("정상적으로 저장되지 않았습니다.\r\n\r\n") + vb::Error(vb::errOutOfMemory).description());

    // A file that cannot be written is reported by the grid, not thrown, with
    // the system's reason after the text.
    services.queueSaveFileName(pathOf(QStringLiteral("missing/b.xls")));
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
    EXPECT_EQ(lastMessage().title, QStringLiteral("저장을 실패하였습니다."));
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("정상적으로 저장되지 않았습니다.\r\n\r\n지정된 경로를 찾을 수 없습니다."));
    EXPECT_EQ(demo.snapshot(), before);
    // The folder is remembered even though the save failed.
    EXPECT_EQ(lastExportFolder(), dir.filePath(QStringLiteral("missing")) + u'/');

    // A file in use (it cannot be removed): the system's warning.
    const SheetWriter denied = [](spread::SpreadModel &, const QString &, QString &, spread::ExportChanges &) -> bool {
        // A permission error gets its own title and a fixed text, without the error's description.
        vb::raise(vb::errPermissionDenied);
    };
    services.queueSaveFileName(pathOf(QStringLiteral("c.xls")));
    answers.next();
    sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true, denied);
    EXPECT_EQ(lastMessage().title, QStringLiteral("오류가 발생했습니다."));
    EXPECT_EQ(lastMessage().text, QStringLiteral("사용 권한이 없습니다.\r\n파일이 사용중이면 닫아주십시오."));
    EXPECT_EQ(demo.snapshot(), before);
}

TEST_F(SheetExportTest, ASheetLongerThanAFileHoldsIsRefusedBeforeAFileIsAsked)
{
    // 65,536 rows less two header rows and the total row.
    for (const int rows : {65533, 65534}) {
        // With 2 header rows and the total row, 65533 data rows make 65536 file rows, which fit;
        // 65534 make 65537.
        demo.sheet.grid->setMaxRows(rows);
        const size_t asked = services.saveRequests().size();
        const bool fits = rows == 65533;
        // A file name is queued only when the sheet fits. A dialog opened for the long sheet would
        // find none, and the count check below would catch it.
        if (fits)
            services.queueSaveFileName(pathOf(QStringLiteral("long.xls")));
        // One answer covers either the saved message or the refusal.
        answers.next();
        sbSS_MOVE_EXCEL(demo.sheet, QStringLiteral("데모"), true);
        EXPECT_EQ(services.saveRequests().size(), asked + (fits ? 1 : 0)) << rows;
        if (fits) {
            EXPECT_EQ(lastMessage().title, QStringLiteral("저장하였습니다."));
            continue;
        }
        EXPECT_EQ(lastMessage().title, QStringLiteral("자료가 너무 많습니다."));
        EXPECT_EQ(lastMessage().text, QStringLiteral("엑셀 파일(*.xls) 한 시트에는 65,536행까지 저장할 수 있어 저장을 취소합니다.\r\n"
                                                     "목록은 65,533행까지 저장할 수 있으나 조회된 목록은 65,534행입니다."));
    }
}
