/*
 * Checks RowStore, which holds result rows column by column with the type each column declares.
 * Rows are built by appendRow, followed by setters that take only a column and so fill the row
 * just appended. The cases cover number text matching vb::CStr, storage across many rows and large
 * texts, conversion to the column's type, short and long texts, reuse of memory that RowMemory
 * keeps from a destroyed store, and display text read through a TextMemo.
 */
#include "platform/ado/RowStore.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

using namespace ado;

TEST(RowStoreTest, NumberTextIsTheRuntimeText)
{
    // Covers round values, fractions with no exact binary form, 1/3, values near 1e15 and 1e-4 to
    // 1e-5, the smallest and largest doubles, and a product (22.68 * 31) that is not exact.
    // numberText must match vb::CStr character for character.
    for (double v : {0.0, 1.0, -1.0, 12.5, 1234.56, 0.1, 0.3, 1.0 / 3.0, 2.0 / 3.0, 99999999999999.9, 123456789012345.0,
                     1e15, 1e-4, 0.00012345, 1e-5, -0.000099, 1e20, 5e-324, 22.68 * 31, 1.7976931348623157e308})
        EXPECT_EQ(numberText(v), vb::CStr(v)) << v;
}

TEST(RowStoreTest, KeepsEveryKindAcrossBlocksAndChunks)
{
    RowStore store({{QStringLiteral("n"), adInteger}, {QStringLiteral("t"), adVarWChar}, {QStringLiteral("r"), adDouble}});
    // 3u << 20 is 3,145,728 bytes.
    const std::string big(3u << 20, 'x'); // larger than one text chunk
    for (int i = 0; i < 2500; ++i) {
        store.appendRow();
        store.setInteger(0, i);
        // Every row whose index is a multiple of 7 leaves the text NULL, which is why row 7 reads
        // Null.
        if (i % 7 != 0) {
            const std::string t = i == 1500 ? big : "행" + std::to_string(i);
            store.setText(1, t);
        }
        store.setReal(2, i / 4.0);
    }
    ASSERT_EQ(store.rowCount(), 2500);
    // Row 2049 holds 2049, a Korean prefix before 2049, and 2049 / 4 = 512.25.
    EXPECT_EQ(store.displayText(2049, 0), QStringLiteral("2049"));
    EXPECT_EQ(store.displayText(2049, 1), QStringLiteral("행2049"));
    EXPECT_EQ(store.displayText(2049, 2), QStringLiteral("512.25"));
    EXPECT_TRUE(store.value(7, 1).isNull());
    // The 3 MiB text comes back whole, and the row after it is undisturbed.
    EXPECT_EQ(store.bytes(1500, 1).size(), big.size());
    EXPECT_EQ(store.displayText(1501, 1), QStringLiteral("행1501"));

    // After removing row 0, every row moves up one, so the first row is the former row 1 and shows
    // 1.
    store.removeRow(0);
    EXPECT_EQ(store.rowCount(), 2499);
    EXPECT_EQ(store.displayText(0, 0), QStringLiteral("1"));
    store.setValue(0, 1, com::Variant(QStringLiteral("바꿈")));
    // A Null written with setValue reads as the null QString.
    store.setValue(0, 2, com::Variant::null());
    EXPECT_EQ(store.displayText(0, 1), QStringLiteral("바꿈"));
    EXPECT_EQ(store.displayText(0, 2), QString());
}

TEST(RowStoreTest, ValuesTakeTheColumnsType)
{
    RowStore store({{QStringLiteral("flag"), adBoolean}, {QStringLiteral("small"), adSmallInt},
                    {QStringLiteral("money"), adCurrency}, {QStringLiteral("big"), adBigInt}});
    store.appendRow();
    // Each setter's value is converted to the column's type. The integer 1 in a Boolean column
    // reads true and shows "True". The small integer reads as VarType::Integer. The real 1.25 in a
    // currency column becomes fromCurrency(12500), which is scaled by 10000. The 5,000,000,000 in
    // a big-integer column reads as a Double and shows without an exponent.
    store.setInteger(0, 1);
    store.setInteger(1, 12);
    store.setReal(2, 1.25);
    store.setInteger(3, 5000000000LL);
    EXPECT_EQ(store.value(0, 0), com::Variant(true));
    EXPECT_EQ(store.displayText(0, 0), QStringLiteral("True"));
    EXPECT_EQ(store.value(0, 1).type(), com::VarType::Integer);
    EXPECT_EQ(store.value(0, 2), com::Variant::fromCurrency(12500));
    EXPECT_EQ(store.value(0, 3).type(), com::VarType::Double);
    EXPECT_EQ(store.displayText(0, 3), QStringLiteral("5000000000"));
}

