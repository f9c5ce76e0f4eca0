// The grid kit's fill from records to a grid's model: emptying a grid, and the
// run of a list fill, which either goes on past a failing step or ends there.
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"

#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Error.h"
#include "testing/support/TestApplication.h"

#include <gtest/gtest.h>

using namespace gridkit;

namespace {

// Fields are numbered from 0 and columns from 1, so field f fills column f + 1 and the quantity is
// column 3.
enum : int { fCustomer, fName, fQty, kFields };
constexpr int kQtyCol = fQty + 1;

// One subtotal row a customer, then the total: label in column 2, the
// quantity summed in column 3.
ListRules customerRules()
{
    ListRules r;
    r.fieldCount = kFields;
    // Only the quantity field is summed, with kCountMask.
    r.sums = {{fQty, kCountMask}};
    Level customer;
    customer.keyFields = {fCustomer};
    // Each customer's subtotal row gets the label "계" in column 2; the total row gets "합계" the
    // same way.
    customer.cells = {{2, -1, QStringLiteral("계")}};
    customer.shade = RowShade{1, 3, QColor(210, 210, 210), std::nullopt};
    r.levels = {customer};
    Level total;
    total.cells = {{2, -1, QStringLiteral("합계")}};
    r.total = total;
    return r;
}

std::vector<std::vector<QString>> records(const std::vector<std::array<const char *, 3>> &rows)
{
    std::vector<std::vector<QString>> out;
    for (const auto &r : rows)
        out.push_back({QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])});
    return out;
}

// Hands the records over in order; throws a run-time error instead of record failAt.
RecordWalk walkOf(std::vector<std::vector<QString>> recs, int failAt = -1)
{
    // The vector<bool> argument is not used. The error is raised before record failAt is added, so
    // exactly failAt records reach the fill; the default -1 never matches.
    return [recs = std::move(recs), failAt](const RecordSink &add, const std::vector<bool> &) {
        for (int i = 0; i < int(recs.size()); ++i) {
            if (i == failAt)
                vb::raise(vb::errOverflow, vb::standardDescription(vb::errOverflow));
            // The record's second member is left empty.
            add(ListRecord{recs[size_t(i)], {}});
        }
    };
}

void numberColumn(spread::SpreadModel &grid, int col)
{
    grid.setBlockMode(true);
    // With row and row2 both -1, the block covers the whole column; the tests after it expect the
    // rows a fill writes there to be number cells.
    grid.setCol(col);
    grid.setCol2(col);
    grid.setRow(-1);
    grid.setRow2(-1);
    grid.setCellType(spread::CellNumber);
    grid.setBlockMode(false);
}

class ListFillRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // setServices hands back the services it replaces, and TearDown puts them back so later
        // tests see no scripted services.
        m_previous = ui::setServices(&m_scripted);
        m_grid.setMaxCols(kFields);
        m_total.setMaxCols(kFields);
        // The total grid has a single row, for tests that send the total there.
        m_total.setMaxRows(1);
    }
    void TearDown() override { ui::setServices(m_previous); }
    QStringList column(const spread::SpreadModel &grid, int col) const
    {
        QStringList texts;
        // Rows from 1, so header row 0 never appears in the texts.
        for (int row = 1; row <= grid.maxRows(); ++row)
            texts << grid.cellText(col, row);
        return texts;
    }

    qmtest::AppInit m_app;
    ui::ScriptedServices m_scripted;
    ui::Services *m_previous = nullptr;
    spread::SpreadModel m_grid;
    spread::SpreadModel m_total;
};

