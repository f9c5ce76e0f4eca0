// The chart control offscreen: pages of points, the screen-to-value mapping,
// pie rotation and marks, the JPEG picture, printing and the mouse events.
#include "platform/chart/Chart.h"

#include "platform/vb/Error.h"
#include "testing/support/DrawnText.h"
#include "testing/support/TestApplication.h"

#include <QImageReader>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace chart;

namespace {

// Builds a shown 640×400 chart of one series whose point i has the value 10·(i+1), the label
// P(i+1) and the colour (50+i,120,60). The left axis runs from 0 up to the largest value.
struct ShownChart {
    explicit ShownChart(SeriesKind kind, int points)
    {
        view.resize(640, 400);
        view.addSeries(kind);
        for (int i = 0; i < points; ++i)
            view.addPoint(10.0 * (i + 1), QStringLiteral("P%1").arg(i + 1), QColor(50 + i, 120, 60));
        view.setLeftMinimum(0);
        view.setLeftMaximum(10.0 * points);
        view.show();
        qmtest::settle();
        view.refresh();
    }
    // Members are built in declaration order, so the application exists before the Chart is built,
    // and the Chart is destroyed first.
    qmtest::AppInit init;
    Chart view;
};

// The figures the left axis draws, as the customer reads them from the bottom up.
QStringList leftAxisFigures(Chart &view)
{
    view.refresh();
    // The plot area is mapped from chart coordinates to the scene and then to view pixels, so that
    // its left edge divides axis figures from the plot.
    const QRectF plot = view.mapFromScene(view.chart()->mapRectToScene(view.chart()->plotArea())).boundingRect();
    qmtest::DrawnText drawn(view.size(), view.logicalDpiX());
    // The cast picks QWidget::render with a paint device, which the QGraphicsView::render overload
    // would otherwise hide.
    static_cast<QWidget &>(view).render(&drawn);
    // Keys are sorted in descending order so that the lowest baseline on screen comes first, which
    // reads the axis bottom-up. Runs that share a baseline are joined into one figure.
    std::map<double, QString, std::greater<>> byBaseline;
    for (const qmtest::DrawnRun &run : drawn.runsIn(QRectF(0, 0, plot.left(), view.height())))
        if (run.right <= plot.left())
            byBaseline[run.baseline] += run.text;
    QStringList figures;
    for (const auto &[baseline, text] : byBaseline)
        figures << text;
    return figures;
}

} // namespace

TEST(Chart, PageShowsItsPointsAndShiftMovesIt)
{
    ShownChart c(SeriesKind::Bar, 40);
    // With 15 points to a page, indices 0 to 14 have a position and index 15 reports (-1,-1).
    c.view.setMaxPointsPerPage(15);
    EXPECT_EQ(c.view.maxPointsPerPage(), 15);
    EXPECT_NE(c.view.pointPosition(0), QPoint(-1, -1));
    EXPECT_NE(c.view.pointPosition(14), QPoint(-1, -1));
    EXPECT_EQ(c.view.pointPosition(15), QPoint(-1, -1));

    // Shifting by 15 shows points 15 to 29.
    c.view.shiftBottomAxis(15);
    EXPECT_EQ(c.view.firstVisiblePoint(), 15);
    EXPECT_EQ(c.view.pointPosition(14), QPoint(-1, -1));
    EXPECT_NE(c.view.pointPosition(29), QPoint(-1, -1));
    // Without a limit check, and a new page size starts at the first point again.
    c.view.shiftBottomAxis(-20);
    // The shift is not clamped: 15 − 20 gives −5.
    EXPECT_EQ(c.view.firstVisiblePoint(), -5);
    c.view.setMaxPointsPerPage(10);
    EXPECT_EQ(c.view.firstVisiblePoint(), 0);
}

TEST(Chart, ScreenToValueFindsThePointUnderThePixel)
{
    for (SeriesKind kind : {SeriesKind::Line, SeriesKind::Bar}) {
        ShownChart c(kind, 40);
        c.view.setMaxPointsPerPage(15);
        c.view.shiftBottomAxis(10);
        // After a shift of 10 the page holds points 10 to 24, so the cases are its first, middle
        // and last points.
        for (int index : {10, 17, 24}) {
            const QPoint at = c.view.pointPosition(index);
            EXPECT_NEAR(c.view.xScreenToValue(at.x()), index, 0.05) << int(kind);
            // The expected value is 10·(index+1), which the bar heights or line points encode.
            EXPECT_NEAR(c.view.yScreenToValue(at.y()), 10.0 * (index + 1), 2.0) << int(kind);
        }
    }
}

TEST(Chart, LeftAxisTakesExactlyTheGivenRange)
{
    ShownChart c(SeriesKind::Line, 5);
    c.view.setLeftMinimum(-20);
    c.view.setLeftMaximum(52);
    c.view.refresh();
    // Point 4 carries the value 10·5 = 50.
    const QPoint top = c.view.pointPosition(4); // value 50
    EXPECT_NEAR(c.view.yScreenToValue(top.y()), 50, 1.0);
    EXPECT_EQ(c.view.leftMinimum(), -20);
    EXPECT_EQ(c.view.leftMaximum(), 52);
}