TEST(RowStoreTest, TextsOfEveryLengthComeBackWhole)
{
    // Short texts sit in the cell itself, longer ones beside it; the border
    // and the empty text (which is no Null) must survive either way.
    const std::string texts[] = {"", "a", "1234567", "12345678", "123456789", "가나다", "가나다라마", std::string(40, 'z')};
    // Lengths run 0, 1, 7, 8, 9, 9 and 15 bytes (three bytes for each Korean syllable in UTF-8),
    // then 40. Each text goes into both a text column and a binary column.
    RowStore store({{QStringLiteral("t"), adVarWChar}, {QStringLiteral("b"), adVarBinary}});
    for (const std::string &t : texts) {
        store.appendRow();
        store.setText(0, t);
        store.setBlob(1, t);
    }
    for (int64_t r = 0; r < store.rowCount(); ++r) {
        const std::string &t = texts[r];
        // The empty text still has the Text kind and the Blob kind, not Null.
        EXPECT_EQ(store.kind(r, 0), RowStore::Kind::Text) << t;
        EXPECT_EQ(store.kind(r, 1), RowStore::Kind::Blob) << t;
        EXPECT_EQ(store.bytes(r, 0), t);
        EXPECT_EQ(store.bytes(r, 1), t);
        EXPECT_EQ(store.value(r, 0), com::Variant(QString::fromStdString(t)));
    }
    // Row 4's 15-byte text becomes a 6-byte one, and row 1's 1-byte text becomes 17 bytes, so a
    // cell's size class changes in both directions.
    store.setValue(4, 0, com::Variant(QStringLiteral("짧음")));
    store.setValue(1, 0, com::Variant(QStringLiteral("이제는 긴 글")));
    EXPECT_EQ(store.displayText(4, 0), QStringLiteral("짧음"));
    EXPECT_EQ(store.displayText(1, 0), QStringLiteral("이제는 긴 글"));
}

TEST(RowStoreTest, MemoryOfAFinishedResultServesTheNextAsNew)
{
    // Large enough for slabs; the second store gets the first one's memory
    // back and must still see rows of nulls, not what was written there before.
    const auto fill = [](RowStore &store, int rows, bool values) {
        for (int i = 0; i < rows; ++i) {
            store.appendRow();
            if (values) {
                store.setInteger(0, i);
                store.setText(1, "값 " + std::to_string(i) + " 의 긴 글");
            }
        }
    };
    // 200,000 rows with long texts are enough to use slabs.
    const int rows = 200000;
    {
        RowStore first({{QStringLiteral("n"), adInteger}, {QStringLiteral("t"), adVarWChar}});
        // first is destroyed at the closing brace, and RowMemory must then keep some of its slabs.
        fill(first, rows, true);
    }
    EXPECT_GT(RowMemory::keptSlabs(), 0u);
    RowStore second({{QStringLiteral("n"), adInteger}, {QStringLiteral("t"), adVarWChar}});
    // The second store appends rows without setting any value. The first, middle and last rows
    // must read Null in both columns whatever the reused memory held.
    fill(second, rows, false);
    for (int64_t r : {int64_t(0), int64_t(rows / 2), int64_t(rows - 1)}) {
        EXPECT_EQ(second.kind(r, 0), RowStore::Kind::Null) << r;
        EXPECT_EQ(second.kind(r, 1), RowStore::Kind::Null) << r;
    }
}

TEST(RowStoreTest, AMemoOfTheLastTextsReadsEveryValueAsItStands)
{
    // Runs of equal values and values that differ only in their last byte,
    // of every kind and length, read down the rows and back up.
    const std::string longA(30, 'a');
    // longB differs from longA only in its last byte.
    const std::string longB = longA.substr(0, 29) + "b";
    RowStore store({{QStringLiteral("t"), adVarWChar}, {QStringLiteral("n"), adInteger},
                    {QStringLiteral("r"), adDouble}, {QStringLiteral("d"), adDBDate}});
    const std::string texts[] = {longA, longA, longB, longB, "가나", "가나", "가다", "", "", longA};
    for (int i = 0; i < 10; ++i) {
        store.appendRow();
        // Row 8 stays NULL right after the empty text of row 7, so an empty text and a Null follow
        // each other.
        if (i != 8)
            store.setText(0, texts[i]);
        // Integers run 0,0,0,1,1,1,2,...; reals change by 1e-16 * i only from row 5 on; dates
        // advance every four rows.
        store.setInteger(1, i / 3);
        store.setReal(2, i < 5 ? 0.1 : 0.1 + 1e-16 * i);
        store.setDate(3, 45000 + i / 4);
    }
    RowStore::TextMemo memo;
    // The first pass reads down the rows and the second reads up. Each memo-backed text must equal
    // the plain displayText.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 10; ++k) {
            const int row = pass == 0 ? k : 9 - k;
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(store.displayText(row, col, memo), store.displayText(row, col)) << row << ':' << col;
        }
    // A changed cell reads as it now stands, and the same memo serves a
    // result of its own whose column types differ.
    store.setValue(1, 0, com::Variant(QStringLiteral("바뀜")));
    EXPECT_EQ(store.displayText(1, 0, memo), QStringLiteral("바뀜"));
    // Both stores hold the integer 1, but the memo must not hand the count's text "1" to the
    // Boolean column, which reads "True".
    RowStore counts({{QStringLiteral("n"), adInteger}});
    RowStore flags({{QStringLiteral("flag"), adBoolean}});
    for (RowStore *one : {&counts, &flags}) {
        one->appendRow();
        one->setInteger(0, 1);
    }
    EXPECT_EQ(counts.displayText(0, 0, memo), QStringLiteral("1"));
    EXPECT_EQ(flags.displayText(0, 0, memo), QStringLiteral("True"));
}