TEST_F(ListFillRun, EmptyingLeavesOnlyBlankRows)
{
    struct Case {
        int rows;
        int expected;
    };
    // Zero and negative counts leave no rows; a positive count gives that many, and 7 is more than
    // the 4 rows filled, so the grid grows.
    const Case cases[] = {{0, 0}, {-1, 0}, {2, 2}, {4, 4}, {7, 7}};
    for (const Case &c : cases) {
        spread::SpreadModel grid;
        grid.setMaxCols(3);
        grid.setMaxRows(4);
        for (int row = 1; row <= 4; ++row)
            grid.setText(2, row, QStringLiteral("r%1").arg(row));
        // Shading and a cell span put on before emptying must both be gone afterwards.
        shadeRowSpan(grid, 2, 1, 3, QColor(210, 210, 210));
        grid.addCellSpan(3, 1, 1, 3);
        // The back colour of a new grid's cell is what each emptied cell must show.
        const spread::OleColor plain = [&] {
            spread::SpreadModel fresh;
            fresh.setMaxCols(3);
            fresh.setMaxRows(1);
            fresh.setCol(1);
            fresh.setRow(1);
            return fresh.backColor();
        }();

        emptyGrid(grid, c.rows);
        EXPECT_EQ(grid.maxRows(), c.expected) << c.rows;
        EXPECT_EQ(grid.maxCols(), 3) << c.rows;
        for (int row = 1; row <= grid.maxRows(); ++row) {
            EXPECT_EQ(grid.cellText(2, row), "") << c.rows << " row " << row;
            grid.setCol(2);
            grid.setRow(row);
            EXPECT_EQ(grid.backColor(), plain) << c.rows << " row " << row;
            int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
            EXPECT_FALSE(grid.getCellSpan(3, row, anchorCol, anchorRow, cols, rows)) << c.rows << " row " << row;
        }
    }
}

TEST_F(ListFillRun, RowsComeAfterTheEmptiedGridWithTheirSubtotalsAndTotal)
{
    m_grid.setMaxRows(9);
    // A leftover text in row 9 that the fill must remove, since a fill starts from an emptied
    // grid.
    m_grid.setText(2, 9, QStringLiteral("left over"));
    const FillRun run = fillList(m_grid, customerRules(), walkOf(records({{"A", "a1", "1"}, {"A", "a2", "2"}, {"B", "b1", "4"}})),
                                 FillErrors::Stop);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.records, 3);
    // Six lines: 3 records, 2 customer subtotals and 1 total; the quantities add 1 + 2 = 3 for A,
    // 4 for B, and 7 in all.
    EXPECT_EQ(run.lines, 6);
    EXPECT_EQ(column(m_grid, 2), QStringList({"a1", "a2", "계", "b1", "계", "합계"}));
    EXPECT_EQ(column(m_grid, kQtyCol), QStringList({"1", "2", "3", "4", "4", "7"}));
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ListFillRun, AFailureGoesOnOrEndsTheFillAndTheRowsWrittenStay)
{
    struct Case {
        const char *name;
        FillErrors errors;
        int failAt;
        bool completed;
        QStringList labels;
    };
    const Case cases[] = {
        // The walk fails at its third record: the list closes with what it read.
        {"go on", FillErrors::GoOn, 2, false, {"a1", "a2", "계", "합계"}},
        // The rows written stay, without the rows that would close them.
        {"stop", FillErrors::Stop, 2, false, {"a1", "a2"}},
        {"stop at the first record", FillErrors::Stop, 0, false, {}},
    };
    for (const Case &c : cases) {
        const size_t shown = m_scripted.messages().size();
        const FillRun run = fillList(m_grid, customerRules(),
                                     walkOf(records({{"A", "a1", "1"}, {"A", "a2", "2"}, {"B", "b1", "4"}}), c.failAt),
                                     c.errors);
        EXPECT_EQ(run.completed, c.completed) << c.name;
        // The walk throws before record failAt, so failAt is also the number of records read.
        EXPECT_EQ(run.records, c.failAt) << c.name;
        EXPECT_EQ(column(m_grid, 2), c.labels) << c.name;
        // The error is shown once whether the fill goes on or stops.
        ASSERT_EQ(m_scripted.messages().size(), shown + 1) << c.name << ": the error is shown once";
        EXPECT_TRUE(m_scripted.messages().back().text.contains(vb::standardDescription(vb::errOverflow))) << c.name;
    }
}

