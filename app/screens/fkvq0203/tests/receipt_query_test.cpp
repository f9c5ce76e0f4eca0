// The procedure's 18 arguments and the block list's values.
#include "app/screens/fkvq0203/ReceiptQuery.h"

#include <gtest/gtest.h>

#include <map>

using namespace fkvq0203;

// One placeholder per argument, after the procedure name FKVQ0203.
TEST(ReceiptQuery, CallHasOnePlaceholderPerArgument)
{
    EXPECT_EQ(procedureCall().count(u'?'), kArgumentCount);
    EXPECT_TRUE(procedureCall().startsWith("FKVQ0203 "));
}

// Arguments come in the procedure's order with blanks trimmed from both ends and an inner quote
// kept as data; positions 9, 10 and 12 come out empty here, and the last two carry the layout and
// order kind codes.
TEST(ReceiptQuery, ArgumentsInProcedureOrderTrimmed)
{
    Conditions c;
    c.fromDate = " 2024/05/01";
    c.toDate = "2024/05/31 ";
    c.customerCode = "C001 ";
    c.poNo = " PO'1";
    c.dyeingClassCode = "10";
    c.yarnKind = " 면 ";
    c.yarnCount = "30/1";
    c.colour = "RED";
    c.lotNo = "L-7";
    c.sampleStyle = "";
    c.buyerCode = "B01";
    c.melange = "M";
    c.otherName = "E";
    c.chargeManCode = "홍길동";
    c.layout = Layout::ByYarn;
    c.orderKind = OrderKind::Sample;
    const QStringList expected = {"2024/05/01", "2024/05/31", "C001", "PO'1", "10", "면", "30/1", "RED",
                                  "L-7", "", "", "B01", "", "M", "E", "홍길동", "2", "2"};
    EXPECT_EQ(procedureArguments(c), expected);
}

// ByStyle and Main code as 1, ByYarn and Sample as 2, and All as an empty text.
TEST(ReceiptQuery, LayoutAndOrderKindCodes)
{
    struct Case { Layout layout; OrderKind order; const char *layoutCode; const char *orderCode; };
    const Case cases[] = {
        {Layout::ByStyle, OrderKind::Main, "1", "1"},
        {Layout::ByYarn, OrderKind::Sample, "2", "2"},
        {Layout::ByStyle, OrderKind::All, "1", ""},
    };
    for (const Case &k : cases) {
        Conditions c;
        c.layout = k.layout;
        c.orderKind = k.order;
        const QStringList args = procedureArguments(c);
        ASSERT_EQ(args.size(), kArgumentCount);
        EXPECT_EQ(args[16], k.layoutCode);
        EXPECT_EQ(args[17], k.orderCode);
        // Every other argument of an empty condition set is an empty text.
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(args[i].isEmpty()) << i;
    }
}

// The block list reads PO, customer, yarn code, column 7, the trimmed lot and the date from the
// clicked row; these columns sit one past the record fields rec fills, so the date is column 9 and
// the PO column 17. A row with no customer, or with no label in column 5 as a yarn subtotal has,
// gives nothing, while a style subtotal still gives its customer with the rest blank.
TEST(ReceiptQuery, BlockListReadsTheClickedRow)
{
    using Row = std::map<int, QString>;
    const Row data = {{1, "C001"}, {4, "Y0001"}, {5, "면 30/1"}, {6, " L-1 "}, {7, "IP1"}, {9, "2024/05/13"},
                      {17, "PO-1"}};
    struct Case { const char *name; Row row; std::optional<QStringList> expected; };
    Row noCustomer = data;
    noCustomer[1] = "  ";
    Row noLabel = data;
    noLabel[5] = "";
    Row subtotal = {{1, "C001"}, {3, "S1"}, {5, "S1 계"}};
    const Case cases[] = {
        {"data", data, QStringList{"PO-1", "C001", "Y0001", "IP1", "L-1", "2024/05/13"}},
        {"empty", {}, std::nullopt},
        {"blankCustomer", noCustomer, std::nullopt},
        {"yarnSubtotal", noLabel, std::nullopt},
        {"styleSubtotal", subtotal, QStringList{"", "C001", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        const auto args = blockListArguments([&](int col) { return c.row.count(col) ? c.row.at(col) : QString(); });
        EXPECT_EQ(args, c.expected) << c.name;
    }
    // Six placeholders, one per value the list above gives.
    EXPECT_EQ(blockListStatement().count(u'?'), 6);
}
