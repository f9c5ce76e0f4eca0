// Grid cells into points: grouping, skipped rows, the sort and its exception,
// figures and captions, and the pie's plan.
#include "app/grid/graph/GraphData.h"

#include "platform/win/Cp949.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

using namespace gridkit;

namespace {

// A grid of texts; the value of a cell is its text unless set apart.
struct TableGrid : GraphSource {
    std::vector<QStringList> rows; // row r = rows[r - 1], column c = rows[r - 1][c - 1]
    // Each entry is a (column, row) cell that continuesSpan reports as lying inside a span begun
    // elsewhere; those cells are expected to give no point.
    std::set<std::pair<int, int>> spanned;
    // Overrides of value() keyed by (column, row), so a cell can show one text and hold another;
    // cells without an entry hold their text.
    std::map<std::pair<int, int>, QString> values;

    int maxRows() const override { return int(rows.size()); }
    // The widest row sets the column count, so a short row still answers text() for the columns it
    // lacks.
    int maxCols() const override
    {
        int n = 0;
        for (const QStringList &r : rows)
            n = std::max(n, int(r.size()));
        return n;
    }
    // Rows are 1-based and must lie in 1..rows.size(); a column past a short row's end yields an
    // empty string through QStringList::value.
    QString text(int col, int row) const override { return rows[size_t(row - 1)].value(col - 1); }
    QString value(int col, int row) const override
    {
        const auto v = values.find({col, row});
        return v != values.end() ? v->second : text(col, row);
    }
    bool continuesSpan(int col, int row) const override { return spanned.count({col, row}) > 0; }
};

QStringList row(std::initializer_list<const char *> cells)
{
    QStringList out;
    for (const char *c : cells)
        out << QString::fromUtf8(c);
    return out;
}

std::vector<QString> labelsOf(std::initializer_list<const char *> texts)
{
    std::vector<QString> out;
    for (const char *t : texts)
        out.push_back(QString::fromUtf8(t));
    return out;
}

} // namespace

TEST(GraphPoints, CollectGroupsAndSkips)
{
    struct Case {
        const char *name;
        TableGrid grid;
        std::vector<QString> labels;
        std::vector<double> values;
    };
    // A number cell shows its figure grouped and holds it plain.
    TableGrid grouping;
    // "A" and "a" stay two groups, and groups keep the order each label first appears: A is 10
    // from row 1 plus 1234.5 from row 3 = 1244.5.
    grouping.rows = {row({"A", "10"}), row({"a", "5"}), row({"A", "1,234.5"}), row({"B", "7"})};
    // Column 2, row 3: the grouped text "1,234.5" holds the plain 1234.5.
    grouping.values = {{{2, 3}, QStringLiteral("1234.5")}};
    // Texts the lists' figure reader refuses, which a list shows in a text
    // cell and leaves out of its sums, as the runtime's conversions would
    // not (16 for "&H10"), and figures beyond a double, which no grid shows.
    TableGrid refused;
    // Only A's "5.00" survives, so A is 5 and B, C and D yield no point at all.
    refused.rows = {row({"A", "&H10"}),  row({"A", "1,234.50"}), row({"A", "5.00"}),
                    row({"B", "1e999"}), row({"C", "Inf"}),      row({"D", "-Inf"})};
    TableGrid skipped;
    // A blank cell and a word drop their rows; a negative figure such as D's -2 is kept.
    skipped.rows = {row({"A", ""}), row({"B", "word"}), row({"C", "3"}), row({"D", "-2"})};
    // Totals are skipped everywhere, the first qualifying row included.
    TableGrid totals;
    // The first row's label and a third column reading " 소계 " with spaces around it both mark
    // totals, so A is 10, not 15.
    totals.rows = {row({"합계", "100", ""}), row({"A", "10", ""}), row({"A", "5", " 소계 "}), row({"B", "7", ""})};
    TableGrid spans;
    spans.rows = {row({"A", "10"}), row({"B", "10"}), row({"C", "4"})};
    // Column 2, row 2 continues a span, so B's 10 is not read and B disappears.
    spans.spanned = {{2, 2}};
    // The value the grid holds counts, not the text it shows.
    TableGrid values;
    values.rows = {row({"A", "1,000"}), row({"B", "2"})};
    // Row 1 shows "1,000" but holds 1000.25, and the point takes 1000.25.
    values.values = {{{2, 1}, QStringLiteral("1000.25")}};
    TableGrid empty;
    // The total row is skipped and "x" is no figure, so both lists come back empty.
    empty.rows = {row({"합계", "1"}), row({"A", "x"})};

    const Case cases[] = {
        {"grouping", grouping, labelsOf({"A", "a", "B"}), {1244.5, 5, 7}},
        {"non-numbers", skipped, labelsOf({"C", "D"}), {3, -2}},
        {"refused texts", refused, labelsOf({"A"}), {5}},
        {"totals", totals, labelsOf({"A", "B"}), {10, 7}},
        {"span continuations", spans, labelsOf({"A", "C"}), {10, 4}},
        {"grid values", values, labelsOf({"A", "B"}), {1000.25, 2}},
        {"nothing", empty, {}, {}},
    };
    for (const Case &c : cases) {
        // Column 1 gives the labels and column 2 the values.
        const GraphPoints p = collectPoints(c.grid, 1, 2);
        EXPECT_EQ(p.labels, c.labels) << c.name;
        EXPECT_EQ(p.values, c.values) << c.name;
    }
}

