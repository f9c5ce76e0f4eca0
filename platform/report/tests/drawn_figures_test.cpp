// Figures where the page draws them: a paint device records every glyph run
// with its place, font and width, because a PDF's text layer keeps the whole
// text even where the page cuts it, and a cut figure reads as another one.
#include "platform/report/Layout.h"
#include "platform/report/Renderer.h"
#include "platform/report/TemplateReader.h"
#include "testing/report/ReportTestSupport.h"
#include "testing/support/DrawnText.h"
#include "testing/support/LookPath.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A figure may be drawn smaller than its template says, but not below this.
constexpr double kReadablePoints = 6.0;

// One glyph run as painted, in twips: from left to right along the baseline.
struct DrawnRun {
    QString text;
    double left = 0, right = 0, baseline = 0;
    double points = 0;
};

// A sheet of paper at a printer's resolution that keeps what is drawn on it.
constexpr int kDpi = 1200;

// The glyph runs of one page as the renderer paints them for a printer.
std::vector<DrawnRun> drawnRuns(const LaidOutReport &report, int pageIndex)
{
    qmtest::DrawnText page(report.paper * kDpi / 1440, kDpi);
    QPainter painter(&page);
    renderPage(painter, report, pageIndex, kDpi / 1440.0);
    painter.end();
    constexpr double twipsPerPixel = 1440.0 / kDpi;
    std::vector<DrawnRun> runs;
    for (const qmtest::DrawnRun &run : page.runs())
        // The font's pixels are twips: the renderer scales the painter to twips.
        runs.push_back({run.text, run.left * twipsPerPixel, run.right * twipsPerPixel, run.baseline * twipsPerPixel,
                        run.font.pixelSize() / 20.0});
    return runs;
}

bool isFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    return figure.match(text).hasMatch();
}

// What the page shows in a text item's box: the runs on its line that reach
// into it, left to right.
std::vector<DrawnRun> runsIn(const std::vector<DrawnRun> &runs, const QRect &box)
{
    std::vector<DrawnRun> out;
    for (const DrawnRun &run : runs)
        if (run.baseline > box.top() && run.baseline <= box.bottom() + 1 && run.right > box.left() &&
            run.left < box.right() + 1)
            out.push_back(run);
    std::sort(out.begin(), out.end(), [](const DrawnRun &a, const DrawnRun &b) { return a.left < b.left; });
    return out;
}

// A figure is drawn whole inside its box at a readable size, or its box is
// filled with "#"; nothing of it reaches outside the box, where it would be
// cut or would run into the next figure.
::testing::AssertionResult drawnWhole(const std::vector<DrawnRun> &runs, const QRect &box, const QString &figure)
{
    const std::vector<DrawnRun> in = runsIn(runs, box);
    QString shown;
    for (const DrawnRun &run : in)
        shown += run.text;
    auto failure = [&] {
        auto f = ::testing::AssertionFailure() << '"' << figure.toStdString() << "\" in the box " << box.left() << ".."
                                               << box.right() + 1 << " shows";
        for (const DrawnRun &run : in)
            f << " \"" << run.text.toStdString() << "\" at " << run.left << ".." << run.right << " in " << run.points
              << " pt;";
        return f;
    };
    const bool hashes = !shown.isEmpty() && shown.count(u'#') == shown.size();
    if (shown != figure && !hashes)
        return failure();
    const double slack = 0.5;
    for (const DrawnRun &run : in)
        if (run.left < box.left() - slack || run.right > box.right() + 1 + slack || run.points < kReadablePoints)
            return failure();
    return ::testing::AssertionSuccess();
}

// A one-line page holding a single text item, laid out as a template would.
LaidOutReport pageWith(const QString &text, int width, Qt::Alignment align, bool bold)
{
    LaidOutReport r;
    r.paper = QSize(16840, 11900);
    r.fonts.push_back({QStringLiteral("굴림체"), 9, bold, false});
    PageItem item;
    item.rect = QRect(600, 600, width, 300);
    item.align = align;
    item.text = text;
    r.pages.push_back({{item}});
    return r;
}

