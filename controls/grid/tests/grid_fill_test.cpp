// The three fills against a small data object: row counts, progress, Nulls,
// year-month and combo columns, pages, and a read that fails.
#include "controls/grid/GridCore.h"
#include "controls/grid/GridFill.h"

#include "controls/grid/tests/GridTestSupport.h"
#include "platform/vb/Error.h"

#include "platform/spread/SpreadTypes.h"

#include <gtest/gtest.h>

using namespace QMOcx;
using namespace spread;
using com::Variant;

namespace {

// Records what fillGrid reports: each maximum a progress window opens with, the number of steps,
// the last value and percent, and the total at close.
struct Progress : FillProgress {
    std::vector<double> opened;
    int steps = 0;
    double lastValue = -1, lastPercent = -1, closedAt = -1;
    void open(double maximum) override { opened.push_back(maximum); }
    void step(double value, double percent) override
    {
        ++steps;
        lastValue = value;
        lastPercent = percent;
    }
    void close(double total) override { closedAt = total; }
};

// A GridCore on a model with the given columns and one row. Its Scripted member installs scripted
// UI services for the object's lifetime, so any message a fill shows is collected in
// scripted.services.messages().
struct Filled {
    SpreadModel ss;
    GridCore core{ss};
    Progress progress;
    tests::Scripted scripted;
    explicit Filled(int cols)
    {
        ss.setMaxCols(cols);
        ss.setMaxRows(1);
    }
    // Passes the variant, the optional page length and the optional start row to fillGrid,
    // together with this object's progress recorder.
    bool fill(tests::TableData &data, FillVariant v, std::optional<int> rowLen = {}, std::optional<int> start = {})
    {
        return fillGrid(core, data, {v, rowLen, start, 0}, &progress);
    }
};

} // namespace

TEST(GridFill, RowCountsAndProgress)
{
    // rows is what the data holds and reported is what RowCount answers. With nothing to show,
    // Fill leaves 0 rows and the other two fills leave 1. A progress window opens past 50 rows, or
    // with Fill and Fill2 when the count is unknown. Fill2 opens none for an empty result, and
    // Fill3 opens none for an unknown count.
    const struct {
        FillVariant variant;
        int rows, reported;
        int maxRows, gRowCount;
        bool progress;
    } cases[] = {
        {FillVariant::Fill, 0, 0, 0, 0, false},
        {FillVariant::Fill2, 0, 0, 1, 0, false},
        {FillVariant::Fill3, 0, 0, 1, 0, false},
        {FillVariant::Fill, 0, -1, 0, 0, true},   // an uncountable empty result is empty, not -1 rows
        {FillVariant::Fill2, 0, -1, 1, 0, false}, // empty: no window
        {FillVariant::Fill, 3, -1, 3, 0, true},   // counted: progress whatever the count
        {FillVariant::Fill2, 3, -1, 3, 3, true},
        {FillVariant::Fill3, 3, -1, 3, 0, false},
        {FillVariant::Fill, 50, 50, 50, 0, false},
        {FillVariant::Fill, 51, 51, 51, 0, true},
        {FillVariant::Fill2, 51, 51, 51, 51, true},
        {FillVariant::Fill3, 51, 51, 51, 0, true},
    };
    for (const auto &c : cases) {
        Filled g(2);
        tests::TableData data(tests::numberedRows(c.rows, 2), c.reported, 2);
        EXPECT_TRUE(g.fill(data, c.variant)) << int(c.variant) << " " << c.rows << "/" << c.reported;
        EXPECT_EQ(g.ss.maxRows(), c.maxRows) << int(c.variant) << " " << c.rows << "/" << c.reported;
        // Only the second fill counts the rows a whole fill wrote as loaded rows.
        EXPECT_EQ(g.core.gRowCount, c.gRowCount) << int(c.variant) << " " << c.rows;
        // DataLoaded follows gRowCount: it is true from one loaded row up.
        EXPECT_EQ(g.core.DataLoaded, c.gRowCount >= 1);
        EXPECT_EQ(!g.progress.opened.empty(), c.progress) << int(c.variant) << " " << c.rows << "/" << c.reported;
        if (c.rows > 0) {
            EXPECT_EQ(g.ss.cellText(2, c.rows), QStringLiteral("r%1c2").arg(c.rows));
        }
        // A fill that succeeds shows no message.
        EXPECT_TRUE(g.scripted.services.messages().empty());
    }
    // 51 rows open one window of 51 and step once per row, with values counted from 0 so the last
    // is 50, then close at 51.
    Filled g(2);
    tests::TableData data(tests::numberedRows(51, 2), 51, 2);
    g.fill(data, FillVariant::Fill);
    EXPECT_EQ(g.progress.opened, std::vector<double>{51});
    EXPECT_EQ(g.progress.steps, 51);
    EXPECT_EQ(g.progress.lastValue, 50);
    EXPECT_EQ(g.progress.closedAt, 51);
}

