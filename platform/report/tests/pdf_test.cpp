// A report written as PDF and read back by an independent reader (pdftotext
// of poppler-utils): the lines a reader sees, Hangul included.
#include "platform/report/Layout.h"
#include "platform/report/Renderer.h"
#include "platform/report/TemplateReader.h"
#include "testing/report/ReportTestSupport.h"
#include "testing/support/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// The template has a page header with a title and the USER formula, and a detail band of STYLE and
// QTY formatted as "#,##0.00". The report footer holds a rule, a label and the QTY sum, and the
// page footer holds the page number.
const char *kReport = R"(page size=A4 margins=1000,1000,1000,1000 font="굴림체" size=10
data procedure=P
formula USER
band page-header height=900
text x=0 y=0 w=9000 h=500 text="원사 입고 현황" font="굴림" size=16 bold align=center
formula x=0 y=500 w=9000 h=300 name=USER align=right
band detail height=300
field x=0 y=0 w=3000 h=300 name=STYLE
field x=3000 y=0 w=2000 h=300 name=QTY format="#,##0.00" align=right
band report-footer height=400
line x1=0 y1=20 x2=9000 y2=20
text x=0 y=50 w=3000 h=300 text="합계"
sum x=3000 y=50 w=2000 h=300 name=QTY format="#,##0.00" align=right
band page-footer height=300
page-number x=0 y=0 w=9000 h=300 align=center
)";

TEST(PdfOutput, ReadsBackWithItsLinesAndHangul)
{
    // The test reads the PDF back with an external program, so it is skipped rather than failed
    // where pdftotext is not installed.
    if (!reporttest::havePdfToText())
        GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
    qmtest::app();
    const Template t = parseTemplate(QString::fromUtf8(kReport), QStringLiteral("PDF.RPT"));
    ReportData data;
    data.columns = QStringList{"STYLE", "QTY"};
    // The QTY values are a number, a numeric string and an empty Variant. The sum comes to 1234.5
    // + 0.25 = 1234.75. The empty third value prints nothing, so that line reads only "O'Neil".
    data.rows = {{com::Variant(QStringLiteral("면셔츠")), com::Variant(1234.5)},
                 {com::Variant(QStringLiteral("니트-22")), com::Variant(QStringLiteral("0.25"))},
                 {com::Variant(QStringLiteral("O'Neil")), com::Variant()}};
    // The one text in the third argument fills the template's one formula, USER. It is read back
    // as the second line, under the title.
    const LaidOutReport laidOut = layoutReport(t, data, {QStringLiteral("출력자 : 홍길동")});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    exportPdf(laidOut, path, QStringLiteral("PDF"));
    // Text is expected in page order. Field texts on one band line come back joined by a space,
    // and the page-number item reads "1 / 1" for a single page.
    EXPECT_EQ(reporttest::pdfLines(path), (QStringList{"원사 입고 현황", "출력자 : 홍길동", "면셔츠 1,234.50", "니트-22 0.25",
                                           "O'Neil", "합계 1,234.75", "1 / 1"}));
}

TEST(PdfOutput, UnwritablePathIsAReportError)
{
    qmtest::app();
    const Template t = parseTemplate(QString::fromUtf8(kReport), QStringLiteral("PDF.RPT"));
    // A report with no rows is enough here, because only the write is under test.
    const LaidOutReport laidOut = layoutReport(t, ReportData{{"STYLE", "QTY"}, {}}, {QString()});
    // The parent folders of the path do not exist, so the write cannot succeed. exportPdf must
    // report this by throwing ReportError.
    EXPECT_THROW(exportPdf(laidOut, QStringLiteral("/nonexistent-folder/x/report.pdf"), QStringLiteral("PDF")),
                 ReportError);
}

} // namespace
