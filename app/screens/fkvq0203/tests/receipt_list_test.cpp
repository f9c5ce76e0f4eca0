// The subtotal engine as tables: records in, the grid rows they give out.
#include "app/screens/fkvq0203/ReceiptList.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace fkvq0203;

namespace {

// Builds a full-width record for customer cust in group key: the name is the code followed by 상사,
// fields 3, 4, 5, 8 and 16 are fixed, and the four numbers fill boxes in, kg in, boxes out and kg
// out, the outgoing two empty unless given.
Record rec(const char *cust, const char *key, const char *boxIn, const char *kgIn,
           const char *boxOut = "", const char *kgOut = "")
{
    Record r(kFieldCount);
    r[fCustomerCode] = QString::fromUtf8(cust);
    r[fCustomerName] = QString::fromUtf8(cust) + QStringLiteral("상사");
    r[fGroupKey] = QString::fromUtf8(key);
    r[3] = QStringLiteral("Y0001");
    r[4] = QStringLiteral("면 30/1");
    r[5] = QStringLiteral("L-1");
    r[8] = QStringLiteral("2024/05/13");
    r[fBoxesIn] = QString::fromUtf8(boxIn);
    r[fKgIn] = QString::fromUtf8(kgIn);
    r[fBoxesOut] = QString::fromUtf8(boxOut);
    r[fKgOut] = QString::fromUtf8(kgOut);
    r[16] = QStringLiteral("PO-1");
    return r;
}

// One line per row: kind, columns 2, 3, 5 and 6, then the four number columns.
QString render(const ListRow &row)
{
    // Data and total rows have their own letter; a subtotal is G at groupLevel and C at any other
    // level, which these cases reach only at the customer break.
    const char *kind = row.kind == RowKind::Data    ? "D"
                       : row.kind == RowKind::Total ? "T"
                       : row.level == groupLevel    ? "G"
                                                    : "C";
    QStringList parts{QString::fromLatin1(kind)};
    // Zero-based fields: 1 the customer name, 2 the group key, 4 and 5 where data rows show the
    // yarn name and lot and subtotals their label, then boxes in, kg in, boxes out and kg out at
    // 9, 10, 14 and 15.
    for (int field : {1, 2, 4, 5, 9, 10, 14, 15})
        parts << row.cells[field];
    return parts.join(u'|');
}

// Records are taken by value and moved on, so a case's vector is copied for each run.
QStringList renderAll(std::vector<Record> records, Layout layout = Layout::ByStyle)
{
    QStringList lines;
    for (const ListRow &row : buildReceiptList(std::move(records), layout))
        lines << render(row);
    return lines;
}

struct ListCase {
    const char *name;
    std::vector<Record> records;
    Layout layout;
    QStringList expected;
};

QStringList L(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    return out;
}

// Names each parameter in gtest messages by its case name instead of a byte dump.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class ReceiptListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(ReceiptListTable, RowsAndSums)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(renderAll(c.records, c.layout), c.expected);
}