TEST(GraphPoints, SortUnlessCompanyOrCustomerAxis)
{
    struct Case {
        const char *caption;
        bool keeps;
    } cases[] = {{"거래처명", true}, {"업체", true}, {"원사명", false}, {"STYLE NO", false}};
    for (const Case &c : cases)
        EXPECT_EQ(keepsGridOrder(QString::fromUtf8(c.caption)), c.keeps) << c.caption;

    std::vector<QString> labels = labelsOf({"면사", "b", "A", "C", "가공"});
    std::vector<double> values = {1, 2, 3, 4, 5};
    // The values move with their labels. Latin letters come first with case ignored (A, b, C),
    // then Hangul, so "면사" with 1 moves from first to last.
    fnGraphSort(labels, values);
    EXPECT_EQ(labels, labelsOf({"A", "b", "C", "가공", "면사"}));
    EXPECT_EQ(values, (std::vector<double>{3, 2, 4, 5, 1}));
}

TEST(GraphPoints, FiguresAndRatios)
{
    struct Case {
        const char *name;
        GraphPoints points;
        std::vector<double> ratios;
        double total, maxValue, minValue;
        int labelBytes;
    } cases[] = {
        {"mixed", {labelsOf({"ABCD", "B"}), {30, 10}}, {75, 25}, 40, 30, 0, 4},
        {"all negative", {labelsOf({"가나다라마", "B"}), {-30, -10}}, {75, 25}, -40, 0, -30, 10},
        {"total zero", {labelsOf({"A", "B"}), {5, -5}}, {0, 0}, 0, 5, -5, 1},
        {"none", {}, {}, 0, 0, 0, 0},
    };
    // Traced for "mixed": total 40, and the shares are 30/40 = 75 and 10/40 = 25 percent. The
    // minimum stays at 0 although no value is below 10, and for all negative values the maximum
    // stays at 0. A zero total gives 0 shares instead of dividing by zero.
    for (const Case &c : cases) {
        // The label width is counted in CP949 bytes: "ABCD" gives 4, and five Hangul syllables
        // give 10.
        const GraphFigures f = figuresOf(c.points, win::cp949Length);
        EXPECT_EQ(f.ratios, c.ratios) << c.name;
        EXPECT_EQ(f.total, c.total) << c.name;
        EXPECT_EQ(f.maxValue, c.maxValue) << c.name;
        EXPECT_EQ(f.minValue, c.minValue) << c.name;
        EXPECT_EQ(f.count, c.points.count()) << c.name;
        EXPECT_EQ(f.labelBytes, c.labelBytes) << c.name;
    }
}

TEST(GraphPoints, CaptionsAndTitles)
{
    // An empty given caption falls back to the column's caption; a non-empty one replaces it.
    EXPECT_EQ(xCaptionOf({}, QStringLiteral("원사명")), QStringLiteral("원사명"));
    EXPECT_EQ(xCaptionOf(QStringLiteral("거래처"), QStringLiteral("원사명")), QStringLiteral("거래처"));
    EXPECT_EQ(yCaptionOf({}, QStringLiteral("금일입고")), QStringLiteral("금일입고"));
    EXPECT_EQ(yCaptionOf(QStringLiteral("금일입고"), QStringLiteral("금일입고")), QStringLiteral("금일입고"));
    // A given Y caption equal to the column's caption is not doubled, and a caption starting with
    // "(" is appended after a space.
    EXPECT_EQ(yCaptionOf(QStringLiteral("(kg)"), QStringLiteral("금일입고")), QStringLiteral("금일입고 (kg)"));

    struct Case {
        const char *y;
        const char *title;
    } titles[] = {
        {"입고량(kg)", "원사명 별 입고량"},
        {"입고\r\n수량", "원사명 별 입고수량"},
        {"중량(㎏)", "원사명 별 중량"},
        {"오더량", "원사명 별 오더량"},
    };
    // The title drops a bracketed unit, including "(㎏)", and the CRLF inside a caption, then joins
    // the two with " 별 ".
    for (const Case &c : titles)
        EXPECT_EQ(chartTitleOf(QStringLiteral("원사명"), QString::fromUtf8(c.y)), QString::fromUtf8(c.title));
    EXPECT_EQ(windowCaptionOf(QStringLiteral("일일 소요량")), QStringLiteral("Graph [일일 소요량]"));
}

