// The order grid engine as tables: records in, the grid rows they give out.
#include "app/screens/fkvq0118/OrderGrid.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace fkvq0118;
using gridkit::RowKind;

namespace {

// Customer, person in charge, buyer, style; quantities in field order 14..20.
OrderRecord rec(const char *cust, const char *charge, const char *buyer, const char *style,
                std::array<const char *, 7> qty = {"10", "20", "15", "5", "3", "8", "2"})
{
    // Every record shares customer code C001, worksheet serial 1 and part P1; the order number
    // follows the style, s1 giving PO-s1, and the buyer code follows the buyer, b1 giving B-b1.
    OrderRecord r;
    r[ofComCode] = QStringLiteral("C001");
    r[ofPoNo] = QStringLiteral("PO-") + QString::fromUtf8(style);
    r[ofWsSerl] = QStringLiteral("1");
    r[ofWsPart] = QStringLiteral("P1");
    r[ofCustomer] = QString::fromUtf8(cust);
    r[ofChargeMan] = QString::fromUtf8(charge);
    r[ofBuyer] = QString::fromUtf8(buyer);
    r[ofStyleNo] = QString::fromUtf8(style);
    r[8] = QStringLiteral("환편");
    r[10] = QStringLiteral("30수 원단 1");
    // The seven quantities fill consecutive fields from ofKnitOrder on.
    for (int i = 0; i < 7; ++i)
        r[size_t(ofKnitOrder + i)] = QString::fromUtf8(qty[size_t(i)]);
    r[ofBuyCode] = QStringLiteral("B-") + QString::fromUtf8(buyer);
    return r;
}

// One letter per row: D data, S style, B buyer, C person in charge, U customer, O order total.
QString shape(const std::vector<OrderRow> &rows)
{
    QString out;
    for (const OrderRow &row : rows) {
        // A subtotal row's level indexes this string: 0 customer, 1 person in charge, 2 buyer, 3
        // style.
        static const char subtotals[] = "UCBS"; // by level, outermost first
        out += row.kind == RowKind::Data    ? u'D'
               : row.kind == RowKind::Total ? u'O'
                                            : QChar::fromLatin1(subtotals[row.level]);
    }
    return out;
}

double number(const QString &text)
{
    // Strips thousands separators before parsing; empty reads as zero.
    QString plain = text;
    plain.remove(u',');
    return plain.isEmpty() ? 0 : plain.toDouble();
}

} // namespace