TEST_F(ListFillRun, ARowThatCannotBeWrittenIsPassedOverOnlyWhenTheFillGoesOn)
{
    // The second record fills a fourth column, which the grid lacks.
    ListRules rules = customerRules();
    // Every record fills four fields, but the grid has only three columns.
    rules.fieldCount = kFields + 1;
    std::vector<std::vector<QString>> recs = records({{"1", "a1", "1"}, {"2", "a2", "2"}});
    // The first record's fourth field is empty; the "beyond" in the second record is the one the
    // grid refuses.
    recs[0].push_back(QString());
    recs[1].push_back(QStringLiteral("beyond"));
    struct Case {
        FillErrors errors;
        bool completed;
        QStringList labels;
        QStringList quantities;
    };
    const Case cases[] = {
        // The refused row stays as far as it was written; the list closes as usual.
        {FillErrors::GoOn, true, {"a1", "계", "a2", "계", "합계"}, {"1", "1", "2", "2", "3"}},
        {FillErrors::Stop, false, {"a1", "계", "a2"}, {"1", "1", "2"}},
    };
    for (const Case &c : cases) {
        const size_t shown = m_scripted.messages().size();
        // A new grid for each case, so neither case sees rows the other left.
        spread::SpreadModel grid;
        grid.setMaxCols(kFields);
        const FillRun run = fillList(grid, rules, walkOf(recs), c.errors);
        EXPECT_EQ(run.completed, c.completed) << int(c.errors);
        EXPECT_EQ(column(grid, 2), c.labels) << int(c.errors);
        EXPECT_EQ(column(grid, kQtyCol), c.quantities) << int(c.errors);
        EXPECT_EQ(m_scripted.messages().size(), shown + 1) << int(c.errors);
    }
}

TEST_F(ListFillRun, TheTotalGoesIntoTheTotalGridsRowAsItsSumsAlone)
{
    ListFillOptions options;
    options.totalGrid = &m_total;
    const FillRun run =
        fillList(m_grid, customerRules(), walkOf(records({{"A", "a1", "1"}, {"B", "b1", "4"}})), FillErrors::Stop, options);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(column(m_grid, 2), QStringList({"a1", "계", "b1", "계"})) << "no total row in the data grid";
    EXPECT_EQ(m_total.maxRows(), 1);
    // Only the sums go to the total grid: 1 + 4 = 5 in the quantity column, while its label cell
    // stays empty.
    EXPECT_EQ(m_total.cellText(kQtyCol, 1), "5");
    EXPECT_EQ(m_total.cellText(2, 1), "") << "the total grid keeps its own label";
}

TEST_F(ListFillRun, ASummedTextThatIsNoNumberIsReportedOnceAndShowsAsTheTextItIs)
{
    numberColumn(m_grid, kQtyCol);
    const FillRun run =
        fillList(m_grid, customerRules(), walkOf(records({{"A", "a1", "x"}, {"A", "a2", "&H10"}, {"A", "a3", "2"}})),
                 FillErrors::Stop);
    EXPECT_TRUE(run.completed);
    ASSERT_TRUE(run.firstBadNumber);
    EXPECT_EQ(column(m_grid, kQtyCol), QStringList({"x", "&H10", "2", "2", "2"}));
    const int types[] = {spread::CellStatic, spread::CellStatic, spread::CellNumber, spread::CellNumber,
                         spread::CellNumber};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(m_grid.cellStyle(kQtyCol, row).cellType, types[row - 1]) << "row " << row;
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    // The message names the first such text, in row 1; "&H10" in row 2 adds no second message.
    EXPECT_TRUE(m_scripted.messages()[0].text.contains("1행")) << m_scripted.messages()[0].text.toStdString();

    // The next query's rows are number cells again.
    fillList(m_grid, customerRules(), walkOf(records({{"A", "a1", "3"}, {"A", "a2", "4"}})), FillErrors::Stop);
    // A new fill brings the number cells back: 3 + 4 = 7 for the subtotal and for the total, and
    // no new message.
    EXPECT_EQ(column(m_grid, kQtyCol), QStringList({"3", "4", "7", "7"}));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(m_grid.cellStyle(kQtyCol, row).cellType, spread::CellNumber) << "row " << row;
    EXPECT_EQ(m_scripted.messages().size(), 1u);
}