TEST(GraphPoints, PointColoursStayInTheirRanges)
{
    // A fixed seed makes the 500 draws the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i) {
        const QColor c = randomPointColour(random);
        // Red and green stay within 50..249 and blue within 0..99.
        ASSERT_TRUE(c.red() >= 50 && c.red() <= 249 && c.green() >= 50 && c.green() <= 249 && c.blue() <= 99);
    }
}

TEST(GraphPie, SlicesOthersAndLeftOut)
{
    using F = PieFate;
    const QString both = QStringLiteral(
        "※ [주] : 비율이 1% 이하인 값은 기타로 표시, 0 이거나 0 보다 작은값은 표시 않됨");
    const QString tooLarge = QStringLiteral("너무 큰값은 표시 않됨");
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        std::vector<double> values;
        std::vector<F> fates;
        double othersSum;
        QString note;
    } cases[] = {
        {"plain", {50, 30, 20}, {F::Slice, F::Slice, F::Slice}, 0, {}},
        {"others and left out", {50, 30, 0.5, -2}, {F::Slice, F::Slice, F::Others, F::LeftOut}, 0.5, both},
        {"zero", {40, 0}, {F::Slice, F::LeftOut}, 0,
         QStringLiteral("※ [주] : 0 이거나 0 보다 작은값은 표시 않됨")},
        {"small ones", {200, 1, 0.9}, {F::Slice, F::Others, F::Others}, 1.9,
         QStringLiteral("※ [주] : 비율이 1% 이하인 값은 기타로 표시")},
        // One percent exactly keeps its own slice.
        {"one percent", {99, 1}, {F::Slice, F::Slice}, 0, {}},
        // A negative total draws the negative points.
        {"negative total", {-50, -30, 10}, {F::Slice, F::Slice, F::LeftOut}, 0,
         QStringLiteral("※ [주] : 0 이거나 0 보다 작은값은 표시 않됨")},
        {"total zero", {5, -5}, {F::LeftOut, F::LeftOut}, 0,
         QStringLiteral("※ [주] : 0 이거나 0 보다 작은값은 표시 않됨")},
        // A point left out for a share no double holds is no point of 0 or below: the note tells each reason.
        {"total beyond a double", {1e308, 1e308, 1}, {F::LeftOut, F::LeftOut, F::LeftOut}, 0,
         QStringLiteral("※ [주] : ") + tooLarge},
        {"a share beyond a double", {1e308, -1e308, 1}, {F::LeftOut, F::LeftOut, F::Slice}, 0,
         QStringLiteral("※ [주] : 0 이거나 0 보다 작은값은 표시 않됨, ") + tooLarge},
        {"a negative share beyond a double", {-1e308, 1e308, -1, -0.001},
         {F::LeftOut, F::LeftOut, F::Slice, F::Others}, -0.001, both + QStringLiteral(", ") + tooLarge},
        {"sums beyond a double each way", {inf, -inf}, {F::LeftOut, F::LeftOut}, 0,
         QStringLiteral("※ [주] : 0 이거나 0 보다 작은값은 표시 않됨, ") + tooLarge},
    };
    // Traced for "small ones": the total is 201.9, so 1 is about 0.50 percent and 0.9 about 0.45
    // percent, and both go to Others for a sum of 1.9. For "a share beyond a double", the total is
    // 1, so 1e308 becomes 1e310 percent, which no double holds.
    for (const Case &c : cases) {
        GraphPoints points;
        points.values = c.values;
        // The labels are empty and only match the values in count; planPie is given no labels.
        points.labels.resize(c.values.size());
        const GraphFigures f = figuresOf(points, win::cp949Length);
        // The plan reads the values together with the ratios and the total that figuresOf derived
        // from them.
        const PiePlan plan = planPie(c.values, f.ratios, f.total);
        EXPECT_EQ(plan.fates, c.fates) << c.name;
        // The tolerant compare absorbs rounding in sums such as 1 + 0.9.
        EXPECT_DOUBLE_EQ(plan.othersSum, c.othersSum) << c.name;
        EXPECT_EQ(plan.note, c.note) << c.name;
    }
}