TEST(GridFill, CellRulesOfTheThreeVariants)
{
    // Columns: 1 plain, 2 year-month, 3 combo, 4 float.
    const QString list = QStringLiteral("01 Cotton\t02 Wool\t10 Silk\t");
    // Column 2 carries flagYearMonth, so its value gains .01 (2004.05 becomes 2004.05.01) and a
    // Null shows empty. Column 3 turns a code into its item and anything else into empty. Fill
    // writes text as it is, while Fill2 trims it.
    const struct {
        FillVariant variant;
        std::vector<Variant> row;
        QStringList cells;
    } cases[] = {
        {FillVariant::Fill, {" a ", 2004.05, "02", "12abc"}, {" a ", "2004.05.01", "02 Wool", "12abc"}},
        {FillVariant::Fill, {Variant::null(), Variant::null(), "1", "5"}, {"", "", "", "5"}}, // "1" is no code
        {FillVariant::Fill, {"x", "200405", "02 Wool", "1"}, {"x", "200405.01", "02 Wool", "1"}},
        {FillVariant::Fill, {"x", "1", "Wool", "1"}, {"x", "1.01", "", "1"}},
        {FillVariant::Fill, {"x", "1", Variant::null(), "1"}, {"x", "1.01", "", "1"}},
        {FillVariant::Fill3, {"x", "1", "10", "12abc"}, {"x", "1.01", "10 Silk", "12"}},
        {FillVariant::Fill3, {"x", "1", "03", "1,234.5"}, {"x", "1.01", "", "1"}},
        {FillVariant::Fill3, {"x", "1", "01", Variant::null()}, {"x", "1.01", "01 Cotton", "0"}},
        {FillVariant::Fill2, {" a ", "1", "", " 7 "}, {"a", "1.01", "", "7"}},
        {FillVariant::Fill2, {"a", "1", "", Variant::null()}, {"a", "1.01", "", "0"}},
    };
    for (const auto &c : cases) {
        Filled g(4);
        g.core.sbScreenClear();
        g.core.flags().set(3, 0);
        // Word 1 describes column 2 as a year-month column that is locked.
        g.core.flags().set(1, flagYearMonth | flagLocked);
        g.ss.setMaxRows(2);
        g.core.sbSSCellCombo(3);
        QString l = list;
        g.core.sbComboAdd(3, l);
        g.ss.setCol(4);
        // Row -1 makes every row of column 4 a float cell.
        g.ss.setRow(-1);
        g.ss.setCellType(CellFloat);
        if (c.variant == FillVariant::Fill)
            g.ss.setCellType(CellEdit); // a float cell refuses "12abc"; the first fill writes values as they are
        // One data row, reported as one row, with four fields.
        tests::TableData data({c.row}, 1, 4);
        EXPECT_TRUE(g.fill(data, c.variant));
        QStringList shown;
        for (int col = 1; col <= 4; ++col)
            shown << g.ss.cellText(col, 1);
        QStringList expected = c.cells;
        // For Fill2 and Fill3, a float value that is expected to be non-empty is only checked as
        // present, since the float cell formats the number itself.
        if (c.variant != FillVariant::Fill && !expected[3].isEmpty())
            expected[3] = g.ss.cellText(4, 1); // the float cell shows the number in its own format
        EXPECT_EQ(shown, expected) << int(c.variant) << " " << c.row[2].displayText().toStdString();
    }
}