TEST_F(ListFillRun, TheFigureARowShowsIsTheOneItsTotalAdds)
{
    // Each text beside a line of 2 of the same customer, in a number column
    // of two places: its row shows what the subtotal and the total add for
    // it, and a text they leave out shows as it is stored, as a text, and is
    // reported once.
    ListRules rules = customerRules();
    rules.sums = {{fQty, kWeightMask}};
    struct Case {
        const char *text;
        const char *shown;
        const char *total; // nullptr: the same text as the row's
        bool reported;
    };
    const Case cases[] = {
        {"&H10", "&H10", "2.00", true},    {"1,234.50", "1,234.50", "2.00", true},
        {" 12 ", "12.00", "14.00", false}, {"1e3", "1,000.00", "1,002.00", false},
        {"12-", "12-", "2.00", true},      {"(5)", "(5)", "2.00", true},
        {"", "", "2.00", false},           {"  ", "", "2.00", false},
        {"abc", "abc", "2.00", true},      {"1.7976931348623157e308", "179,769,313,486,232,", nullptr, false},
    };
    for (const Case &c : cases) {
        spread::SpreadModel grid;
        grid.setMaxCols(kFields);
        numberColumn(grid, kQtyCol);
        grid.setBlockMode(true);
        grid.setCol(kQtyCol), grid.setCol2(kQtyCol), grid.setRow(-1), grid.setRow2(-1);
        grid.setTypeNumberDecPlaces(2);
        grid.setTypeNumberShowSep(true);
        grid.setTypeHAlign(spread::HAlignRight);
        grid.setBlockMode(false);
        const size_t shown = m_scripted.messages().size();
        fillList(grid, rules, walkOf(records({{"A", "a1", c.text}, {"A", "a2", "2"}})), FillErrors::GoOn);
        const QStringList figures = column(grid, kQtyCol);
        ASSERT_EQ(figures.size(), 4) << c.text;
        if (c.reported)
            EXPECT_EQ(figures[0], QString::fromLatin1(c.shown)) << c.text << ": the row shows it unchanged";
        else
            EXPECT_TRUE(*c.shown ? figures[0].startsWith(QString::fromLatin1(c.shown)) : figures[0].isEmpty())
                << c.text << ": the row shows " << figures[0].toStdString();
        const spread::CellStyle &style = grid.cellStyle(kQtyCol, 1);
        EXPECT_EQ(spread::isNumberCell(style), !c.reported) << c.text << ": a figure only where the sums add one";
        // Even a text left as a text keeps the column's right alignment.
        EXPECT_EQ(style.hAlign, spread::HAlignRight) << c.text << ": in the column's place";
        const QString total = c.total ? QString::fromLatin1(c.total) : figures[0];
        EXPECT_EQ(figures[2], total) << c.text << ": the subtotal";
        EXPECT_EQ(figures[3], total) << c.text << ": the total";
        EXPECT_EQ(m_scripted.messages().size(), shown + (c.reported ? 1 : 0)) << c.text;
    }
}