// Kg shows two decimals with no leading zero and boxes a whole number, both grouped by thousands:
// 1000 and 1234.567 give 1,000 and 1,234.57, and with 2 and 0.5 the total is 1,002 and 1,235.07. A
// zero sum shows blank for boxes and .00 for kg. In CustomerChange A's subtotal follows its last
// group while B's group runs straight into the total. Keys differing by case or a trailing blank
// make their own groups, and 2.5 boxes round to 3.
INSTANTIATE_TEST_SUITE_P(
    Breaks, ReceiptListTable,
    ::testing::Values(
        ListCase{"Empty", {}, Layout::ByStyle, {}},
        ListCase{"OneRecord", {rec("A", "S1", "12", "345.5", "1", "20")}, Layout::ByStyle,
                 L({"D|A상사|S1|면 30/1|L-1|12|345.50|1|20.00",
                    "G|A상사|S1|S1 계||12|345.50|1|20.00",
                    "T|A상사|총    계|||12|345.50|1|20.00"})},
        ListCase{"GroupChange",
                 {rec("A", "S1", "1000", "1234.567"), rec("A", "S2", "2", "0.5")},
                 Layout::ByStyle,
                 L({"D|A상사|S1|면 30/1|L-1|1,000|1,234.57||",
                    "G|A상사|S1|S1 계||1,000|1,234.57||.00",
                    "D|A상사|S2|면 30/1|L-1|2|.50||",
                    "G|A상사|S2|S2 계||2|.50||.00",
                    "T|A상사|총    계|||1,002|1,235.07||.00"})},
        ListCase{"CustomerChange",
                 {rec("A", "a1", "1", "10"), rec("A", "a1", "2", "20"), rec("A", "a2", "3", "30"),
                  rec("B", "b1", "4", "40", "1", "5")},
                 Layout::ByStyle,
                 L({"D|A상사|a1|면 30/1|L-1|1|10.00||",
                    "D|A상사|a1|면 30/1|L-1|2|20.00||",
                    "G|A상사|a1|a1 계||3|30.00||.00",
                    "D|A상사|a2|면 30/1|L-1|3|30.00||",
                    "G|A상사|a2|a2 계||3|30.00||.00",
                    "C|A상사|A상사 계|||6|60.00||.00",
                    "D|B상사|b1|면 30/1|L-1|4|40.00|1|5.00",
                    "G|B상사|b1|b1 계||4|40.00|1|5.00",
                    "T|B상사|총    계|||10|100.00|1|5.00"})},
        ListCase{"ByYarnLabelInColumn6",
                 {rec("A", "면 30/1", "5", "50")}, Layout::ByYarn,
                 L({"D|A상사|면 30/1|면 30/1|L-1|5|50.00||",
                    "G|A상사|면 30/1||면 30/1 계|5|50.00||.00",
                    "T|A상사|총    계|||5|50.00||.00"})},
        ListCase{"BlankSumsStayEmpty",
                 {rec("A", "S1", "", "   ", "  ", ""), rec("A", "S1", "0", "0")}, Layout::ByStyle,
                 L({"D|A상사|S1|면 30/1|L-1||||",
                    "D|A상사|S1|면 30/1|L-1||.00||",
                    "G|A상사|S1|S1 계|||.00||.00",
                    "T|A상사|총    계||||.00||.00"})},
        ListCase{"KeysCompareExactly",
                 {rec("A", "s1", "1", "1"), rec("A", "S1", "1", "1"), rec("A", "S1 ", "1", "1")},
                 Layout::ByStyle,
                 L({"D|A상사|s1|면 30/1|L-1|1|1.00||", "G|A상사|s1|s1 계||1|1.00||.00",
                    "D|A상사|S1|면 30/1|L-1|1|1.00||", "G|A상사|S1|S1 계||1|1.00||.00",
                    "D|A상사|S1 |면 30/1|L-1|1|1.00||", "G|A상사|S1 |S1  계||1|1.00||.00",
                    "T|A상사|총    계|||3|3.00||.00"})},
        ListCase{"NegativesAndRounding",
                 {rec("A", "S1", "-1234", "-0.25", "2.5", "1234567.125")}, Layout::ByStyle,
                 L({"D|A상사|S1|면 30/1|L-1|-1,234|-.25|3|1,234,567.13",
                    "G|A상사|S1|S1 계||-1,234|-.25|3|1,234,567.13",
                    "T|A상사|총    계|||-1,234|-.25|3|1,234,567.13"})}),
    [](const auto &info) { return std::string(info.param.name); });

// Two customers of one group each give data, group subtotal and customer subtotal for A, then
// data, group subtotal and total for B, six rows; every non-data row leaves fields 3, 6, 7, 8, 11,
// 12, 13 and 16 empty while the data row keeps its PO.
TEST(ReceiptListRows, SubtotalRowsLeaveTheOtherColumnsEmpty)
{
    const auto rows = buildReceiptList({rec("A", "S1", "1", "1"), rec("B", "S2", "1", "1")},
                                       Layout::ByStyle);
    ASSERT_EQ(rows.size(), 6u);
    const char *customers[] = {"A", "A", "A", "B", "B", "B"}; // the total keeps the last customer
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells[0], customers[i]) << i;
        if (rows[i].kind == RowKind::Data)
            continue;
        for (int field : {3, 6, 7, 8, 11, 12, 13, 16})
            EXPECT_TRUE(rows[i].cells[field].isEmpty()) << i << " field " << field;
    }
    EXPECT_EQ(rows[0].cells[16], "PO-1");
}

