// Combo messages and the list width its items need.
#include "app/frame/uitools/ComboMsg.h"
#include "testing/support/TestApplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <gtest/gtest.h>

using namespace frame;

// The width is the longest item's length in code-page bytes, a Hangul syllable counting two, times
// a width per byte that grows with the point size (6.5 at 9 points), rounded half to even: "ABC"
// is 19.5 and so 20, "A" is 6.5 and so 6.
TEST(ComboDropWidth, LongestItemInCodePageBytes)
{
    struct Case {
        QStringList items;
        double points;
        int32_t width;
    };
    const Case cases[] = {
        {{}, 9, 0},
        {{"AB", "가나다"}, 9, 39},   // 6 bytes x 6.5
        {{"AB", "가나다"}, 10, 54},  // 15 more a point
        {{"AB", "가나다"}, 8, 24},
        {{"A"}, 9, 6},               // 6.5: halves go to even
        {{"ABC"}, 9, 20},            // 19.5
        {{"가A", "  "}, 9, 20},      // 3 bytes; blanks count, nothing is trimmed
        {{""}, 9, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(comboDropWidth(c.items, c.points), c.width) << c.items.join(',').toStdString() << " " << c.points;
}

namespace {

class ComboMessages : public ::testing::Test {
protected:
    void fill(const QStringList &items)
    {
        combo.clear();
        combo.addItems(items);
    }
    // init is declared ahead of combo, so it is built before the widget and destroyed after it.
    qmtest::AppInit init;
    QComboBox combo;
};

} // namespace

TEST_F(ComboMessages, FindAddInsertDeleteSelect)
{
    fill({"Apple", "banana", "APPLE", "cherry"});
    struct Case {
        int16_t op;
        const char *text;
        int32_t result;
    };
    const Case finds[] = {
        {1, "app", 0},      // prefix, from the top, any case
        {1, "CH", 3},
        {1, "x", -1},
        {2, "apple", 2},    // exact: starts after item 0 ...
        {2, "Banana", 1},
        {2, "cherry", 3},
        {2, "appl", -1},
        {7, "apple", 0}, {8, "apple", 0}, {10, "apple", 0}, // ops not listed send nothing
    };
    for (const Case &c : finds)
        EXPECT_EQ(fnComboMsg(combo, QString::fromUtf8(c.text), c.op), c.result) << c.op << " " << c.text;
    fill({"Apple", "banana"});
    EXPECT_EQ(fnComboMsg(combo, QStringLiteral("APPLE"), 2), 0) << "... and wraps round to it";
    EXPECT_EQ(combo.count(), 2);

    fill({"a", "b"});
    // Op 3 appends and returns the new index. Op 4 inserts at the given index, with -1 meaning the
    // end, and returns -1 without inserting for an index past the count, which is why five items
    // remain.
    EXPECT_EQ(fnComboMsg(combo, QStringLiteral("가나"), 3), 2);
    EXPECT_EQ(fnComboMsg(combo, QStringLiteral("first"), 4, 0), 0);
    EXPECT_EQ(fnComboMsg(combo, QStringLiteral("last"), 4, -1), 4);
    EXPECT_EQ(fnComboMsg(combo, QStringLiteral("far"), 4, 9), -1);
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("first"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("가나"));
    // Op 5 deletes at an index and returns how many items are left, or -1 for a bad index. Op 6
    // selects an index, and -1 clears the selection.
    EXPECT_EQ(fnComboMsg(combo, {}, 5, 0), 4) << "the count left";
    EXPECT_EQ(fnComboMsg(combo, {}, 5, 7), -1);
    EXPECT_EQ(fnComboMsg(combo, {}, 6, 1), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(fnComboMsg(combo, {}, 6, -1), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
}

// The list's width is the longest item's width (16 bytes at 6.5 = 104), plus the scroll bar's
// extent only when there are more than eight items. The same value is set as the view's minimum
// width.
TEST_F(ComboMessages, ListWidthAddsTheScrollBarPastEightItems)
{
    QFont f = combo.font();
    f.setPointSizeF(9);
    combo.setFont(f);
    combo.resize(10, 20); // narrower than any list width here
    const int bar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    const QString longest = QStringLiteral("원사입고현황조회"); // 16 bytes: 104 pixels
    for (int count : {8, 9}) {
        QStringList items(count - 1, QStringLiteral("a"));
        items << longest;
        fill(items);
        const int32_t expected = 104 + (count > 8 ? bar : 0);
        EXPECT_EQ(fnComboMsg(combo, {}, 9), expected) << count;
        EXPECT_EQ(combo.view()->minimumWidth(), expected);
    }
}
