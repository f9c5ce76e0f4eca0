// The viewer on a report of the demo database: pages, zoom, printing through
// the print dialog and saving as PDF, every dialog answered by the script.
#include "platform/report/viewer/PageView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/Paths.h"
#include "testing/report/ReportTestSupport.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace report;
using reporttest::DemoHome;

namespace {

// Each test gets scripted UI services, which answer and record dialogs, save requests and
// messages, plus a temporary folder for output files.
class Viewer : public ::testing::Test {
protected:
    // setServices returns the services it replaces, so TearDown can put them back and one test's
    // scripted answers stay out of the next.
    void SetUp() override { m_previous = ui::setServices(&m_ui); }
    void TearDown() override { ui::setServices(m_previous); }

    // Runs the demo report for C001 and shows it from its first page; the report is returned so
    // tests can check against its own page count.
    std::shared_ptr<Report> shown(ReportViewer &viewer)
    {
        auto r = DemoHome::run(QStringLiteral("C001"));
        viewer.setReportSource(r);
        viewer.viewReport();
        return r;
    }

    DemoHome m_demo;
    ui::ScriptedServices m_ui;
    ui::Services *m_previous = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(Viewer, MovesBetweenPagesAndZooms)
{
    ReportViewer viewer;
    auto r = DemoHome::run(QStringLiteral("C001"));
    viewer.setReportSource(r);
    EXPECT_EQ(viewer.pageCount(), 0) << "nothing shows before the report is viewed";
    viewer.viewReport();
    const int pages = r->pageCount();
    ASSERT_GT(pages, 2);
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.showNextPage();
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.showLastPage();
    EXPECT_EQ(viewer.currentPage(), pages);
    // On the last page showNextPage stays put, because showPage clamps to 1..pageCount.
    // showPage(-3) clamps the same way to page 1, and showPreviousPage from page 1 asks for page 0
    // and stays on 1.
    viewer.showNextPage();
    EXPECT_EQ(viewer.currentPage(), pages);
    viewer.showPage(-3);
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.showPreviousPage();
    EXPECT_EQ(viewer.currentPage(), 1);

    auto *page = viewer.findChild<PageView *>();
    viewer.zoom(100);
    const QSize at100 = page->size();
    viewer.zoom(150);
    EXPECT_EQ(viewer.zoomPercent(), 150);
    // The 16-pixel desk on each side (32 in all) does not scale; only the page does. If the view
    // is 832 wide at 100%, it is 32 + 800 × 1.5 = 1232 at 150%, and the tolerance of 2 covers
    // rounding.
    EXPECT_NEAR(page->width(), 32 + (at100.width() - 32) * 1.5, 2);
    // zoom clamps to 10..400.
    viewer.zoom(5000);
    EXPECT_EQ(viewer.zoomPercent(), 400);
}

TEST_F(Viewer, PrintsTheChosenPagesThroughThePrintDialog)
{
    ReportViewer viewer;
    auto r = shown(viewer);
    const QString out = m_dir.filePath(QStringLiteral("printed.pdf"));

    // This first answer cancels the dialog, so printReport returns before printing and no file
    // appears.
    m_ui.onDialog([](QDialog &) { return int(QDialog::Rejected); });
    viewer.printReport();
    EXPECT_FALSE(QFileInfo::exists(out));

    // This second answer sends only page 2 to a PDF file. The document name is the one printReport
    // copies from the report.
    m_ui.onDialog([&](QDialog &dialog) {
        QPrinter *printer = dynamic_cast<QPrintDialog &>(dialog).printer();
        EXPECT_EQ(printer->docName(), "FKVQ0215");
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 2);
        return int(QDialog::Accepted);
    });
    viewer.printReport();
    EXPECT_EQ(m_ui.dialogs(), (std::vector<QString>{"인쇄", "인쇄"}));
    ASSERT_TRUE(QFileInfo::exists(out));
    // The text checks run only where reporttest::havePdfToText reports the tool is present. The
    // last text line, "2 / N", shows that page 2 alone was printed.
    if (reporttest::havePdfToText()) {
        const QStringList lines = reporttest::pdfLines(out);
        EXPECT_EQ(lines.last(), QStringLiteral("2 / %1").arg(r->pageCount()));
        EXPECT_EQ(lines.first(), "S/# 원사 입고.반품 현황");
    }
    EXPECT_TRUE(m_ui.messages().empty());
}

TEST_F(Viewer, SavesAsPdfWhereTheUserSays)
{
    ReportViewer viewer;
    shown(viewer);
    const QString out = m_dir.filePath(QStringLiteral("saved.pdf"));
    // The button at its place; the dialog starts where the export's does,
    // not in whatever folder the program was started from.
    viewer.resize(800, 600);
    viewer.show();
    QToolButton *pdf = nullptr;
    for (QToolButton *button : viewer.findChildren<QToolButton *>())
        if (button->text() == QStringLiteral("PDF 저장"))
            pdf = button;
    ASSERT_NE(pdf, nullptr);
    // An empty answer cancels the save dialog, so the click only records its request. The answer
    // queued next then has saveAsPdf write the file.
    m_ui.queueSaveFileName(std::nullopt);
    QTest::mouseClick(pdf, Qt::LeftButton, {}, pdf->rect().center());
    ASSERT_EQ(m_ui.saveRequests().size(), 1u);
    EXPECT_EQ(m_ui.saveRequests()[0].title, "PDF 저장");
    EXPECT_EQ(m_ui.saveRequests()[0].initialDir, win::programDirectory() + u'/');
    m_ui.queueSaveFileName(out);
    viewer.saveAsPdf();
    ASSERT_EQ(m_ui.saveRequests().size(), 2u);
    EXPECT_EQ(m_ui.saveRequests()[0].fileName, "FKVQ0215.pdf");
    EXPECT_TRUE(QFileInfo(out).size() > 0);
    EXPECT_TRUE(m_ui.messages().empty());

    // Writing into a folder that does not exist makes the export fail, and saveAsPdf shows the
    // error text as one exclamation message.
    m_ui.queueSaveFileName(QStringLiteral("/nonexistent-folder/saved.pdf"));
    viewer.saveAsPdf();
    ASSERT_EQ(m_ui.messages().size(), 1u);
    EXPECT_EQ(m_ui.messages()[0].text, "PDF 파일 saved.pdf을(를) 쓸 수 없습니다.");
    EXPECT_EQ(m_ui.messages()[0].icon, ui::Icon::Exclamation);
}

} // namespace
