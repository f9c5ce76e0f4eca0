// The lists' export: the file read back by an independent reader, the
// questions and refusals with their exact texts, and the grid the same
// afterwards whatever happened once its header rows were in.
#include "app/grid/ListExport.h"
#include "platform/ui/KoreanStartup.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/xls/Workbook.h"
#include "platform/xls/tests/XlsReader.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace gridkit;

namespace {

// A list as the receipt list shows it: two header rows, a subtotal row.
void fillList(spread::SpreadModel &grid)
{
    // Three data rows under two header rows, so the export writes 2 + 3 = 5 sheet rows, which the
    // read-back finds as sheet rows 0 to 4.
    grid.setMaxCols(3);
    grid.setColHeaderRows(2);
    grid.setMaxRows(3);
    // The rows spread::kHeader and kHeader + 1 are the two column header rows; column 1 has text
    // only in the first of them and column 3 only in the second.
    grid.setText(1, spread::kHeader, "스타일");
    grid.setText(2, spread::kHeader, "입고");
    grid.setText(2, spread::kHeader + 1, "BOX");
    grid.setText(3, spread::kHeader + 1, "KG");
    grid.setText(1, 1, "HB24-100");
    grid.setText(2, 1, "12");
    grid.setText(3, 1, "250.5");
    // The apostrophe checks that a quote inside a cell reaches the file as it is.
    grid.setText(1, 2, "O'NEIL");
    grid.setText(1, 3, "HB24-100 계");
    // Protection and the scroll bar setting are fields of GridState, so each test can see whether
    // the export put them back.
    grid.setProtect(true);
    grid.setScrollBars(spread::ScrollBarsVertical);
}

// A snapshot of the grid taken before an export and compared after it; the defaulted == compares
// every field.
struct GridState {
    int rows, headerRows;
    QString first, last;
    bool protect;
    int scrollBars;
    bool operator==(const GridState &) const = default;
};

GridState stateOf(const spread::SpreadModel &g)
{
    // The last field reads column 1 of the last row, so a grid left with extra rows differs both
    // in rows and in last; the throwing writer below sees maxRows 5 during the write, 3 data rows
    // plus the 2 header rows.
    return {g.maxRows(), g.colHeaderRows(), g.cellText(1, 1), g.cellText(1, g.maxRows()), g.protect(), g.scrollBars()};
}

class ListExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        // A fixed clock makes the default file name's date prefix known: 31 May 2024 gives
        // "20240531".
        services.setNow(QDateTime(QDate(2024, 5, 31), QTime(9, 30)));
        fillList(grid);
        // Taken after fillList, so every test compares against the filled list.
        before = stateOf(grid);
    }
    QString pathOf(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ui::ScriptedServices services;
    // Declared after services, so it is destroyed first and never outlives the services it
    // installs.
    ui::ScopedServices scoped{services};
    spread::SpreadModel grid;
    GridState before{};
};

TEST_F(ListExportTest, WritesHeaderRowsThenTheListAndReportsThePath)
{
    const QString path = pathOf("list.xls");
    services.queueSaveFileName(path);
    // The title starts with a space, and the expected default name is the date prefix followed
    // directly by that title, space included.
    exportList(grid, " 원사 입고 반품 내역");

    ASSERT_EQ(services.saveRequests().size(), 1u);
    const ui::SaveFileRequest &asked = services.saveRequests()[0];
    EXPECT_EQ(asked.fileName, "20240531 원사 입고 반품 내역");
    EXPECT_EQ(asked.title, "엑셀로 내보내기");
    EXPECT_EQ(asked.defaultExt, "xls");
    EXPECT_TRUE(asked.filter.contains("*.xls"));
    ASSERT_EQ(services.messages().size(), 1u);
    // The text is compared exactly, with its CRLF pairs and its trailing runs of five spaces.
    EXPECT_EQ(services.messages()[0].text, "아래 경로로 저장하였습니다.     \r\n\r\n경로 : " + path + "     ");
    EXPECT_EQ(services.messages()[0].title, "저장성공");
    EXPECT_EQ(services.messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(stateOf(grid), before);

    // The file is read back with the test reader rather than platform/xls, so a writer fault
    // cannot hide behind a matching reader.
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << qPrintable(book.error);
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.name, "Sheet1");
    EXPECT_EQ(sheet.at(0, 0).text, "스타일");
    EXPECT_EQ(sheet.at(0, 0).hAlign, 2) << "headers centred";
    EXPECT_EQ(sheet.at(1, 1).text, "BOX");
    EXPECT_EQ(sheet.at(1, 2).text, "KG");
    EXPECT_EQ(sheet.at(2, 0).text, "HB24-100");
    EXPECT_EQ(sheet.at(3, 0).text, "O'NEIL");
    EXPECT_EQ(sheet.at(4, 0).text, "HB24-100 계");
    // Five rows: the two header rows and the three list rows, with nothing after them.
    EXPECT_EQ(sheet.rows.size(), 5u);
}