// For the same six rows, data rows carry no shade, group subtotals the lighter grey of 230 and the
// customer subtotal and total the darker 220.
TEST(ReceiptListRows, ShadesDarkenByLevel)
{
    const auto rows = buildReceiptList({rec("A", "S1", "1", "1"), rec("B", "S2", "1", "1")}, Layout::ByStyle);
    ASSERT_EQ(rows.size(), 6u);
    const gridkit::RowShade group{3, 16, QColor(230, 230, 230), {}};
    const gridkit::RowShade outer{2, 16, QColor(220, 220, 220), {}};
    const std::optional<gridkit::RowShade> expected[] = {std::nullopt, group, outer, std::nullopt, group, outer};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].shade, expected[i]) << i;
}

// A number field that does not parse is shown as typed in its data row but left out of the sums,
// and only the first one met is reported: x1, boxes in of the second record, comes before its abc.
// The group sums boxes in 12 + 1 = 13 and kg in 1.5 alone, and boxes out, holding only z, stays
// blank.
TEST(ReceiptListRows, TextThatIsNoNumberIsReportedOnceAndLeftOut)
{
    std::optional<gridkit::BadNumber> bad;
    const auto rows = buildReceiptList(
        {rec("A", "S1", "12", "1.5"), rec("A", "S1", "x1", "abc", "z", "2"), rec("A", "S1", "1", "q")},
        Layout::ByStyle, &bad);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->text, "x1"); // the first one met, in the order the sums are taken
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(render(rows[1]), "D|A상사|S1|면 30/1|L-1|x1|abc|z|2.00");
    EXPECT_EQ(render(rows[3]), "G|A상사|S1|S1 계||13|1.50||2.00");
}

// Forty thousand lines of one group give 40,000 data rows, its subtotal and the total, 40,002
// rows; the total sums 40,000 boxes and 40000 × 0.25 = 10,000 kg.
TEST(ReceiptListRows, CountsPastTheOldSixteenBitLimit)
{
    std::vector<Record> records(40000, rec("A", "S1", "1", "0.25"));
    const auto rows = buildReceiptList(std::move(records), Layout::ByStyle);
    ASSERT_EQ(rows.size(), 40002u);
    EXPECT_EQ(render(rows.back()), "T|A상사|총    계|||40,000|10,000.00||.00");
}

TEST(ReceiptListRows, CleanNumbersReportNothing)
{
    // Blanks around a figure are clean; a group comma is no number column's,
    // so such a text is reported as no figure.
    struct Case {
        const char *boxes, *kg;
        bool bad;
    };
    // 1234 with a padded 5 reports nothing; 1,234 with the same kg is reported.
    for (const Case &c : {Case{"1234", " 5 ", false}, Case{"1,234", " 5 ", true}}) {
        std::optional<gridkit::BadNumber> bad;
        buildReceiptList({rec("A", "S1", c.boxes, c.kg)}, Layout::ByStyle, &bad);
        EXPECT_EQ(bad.has_value(), c.bad) << c.boxes;
    }
}

TEST(ReceiptListFormats, MasksOfTheCountedAndWeighedColumns)
{
    struct Case { double value; const char *boxes; const char *kg; };
    const Case cases[] = {
        {0, "", ".00"},         {1234.6, "1,235", "1,234.60"}, {0.4, "", ".40"},
        {-5, "-5", "-5.00"},    {999999.994, "1,000,000", "999,999.99"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatBoxes(c.value), QString::fromUtf8(c.boxes)) << c.value;
        EXPECT_EQ(formatKg(c.value), QString::fromUtf8(c.kg)) << c.value;
    }
}

} // namespace