// The printed notice's sum boxes are 1150 twips in bold 9 pt: fourteen
// characters and more do not fit them at that size.
TEST(DrawnFigures, AFigureTooWideForItsBoxIsDrawnWholeSmallerOrFilledWithHashes)
{
    qmtest::app();
    enum Shown { AtItsSize, Smaller, Hashes };
    const struct {
        const char *text;
        Shown shown;
    } cases[] = {
        {"1,234.50", AtItsSize},
        {"-10,000,000.00", Smaller},
        {"100,000,000.00", Smaller},
        {"275,887,155.15", Smaller},
        {"-275,041,660.52", Smaller},
        {"-58,263,373.01", Smaller},
        {"-1,234,567,890,123,456,789.00", Hashes},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const LaidOutReport r = pageWith(text, 1150, Qt::AlignRight, true);
        const std::vector<DrawnRun> runs = drawnRuns(r, 0);
        const QRect box = r.pages[0].items[0].rect;
        EXPECT_TRUE(drawnWhole(runs, box, text));
        ASSERT_FALSE(runs.empty());
        const Shown shown = runs.front().text.startsWith(u'#') ? Hashes
                            : runs.front().points < 9           ? Smaller
                                                                : AtItsSize;
        EXPECT_EQ(shown, c.shown);
    }
}

// A name is no figure: a name too long for its box keeps its size and start
// and is cut at the box's end, as before, rather than drawn too small to read.
TEST(DrawnFigures, ANameTooLongForItsBoxKeepsItsSizeAndStart)
{
    qmtest::app();
    const QString name = QStringLiteral("COTTON/SPANDEX-JERSEY-30S");
    const LaidOutReport r = pageWith(name, 1150, Qt::AlignLeft, false);
    const std::vector<DrawnRun> runs = drawnRuns(r, 0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().text, name);
    EXPECT_NEAR(runs.front().left, 600, 0.5);
    EXPECT_EQ(runs.front().points, 9);
}

// Every column a template shows or sums: number columns (those it prints
// with a number mask) and the rest.
void templateColumns(const Template &t, QStringList &numbers, QStringList &texts)
{
    for (const Band &band : t.bands)
        for (const ReportObject &o : band.objects) {
            if (o.kind != ObjectKind::Field && o.kind != ObjectKind::Sum)
                continue;
            const bool number = o.format.contains(u'0') || o.format.contains(u'#');
            (number ? numbers : texts) << o.name.toUpper();
        }
    for (const QString &g : t.groups)
        texts << g.toUpper();
    numbers.removeDuplicates();
    texts.removeDuplicates();
    for (const QString &n : numbers)
        texts.removeAll(n);
}

// Two groups of every group field with two lines each, every number column
// holding value: the lines, each group's sums and the total all large.
ReportData bigFigures(const Template &t, double value)
{
    QStringList numbers, texts;
    templateColumns(t, numbers, texts);
    ReportData data;
    data.columns = texts + numbers;
    for (int r = 0; r < 4; ++r) {
        std::vector<com::Variant> row;
        for (qsizetype c = 0; c < texts.size(); ++c)
            row.emplace_back(QStringLiteral("G%1").arg(r / 2 + 1));
        for (qsizetype c = 0; c < numbers.size(); ++c)
            row.emplace_back(value);
        data.rows.push_back(std::move(row));
    }
    return data;
}

QStringList shippedTemplates()
{
    const QDir folder(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA"));
    QStringList out;
    for (const QString &name : folder.entryList({QStringLiteral("*.RPT")}, QDir::Files, QDir::Name))
        out << folder.filePath(name);
    return out;
}

// Every shipped template printed with figures of a hundred million and more
// and of minus ten million and less in every box, its narrowest included.
TEST(DrawnFigures, EveryShippedTemplatePrintsLargeFiguresWhole)
{
    qmtest::app();
    const QStringList templates = shippedTemplates();
    ASSERT_GE(templates.size(), 5);
    for (const QString &path : templates) {
        const Template t = readTemplateFile(path);
        for (const double value : {999'999'999.99, -99'999'999.99}) {
            SCOPED_TRACE(QStringLiteral("%1 with %2").arg(t.name).arg(value, 0, 'f', 2).toStdString());
            const LaidOutReport r = layoutReport(t, bigFigures(t, value), {});
            int figures = 0;
            for (size_t p = 0; p < r.pages.size(); ++p) {
                const std::vector<DrawnRun> runs = drawnRuns(r, int(p));
                for (const PageItem &item : r.pages[p].items)
                    if (item.kind == PageItem::Text && isFigure(item.text)) {
                        ++figures;
                        EXPECT_TRUE(drawnWhole(runs, item.rect, item.text));
                    }
            }
            EXPECT_GT(figures, 0);
            if (value < 0) {
                QImage look(r.paper / 10, QImage::Format_RGB32);
                look.fill(Qt::white);
                QPainter painter(&look);
                renderPage(painter, r, int(r.pages.size()) - 1, 0.1);
                painter.end();
                qmtest::keepLook(look, QStringLiteral("report-large-figures-%1.png").arg(t.name));
            }
        }
    }
}

} // namespace