TEST_F(ListExportTest, RefusalsWriteNothing)
{
    // A cleared list: a message and no dialog.
    spread::SpreadModel cleared;
    // One row with no text in it counts as no data, so a message comes and no file name is asked
    // for.
    cleared.setMaxCols(3);
    cleared.setMaxRows(1);
    exportList(cleared, " 원단출고 조회");
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "조회된 데이타가 없습니다.     ");
    EXPECT_EQ(services.messages()[0].title, "내보내기");
    EXPECT_TRUE(services.saveRequests().empty());

    // Cancel: nothing shown, nothing written.
    services.queueSaveFileName(std::nullopt);
    exportList(grid, " 원단출고 조회");
    EXPECT_EQ(services.messages().size(), 1u);

    // An existing file and No: the old file stays.
    const QString path = pathOf("old.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    services.queueSaveFileName(path);
    // vbNo answers the overwrite question, so the file's three old bytes must still be there
    // afterwards.
    services.queueAnswer(ui::vbNo);
    exportList(grid, " 원단출고 조회");
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(services.messages()[1].text, "파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?     ");
    EXPECT_EQ(services.messages()[1].buttons, ui::Buttons::YesNo);
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old");
    EXPECT_EQ(stateOf(grid), before);

    // One row whose first cell holds text is a list.
    cleared.setText(1, 1, "x");
    services.queueSaveFileName(pathOf("one.xls"));
    exportList(cleared, " 원단출고 조회");
    // This only passes if the single row with "x" in its first cell is exported and not refused as
    // empty.
    EXPECT_EQ(services.messages().back().title, "저장성공");
}

TEST_F(ListExportTest, TheOverwriteQuestionAnswersWithKoreanButtons)
{
    // The Korean Qt translation is what gives QMessageBox's standard Yes and No buttons the texts
    // checked at the end.
    ASSERT_TRUE(ui::installQtKoreanTranslation());
    const QString path = pathOf("old.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QStringList buttons;
    {
        // The real dialogs are shown; the first handler expects the save dialog and the second the
        // overwrite question, and each fails the test if it gets another kind of window.
        qmtest::RealDialogs real(services);
        real.whenModal([&](QWidget &window) {
            auto *dialog = qobject_cast<QFileDialog *>(&window);
            ASSERT_NE(dialog, nullptr);
            // "fileNameEdit" is the object name of the line edit in Qt's own file dialog, so the
            // path is typed into it and the dialog accepted the way a user would.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        real.whenModal([&](QWidget &window) {
            auto *box = qobject_cast<QMessageBox *>(&window);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // The message box's text goes into the failure output, so a different box shows what
            // it asked.
            ASSERT_NE(box->button(QMessageBox::No), nullptr) << qPrintable(box->text());
            box->button(QMessageBox::No)->click();
        });
        exportList(grid, " 원단출고 조회");
        // Both counts are checked inside the block, while RealDialogs is still alive.
        EXPECT_EQ(real.unexpected(), 0);
        EXPECT_EQ(real.pending(), 0);
    }
    // The buttons are Korean with their mnemonics, Yes before No.
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("예(&Y)"), QStringLiteral("아니요(&N)")}));
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old");
}

