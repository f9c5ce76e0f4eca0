// The notice's rows as tables: procedure records in, grid rows and spans out.
#include "app/screens/fkvq0107_1/NoticeList.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace fkvq0107_1;

namespace {

// A procedure record of 19 fields: keys, quantities and the two balances
// (field 16 summed, field 17 shown).
std::vector<QString> rec(const char *com, const char *buyer, const char *style, const char *yarn, const char *lot,
                         const char *order, const char *need, const char *in, const char *bal16 = "0",
                         const char *bal17 = "")
{
    // Fields by position: 0 customer code, 2 buyer, 3 style, 5 order, 7 yarn, 9 loss rate, 10
    // need, 11 lot, 13 and 15 received, 16 and 17 the balances, 18 the PO.
    auto s = [](const char *t) { return QString::fromUtf8(t); };
    return {s(com),  s("고객"), s(buyer), s(style),        s("2024/06/30"), s(order), s("본사"),
            s(yarn), s("면사"), s("5%"),  s(need),         s(lot),         s("BR"),   s(in),
            s("1"),  s(in),     s(bal16), s(bal17),        s("PO-1")};
}

struct Built {
    std::vector<gridkit::ListRow> rows;
    std::vector<gridkit::CellSpan> spans;
    std::optional<gridkit::BadNumber> bad;
};

// Maps each record through noticeRecord before building, so the rows see the same field order as
// the fill.
Built build(std::vector<std::vector<QString>> records)
{
    std::vector<std::vector<QString>> mapped;
    for (auto &r : records)
        mapped.push_back(noticeRecord(std::move(r)));
    gridkit::ListOutput out = gridkit::buildList(noticeRules(), std::move(mapped));
    return {std::move(out.rows), std::move(out.spans), out.firstBadNumber};
}

// A row as "label|col 6|col 11|col 14|col 17": data rows show their lot as label.
QString render(const gridkit::ListRow &row)
{
    QString label;
    if (row.kind == gridkit::RowKind::Data)
        label = row.text(kLotColumn);
    else if (row.kind == gridkit::RowKind::Total)
        label = QStringLiteral("합계");
    else
        label = row.text(row.level == 0 ? 2 : row.level == 1 ? 3 : row.level == 2 ? 4 : 9);
    return QStringList{label, row.text(6), row.text(11), row.text(14), row.text(17)}.join(u'|');
}

QStringList rendered(const Built &b)
{
    QStringList out;
    for (const auto &row : b.rows)
        out << render(row);
    return out;
}

QStringList spansOf(const Built &b)
{
    QStringList out;
    for (const auto &s : b.spans)
        out << QStringLiteral("c%1 r%2+%3").arg(s.col).arg(s.firstRow).arg(s.rowCount);
    return out;
}

struct Case {
    const char *name;
    std::vector<std::vector<QString>> records;
    QStringList rows;
    QStringList spans;
};

// Lets gtest print a failing case by its name.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class NoticeRows : public ::testing::TestWithParam<Case> {};

TEST_P(NoticeRows, RowsSumsAndSpans)
{
    const Case &c = GetParam();
    const Built b = build(c.records);
    EXPECT_EQ(rendered(b), c.rows);
    EXPECT_EQ(spansOf(b), c.spans);
    EXPECT_FALSE(b.bad);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, NoticeRows,
    ::testing::Values(
        Case{"Empty", {}, {}, {}},
        Case{"OneRecord",
             {rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40", "40")},
             // A lone line: no span; no 거래처계 after the last customer.
             {"L1|100.00|50.00|10.00|40", "계|100.00|50.00|10.00|40.00", "소계|100.00|50.00|10.00|40.00",
              "바이어계|100.00|50.00|10.00|40.00", "합계|100.00|50.00|10.00|40.00"},
             {}},
        Case{"ThreeLotsOfOneYarn",
             {rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40"),
              rec("C1", "B1", "S1", "Y1", "L2", "100", "50", "5", "40"),
              rec("C1", "B1", "S1", "Y1", "L3", "100", "50", "1", "40")},
             // Order and need once, receipts on every line; 11 and 17 spanned.
             {"L1|100.00|50.00|10.00|", "L2|100.00|50.00|5.00|", "L3|100.00|50.00|1.00|",
              "계|100.00|50.00|16.00|40.00", "소계|100.00|50.00|16.00|40.00", "바이어계|100.00|50.00|16.00|40.00",
              "합계|100.00|50.00|16.00|40.00"},
             {"c11 r0+3", "c17 r0+3"}},
        Case{"YarnBreakSpansTheLossRateToo",
             {rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40"),
              rec("C1", "B1", "S1", "Y1", "L2", "100", "50", "5", "40"),
              rec("C1", "B1", "S1", "Y2", "L3", "100", "30", "2", "28"),
              rec("C1", "B1", "S1", "Y2", "L4", "100", "30", "3", "28")},
             // 계 repeats the order of its last line; 소계 counts the style's order once.
             {"L1|100.00|50.00|10.00|", "L2|100.00|50.00|5.00|", "계|100.00|50.00|15.00|40.00",
              "L3|100.00|30.00|2.00|", "L4|100.00|30.00|3.00|", "계|100.00|30.00|5.00|28.00",
              "소계|100.00|80.00|20.00|68.00", "바이어계|100.00|80.00|20.00|68.00", "합계|100.00|80.00|20.00|68.00"},
             {"c10 r0+2", "c11 r0+2", "c17 r0+2", "c11 r3+2", "c17 r3+2"}},
        Case{"StyleBuyerAndCustomerBreaks",
             {rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40"),
              rec("C1", "B1", "S2", "Y1", "L1", "200", "60", "1", "59"),
              rec("C1", "B2", "S3", "Y1", "L1", "300", "70", "2", "68"),
              rec("C2", "B2", "S3", "Y1", "L1", "400", "80", "3", "77")},
             {"L1|100.00|50.00|10.00|", "계|100.00|50.00|10.00|40.00", "소계|100.00|50.00|10.00|40.00",
              "L1|200.00|60.00|1.00|", "계|200.00|60.00|1.00|59.00", "소계|200.00|60.00|1.00|59.00",
              "바이어계|300.00|110.00|11.00|99.00", "L1|300.00|70.00|2.00|", "계|300.00|70.00|2.00|68.00",
              "소계|300.00|70.00|2.00|68.00", "바이어계|300.00|70.00|2.00|68.00", "거래처계|600.00|180.00|13.00|167.00",
              "L1|400.00|80.00|3.00|", "계|400.00|80.00|3.00|77.00", "소계|400.00|80.00|3.00|77.00",
              "바이어계|400.00|80.00|3.00|77.00", "합계|1,000.00|260.00|16.00|244.00"},
             {}},
        Case{"OnlyTheFirstDifferenceActs",
             // The style changes and the yarn code stays: the yarn closes with
             // the style, without the loss-rate span of a yarn break.
             {rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40"),
              rec("C1", "B1", "S1", "Y1", "L2", "100", "50", "10", "40"),
              rec("C1", "B1", "S2", "Y1", "L1", "100", "50", "10", "40")},
             {"L1|100.00|50.00|10.00|", "L2|100.00|50.00|10.00|", "계|100.00|50.00|20.00|40.00",
              "소계|100.00|50.00|20.00|40.00", "L1|100.00|50.00|10.00|", "계|100.00|50.00|10.00|40.00",
              "소계|100.00|50.00|10.00|40.00", "바이어계|200.00|100.00|30.00|80.00",
              "합계|200.00|100.00|30.00|80.00"},
             {"c11 r0+2", "c17 r0+2"}}));

// Fields 0 to 15 show in columns 1 to 16, field 16 nowhere, fields 17 to 20 in their own columns,
// and field 21 nowhere; the record moves the summed balance aside.
TEST(NoticeRecord, FieldsMapAroundTheBalanceThatIsOnlySummed)
{
    // Column c shows field c − 1 up to 16 and field c from 17 on; field 16 nowhere.
    const std::vector<std::pair<int, int>> table = {{0, 1}, {15, 16}, {16, 0}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 0}};
    for (const auto &[field, column] : table)
        EXPECT_EQ(columnOfField(field), column) << "field " << field;

    std::vector<QString> fields;
    for (int f = 0; f < 21; ++f)
        fields.push_back(QStringLiteral("f%1").arg(f));
    const std::vector<QString> record = noticeRecord(std::move(fields));
    EXPECT_EQ(record[size_t(fShownBalance)], "f17");
    EXPECT_EQ(record[size_t(fPoNo)], "f18");
    EXPECT_EQ(record[19], "f20");
    EXPECT_EQ(record[size_t(fSummedBalance)], "f16");

    // The data row never shows field 16, even with only 19 fields.
    const Built b = build({rec("C1", "B1", "S1", "Y1", "L1", "1", "2", "3", "777", "888")});
    EXPECT_EQ(b.rows.front().text(17), "888");
    for (int col = 1; col <= kColumns; ++col)
        EXPECT_NE(b.rows.front().text(col), "777.00") << "column " << col;
    EXPECT_EQ(b.rows.front().text(19), "");
}

TEST(NoticeRows, EmptyNumbersCountAsZeroAndABadOneIsReportedOnce)
{
    // Three data rows plus 계, 소계, 바이어계 and 합계 make 7. Empty texts and the unreadable "x" and "y"
    // all add zero, and only the first bad text, "x", is reported.
    Built b = build({rec("C1", "B1", "S1", "Y1", "L1", "100", "", "", "40"),
                     rec("C1", "B1", "S1", "Y1", "L2", "100", "50", "x", "40"),
                     rec("C1", "B1", "S1", "Y1", "L3", "100", "50", "y", "40")});
    // The fill finishes: end rows and the total are there.
    ASSERT_EQ(b.rows.size(), 7u);
    EXPECT_EQ(render(b.rows.back()), "합계|100.00|.00|.00|40.00");
    ASSERT_TRUE(b.bad);
    EXPECT_EQ(b.bad->text, "x");
}

// The yarn row repeats columns 1 to 8 of its data row and is shaded from its label's column to the
// last. The buyer row (index 3, after data, 계 and 소계) keeps the customer name in column 2 and has
// a darker shade.
TEST(NoticeRows, SubtotalRowsRepeatTheirKeysCentredAndShadeFromTheLabel)
{
    const Built b = build({rec("C1", "B1", "S1", "Y1", "L1", "100", "50", "10", "40")});
    const gridkit::ListRow &yarn = b.rows[1];
    for (int col = 1; col <= 8; ++col)
        EXPECT_EQ(yarn.text(col), b.rows[0].text(col)) << "column " << col;
    EXPECT_EQ(yarn.text(9), "계");
    EXPECT_EQ(yarn.centredThrough, 9);
    ASSERT_TRUE(yarn.shade);
    EXPECT_EQ(yarn.shade->firstCol, 9);
    EXPECT_EQ(yarn.shade->lastCol, kColumns);
    EXPECT_EQ(yarn.shade->back, QColor(240, 240, 240));
    EXPECT_EQ(yarn.shade->fore, QColor(0, 0, 250));
    const gridkit::ListRow &buyer = b.rows[3];
    EXPECT_EQ(buyer.text(2), "고객");
    EXPECT_EQ(buyer.text(3), "바이어계");
    EXPECT_EQ(buyer.text(4), "");
    EXPECT_EQ(buyer.shade->back, QColor(220, 220, 220));
}

} // namespace