// Figures all equal leave the axis no span of their own, and a span of a few
// units read in whole figures repeats them ("0, 0, 1, 1, 1"): every figure
// drawn reads its tick, in as few decimals as that takes. Ordinary figures
// keep their five whole ones.
TEST(Chart, LeftAxisFiguresReadTheirTicks)
{
    const struct Case {
        const char *name;
        double value; // of every point
        double low, high;
        QStringList figures;
    } cases[] = {
        {"all 0", 0, 0, 0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"all 1, from 0", 1, 0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"all 5, no span", 5, 5, 5, {"0", "1", "2", "3", "4", "5"}},
        {"all 2, from 0", 2, 0, 2, {"0", "1", "2"}},
        {"all -3, no span", -3, -3, -3, {"-3", "-2", "-1", "0"}},
        {"all -3, up to 0", -3, -3, 0, {"-3", "-2", "-1", "0"}},
        {"all 0.3, from 0", 0.3, 0, 0.3, {"0.0", "0.1", "0.2", "0.3"}},
        {"all 1, from 0, with room", 1, 0, 1.04, {"0.00", "0.26", "0.52", "0.78", "1.04"}},
        {"ordinary", 12345, 0, 12345, {"0", "3086", "6173", "9259", "12345"}},
        {"ordinary, both signs", 250, -150, 250, {"-150", "-50", "50", "150", "250"}},
    };
    for (const Case &k : cases) {
        for (SeriesKind kind : {SeriesKind::Line, SeriesKind::Bar}) {
            // Each case and series kind gets a fresh application and Chart, so no state carries
            // over between them.
            qmtest::AppInit init;
            Chart view;
            view.resize(640, 400);
            view.addSeries(kind);
            for (int i = 0; i < 3; ++i)
                view.addPoint(k.value, QStringLiteral("P%1").arg(i + 1), Qt::blue);
            view.setLeftMinimum(k.low);
            view.setLeftMaximum(k.high);
            view.show();
            qmtest::settle();
            EXPECT_EQ(leftAxisFigures(view), k.figures) << k.name << ", kind " << int(kind);
            // The points lie on the axis at their figure, the bars reach them from 0.
            const QPoint at = view.pointPosition(1);
            EXPECT_NEAR(view.yScreenToValue(at.y()), k.value, std::max(1.0, std::abs(k.value)) * 0.02) << k.name;
            if (kind == SeriesKind::Bar && k.value != 0) {
                // Four pixels from the point toward 0, down for a positive value and up for a
                // negative one, must still lie inside the blue bar.
                EXPECT_EQ(view.picture().pixelColor(at.x(), at.y() + (k.value > 0 ? 4 : -4)), QColor(Qt::blue))
                    << k.name;
            }
            // What the caller gave stays as given.
            EXPECT_EQ(view.leftMinimum(), k.low) << k.name;
            EXPECT_EQ(view.leftMaximum(), k.high) << k.name;
        }
    }
}

TEST(Chart, PieTurnsAndCarriesItsMarks)
{
    ShownChart c(SeriesKind::Pie, 3);
    MarksLook marks = c.view.marks();
    marks.visible = true;
    marks.style = MarkLabelValue;
    c.view.setMarks(marks);
    SeriesLook look = c.view.seriesLook();
    look.pieRotation = 90;
    c.view.setSeriesLook(look);
    c.view.refresh();
    auto *pie = qobject_cast<QPieSeries *>(c.view.chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->pieStartAngle(), 180);
    ASSERT_EQ(pie->count(), 3);
    // With MarkLabelValue and the default value format, point 2 shows its label followed by
    // "20.00".
    EXPECT_EQ(pie->slices()[1]->label(), QStringLiteral("P2 20.00"));
    EXPECT_TRUE(pie->slices()[1]->isLabelVisible());
    // The third slice keeps its point's colour, 50+2 in red.
    EXPECT_EQ(pie->slices()[2]->brush().color(), QColor(52, 120, 60));
}

TEST(Chart, JpegIsWrittenAtTheAskedSize)
{
    ShownChart c(SeriesKind::Bar, 12);
    QTemporaryDir dir;
    // The file name mixes digits, a space and Hangul to exercise paths that are not ASCII.
    const QString path = dir.filePath(QStringLiteral("20140301 차트.jpg"));
    c.view.saveJpeg(path, 600, 380);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(600, 380));

    // What a caller lays over the chart stays out of its picture.
    QWidget over(&c.view);
    QPalette red = over.palette();
    red.setColor(QPalette::Window, Qt::red);
    over.setPalette(red);
    over.setAutoFillBackground(true);
    over.setGeometry(0, 0, 40, 40);
    over.show();
    EXPECT_NE(c.view.picture().pixelColor(10, 10), QColor(Qt::red));

    // A missing folder and a folder without rights come back as errors.
    try {
        c.view.saveJpeg(dir.filePath(QStringLiteral("none/x.jpg")), 100, 100);
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errPathNotFound);
    }
    // Rights do not hold back the superuser, so only others see the refusal.
    if (geteuid() != 0) {
        // Only read and execute are left for the owner, so no new file can be written in the
        // folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        try {
            c.view.saveJpeg(dir.filePath(QStringLiteral("locked.jpg")), 100, 100);
            ADD_FAILURE() << "no error for a read-only folder";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), vb::errPermissionDenied);
        }
        // Write rights come back so that the temporary folder can be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(Chart, PrintsOneLandscapePage)
{
    ShownChart c(SeriesKind::Line, 8);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    c.view.printLandscape(printer, 15);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A PDF larger than 1000 bytes is taken as a sign that a page was drawn.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("chart.pdf"))).size(), 1000);
}

TEST(Chart, ReportsClicksAndMovesInPixels)
{
    ShownChart c(SeriesKind::Bar, 5);
    QSignalSpy clicks(&c.view, &Chart::Click);
    QSignalSpy moves(&c.view, &Chart::MouseMove);
    // Moving before clicking ensures at least one MouseMove. Its arguments 1 and 2 carry x and y
    // in viewport pixels.
    QTest::mouseMove(c.view.viewport(), QPoint(120, 90));
    QTest::mouseClick(c.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(1).toInt(), 120);
    EXPECT_EQ(moves.last().at(2).toInt(), 90);
}