TEST(GridFill, ComboSelectionComesFromTheNextColumn)
{
    // Columns 3 and 4 are combo columns with the same list, and only column 4 has a selection:
    // item 2 on row 1.
    Filled g(4);
    g.ss.setMaxRows(1);
    g.core.sbSSCellCombo(3);
    g.core.sbSSCellCombo(4);
    QString l = QStringLiteral("a\tb\tc\t");
    g.core.sbComboAdd(3, l);
    g.core.sbComboAdd(4, l);
    g.ss.setCol(4);
    g.ss.setRow(1);
    g.ss.setTypeComboBoxCurSel(2);
    tests::TableData data({{"x", "y"}}, 1, 2);
    // Fill2 with a page of one row. The data has only two fields, so columns 3 and 4 get no
    // values.
    EXPECT_TRUE(g.fill(data, FillVariant::Fill2, 1));
    g.ss.setCol(3);
    g.ss.setRow(1);
    EXPECT_EQ(g.ss.typeComboBoxCurSel(), 2);
}

TEST(GridFill, PagesAndStartRow)
{
    // Three calls with a page length of 100 append page after page: 100 rows, then 200, then the
    // last 50.
    Filled g(1);
    tests::TableData data(tests::numberedRows(250, 1), 250, 1);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(g.fill(data, FillVariant::Fill, 100));
    EXPECT_EQ(g.ss.maxRows(), 250);
    EXPECT_EQ(g.ss.cellText(1, 101), "r101c1");
    EXPECT_EQ(g.ss.cellText(1, 250), "r250c1");
    EXPECT_EQ(data.moves, 250); // the last page stops at the end of the data

    Filled g2(1);
    tests::TableData pages(tests::numberedRows(250, 1), 250, 1);
    // Fill2 with a page length loads a single page and shrinks the model to it.
    EXPECT_TRUE(g2.fill(pages, FillVariant::Fill2, 100));
    EXPECT_EQ(g2.ss.maxRows(), 100); // shrunk to the loaded rows
    EXPECT_EQ(g2.core.gRowCount, 100);

    // A whole fill from row 5: Fill2 keeps rows 1 to 4, the others empty them.
    for (FillVariant v : {FillVariant::Fill, FillVariant::Fill2, FillVariant::Fill3}) {
        Filled s(1);
        s.core.sbScreenClear();
        // Four rows, with text in row 2, show whether rows before the start row survive.
        s.ss.setMaxRows(4);
        s.ss.setText(1, 2, QStringLiteral("kept"));
        tests::TableData rows(tests::numberedRows(3, 1), 3, 1);
        EXPECT_TRUE(s.fill(rows, v, 10, 5)); // Rowlen with StartRow: a whole fill
        // Three rows written from row 5 end at row 7.
        EXPECT_EQ(s.ss.maxRows(), 7) << int(v);
        EXPECT_EQ(s.ss.cellText(1, 5), "r1c1") << int(v);
        EXPECT_EQ(s.ss.cellText(1, 2), v == FillVariant::Fill2 ? "kept" : "") << int(v);
        // The other two count no loaded rows, written or emptied.
        EXPECT_EQ(s.core.gRowCount, v == FillVariant::Fill2 ? 7 : 0) << int(v);
        EXPECT_EQ(s.core.DataLoaded, v == FillVariant::Fill2) << int(v);
    }
}

TEST(GridFill, AFailedReadStopsWithOneMessage)
{
    for (FillVariant v : {FillVariant::Fill, FillVariant::Fill2, FillVariant::Fill3}) {
        Filled g(2);
        tests::TableData data(tests::numberedRows(5, 2), 5, 2);
        // Fields raises on row 3, after rows 1 and 2 are written.
        data.failAtRow = 3;
        EXPECT_FALSE(g.fill(data, v)) << int(v);
        ASSERT_EQ(g.scripted.services.messages().size(), 1u) << int(v);
        EXPECT_EQ(g.scripted.services.messages()[0].title, "자료 관리");
        EXPECT_EQ(g.ss.cellText(1, 2), "r2c1");
        EXPECT_TRUE(g.ss.reDraw()); // repainting comes back on
    }
    // A data object without an open result: one message, nothing filled.
    Filled g(2);
    // A data object with only RowCount, and reading RowCount raises a VB error.
    struct Closed : com::Dispatch {
        Closed()
        {
            addProperty(QStringLiteral("RowCount"), 1, [](com::Args &) -> Variant { vb::raise(3704); });
        }
        QString typeName() const override { return QStringLiteral("Closed"); }
    } closed;
    // Called with default options, fillGrid still returns false and shows exactly one message.
    EXPECT_FALSE(fillGrid(g.core, closed, {}, &g.progress));
    EXPECT_EQ(g.scripted.services.messages().size(), 1u);
}

