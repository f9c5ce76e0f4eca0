// The graph window as the user sees it, as a line, bar and pie chart of the
// demo sheet: pictures for review, which scripts/looks writes.
#include "app/grid/graph/tests/GraphFixture.h"

#include "platform/spread/SpreadView.h"
#include "testing/support/LookPath.h"

#include <QHeaderView>
#include <cmath>

using namespace graphtest;

TEST_F(GraphTest, LookAsLineBarAndPie)
{
    QM_LOOK_ONLY();
    open(kYarnCol, kQtyCol, QStringLiteral("원사 입고 현황"));
    struct Shot {
        int type;
        const char *file;
    } shots[] = {{1, "graph_bar.png"}, {0, "graph_line.png"}, {2, "graph_pie.png"}};
    for (const Shot &s : shots) {
        choose(s.type);
        if (s.type != 2) {
            // The cross-hair over the third point, as a user reads a value.
            const QPoint at = window->chtGraph->pointPosition(2);
            emit window->chtGraph->MouseMove(0, at.x() + 3, at.y() + 12);
        }
        settle();
        qmtest::keepLook(*window, QString::fromUtf8(s.file));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->chtGraph->viewport(), &leave);
    }
}

namespace {

// Relative luminance contrast between two colours, as the accessibility guidelines reckon it.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(GraphTest, ValueMarksStayWholeAndReadableInsideThePlot)
{
    // Fifteen bars, tall and low by turns so that each mark stands apart; the
    // tallest last, as a yarn's 10,507.40 at the page's right end.
    QStringList xs, ys;
    for (int i = 0; i < 15; ++i) {
        xs << QStringLiteral("A%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ys << (i == 14 ? QStringLiteral("10507.4") : i % 2 ? QStringLiteral("1200") : QString::number(9000 + 100 * i));
    }
    const auto grid = smallGrid(xs, ys);
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("데모"), {}, {}, true);
    settle();
    chart::Chart &chart = *window->chtGraph;
    ASSERT_EQ(chart.seriesKind(), chart::SeriesKind::Bar);
    ASSERT_EQ(chart.pointCount(), 15);
    for (bool in3D : {false, true}) {
        window->chkView3D->setChecked(in3D);
        window->chkViewValue->setChecked(false);
        settle();
        const QImage bare = chart.grab().toImage();
        window->chkViewValue->setChecked(true);
        settle();
        const QImage marked = chart.grab().toImage();
        qmtest::keepLook(marked, in3D ? QStringLiteral("graph_marks_3d.png") : QStringLiteral("graph_marks_2d.png"));
        ASSERT_EQ(bare.size(), marked.size());
        const QRect plot = chart.mapFromScene(chart.chart()->mapRectToScene(chart.chart()->plotArea())).boundingRect();
        const int step = chart.pointPosition(1).x() - chart.pointPosition(0).x();
        const QFontMetrics metrics(chart.marks().font);
        for (int i = 0; i < 15; ++i) {
            const QString mark = chart.markOf(i);
            const QPoint at = chart.pointPosition(i);
            // The mark's ink: what the marks add near their point.
            QRect ink;
            double strongest = 0;
            for (int y = std::max(0, at.y() - 45); y < std::min(marked.height(), at.y() + 45); ++y)
                for (int x = std::max(0, at.x() - step); x < std::min(marked.width(), at.x() + step); ++x) {
                    const QRgb on = marked.pixel(x, y), off = bare.pixel(x, y);
                    if (on == off)
                        continue;
                    ink |= QRect(x, y, 1, 1);
                    strongest = std::max(strongest, contrast(on, off));
                }
            const QString what = QStringLiteral("%1 %2 (%3)").arg(in3D ? u"3D" : u"2D").arg(i + 1).arg(mark);
            ASSERT_FALSE(ink.isEmpty()) << qPrintable(what);
            EXPECT_TRUE(plot.adjusted(-1, -1, 1, 1).contains(ink)) << qPrintable(what) << ": outside the plot";
            EXPECT_GE(ink.width(), metrics.horizontalAdvance(mark) - 4) << qPrintable(what) << ": cut";
            EXPECT_GE(strongest, 3.0) << qPrintable(what) << ": hard to read on what it lies on";
        }
    }
}

TEST_F(GraphTest, ListHeadingStandsOverTheItems)
{
    for (int col : {kStyleCol, kYarnCol}) {
        open(col, kQtyCol);
        QHeaderView &header = *window->SS_TXT->view()->horizontalHeader();
        const QImage picture = header.grab().toImage();
        qmtest::keepLook(picture, QStringLiteral("graph_list_heading_%1.png").arg(col));
        // The colour column and the items: the heading's dark ink between their outer edges.
        const int left = header.sectionViewportPosition(0),
                  right = header.sectionViewportPosition(1) + header.sectionSize(1);
        QRect ink;
        for (int y = 2; y < picture.height() - 2; ++y)
            for (int x = left + 2; x < right - 2; ++x)
                if (qGray(picture.pixel(x, y)) < 96)
                    ink |= QRect(x, y, 1, 1);
        const QString caption = window->xCaption();
        EXPECT_GE(ink.width(), header.fontMetrics().horizontalAdvance(caption) * 8 / 10) << qPrintable(caption);
    }
}

TEST_F(GraphTest, ThreeDFacesStayOffTheTitleAndInsideThePlot)
{
    // One point: the widest bar, at the top of its scale, with the deepest faces.
    const auto grid = smallGrid({QStringLiteral("A01")}, {QStringLiteral("100")});
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("데모"), {}, {}, true);
    settle();
    chart::Chart &chart = *window->chtGraph;
    const auto plotOf = [&] {
        return chart.mapFromScene(chart.chart()->mapRectToScene(chart.chart()->plotArea())).boundingRect();
    };
    // The bar again in a wider window: the room follows the faces' depth.
    struct Kind {
        int type;
        const char *name;
        int width;
    } kinds[] = {{1, "bar", 0}, {0, "line", 0}, {1, "bar wider", 1260}};
    for (const Kind &k : kinds) {
        choose(k.type);
        window->chkView3D->setChecked(false);
        settle();
        ASSERT_EQ(chart.leftMaximum(), chart.point(0).value) << k.name;
        // The title's rows: its blue ink above the plot, drawn flat.
        const QImage flat = chart.picture();
        int titleBottom = -1;
        for (int y = 0; y < plotOf().top(); ++y)
            for (int x = 0; x < flat.width(); ++x)
                if (flat.pixel(x, y) == qRgb(0, 0, 255))
                    titleBottom = y;
        ASSERT_GE(titleBottom, 0) << k.name << ": no title found";

        window->chkView3D->setChecked(true);
        settle();
        ASSERT_TRUE(chart.view3D());
        if (k.width) {
            const int before = chart.width();
            window->resize(k.width, window->height());
            settle();
            ASSERT_GT(chart.width(), before + 100) << k.name;
        }
        const QImage solid = chart.picture();
        qmtest::keepLook(solid,
                         QStringLiteral("graph_3d_one_%1.png").arg(QString::fromLatin1(k.name).replace(u' ', u'_')));
        // The faces' colours: a bar's front, top, side and outline and the wall's edge; the line's grey border.
        const QColor colour = k.type == 1 ? chart.point(0).colour : window->lineColour();
        const std::vector<QRgb> faces =
            k.type == 1 ? std::vector<QRgb>{colour.rgb(), colour.lighter(125).rgb(), colour.darker(140).rgb(),
                                            colour.darker(170).rgb(), qRgb(0, 0, 192)}
                        : std::vector<QRgb>{colour.rgb(), qRgb(128, 128, 128)};
        const auto facesIn = [&](const QRect &area) {
            int found = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    found += std::find(faces.begin(), faces.end(), solid.pixel(x, y)) != faces.end();
            return found;
        };
        EXPECT_EQ(facesIn(QRect(0, 0, solid.width(), titleBottom + 1)), 0) << k.name << ": over the title";
        const int right = plotOf().right() + 1;
        EXPECT_EQ(facesIn(QRect(right, 0, solid.width() - right, solid.height())), 0)
            << k.name << ": right of the plot";
    }
}