TEST_F(ListExportTest, AFailureOnceTheHeadersAreInRestoresTheGridAndSaysWhy)
{
    // A writer that fails in the ordinary way, handing back its reason through the out parameter.
    const SheetWriter refuses = [](spread::SpreadModel &, const QString &, QString &reason, spread::ExportChanges &) {
        reason = "No space left on device";
        return false;
    };
    // A writer that throws, and first checks the grid as the export hands it over: the two header
    // rows added to the 3 data rows give 5, and protection is off.
    const SheetWriter throws = [](spread::SpreadModel &g, const QString &, QString &, spread::ExportChanges &) -> bool {
        EXPECT_EQ(g.maxRows(), 5);
        EXPECT_FALSE(g.protect());
        throw std::runtime_error("disk full");
    };
    const struct {
        SheetWriter writer;
        QString reason;
    } cases[] = {{refuses, "No space left on device"}, {throws, "disk full"}};
    for (const auto &c : cases) {
        services.queueSaveFileName(pathOf("x.xls"));
        exportList(grid, " 원단출고 조회", c.writer);
        EXPECT_EQ(services.messages().back().text, "저장을 실패하였습니다.     \r\n\r\n" + c.reason);
        EXPECT_EQ(services.messages().back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(stateOf(grid), before);
        // The header text is back in its header row, not left in a data row.
        EXPECT_EQ(grid.cellText(2, spread::kHeader + 1), "BOX");
    }

    // The file's own writer into a folder that is not there: the system's reason follows.
    services.queueSaveFileName(pathOf("gone/x.xls"));
    exportList(grid, " 원단출고 조회");
    EXPECT_EQ(services.messages().back().text, "저장을 실패하였습니다.     \r\n\r\n지정된 경로를 찾을 수 없습니다.");
    EXPECT_FALSE(QFile::exists(pathOf("gone/x.xls")));
}

TEST_F(ListExportTest, AnyNameTheFolderTakesIsSavedAndALongerOneIsRefusedInPlainWords)
{
    // File names of so many bytes, ".xls" included; a Hangul syllable takes three.
    const auto named = [](int bytes, bool hangul) {
        // For 251 bytes in Hangul: room is 247, which gives 82 syllables (246 bytes) and 1 "x",
        // and ".xls" brings the total to 251; for 255 bytes, 83 syllables and 2 "x".
        const QString ending = QStringLiteral(".xls");
        const int room = bytes - int(ending.size());
        return (hangul ? QString(room / 3, u'가') + QString(room % 3, u'x') : QString(room, u'x')) + ending;
    };
    const struct {
        int bytes;
        bool hangul;
    } legal[] = {{247, false}, {248, false}, {251, true}, {255, false}, {255, true}};
    for (const auto &c : legal) {
        const QString name = named(c.bytes, c.hangul);
        // This holds only where file names are encoded in UTF-8, with three bytes for each
        // syllable.
        ASSERT_EQ(QFile::encodeName(name).size(), c.bytes);
        services.queueSaveFileName(pathOf(name));
        exportList(grid, " 원단출고 조회");
        EXPECT_EQ(services.messages().back().title, "저장성공")
            << c.bytes << " bytes: " << qPrintable(services.messages().back().text);
        const xlstest::ReadBook book = xlstest::readXls(pathOf(name));
        ASSERT_TRUE(book.ok) << c.bytes << " bytes: " << qPrintable(book.error);
        EXPECT_EQ(book.sheets.at(0).at(2, 0).text, "HB24-100");
        EXPECT_EQ(stateOf(grid), before);
        // Each name is removed, so the next case and the check for an empty folder at the end
        // start from nothing.
        ASSERT_TRUE(QFile::remove(pathOf(name)));
    }

    // One byte more than the 255-byte names that were saved above.
    services.queueSaveFileName(pathOf(named(256, false)));
    exportList(grid, " 원단출고 조회");
    EXPECT_EQ(services.messages().back().text, "저장을 실패하였습니다.     \r\n\r\n파일 이름이나 경로가 너무 깁니다.");
    EXPECT_EQ(stateOf(grid), before);
    // Nothing is left behind, not even a part-written file under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ListExportTest, WhatACellOfTheFileCannotHoldIsWrittenAsFarAsItGoesAndNamedOnce)
{
    grid.setBlockMode(true);
    // A block from row 1 to row2 -1 in column 3 makes the whole column a number column of two
    // places with separators.
    grid.setCol(3), grid.setCol2(3), grid.setRow(1), grid.setRow2(-1);
    grid.setCellType(spread::CellNumber);
    grid.setTypeNumberDecPlaces(2);
    grid.setTypeNumberShowSep(true);
    grid.setBlockMode(false);
    const double largest = std::numeric_limits<double>::max();
    // The largest double and its negative give shown texts longer than a number cell of the file
    // holds; each must reach the file as a text cell with the shown text.
    ASSERT_TRUE(grid.setNumber(3, 1, largest));
    ASSERT_TRUE(grid.setNumber(3, 2, -largest));
    // One character more than a cell of the file holds; the file keeps the first kMaxCellChars of
    // them.
    grid.setText(1, 3, QString(xls::kMaxCellChars + 1, u'가'));
    // The shown texts are taken now, so the checks below compare with what the grid showed before
    // the export.
    const QString shownLargest = grid.cellText(3, 1), shownLeast = grid.cellText(3, 2);

    const QString path = pathOf("odd.xls");
    services.queueSaveFileName(path);
    exportList(grid, " 원단출고 조회");

    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(services.messages()[0].title, "저장성공");
    const ui::RecordedMessage &told = services.messages()[1];
    EXPECT_EQ(told.icon, ui::Icon::Exclamation);
    EXPECT_EQ(told.title, "내보내기");
    // Named where the file has them, below its two header rows.
    EXPECT_TRUE(told.text.contains("'KG' 열 3행")) << qPrintable(told.text);
    EXPECT_TRUE(told.text.contains("'스타일' 열 5행")) << qPrintable(told.text);
    // The second number, in grid row 2 (4행), is of the same kind as the first and is not named
    // again.
    EXPECT_FALSE(told.text.contains("4행")) << "the first cell of each kind alone";
    EXPECT_EQ(grid.cellText(3, 1), shownLargest);
    // The grid keeps its shown text and its 3 rows after the export.
    EXPECT_EQ(grid.maxRows(), 3);

    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << qPrintable(book.error);
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.at(2, 0).text, "HB24-100");
    EXPECT_EQ(sheet.at(2, 1).text, "12");
    EXPECT_EQ(sheet.at(2, 2).kind, xlstest::ReadCell::Text);
    EXPECT_EQ(sheet.at(2, 2).text, shownLargest);
    EXPECT_EQ(sheet.at(3, 2).kind, xlstest::ReadCell::Text);
    EXPECT_EQ(sheet.at(3, 2).text, shownLeast);
    EXPECT_EQ(sheet.at(3, 0).text, "O'NEIL");
    EXPECT_EQ(sheet.at(4, 0).text, QString(xls::kMaxCellChars, u'가'));
}

TEST_F(ListExportTest, AListLongerThanAFileHoldsIsRefusedBeforeAFileIsAsked)
{
    // 65,536 rows of a sheet less the two header rows.
    const struct {
        int rows;
        bool refused;
    } cases[] = {{65534, false}, {65535, true}, {499408, true}};
    for (const auto &c : cases) {
        grid.setMaxRows(c.rows);
        // Counts taken before each case, so each case checks only the requests and messages it
        // added.
        const size_t asked = services.saveRequests().size(), said0 = services.messages().size();
        if (!c.refused)
            services.queueSaveFileName(pathOf("long.xls"));
        exportList(grid, " 원단출고 조회");
        ASSERT_EQ(services.messages().size(), said0 + 1) << c.rows;
        const ui::RecordedMessage &said = services.messages().back();
        if (!c.refused) {
            EXPECT_EQ(said.title, "저장성공") << c.rows;
            continue;
        }
        EXPECT_EQ(services.saveRequests().size(), asked) << "no file is asked for";
        EXPECT_EQ(said.title, "내보내기");
        EXPECT_EQ(said.icon, ui::Icon::Exclamation);
        EXPECT_EQ(said.text, QStringLiteral("엑셀 파일(*.xls) 한 시트에는 65,536행까지 저장할 수 있어 저장을 취소합니다.\r\n"
                                            "목록은 65,534행까지 저장할 수 있으나 조회된 목록은 %1행입니다.     ")
                                 .arg(QLocale(QLocale::English).toString(c.rows)));
    }
}

} // namespace
