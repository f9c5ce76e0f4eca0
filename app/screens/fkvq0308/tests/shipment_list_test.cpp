// The shipment list's rows: groups as they come, the "합  계" row after them.
#include "app/screens/fkvq0308/ShipmentList.h"

#include <gtest/gtest.h>

using namespace fkvq0308;

namespace {

// Nine cells: name at 0, rolls at 6, weight at 7, cut at 8, the rest empty.
std::vector<QString> record(const QString &a, const QString &rolls, const QString &kg, const QString &cut = {})
{
    return {a, "", "", "", "", "", rolls, kg, cut};
}

TEST(ShipmentList, GroupsThenTheTotalRow)
{
    std::optional<gridkit::BadNumber> bad;
    const auto rows = buildShipmentList({record("대한편직", "12", "250.5", "10-0"), record("동양니트", "3", "61.25")}, &bad);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(bad);
    // Group rows keep their cells in place, but the weight is redrawn with two decimals: "250.5"
    // becomes "250.50".
    EXPECT_EQ(rows[0].cells, (std::vector<QString>{"대한편직", "", "", "", "", "", "12", "250.50", "10-0"}));
    EXPECT_FALSE(rows[0].shade);
    const ListRow &total = rows[2];
    EXPECT_EQ(total.kind, gridkit::RowKind::Total);
    EXPECT_EQ(total.text(1), "합  계");
    // text(n) reads column n counted from 1, so text(7) is the rolls in cells[6]: 12 + 3 = 15.
    // Weight is 250.5 + 61.25 = 311.75.
    EXPECT_EQ(total.text(7), "15");
    EXPECT_EQ(total.text(8), "311.75");
    ASSERT_TRUE(total.shade);
    EXPECT_EQ(total.shade->back, QColor(240, 240, 240));
    EXPECT_EQ(total.shade->firstCol, 1);
    // The shade spans columns 1 to 9, every cell of the row.
    EXPECT_EQ(total.shade->lastCol, 9);
}

TEST(ShipmentList, NothingFoundLeavesTheTotalRowWithZeros)
{
    // With no records there is only the total row, and the zero weight still keeps two decimals.
    const auto rows = buildShipmentList({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(1), "합  계");
    EXPECT_EQ(rows[0].text(7), "0");
    EXPECT_EQ(rows[0].text(8), "0.00");
    EXPECT_TRUE(rows[0].shade);
}

TEST(ShipmentList, WeightTotalKeepsTheHundredthsOfLargeSums)
{
    // In single precision 123,456.78 + 0.01 loses the hundredth.
    std::vector<std::vector<QString>> records;
    records.push_back(record("a", "1", "123456.78"));
    for (int i = 0; i < 9; ++i)
        records.push_back(record(QString::number(i), "1", "0.01"));
    const auto rows = buildShipmentList(std::move(records));
    // 123456.78 + 9 × 0.01 = 123456.87, and the rolls add to 1 + 9 = 10.
    EXPECT_EQ(rows.back().text(8), "123456.87");
    EXPECT_EQ(rows.back().text(7), "10");
}

TEST(ShipmentList, ANonNumberIsReportedOnceAndLeftOutOfTheSums)
{
    std::optional<gridkit::BadNumber> bad;
    // "x" is a bad roll count and "y" a bad weight, but only the first one, "x", is reported. The
    // rolls are 2 + 3 = 5 and the weight 1 + 2 = 3.00, each bad cell skipped.
    const auto rows = buildShipmentList({record("a", "x", "1"), record("b", "2", "y"), record("c", "3", "2")}, &bad);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->text, "x");
    EXPECT_EQ(rows.back().text(7), "5");
    EXPECT_EQ(rows.back().text(8), "3.00");
}

} // namespace