TEST(OrderGrid, BreaksNestOutwardsAndAllCloseAtTheEnd)
{
    struct Case {
        const char *name;
        std::vector<OrderRecord> records;
        const char *rows;
    };
    // A change at one level closes that level and every inner one, innermost first: b1 to b2
    // closes S and B but not C, an empty style followed by s2 counts as a change, equal keys close
    // nothing until the end, and no records give no rows at all, not even O.
    const std::vector<Case> cases = {
        {"one row", {rec("A", "kim", "b1", "s1")}, "DSBCUO"},
        {"style only", {rec("A", "kim", "b1", "s1"), rec("A", "kim", "b1", "s2")}, "DSDSBCUO"},
        {"buyer only, style kept", {rec("A", "kim", "b1", "s1"), rec("A", "kim", "b2", "s1")}, "DSBDSBCUO"},
        {"person only", {rec("A", "kim", "b1", "s1"), rec("A", "lee", "b1", "s1")}, "DSBCDSBCUO"},
        {"customer only", {rec("A", "kim", "b1", "s1"), rec("B", "kim", "b1", "s1")}, "DSBCUDSBCUO"},
        {"all together", {rec("A", "kim", "b1", "s1"), rec("B", "lee", "b2", "s2")}, "DSBCUDSBCUO"},
        {"same keys", {rec("A", "kim", "b1", "s1"), rec("A", "kim", "b1", "s1")}, "DDSBCUO"},
        {"empty keys still close", {rec("", "", "", "")}, "DSBCUO"},
        {"empty previous key", {rec("A", "", "", ""), rec("A", "", "", "s2")}, "DSDSBCUO"},
        {"empty result", {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shape(buildOrderGrid(c.records)), QString::fromLatin1(c.rows)) << c.name;
}

TEST(OrderGrid, EveryTotalEqualsThePlainSumOfItsDataRows)
{
    // Several groups at every level, quantities with cents.
    std::vector<OrderRecord> records;
    const char *customers[] = {"A", "B"};
    const char *charges[] = {"kim", "lee"};
    const char *buyers[] = {"b1", "b2"};
    const char *styles[] = {"s1", "s2", "s3"};
    int n = 0;
    for (const char *c : customers)
        for (const char *p : charges)
            for (const char *b : buyers)
                for (const char *s : styles)
                    for (int k = 0; k < 1 + n % 2; ++k, ++n) {
                        // The static buffers are reused each pass; rec turns their bytes into
                        // QStrings before the next pass overwrites them.
                        static QByteArray texts[7];
                        std::array<const char *, 7> qty;
                        for (int i = 0; i < 7; ++i) {
                            // Quantity i == 4 gets whole numbers below 50, the others quarter
                            // fractions, so both masks are exercised.
                            texts[i] = QByteArray::number(i == 4 ? (n * 7 + i) % 50 : (n * 137 + i * 31) % 1000 + 0.25 * i);
                            qty[size_t(i)] = texts[i].constData();
                        }
                        records.push_back(rec(c, p, b, s, qty));
                    }
    const std::vector<OrderRow> rows = buildOrderGrid(records);

    // A total of a level covers the data rows since the last total of the same or an outer level.
    std::array<std::array<double, 7>, 6> open{};
    // open[level][i] sums column 15+i over data rows not yet closed at that level, index 0 unused;
    // style subtotals map to 1, customer subtotals to 4 and the order total to 5, and a total at
    // level L clears every level up to L.
    for (const OrderRow &row : rows) {
        if (row.kind == RowKind::Data) {
            for (int level = 1; level <= 5; ++level)
                for (int i = 0; i < 7; ++i)
                    open[size_t(level)][size_t(i)] += number(row.cells[size_t(14 + i)]);
            continue;
        }
        // Innermost first: style 1 to customer 4, the order total 5.
        const int level = row.kind == RowKind::Total ? 5 : 4 - row.level;
        for (int i = 0; i < 7; ++i) {
            const double expected = open[size_t(level)][size_t(i)];
            const QString text = gridkit::formatNumber(expected, i == 4 ? gridkit::kWholeMask : gridkit::kTwoPlacesMask);
            EXPECT_EQ(row.cells[size_t(14 + i)], text) << "level " << level << " column " << 15 + i;
        }
        for (int inner = 1; inner <= level; ++inner)
            open[size_t(inner)] = {};
    }
    EXPECT_EQ(rows.back().kind, RowKind::Total);
}

TEST(OrderGrid, CellsKeysAndLabels)
{
    const std::vector<OrderRow> rows = buildOrderGrid(
        {rec("A", "kim", "b1", "s1", {"1234.5", "2", "3", "4", "1234", "6", "7"}), rec("A", "lee", "b2", "s2")});
    ASSERT_EQ(shape(rows), QStringLiteral("DSBCDSBCUO"));

    // Field 14 shows in column 18, after the yarn quantities; formats by column.
    const std::vector<QString> &data = rows[0].cells;
    // The first quantity, field ofKnitOrder, shows in column 18 as 1,234.50; column 15 shows the
    // second, 2, as 2.00; column 19 uses the whole mask, 1234 → 1,234; column 22 holds the buyer
    // code.
    EXPECT_EQ(data[17], QStringLiteral("1,234.50"));
    EXPECT_EQ(data[14], QStringLiteral("2.00"));
    EXPECT_EQ(data[18], QStringLiteral("1,234"));
    EXPECT_EQ(data[21], QStringLiteral("B-b1"));
    // A data row's keys: customer, order, worksheet serial, person in charge, buyer code.
    EXPECT_EQ(keysOf(rows[0]), (OrderKeys{"C001", "PO-s1", "1", "kim", "B-b1"}));

    // A subtotal repeats the group's keys left of its label and nothing between label and sums.
    const OrderRow &style = rows[1];
    // A style total puts its label in column 8 and repeats customer, person and buyer in columns 5
    // to 7; the person-in-charge total's label is in column 6, with column 7 left empty.
    EXPECT_EQ(style.cells[7], QStringLiteral("STYLE 계"));
    EXPECT_EQ(style.cells[4], QStringLiteral("A"));
    EXPECT_EQ(style.cells[5], QStringLiteral("kim"));
    EXPECT_EQ(style.cells[6], QStringLiteral("b1"));
    EXPECT_TRUE(style.cells[8].isEmpty());
    EXPECT_EQ(style.cells[21], QStringLiteral("B-b1"));
    const OrderRow &charge = rows[3];
    EXPECT_EQ(charge.cells[5], QStringLiteral("담당자 계"));
    EXPECT_TRUE(charge.cells[6].isEmpty());
    ASSERT_TRUE(charge.shade);
    // Subtotal bands run from the label column to column 22 in light grey with dark blue text;
    // data rows have no band.
    EXPECT_EQ(charge.shade->firstCol, 6) << "the band starts at the label";
    EXPECT_EQ(charge.shade->lastCol, 22);
    EXPECT_EQ(charge.shade->back, QColor(220, 220, 220));
    EXPECT_EQ(charge.shade->fore, QColor(0, 0, 150));
    EXPECT_FALSE(rows[0].shade);

    // The order total: columns 1 to 4 empty, label in 5, last data row's buyer code.
    const OrderRow &total = rows.back();
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(total.cells[size_t(c)].isEmpty());
    EXPECT_EQ(total.cells[4], QStringLiteral("오더 계"));
    // Column 18 totals 1234.5 + 10 = 1,244.50 and column 19 1234 + 3 = 1,237, the second record
    // using rec's defaults.
    EXPECT_EQ(total.cells[17], QStringLiteral("1,244.50"));
    EXPECT_EQ(total.cells[18], QStringLiteral("1,237"));
    EXPECT_EQ(total.cells[21], QStringLiteral("B-b2"));
    EXPECT_EQ(total.shade->firstCol, 5);
    EXPECT_EQ(total.shade->back, QColor(200, 200, 200));
}

TEST(OrderGrid, TotalRowsCarryTheirGroupsKeysUpToTheirLevel)
{
    OrderRecord second = rec("A", "kim", "b1", "s2");
    second[ofPoNo] = QStringLiteral("PO-s2b");
    second[ofWsSerl] = QStringLiteral("2");
    const std::vector<OrderRow> rows =
        buildOrderGrid({rec("A", "kim", "b1", "s1"), rec("A", "kim", "b1", "s2"), second, rec("A", "lee", "b2", "s3")});
    // The two s2 records share one style total, row 4, followed by kim's buyer and person totals.
    ASSERT_EQ(shape(rows), QStringLiteral("DSDDSBCDSBCUO"));
    // A style total of one order keeps that order but no serial; of two orders it keeps neither
    // and carries the style number as a sixth key; outer totals drop one key each, the
    // person-in-charge total dropping the buyer.
    const std::vector<std::pair<size_t, OrderKeys>> cases = {
        {1, {"C001", "PO-s1", "", "kim", "B-b1"}},          // a style of one order: that order
        {4, {"C001", "", "", "kim", "B-b1", "s2"}},         // a style of two orders: the style
        {5, {"C001", "", "", "kim", "B-b1"}},               // buyer
        {6, {"C001", "", "", "kim", ""}},                   // person in charge, not its label
        {11, {"C001", "", "", "", ""}},                     // customer
        {12, {"C001", "", "", "", ""}},                     // order total: the signed-in customer's list
    };
    for (const auto &[row, keys] : cases)
        EXPECT_EQ(keysOf(rows[row]), keys) << "row " << row;
    // Row 2, a data row inside the two-order style, keeps its own order and serial.
    EXPECT_EQ(keysOf(rows[2]), (OrderKeys{"C001", "PO-s2", "1", "kim", "B-b1"}));
}

TEST(OrderGrid, EmptyCountsAsZeroAndABadNumberIsReportedOnce)
{
    std::optional<gridkit::BadNumber> bad;
    // First record: empty, x1, 3, empty, empty, 1, x2; second record all 5.
    const std::vector<OrderRow> rows = buildOrderGrid({rec("A", "kim", "b1", "s1", {"", "x1", "3", "", "", "1", "x2"}),
                           rec("A", "kim", "b1", "s1", {"5", "5", "5", "5", "5", "5", "5"})},
                          &bad);
    // Only the first bad text, x1 in column 15 of data row 0, is reported; x2 in column 21 is
    // dropped from the sum without a report.
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->text, QStringLiteral("x1"));
    EXPECT_EQ(bad->column, 15);
    EXPECT_EQ(bad->row, 0);
    EXPECT_TRUE(rows[0].cells[17].isEmpty()); // empty stays empty
    EXPECT_EQ(rows[0].cells[14], QStringLiteral("x1")); // shown as it stands
    const OrderRow &total = rows.back();
    EXPECT_EQ(total.cells[17], QStringLiteral("5.00"));
    // Totals skip bad and empty cells: column 15 is 5 from the second record alone, column 16 is 3
    // + 5 = 8.00.
    EXPECT_EQ(total.cells[14], QStringLiteral("5.00"));
    EXPECT_EQ(total.cells[15], QStringLiteral("8.00"));
    EXPECT_EQ(total.cells[18], QStringLiteral("5"));
    EXPECT_EQ(total.cells[20], QStringLiteral("5.00"));

    // A stale report is cleared by a build that finds no bad number.
    std::optional<gridkit::BadNumber> none = gridkit::BadNumber{QStringLiteral("stale"), 1, 0};
    buildOrderGrid({rec("A", "kim", "b1", "s1")}, &none);
    EXPECT_FALSE(none);
}

TEST(OrderGrid, LastKeysAreThoseOfTheLastDataRow)
{
    // The sink discards rows; only the builder's counters are checked.
    OrderGridBuilder builder([](OrderRow &&) {});
    // Before any record there are no last keys.
    EXPECT_FALSE(builder.lastKeys());
    builder.add(rec("A", "kim", "b1", "s1"));
    builder.add(rec("A", "lee", "b2", "s2"));
    builder.finish();
    EXPECT_EQ(builder.recordCount(), 2);
    // lastKeys follow the last data record added, even after finish emits the closing totals.
    EXPECT_EQ(builder.lastKeys(), (OrderKeys{"C001", "PO-s2", "1", "lee", "B-b2"}));
}