TEST_F(ListFillRun, AFigureNoDigitsShowIsAnEmptyCellMergedAsOnNormalDataAndToldOnce)
{
    // Two lines of one customer, the same figure in each of the name column
    // (a number column not summed, or a text column of worded figures) and
    // the summed quantity, every column merging equal neighbours under the
    // column to its left: a figure beyond the largest double in either leaves
    // its cells empty, the merges as two equal figures make them, and one
    // message for the fill.
    struct Case {
        int col;
        const char *text;
        bool worded = false;
    };
    // " Inf " with spaces counts the same as "Inf"; the worded cases put the name column in
    // figureTexts instead of making it a number column.
    const Case cases[] = {{2, "Inf"},        {2, "-Inf"},      {2, " Inf "},     {2, "Inf", true},
                          {2, "-Inf", true}, {kQtyCol, "Inf"}, {kQtyCol, "-Inf"}};
    const auto filled = [](spread::SpreadModel &grid, bool worded, const char *name, const char *qty) {
        grid.setMaxCols(kFields);
        if (!worded)
            numberColumn(grid, 2);
        numberColumn(grid, kQtyCol);
        // Headers in row 0 give the column names that the overflow message quotes.
        grid.setText(2, 0, QStringLiteral("이름"));
        grid.setText(kQtyCol, 0, QStringLiteral("수량"));
        grid.setCol(-1);
        // Column -1 sets the merge for every column.
        grid.setColMerge(spread::MergeRestricted);
        ListRules rules = customerRules();
        if (worded)
            rules.figureTexts = {fName};
        fillList(grid, rules, walkOf(records({{"A", name, qty}, {"A", name, qty}})), FillErrors::GoOn);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << " '" << c.text << "'" << (c.worded ? " worded" : ""));
        const size_t before = m_scripted.messages().size();
        spread::SpreadModel normal;
        filled(normal, c.worded, "5", "7");
        // In the normal grid the second line's quantity merges with the first, so the comparison
        // below has merges to match.
        ASSERT_TRUE(normal.mergesWithAbove(kQtyCol, 2));
        spread::SpreadModel grid;
        // Only the tested column gets the infinite text; the other column keeps the normal figure,
        // so every other cell must match the normal grid.
        filled(grid, c.worded, c.col == 2 ? c.text : "5", c.col == kQtyCol ? c.text : "7");
        for (int row : {1, 2}) {
            EXPECT_EQ(grid.cellText(c.col, row), "") << "row " << row << ": " << qPrintable(grid.cellText(c.col, row));
            for (int col = 1; col <= kFields; ++col) {
                if (col != c.col) {
                    EXPECT_EQ(grid.cellText(col, row), normal.cellText(col, row)) << "row " << row << " column " << col;
                }
                EXPECT_EQ(grid.mergesWithAbove(col, row), normal.mergesWithAbove(col, row))
                    << "row " << row << " column " << col;
            }
        }
        grid.setBlockMode(true);
        // The clip of all data cells would show "Inf" if any cell held it as text.
        grid.setCol(1), grid.setCol2(kFields), grid.setRow(1), grid.setRow2(2);
        EXPECT_FALSE(grid.clip().contains(QStringLiteral("Inf"))) << qPrintable(grid.clip());
        EXPECT_EQ(m_scripted.messages().size(), before + 1) << "one message for the fill, none for normal data";
        // The guard keeps back() from reading a message this case never added.
        if (m_scripted.messages().size() > before) {
            EXPECT_EQ(m_scripted.messages().back().text,
                      QStringLiteral("오버플로입니다.\r\n'%1' 열 1행의 값이 너무 커서 표시할 수 없습니다.")
                          .arg(c.col == 2 ? QStringLiteral("이름") : QStringLiteral("수량")))
                << qPrintable(m_scripted.messages().back().text);
        }
    }
}

