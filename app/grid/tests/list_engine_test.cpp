// The list engine as tables: a three-level declaration in the notice lists'
// manner (customer, buyer, style; an order quantity summed once per style,
// today's quantity on every line; the balance spanned over a style's lines).
#include "app/grid/ListEngine.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace gridkit;

namespace {

// Field indices, each one less than the column it shows in. kFields (6) counts them, and fBalance
// is the only field no sum reads.
enum : int { fCustomer, fBuyer, fStyle, fOrder, fToday, fBalance, kFields };

// The balance field repeats the order quantity, so data rows show it in column 6.
std::vector<QString> rec(const char *customer, const char *buyer, const char *style, const char *order,
                         const char *today)
{
    return {QString::fromUtf8(customer), QString::fromUtf8(buyer), QString::fromUtf8(style),
            QString::fromUtf8(order),    QString::fromUtf8(today), QString::fromUtf8(order)};
}

// The order sum lists the customer, buyer and style fields, so it counts once per run of one style
// under one buyer and customer; today's sum adds every line. Levels 0 to 2 close on customer,
// buyer and style. Each label cell appends its text to the field it shows, and a field of -1
// writes the label alone.
ListRules noticeRules(SumFlow flow = SumFlow::Everywhere, bool customerClosesAtEnd = false)
{
    ListRules r;
    r.fieldCount = kFields;
    r.flow = flow;
    const std::vector<int> style{fCustomer, fBuyer, fStyle};
    r.sums = {{fOrder, kCountMask, style}, {fToday, kCountMask}};

    Level customer;
    customer.keyFields = {fCustomer};
    customer.cells = {{1, fCustomer, QStringLiteral(" 거래처계")}};
    customer.shade = RowShade{1, 6, QColor(210, 210, 210), QColor(0, 0, 250)};
    customer.closesAtEnd = customerClosesAtEnd;
    Level buyer;
    buyer.keyFields = {fBuyer};
    buyer.cells = {{1, fCustomer, {}}, {2, fBuyer, QStringLiteral(" 바이어계")}};
    buyer.shade = RowShade{2, 6, QColor(220, 220, 220), {}};
    Level styleLevel;
    styleLevel.keyFields = {fStyle};
    styleLevel.cells = {{1, fCustomer, {}}, {2, fBuyer, {}}, {3, fStyle, QStringLiteral(" 소계")}};
    styleLevel.shade = RowShade{3, 6, QColor(230, 230, 230), {}};
    // Column 6, the balance, becomes one span over the lines of a style that has more than one
    // line.
    styleLevel.spanColumns = {6};
    r.levels = {customer, buyer, styleLevel};
    r.total = Level();
    r.total->cells = {{1, -1, QStringLiteral("합계")}};
    return r;
}

// One line per row: kind and level, then columns 1 to 5.
QString render(const ListRow &row)
{
    // Subtotal rows render as S with their level, so S0 is a customer, S1 a buyer and S2 a style.
    QString kind = row.kind == RowKind::Data ? QStringLiteral("D")
                   : row.kind == RowKind::Total ? QStringLiteral("T")
                                                : QStringLiteral("S%1").arg(row.level);
    QStringList parts{kind};
    for (int col = 1; col <= 5; ++col)
        parts << row.text(col);
    return parts.join(u'|');
}

struct EngineCase {
    const char *name;
    ListRules rules;
    std::vector<std::vector<QString>> records;
    QStringList expected;
};

// Lets gtest print a case by its name.
void PrintTo(const EngineCase &c, std::ostream *os) { *os << c.name; }

class ListEngineTable : public ::testing::TestWithParam<EngineCase> {};

TEST_P(ListEngineTable, RowsAndSums)
{
    const EngineCase &c = GetParam();
    QStringList lines;
    for (const ListRow &row : buildList(c.rules, c.records).rows)
        lines << render(row);
    EXPECT_EQ(lines, c.expected);
}

// C1 has B1 with S1 on two lines plus S2, then B2 with S3. C2 has B3 with S4, whose today's
// quantity is empty.
const std::vector<std::vector<QString>> kNotice = {
    rec("C1", "B1", "S1", "100", "5"), rec("C1", "B1", "S1", "100", "7"), rec("C1", "B1", "S2", "50", "1"),
    rec("C1", "B2", "S3", "10", "2"),  rec("C2", "B3", "S4", "20", ""),
};

// The rows of kNotice up to the last customer's buyer row, whichever way the sums flow.
const QStringList kNoticeRows = {
    "D|C1|B1|S1|100|5", "D|C1|B1|S1|100|7", "S2|C1|B1|S1 소계|100|12",
    "D|C1|B1|S2|50|1",  "S2|C1|B1|S2 소계|50|1", "S1|C1|B1 바이어계||150|13",
    "D|C1|B2|S3|10|2",  "S2|C1|B2|S3 소계|10|2", "S1|C1|B2 바이어계||10|2",
    "S0|C1 거래처계|||160|15",
    "D|C2|B3|S4|20|",   "S2|C2|B3|S4 소계|20|",  "S1|C2|B3 바이어계||20|",
};

// Traced on kNotice: S1's order counts 100 once over its two lines, while today's quantity adds 5
// + 7 = 12. B1 gives 100 + 50 = 150 and 13, C1 gives 160 and 15, and the total gives 160 + 20 =
// 180 and 15, the empty figure adding nothing. Without closesAtEnd the last customer gets no
// subtotal, and an empty list gives no rows at all, not even the total.
INSTANTIATE_TEST_SUITE_P(
    ThreeLevels, ListEngineTable,
    ::testing::Values(
        EngineCase{"Empty", noticeRules(), {}, {}},
        EngineCase{"OncePerStyleAndEveryLine",
                   noticeRules(),
                   kNotice,
                   kNoticeRows + QStringList{"T|합계|||180|15"}},
        // Sums handed outwards level by level reach the total only through
        // the levels that close, so the last customer must close at the end.
        EngineCase{"CascadeCarriesClosedSumsOutwards",
                   noticeRules(SumFlow::Cascade, true),
                   kNotice,
                   kNoticeRows + QStringList{"S0|C2 거래처계|||20|", "T|합계|||180|15"}},
        // The same style under another buyer is another run: its order counts again.
        EngineCase{"OncePerKeyRestartsWithAnOuterKey",
                   noticeRules(),
                   {rec("C1", "B1", "S1", "100", "1"), rec("C1", "B2", "S1", "100", "1")},
                   {"D|C1|B1|S1|100|1", "S2|C1|B1|S1 소계|100|1", "S1|C1|B1 바이어계||100|1",
                    "D|C1|B2|S1|100|1", "S2|C1|B2|S1 소계|100|1", "S1|C1|B2 바이어계||100|1",
                    "T|합계|||200|2"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListEngine, SpansShadesAndLabelsOfTheClosedGroups)
{
    // Only S1 has two lines, so one span covers output rows 0 and 1. Row 9 is C1's subtotal; its
    // cells cover all six fields but leave the balance empty.
    const ListOutput out = buildList(noticeRules(), kNotice);
    ASSERT_EQ(out.spans.size(), 1u) << "only the style with two lines spans";
    EXPECT_EQ(out.spans[0].col, 6);
    EXPECT_EQ(out.spans[0].firstRow, 0);
    EXPECT_EQ(out.spans[0].rowCount, 2);

    const ListRow &customer = out.rows[9];
    ASSERT_EQ(customer.kind, RowKind::Subtotal);
    ASSERT_TRUE(customer.shade);
    EXPECT_EQ(customer.shade->firstCol, 1);
    EXPECT_EQ(customer.shade->fore, QColor(0, 0, 250));
    EXPECT_FALSE(out.rows[0].shade);
    EXPECT_EQ(customer.cells.size(), size_t(kFields));
    EXPECT_TRUE(customer.text(6).isEmpty()) << "the balance is not among the sums";
    EXPECT_EQ(out.rows[0].text(6), "100") << "data rows show every field";
}

TEST(ListEngine, NumbersStayExact)
{
    ListRules rules = noticeRules();
    // kWeightMask on today's quantity shows 0.1 + 0.2 as .30 on the total row.
    rules.sums[1].mask = kWeightMask;
    // Texts that are no number are reported once, shown as they came and left out.
    std::vector<std::vector<QString>> records = {
        rec("C1", "B1", "S1", "1", "0.1"), rec("C1", "B1", "S1", "1", "x"), rec("C1", "B1", "S1", "1", "0.2"),
        rec("C1", "B1", "S1", "1", "y"),   rec("C1", "B1", "S1", "1", "   "),
    };
    const ListOutput out = buildList(rules, records);
    // Only the first bad text is reported: "x" in column 5 on output row 1. The later "y" is shown
    // but not reported.
    ASSERT_TRUE(out.firstBadNumber);
    EXPECT_EQ(out.firstBadNumber->text, "x");
    EXPECT_EQ(out.firstBadNumber->column, 5);
    EXPECT_EQ(out.firstBadNumber->row, 1);
    EXPECT_EQ(out.rows[1].text(5), "x");
    // Met after a break, it names the data row that follows the closing rows.
    const ListOutput afterBreak =
        buildList(rules, {rec("C1", "B1", "S1", "1", "0.1"), rec("C2", "B1", "S1", "1", "z")});
    ASSERT_TRUE(afterBreak.firstBadNumber);
    // The row index counts output rows, closing rows included, so it lands on C2's data row after
    // C1's subtotals.
    ASSERT_LT(afterBreak.firstBadNumber->row, int64_t(afterBreak.rows.size()));
    EXPECT_GT(afterBreak.firstBadNumber->row, 1) << "closing rows stand between the two records";
    EXPECT_EQ(afterBreak.rows[size_t(afterBreak.firstBadNumber->row)].kind, RowKind::Data);
    EXPECT_EQ(afterBreak.rows[size_t(afterBreak.firstBadNumber->row)].text(5), "z");
    EXPECT_EQ(out.rows[4].text(5), "") << "an empty field shows empty";
    EXPECT_EQ(out.rows.back().text(5), ".30");

    // Past the 16-bit limits of the old counters.
    std::vector<std::vector<QString>> many(40000, rec("C1", "B1", "S1", "1", "0.25"));
    ListEngine engine(rules, [](ListRow &&) {});
    for (auto &r : many)
        engine.add(std::move(r));
    engine.finish();
    EXPECT_EQ(engine.recordCount(), 40000);
    // 40000 data rows plus the style, buyer and total rows. The customer level stays open at the
    // end, so there is no customer row.
    EXPECT_EQ(engine.rowCount(), 40003);
}


TEST(ListEngine, BlankMeansWhateverSurroundsANumber)
{
    struct Case {
        const char *text;
        bool bad;
    };
    // Empty and whitespace-only texts add nothing and raise no report, and spaces around a number
    // are allowed. A lone sign is a bad number.
    for (const Case &c : {Case{"", false}, Case{"   ", false}, Case{"\t", false}, Case{" \r\n ", false},
                          Case{" 2 ", false}, Case{"-", true}, Case{"x", true}}) {
        const ListOutput out = buildList(noticeRules(), {rec("C1", "B1", "S1", "1", c.text)});
        EXPECT_EQ(out.firstBadNumber.has_value(), c.bad) << '"' << c.text << '"';
        // isBlankNumber is true only for texts that trim to nothing, so " 2 " is not blank.
        EXPECT_EQ(isBlankNumber(QString::fromUtf8(c.text)), !c.bad && QString::fromUtf8(c.text).trimmed().isEmpty());
    }
}

TEST(ListEngine, AFigureIsWhatANumberColumnHolds)
{
    // Beside a figure of 2 on the same style: what the text adds, or that it
    // is no figure, shown as it came and reported.
    struct Case {
        const char *text;
        std::optional<double> adds;
    };
    // Signs, exponents, a leading dot and surrounding spaces parse. Group commas, the &H prefix,
    // trailing letters, parentheses, a doubled sign and 1e400, beyond a double's range, are bad
    // numbers.
    for (const Case &c : {Case{"1234.50", 1234.5}, Case{" 12 ", 12}, Case{"-0.5", -0.5}, Case{"+3", 3},
                          Case{"1.5E+2", 150}, Case{".5", 0.5}, Case{"1,234.50", {}}, Case{"&H10", {}},
                          Case{"12abc", {}}, Case{"1e400", {}}, Case{"(5)", {}}, Case{"+-5", {}}}) {
        const ListOutput out =
            buildList(noticeRules(), {rec("C1", "B1", "S1", "1", c.text), rec("C1", "B1", "S1", "1", "2")});
        const ListFigure *total = out.rows.back().figure(5);
        ASSERT_NE(total, nullptr) << c.text;
        // The total's figure in column 5 is 2 plus what the text adds, or 2 alone when the text is
        // bad.
        EXPECT_EQ(total->value, 2 + c.adds.value_or(0)) << c.text;
        EXPECT_EQ(out.firstBadNumber.has_value(), !c.adds) << c.text;
        if (!c.adds) {
            EXPECT_EQ(out.rows[0].text(5), QString::fromLatin1(c.text)) << "shown as it came";
        }
        // Even 1e400 counts as a bad number, not as an unshowable figure.
        EXPECT_FALSE(out.firstUnshowable) << c.text;
    }
}

TEST(ListEngine, AFigureBeyondTheLargestDoubleShowsEmptyAndKeepsItsRows)
{
    ListRules rules = noticeRules();
    rules.sums[1].mask = kWeightMask;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        std::vector<ListRecord> records;
        int64_t firstRow; // where the first figure that cannot show stands
    };
    // Builds a record whose today's quantity is handed as a number, with every other field NaN.
    // The records built with an empty number list carry texts only.
    const auto handed = [](const char *today, double number) {
        ListRecord r{rec("C1", "B1", "S1", "1", today), std::vector<double>(kFields, std::nan(""))};
        r.numbers[fToday] = number;
        return r;
    };
    std::vector<Case> cases;
    // Twice 1.7e308 sums past the largest double at the style subtotal, output row 2. In the other
    // two cases, a handed infinity or the text "Inf" is unshowable on data row 0 itself.
    cases.push_back({"two lines whose sum overflows", {}, 2});
    cases.back().records.push_back({rec("C1", "B1", "S1", "1", "1.7E+308"), {}});
    cases.back().records.push_back({rec("C1", "B1", "S1", "1", "1.7e308"), {}});
    cases.push_back({"a sum that overflowed in the statement", {}, 0});
    cases.back().records.push_back(handed("", inf));
    cases.back().records.push_back(handed("", 5));
    cases.push_back({"the same as the result's text", {}, 0});
    cases.back().records.push_back({rec("C1", "B1", "S1", "1", "Inf"), {}});
    cases.back().records.push_back({rec("C1", "B1", "S1", "1", "5"), {}});
    for (Case &c : cases) {
        std::vector<ListRow> rows;
        ListEngine engine(rules, [&rows](ListRow &&row) { rows.push_back(std::move(row)); });
        for (ListRecord &r : c.records)
            engine.add(std::move(r));
        EXPECT_NO_THROW(engine.finish()) << c.name;
        ASSERT_EQ(rows.size(), 5u) << c.name << ": two lines, the style and buyer subtotals, the total";
        EXPECT_EQ(rows.back().kind, RowKind::Total) << c.name;
        EXPECT_EQ(rows.back().text(1), QStringLiteral("합계")) << c.name;
        for (const ListRow &row : rows) {
            EXPECT_EQ(row.text(4), QStringLiteral("1")) << c.name << ": the other sum shows";
            // Every subtotal and the total carry the infinite sum, so column 5 shows empty and has
            // no figure there. The first data row does the same when it holds the infinity.
            if (row.kind != RowKind::Data || (c.firstRow == 0 && &row == &rows.front())) {
                EXPECT_EQ(row.text(5), QString()) << c.name << " " << render(row).toStdString();
                EXPECT_EQ(row.figure(5), nullptr) << c.name;
            }
        }
        ASSERT_TRUE(engine.firstUnshowable()) << c.name;
        EXPECT_EQ(engine.firstUnshowable()->column, 5) << c.name;
        EXPECT_EQ(engine.firstUnshowable()->row, c.firstRow) << c.name;
        // An infinity, even given as the text "Inf", is unshowable rather than bad.
        EXPECT_FALSE(engine.firstBadNumber()) << c.name;
    }
}

TEST(ListEngine, CascadeRefusesALevelThatStaysOpenAtTheEnd)
{
    // With cascading sums the customer level must close at the end, or the constructor throws
    // invalid_argument. Summing everywhere has no such need.
    EXPECT_THROW(ListEngine(noticeRules(SumFlow::Cascade, false), [](ListRow &&) {}), std::invalid_argument);
    EXPECT_NO_THROW(ListEngine(noticeRules(SumFlow::Cascade, true), [](ListRow &&) {}));
    EXPECT_NO_THROW(ListEngine(noticeRules(SumFlow::Everywhere, false), [](ListRow &&) {}));
}

TEST(ListEngine, RowsCarryTheirKeysAndAGroupOnlyTheKeysItsRecordsShare)
{
    ListRules rules = noticeRules(SumFlow::Everywhere, true);
    // rules.rowKeys fixes three key positions; each level fills those it lists and leaves the rest
    // empty.
    rules.rowKeys = {fCustomer, fBuyer, fStyle};
    rules.levels[0].rowKeys = {fCustomer};
    rules.levels[1].rowKeys = {fCustomer, fBuyer};
    rules.levels[2].rowKeys = {fCustomer, fBuyer, fStyle};
    rules.total->rowKeys = {fCustomer, fStyle};
    const ListOutput out = buildList(rules, kNotice);
    // Row 13 is C2's customer row, present because the customer level closes at the end. Row 14 is
    // the total, whose records mix C1 with C2 and several styles.
    const std::vector<std::pair<size_t, QStringList>> cases = {
        {0, {"C1", "B1", "S1"}}, // a data row: its record's
        {2, {"C1", "B1", "S1"}}, // a style: up to its level
        {5, {"C1", "B1", ""}},   // a buyer: no style
        {9, {"C1", "", ""}},     // a customer
        {13, {"C2", "", ""}},
        {14, {"", "", ""}},      // the total: its records share neither customer nor style
    };
    for (const auto &[row, keys] : cases)
        EXPECT_EQ(QStringList(out.rows[row].keys.begin(), out.rows[row].keys.end()), keys) << "row " << row;

    // A key a level carries but its records do not share stays empty.
    rules.levels[0].rowKeys = {fCustomer, fBuyer};
    // C1's records span B1 and B2, so the buyer key stays empty even though level 0 now lists it.
    EXPECT_EQ(buildList(rules, kNotice).rows[9].keys, (std::vector<QString>{"C1", "", ""}));
    rules.levels[0].rowKeys = {fOrder};
    // A level may list only fields among rules.rowKeys. The order field is not one of them, so
    // construction throws.
    EXPECT_THROW(ListEngine(rules, [](ListRow &&) {}), std::invalid_argument) << "not a row key";
}

TEST(ListEngine, ClosingRowsFollowTheTotalAndAnEmptyListCanKeepThem)
{
    ListRules rules;
    rules.fieldCount = kFields;
    // There are no levels, so the total row is the only subtotal. dataAsItCame makes data rows
    // show today's text as delivered, leading space included.
    rules.sums = {{fToday, NumberMask{QString(), 0}}};
    rules.sums[0].dataAsItCame = true;
    rules.total = Level();
    rules.total->cells = {{1, -1, QStringLiteral("소계")}};
    // The closing row reads the balance field, writes it into column 5 and follows the total.
    rules.closing = {ClosingRow{{{1, -1, QStringLiteral("년계")}}, fBalance, 5, NumberMask{QString(), 0}, {}}};
    struct Case {
        const char *name;
        bool closesEmpty;
        std::vector<std::vector<QString>> records;
        QStringList rows; // kind, column 1, column 5
        bool bad;
    };
    // Traced: the total adds 0.10 + 0.2 = 0.3, while the closing row takes the first record's
    // balance, 300, not 999. A blank balance gives 0, and "x" gives 0 with a report.
    const std::vector<Case> cases = {
        {"first record's figure", false, {rec("C1", "B1", "S1", "300", " 0.10"), rec("C1", "B1", "S1", "999", "0.2")},
         {"D|C1| 0.10", "D|C1|0.2", "T|소계|0.3", "C|년계|300"}, false},
        {"a blank figure is 0", false, {rec("C1", "B1", "S1", " ", "1")}, {"D|C1|1", "T|소계|1", "C|년계|0"}, false},
        {"a figure that is no number is 0 and reported", false, {rec("C1", "B1", "S1", "x", "1")},
         {"D|C1|1", "T|소계|1", "C|년계|0"}, true},
        {"empty", false, {}, {}, false},
        {"empty, kept", true, {}, {"B||", "T|소계|0", "C|년계|0"}, false},
    };
    for (const Case &c : cases) {
        // With closesEmpty set, an empty list still writes a B row, the total and the closing row,
        // all at 0.
        rules.closesEmpty = c.closesEmpty;
        const ListOutput out = buildList(rules, c.records);
        QStringList rows;
        for (const ListRow &row : out.rows) {
            // The letters are indexed by RowKind's value, so the kinds must run from 0 as Data,
            // Subtotal, Total, then the two shown as C and B.
            const char *kinds = "DSTCB";
            rows << QStringList{QString(QChar::fromLatin1(kinds[int(row.kind)])), row.text(1), row.text(5)}.join(u'|');
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(out.firstBadNumber.has_value(), c.bad) << c.name;
    }
}

TEST(ListEngine, FiguresCarryTheirNumbersBesideTheirTexts)
{
    // The order counted once per style, "#,###" showing nothing for 0; a text
    // that is no number has no figure; a negative keeps its sign.
    std::vector<std::vector<QString>> records = {
        rec("C1", "B1", "S1", "1234", "-31"), rec("C1", "B1", "S1", "1234", "0"), rec("C1", "B1", "S1", "1234", "x"),
    };
    const ListOutput out = buildList(noticeRules(), records);
    // Lists a row's figures as col=value, sorted so the order they were added in does not matter.
    auto figures = [](const ListRow &row) {
        QStringList shown;
        for (const ListFigure &f : row.figures)
            shown << QStringLiteral("%1=%2").arg(f.col).arg(f.value);
        shown.sort();
        return shown.join(u' ');
    };
    // Today's sum is -31 + 0 with the "x" left out, so every group row and the total carry -31,
    // and the order 1234 once.
    const QStringList expected = {
        "4=1234 5=-31", // data: both sums
        "4=1234",       // 0 shows nothing, so no figure
        "4=1234",       // "x" is no number
        "4=1234 5=-31", // style subtotal: the order once
        "4=1234 5=-31", // buyer
        "4=1234 5=-31", // total

    };
    ASSERT_EQ(out.rows.size(), size_t(expected.size()));
    for (size_t i = 0; i < out.rows.size(); ++i) {
        EXPECT_EQ(figures(out.rows[i]), expected[qsizetype(i)]) << render(out.rows[i]).toStdString();
        // A figure never stands on an empty cell.
        for (const ListFigure &f : out.rows[i].figures)
            EXPECT_FALSE(out.rows[i].text(f.col).isEmpty()) << "a figure stands where a text shows";
    }
}

TEST(ListEngine, AGroupRowThatRepeatsAFigureOfItsLastLineCarriesThatFigure)
{
    // The style's row repeats the order quantity of its last line in column 4
    // instead of a sum, as a yarn's row of the yarn notice does.
    ListRules rules = noticeRules();
    Level &style = rules.levels[2];
    style.cells.push_back({4, fOrder, {}});
    // Style rows write only sum 1, today's, so column 4 takes the repeated order field instead of
    // the order sum.
    style.sumsWritten = {1};
    const ListOutput out = buildList(
        rules, {rec("C1", "B1", "S1", "1234.5", "1"), rec("C1", "B1", "S2", "x", "2"), rec("C1", "B1", "S3", "", "3")});
    const auto figureAt = [](const ListRow &row, int col) -> std::optional<double> {
        if (const ListFigure *f = row.figure(col))
            return f->value;
        return std::nullopt;
    };
    // Three data rows, three style rows, the buyer row and the total.
    ASSERT_EQ(out.rows.size(), 8u);
    // Shown through the order's mask, 1234.5 reads 1,235, yet the figure keeps 1234.5.
    EXPECT_EQ(render(out.rows[1]), "S2|C1|B1|S1 소계|1,235|1");
    EXPECT_EQ(figureAt(out.rows[1], 4), 1234.5) << "the number it repeats, not its text in the mask";
    EXPECT_EQ(render(out.rows[3]), "S2|C1|B1|S2 소계|x|2");
    EXPECT_EQ(figureAt(out.rows[3], 4), std::nullopt) << "a text that is no number repeats as a text";
    EXPECT_EQ(render(out.rows[5]), "S2|C1|B1|S3 소계||3");
    EXPECT_EQ(figureAt(out.rows[5], 4), std::nullopt);
}

TEST(ListEngine, FieldsHandedAsNumbersGiveTheRowsTheirTextsGive)
{
    ListRules rules = noticeRules();
    rules.sums[1].mask = kWeightMask;
    // Only the fields the two sums read, the order and today's quantity, may come as bare numbers.
    const std::vector<bool> only = numberOnlyFields(rules);
    EXPECT_EQ(only, (std::vector<bool>{false, false, false, true, true, false}))
        << "keys, labels and a field no sum reads come as text";

    // As the database delivers them: numbers, a negative, decimals, zero, a
    // large figure, and a Null (no number, empty text).
    const std::vector<std::vector<QString>> texts = {
        rec("C1", "B1", "S1", "1234", "-31.5"), rec("C1", "B1", "S1", "1234", "0"),
        rec("C1", "B1", "S2", "7", "0.25"),     rec("C1", "B2", "S3", "12345678901", ""),
        rec("C2", "B1", "S1", "3", "666.69"),
    };
    std::vector<ListRecord> handed;
    // Each non-empty number-only field moves into numbers and loses its text. An empty one stays
    // an empty text with NaN, the way a Null arrives.
    for (const std::vector<QString> &t : texts) {
        ListRecord r{t, std::vector<double>(t.size(), std::nan(""))};
        for (size_t f = 0; f < t.size(); ++f)
            if (only[f] && !t[f].isEmpty()) {
                r.numbers[f] = t[f].toDouble();
                r.texts[f].clear();
            }
        handed.push_back(std::move(r));
    }
    // The all-text build is the reference the handed rows must match, cell by cell and figure by
    // figure.
    const ListOutput expected = buildList(rules, texts);
    std::vector<ListRow> rows;
    ListEngine engine(rules, [&rows](ListRow &&row) { rows.push_back(std::move(row)); });
    for (ListRecord &r : handed)
        engine.add(std::move(r));
    engine.finish();
    ASSERT_EQ(rows.size(), expected.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells, expected.rows[i].cells) << render(expected.rows[i]).toStdString();
        ASSERT_EQ(rows[i].figures.size(), expected.rows[i].figures.size()) << render(expected.rows[i]).toStdString();
        for (size_t k = 0; k < rows[i].figures.size(); ++k) {
            EXPECT_EQ(rows[i].figures[k].col, expected.rows[i].figures[k].col);
            EXPECT_EQ(rows[i].figures[k].value, expected.rows[i].figures[k].value);
        }
    }
    // None of the handed numbers is reported as bad.
    EXPECT_FALSE(engine.firstBadNumber());
}

} // namespace
