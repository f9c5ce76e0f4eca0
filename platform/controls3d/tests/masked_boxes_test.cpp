/*
 * Widget tests for MaskedNumberBox and MaskedTextBox that type into each box's edit line with
 * QTest and check the shown text, value and signals. Each test builds its box as a child of the
 * fixture's shown window and gives it focus before typing, so the key clicks reach it.
 */
#include "platform/controls3d/MaskedNumberBox.h"
#include "platform/controls3d/MaskedTextBox.h"
#include "testing/support/TestApplication.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace controls3d;

namespace {

class Boxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        window.resize(300, 100);
        window.show();
    }
    qmtest::AppInit init;
    QWidget window;
};

} // namespace

TEST_F(Boxes, NumberTypingKeepsGroupsAndLeavingAppliesTheMask)
{
    MaskedNumberBox box(&window);
    NumberMask m;
    m.showThousandSep = true;
    m.decimalPlaces = 2;
    m.decimalFixed = true;
    box.setMask(m);
    box.show();
    box.setFocus();
    box.line()->selectAll();
    int changes = 0;
    QObject::connect(&box, &MaskedBox::Change, [&] { ++changes; });
    // The x has no place in a number and the 8 would be a third decimal, so both are dropped; the
    // comma comes from grouping, not from typing.
    QTest::keyClicks(box.line(), "12345x.678");
    EXPECT_EQ(box.text(), "12,345.67") << "a letter and a third decimal are refused";
    EXPECT_DOUBLE_EQ(box.value(), 12345.67);
    EXPECT_GT(changes, 0);
    box.clearFocus();
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    // With focus elsewhere, the fixed two-decimal mask shows 5 with both decimals.
    box.setValue(5);
    EXPECT_EQ(box.text(), "5.00");
}

TEST_F(Boxes, NumberSpinsByItsStepAndHostsDropKeys)
{
    MaskedNumberBox box(&window);
    box.show();
    box.setFocus();
    box.setSpinButton(true);
    box.setSpinKeys(true);
    box.setValue(10);
    QTest::keyClick(box.line(), Qt::Key_Up);
    EXPECT_EQ(box.value(), 11);
    box.setSpinValue("2.5");
    // One step down from 11 by the spin value 2.5 gives 8.5.
    box.spin(-1);
    EXPECT_EQ(box.value(), 8.5);
    box.setLocked(true);
    box.spin(1);
    EXPECT_EQ(box.value(), 8.5) << "a locked box does not step";

    box.setLocked(false);
    // Setting the key to 0 in a KeyPress handler drops it, so typing 172 leaves 12.
    QObject::connect(&box, &MaskedBox::KeyPress, [](int16_t &k) {
        if (k == '7')
            k = 0;
    });
    box.line()->selectAll();
    QTest::keyClicks(box.line(), "172");
    EXPECT_EQ(box.text(), "12");
}

TEST_F(Boxes, TextKeepsToItsMaskAndLimit)
{
    MaskedTextBox box(&window);
    box.show();
    box.setFocus();
    box.setInputMask("###-####");
    // The a is refused and the caret skips the dash, so the seven digits fill all seven places.
    QTest::keyClicks(box.line(), "12a34567");
    EXPECT_EQ(box.text(), "123-4567") << "a letter has no place";
    EXPECT_EQ(box.inputText(), "1234567");
    box.setInputText("98");
    EXPECT_EQ(box.inputText(), "98");

    box.setInputMask("");
    box.setText("abcdef");
    box.setMaxLength(4);
    EXPECT_EQ(box.text(), "abcd");
    box.setMaxLength(0);
    box.setText("abcdef");
    box.setInsertMode(false);
    // In overwrite mode X and Y replace b and c; after switching back to insert mode, Z is
    // inserted at the caret after Y.
    box.line()->setCursorPosition(1);
    QTest::keyClicks(box.line(), "XY");
    EXPECT_EQ(box.text(), "aXYdef") << "overwrite";
    box.setInsertMode(true);
    QTest::keyClicks(box.line(), "Z");
    EXPECT_EQ(box.text(), "aXYZdef");

    box.setText("1234.5");
    box.setFormat("#,##0.00");
    EXPECT_EQ(box.formatText(), "1,234.50");
}