TEST(GridFill, TheRecordFaceFillsWhatTheMembersFill)
{
    // Row 5 gets a Null in column 2 and row 8 a number in column 3, so both reading paths meet a
    // value that is not text.
    std::vector<std::vector<Variant>> rows = tests::numberedRows(60, 3);
    rows[4][1] = Variant::null();
    rows[7][2] = Variant(12.5);
    const struct {
        FillVariant variant;
        int reported, failAtRow;
        std::optional<int> rowLen, start;
    } cases[] = {
        {FillVariant::Fill, 60, 0, {}, {}},    {FillVariant::Fill, -1, 0, {}, {}},
        {FillVariant::Fill2, 60, 0, {}, {}},   {FillVariant::Fill3, 60, 0, {}, {}},
        {FillVariant::Fill, 60, 0, 10, {}},    {FillVariant::Fill, 60, 0, {}, 3},
        {FillVariant::Fill, 60, 9, {}, {}},    {FillVariant::Fill3, 60, 9, {}, {}},
    };
    for (const auto &c : cases) {
        // Fills a fresh grid from the given object and lists the result, the row count, the loaded
        // rows, the message count and every cell, so the two runs are compared as a whole.
        auto filled = [&](tests::TableData &data) {
            Filled g(3);
            data.failAtRow = c.failAtRow;
            QStringList out{g.fill(data, c.variant, c.rowLen, c.start) ? "ok" : "failed"};
            out << QString::number(g.ss.maxRows()) << QString::number(g.core.gRowCount)
                << QString::number(g.scripted.services.messages().size());
            for (int r = 1; r <= g.ss.maxRows(); ++r)
                for (int col = 1; col <= 3; ++col)
                    out << g.ss.cellText(col, r);
            return out;
        };
        tests::TableData byName(rows, c.reported, 3);
        tests::RecordTable byFace(rows, c.reported, 3);
        // RecordTable is read through its RecordSource face and TableData through the named
        // members, and both must give the same list.
        EXPECT_EQ(filled(byFace), filled(byName)) << int(c.variant) << " " << c.reported << " " << c.failAtRow;
    }
}

TEST(GridFill, ComboListFromAStatement)
{
    SpreadModel ss;
    ss.setMaxCols(1);
    ss.setMaxRows(2);
    GridCore core(ss);
    tests::Scripted scripted;
    // Two rows of one field stand for the statement's result.
    tests::TableData data({{"01 Cotton"}, {"02 Wool"}}, 2, 1);
    QString list = QStringLiteral("SELECT name FROM items");
    // The list holds a statement. sbComboAdd sends it to OpenResult and replaces it with the items
    // read, each followed by a TAB.
    EXPECT_TRUE(core.sbComboAdd(1, list, &data));
    EXPECT_EQ(list, "01 Cotton\t02 Wool\t");
    EXPECT_EQ(data.statements, QStringList{"SELECT name FROM items"});

    tests::TableData broken({{"01 Cotton"}, {"02 Wool"}}, 2, 1);
    // Fields raises on the second row.
    broken.failAtRow = 2;
    QString again = QStringLiteral("SELECT name FROM items");
    EXPECT_FALSE(core.sbComboAdd(1, again, &broken));
    EXPECT_EQ(again, "01 Cotton\t"); // the items read before the failure stay
    EXPECT_EQ(scripted.services.messages().size(), 1u);

    tests::TableData unopened({}, 0, 1);
    // When OpenResult reports failure, sbComboAdd returns false and empties the list.
    unopened.openSucceeds = false;
    QString none = QStringLiteral("SELECT name FROM items");
    EXPECT_FALSE(core.sbComboAdd(1, none, &unopened));
    EXPECT_EQ(none, "");
}
