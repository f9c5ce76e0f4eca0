// The list engine as tables: result records in, grid rows out.
#include "app/screens/fkvq0112/SampleColumns.h"
#include "app/screens/fkvq0112/SampleList.h"

#include <gtest/gtest.h>

using namespace fkvq0112;

namespace {

// A record whose field n holds "f<n>", with the quantity and year total given.
Record rec(const QString &quantity, const QString &yearTotal = QStringLiteral("0"))
{
    // Every field first gets its own placeholder "f<n>", so a column wired to the wrong field
    // shows a text that names the field it took; the quantity and year total then overwrite their
    // placeholders.
    Record r;
    for (int f = 0; f < kFieldCount; ++f)
        r[size_t(f)] = QStringLiteral("f%1").arg(f);
    r[fKnitQty] = quantity;
    r[fYearTotal] = yearTotal;
    return r;
}

// One record with quantity "1" builds a data row followed by the closing rows, so front() is that
// data row.
TEST(SampleListMapping, EveryColumnShowsItsField)
{
    const gridkit::ListRow row = buildSampleList({rec("1")}).front();
    struct Case {
        int col;
        const char *field;
    };
    // Columns 1-9 fields 0-8; column 10 field 27; columns 11-27 fields 9-25.
    for (const Case &c : std::initializer_list<Case>{{1, "f0"}, {2, "f1"}, {9, "f8"}, {10, "f27"}, {11, "f9"},
                                                      {12, "f10"}, {20, "f18"}, {22, "f20"}, {24, "f22"},
                                                      {26, "f24"}, {27, "f25"}})
        EXPECT_EQ(row.text(c.col), QString::fromLatin1(c.field)) << "column " << c.col;
    EXPECT_EQ(row.text(cKnitQty), "1");
    for (int col = 1; col <= kColumnCount; ++col)
        EXPECT_NE(row.text(col), "f26") << "the year total has no column; column " << col;
}

// Expected outcome of one input: kinds lists every row's kind in order, subtotal and yearTotal are
// the quantity-column texts of the last two rows, and reported says whether a BadNumber comes
// back.
struct TotalsCase {
    const char *name;
    std::vector<Record> records;
    std::vector<gridkit::RowKind> kinds;
    const char *subtotal;
    const char *yearTotal;
    bool reported;
};

// Worked case: quantities 12.5 + 7.5 + 1 give the subtotal 21, while the year total is read from
// the first record only, so 300 shows and 999 is ignored.
TEST(SampleListTotals, ClosingRowsTable)
{
    using K = gridkit::RowKind;
    const std::vector<TotalsCase> cases = {
        {"empty result: a blank row, then both closing rows at 0", {}, {K::Blank, K::Total, K::Closing}, "0", "0",
         false},
        {"subtotal over the quantities, year total from the first row only",
         {rec("12.5", "300"), rec("7.5", "999"), rec("1", "")},
         {K::Data, K::Data, K::Data, K::Total, K::Closing}, "21", "300", false},
        {"an empty quantity counts as 0", {rec(""), rec("2.5")}, {K::Data, K::Data, K::Total, K::Closing}, "2.5",
         "0", false},
        {"a quantity that is no number is left out and reported", {rec("abc"), rec("4")},
         {K::Data, K::Data, K::Total, K::Closing}, "4", "0", true},
        {"an empty first year total is 0 without a report", {rec("1", "")}, {K::Data, K::Total, K::Closing}, "1",
         "0", false},
        {"a first year total that is no number is 0 and reported", {rec("1", "x"), rec("1", "50")},
         {K::Data, K::Data, K::Total, K::Closing}, "2", "0", true},
        {"decimal noise does not reach the cell", {rec("0.1"), rec("0.2")},
         {K::Data, K::Data, K::Total, K::Closing}, "0.3", "0", false},
    };
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty; after the build it holds a value only in the cases marked reported.
        std::optional<gridkit::BadNumber> bad;
        const std::vector<gridkit::ListRow> rows = buildSampleList(c.records, &bad);
        ASSERT_EQ(rows.size(), c.kinds.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].kind, c.kinds[i]) << "row " << i + 1;
        // In every case, even the empty one, the subtotal row is second to last and the year-total
        // row is last.
        const gridkit::ListRow &sub = rows[rows.size() - 2], &year = rows.back();
        EXPECT_EQ(sub.text(cLabel), "소계");
        EXPECT_EQ(sub.text(cKnitQty), QString::fromLatin1(c.subtotal));
        EXPECT_EQ(year.text(cLabel), "년계");
        EXPECT_EQ(year.text(cKnitQty), QString::fromLatin1(c.yearTotal));
        for (int col = 1; col <= kColumnCount; ++col)
            if (col != cLabel && col != cKnitQty) {
                EXPECT_TRUE(sub.text(col).isEmpty());
                EXPECT_TRUE(year.text(col).isEmpty());
            }
        // An empty result still opens with one blank row, every cell of it empty.
        if (c.records.empty()) {
            for (int col = 1; col <= kColumnCount; ++col)
                EXPECT_TRUE(rows.front().text(col).isEmpty());
        }
        EXPECT_EQ(bad.has_value(), c.reported);
    }
}

// 40000 records pass the 16-bit signed limit of 32767; the list is one data row per record plus
// the two closing rows, 40002, and the subtotal of 40000 ones must read 40000.
TEST(SampleListTotals, CountsRecordsPastTheSixteenBitLimit)
{
    const std::vector<gridkit::ListRow> rows = buildSampleList(std::vector<Record>(40000, rec("1")));
    ASSERT_EQ(rows.size(), 40002u);
    EXPECT_EQ(rows[rows.size() - 2].text(cKnitQty), "40000");
}

// An empty text still needs one line, and without wrapping a long text stays on one line while an
// explicit newline still makes two.
TEST(SampleRowHeight, LinesNeededTable)
{
    struct Case {
        const char *text;
        double width;
        bool wraps;
        int lines;
    };
    for (const Case &c : std::initializer_list<Case>{
             {"", 10, true, 1},
             {"short", 10, true, 1},
             {"NORDIC WEAR / 1 본부 and a long division text", 10, true, 5},
             {"NORDIC WEAR / 1 본부 and a long division text", 10, false, 1},
             {"two\nlines", 10, false, 2},
             {"샘플 원단 아주 긴 이름", 6, true, 4},
         })
        EXPECT_EQ(linesNeeded(QString::fromUtf8(c.text), c.width, c.wraps), c.lines) << c.text;
}

} // namespace