TEST_F(ListFillRun, ANumberColumnNotSummedHoldsTheFiguresItsTextsAreAndTheRestAsTheyAre)
{
    // The name column, not summed, made a number column of two places.
    numberColumn(m_grid, 2);
    m_grid.setBlockMode(true);
    m_grid.setCol(2), m_grid.setCol2(2), m_grid.setRow(-1), m_grid.setRow2(-1);
    m_grid.setTypeNumberDecPlaces(2);
    m_grid.setTypeNumberShowSep(true);
    m_grid.setTypeHAlign(spread::HAlignRight);
    m_grid.setBlockMode(false);
    m_grid.setText(2, 0, QStringLiteral("이름"));
    const FillRun run = fillList(m_grid, customerRules(),
                                 walkOf(records({{"A", "x", "1"},
                                                 {"A", "-17.2200000000003", "2"},
                                                 {"A", "1,234.50", "3"},
                                                 {"A", " 1234.5 ", "4"},
                                                 {"A", " ", "5"}})),
                                 FillErrors::GoOn);
    EXPECT_TRUE(run.completed);
    // The figures in the column's form, rounded once; the texts as stored; the
    // labels of the closing rows as they are, not told as figures.
    EXPECT_EQ(column(m_grid, 2), QStringList({"x", "-17.22", "1,234.50", "1,234.50", "", "계", "합계"}));
    // The quantities add 1 + 2 + 3 + 4 + 5 = 15, and the subtotal and the total both show it.
    EXPECT_EQ(column(m_grid, kQtyCol), QStringList({"1", "2", "3", "4", "5", "15", "15"})) << "every row whole";
    const bool figure[] = {false, true, false, true, true};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(spread::isNumberCell(m_grid.cellStyle(2, row)), figure[row - 1]) << "row " << row;
        EXPECT_EQ(m_grid.cellStyle(2, row).hAlign, spread::HAlignRight) << "row " << row;
    }
    ASSERT_EQ(m_scripted.messages().size(), 1u) << "one box for the whole query";
    // Only "x" in row 1 is named; "1,234.50" in row 3 raises no second message.
    EXPECT_TRUE(m_scripted.messages()[0].text.endsWith("'이름' 열 1행에 숫자가 아닌 값이 있습니다."))
        << m_scripted.messages()[0].text.toStdString();
}

TEST_F(ListFillRun, OneMessageNamesTheFirstTextThatIsNoNumberSummedOrNot)
{
    struct Case {
        std::vector<std::array<const char *, 3>> records;
        const char *named;
    };
    const Case cases[] = {
        {{{"A", "x", "1"}, {"A", "2", "y"}}, "'이름' 열 1행"},
        {{{"A", "1", "y"}, {"A", "x", "2"}}, "'수량' 열 1행"},
        {{{"A", "x", "y"}}, "'이름' 열 1행"},
        {{{"A", "1", "2"}, {"A", "3", "4"}, {"B", "x", "y"}}, "'이름' 열 4행"},
    };
    for (const Case &c : cases) {
        spread::SpreadModel grid;
        grid.setMaxCols(kFields);
        numberColumn(grid, 2);
        numberColumn(grid, kQtyCol);
        grid.setText(2, 0, QStringLiteral("이름"));
        grid.setText(kQtyCol, 0, QStringLiteral("수량"));
        const size_t before = m_scripted.messages().size();
        const FillRun run = fillList(grid, customerRules(), walkOf(records(c.records)), FillErrors::Stop);
        EXPECT_TRUE(run.completed) << c.named;
        ASSERT_EQ(m_scripted.messages().size(), before + 1) << c.named;
        EXPECT_TRUE(m_scripted.messages().back().text.contains(QString::fromUtf8(c.named)))
            << m_scripted.messages().back().text.toStdString();
    }
}

TEST_F(ListFillRun, NoRecordsLeaveTheGridEmpty)
{
    m_grid.setMaxRows(3);
    // With no records the grid is emptied and gets no total row either, which leaves 0 rows.
    const FillRun run = fillList(m_grid, customerRules(), walkOf({}), FillErrors::GoOn);
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.records, 0);
    EXPECT_EQ(m_grid.maxRows(), 0);
}

} // namespace
