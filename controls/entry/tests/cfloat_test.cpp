/*
 * Tests the cFloat number box on a hosted window: reading a leading number from text, selection on
 * focus, the calculator pop-up and its placement, saving and loading properties, and the dispatch
 * member table. The calculator runs through the scripted service. calculate registers a handler
 * that, when the next dialog shows, clicks the named calculator buttons, then OK or Escape.
 * sbShowCalc, F4 and the calculator button each open that dialog, and an accepted result is
 * written back cut to MaskDecimalPlaces. The scripted service records message boxes, and the tests
 * read them from its messages().
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/Calculator.h"
#include "controls/entry/PopupPlacement.h"
#include "controls/entry/cFloat.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedNumberBox.h"
#include "platform/vb/Error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

class NumberBox : public tests::Hosted<cFloat> {
protected:
    // The inner line edit of the masked number box, where the tests read focus and selection.
    QLineEdit *line() const { return box->numberBox()->line(); }
    // The calculator's next showing: its keys clicked, then OK ("☞") or Esc.
    void calculate(const QString &keys, bool accept = true)
    {
        // The handler must be registered before the dialog opens. The keys are split on blanks,
        // and each one is the caption of a calculator button to click.
        scripted.services.onDialog([keys, accept](QDialog &d) {
            auto &calc = dynamic_cast<Calculator &>(d);
            for (const QString &k : keys.split(u' ', Qt::SkipEmptyParts))
                calc.button(k)->click();
            if (accept)
                calc.button(QStringLiteral("☞"))->click();
            else
                QTest::keyClick(&calc, Qt::Key_Escape);
            return calc.result();
        });
    }
};

} // namespace

TEST_F(NumberBox, TextAndValueReadTheLeadingNumber)
{
    // Text and a string Value are both read up to the first character that cannot continue a
    // number. "1,234" stops at the comma, "&H1F" reads as hex 31, "1e3" takes its exponent,
    // leading blanks are skipped, and a text with no number gives 0.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"12abc", 12}, {"1,234", 1}, {"", 0}, {"&H1F", 31}, {"3.5", 3.5}, {"1e3", 1000}, {"수량", 0},
        {"  -7.25kg", -7.25}, {"0", 0},
    };
    for (const auto &c : cases) {
        // Value is reset to 99 before each put, so a put that changed nothing would show.
        box->putValue(99);
        box->putText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(box->Value(), c.value) << "Text " << c.text;
        box->putValue(99);
        box->putValue(com::Variant(QString::fromUtf8(c.text)));
        EXPECT_DOUBLE_EQ(box->Value(), c.value) << "Value " << c.text;
    }
    box->putValue(com::Variant(int32_t(42)));
    EXPECT_EQ(box->Text(), "42");
    // "1e999" reads as a number but overflows a double, so the put throws.
    EXPECT_THROW(box->putText(QStringLiteral("1e999")), vb::Error) << "only a number beyond a double fails";
}

TEST_F(NumberBox, FocusSelectsTheNumberAsItIsUsuallyShown)
{
    // selected counts the characters, from position 0, that focus selects. It is the whole shown
    // text when decimals are counted, but with -1 places only the whole part "12" of "12.75".
    const struct {
        int16_t places;
        bool fixed, grouped;
        double value;
        const char *shown;
        int selected;
    } cases[] = {
        {0, true, true, 999999, "999,999", 7},
        {2, true, true, 1234.5, "1,234.50", 8},
        {0, false, false, 1234567, "1234567", 7},
        {-1, false, false, 12.75, "12.75", 2}, // no decimals counted without a positive count
    };
    // The other line edit takes focus before each case, so every tab into the box is a fresh
    // focus-in.
    QLineEdit other(&window);
    other.show();
    for (const auto &c : cases) {
        other.setFocus();
        // The format properties are set before the value, so Text is shown in the new format.
        box->putMaskDecimalPlaces(c.places);
        box->putMaskDecimalFixed(c.fixed);
        box->putMaskShowThousandSep(c.grouped);
        box->putValue(c.value);
        EXPECT_EQ(box->Text(), c.shown);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(line()->selectionStart(), 0) << c.shown;
        EXPECT_EQ(line()->selectedText().size(), c.selected) << c.shown;
    }
}

TEST_F(NumberBox, CalculatorResultIsWrittenBackAndACancelKeepsTheValue)
{
    int changes = 0;
    // Counts only the "Text" notices: one from putText("10"), one from the calculator's
    // write-back, which makes 2.
    QObject::connect(box, &cFloat::PropertyChanged, [&](const QString &name) { changes += name == "Text"; });
    box->putMaskDecimalPlaces(2);
    box->putText("10");
    calculate("3 . 1 4 1 5 9");
    box->sbShowCalc();
    EXPECT_DOUBLE_EQ(box->Value(), 3.14) << "cut, not rounded";
    EXPECT_EQ(changes, 2);

    // With -1 places the result is cut to a whole number, so 3.14159 becomes 3.
    box->putMaskDecimalPlaces(-1);
    calculate("3 . 1 4 1 5 9");
    box->sbShowCalc();
    EXPECT_DOUBLE_EQ(box->Value(), 3);

    calculate("7 + 8", false);
    box->sbShowCalc();
    EXPECT_DOUBLE_EQ(box->Value(), 3) << "a cancel leaves the box";

    calculate("2 - 2");
    box->sbShowCalc();
    EXPECT_DOUBLE_EQ(box->Value(), 0) << "an accepted 0 is written";

    calculate("8 / 0");
    // The handler is registered first and the text is then set to 5. The refused 8 / 0 still
    // returns 8, which replaces the 5, and the refusal appears as a recorded message with the
    // expected text and title.
    box->putText("5");
    box->sbShowCalc();
    EXPECT_DOUBLE_EQ(box->Value(), 8);
    ASSERT_FALSE(scripted.services.messages().empty());
    EXPECT_EQ(scripted.services.messages().back().text, "Can't divide by zero");
    EXPECT_EQ(scripted.services.messages().back().title, "Calculator");
}

TEST_F(NumberBox, F4AndTheButtonOpenTheCalculator)
{
    QStringList order;
    // Records each dialog's title and returns 0 without clicking anything.
    scripted.services.onDialog([&](QDialog &d) {
        order << d.windowTitle();
        return 0;
    });
    QObject::connect(box, &cFloat::KeyDown, [&](int16_t &code, int16_t &) { order << QString::number(code); });
    box->setFocus();
    QTest::keyClick(line(), Qt::Key_F4);
    // The dialog title comes before code 115 in the list, so the calculator shows during the F4
    // press before KeyDown is raised.
    EXPECT_EQ(order, QStringList({"계산기", "115"})) << "F4 opens it with the button hidden, then KeyDown";

    // With the button shown, a click opens the calculator, 42 is written back, and focus returns
    // to the line.
    box->putCalcDropDown(true);
    calculate("4 2");
    box->calcButton()->click();
    EXPECT_DOUBLE_EQ(box->Value(), 42);
    EXPECT_TRUE(line()->hasFocus());
}

TEST_F(NumberBox, CalculatorButtonWidensTheControl)
{
    // 1995 by 330 twips; the button adds 16 pixels on the right while the inner box keeps its
    // width.
    box->resizeTwips(1995, 330);
    const int boxWidth = box->numberBox()->width();
    box->putCalcDropDown(true);
    EXPECT_EQ(box->width(), boxWidth + 16) << "240 twips";
    EXPECT_EQ(box->numberBox()->width(), boxWidth);
    EXPECT_TRUE(box->calcButton()->isVisible());
    EXPECT_EQ(box->calcButton()->x(), boxWidth);
    box->putCalcDropDown(false);
    EXPECT_EQ(box->width(), boxWidth);
    EXPECT_FALSE(box->calcButton()->isVisible());
}

TEST_F(NumberBox, CalculatorPlacement)
{
    const QSize screen(15360, 11520), calc(2640, 2700);
    const struct {
        QPoint form, control;
        QPoint expected;
    } cases[] = {
        {{1500, 1500}, {600, 900}, {1500 + 600 + 1995 - 2640, 1500 + 900 + 660}},
        {{14000, 1500}, {600, 900}, {15360 - 2640, 1500 + 900 + 660}}, // right edge in line with the screen's
        {{1500, 9000}, {600, 900}, {1455, 9900 - 2700 - 50}},         // opens above the control
        {{-900, 1500}, {600, 900}, {100, 3060}},                      // a form off the left edge
    };
    for (const auto &c : cases) {
        // Fields are form and control offsets, the control height 330, the calculator size, the
        // screen size and the control width 1995. Case 1 lines up right edges: x = 1500 + 600 +
        // 1995 - 2640 = 1455 and y = 1500 + 900 + 660 = 3060. In case 2 x is held at 15360 - 2640
        // = 12720. In case 3, 9900 + 660 + 2700 passes 11520, so the pop-up goes above at 9900 -
        // 2700 - 50 = 7150. In case 4 x would be -945 and is placed at 100.
        PopupPlacement p{c.form, c.control, 330, calc, screen, 1995};
        EXPECT_EQ(placePopup(p), c.expected) << c.form.x() << "," << c.form.y();
    }
}

TEST_F(NumberBox, SavedKeysRoundTripWithTheirDefaults)
{
    com::PropertyBag empty;
    cFloat loaded(&window);
    // An empty bag loads every default checked below.
    loaded.ReadProperties(empty);
    EXPECT_EQ(loaded.BackColor(), 0x80000005u);
    EXPECT_EQ(loaded.ForeColor(), 0x80000012u);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.Font(), window.font());
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_FALSE(loaded.AutoTab());
    EXPECT_EQ(loaded.MaskDecimalPlaces(), -1);
    EXPECT_FALSE(loaded.MaskDecimalFixed() || loaded.MaskShowCurrency() || loaded.MaskShowThousandSep());
    EXPECT_EQ(loaded.MaskThousandDigits(), -1);
    EXPECT_EQ(loaded.MaskThousandSep(), "");
    EXPECT_EQ(loaded.MaskDecimalChar(), "");
    EXPECT_FALSE(loaded.Locked());
    EXPECT_EQ(loaded.MaskWholePlaces(), -1);
    EXPECT_EQ(loaded.ToolTipText(), "");
    EXPECT_EQ(loaded.Value(), 0);
    EXPECT_EQ(loaded.Text(), "0");
    EXPECT_FALSE(loaded.IsQuery() || loaded.IsKey() || loaded.CalcDropDown());
    com::PropertyBag defaults;
    // Every default except the inner text is left out when writing.
    loaded.WriteProperties(defaults);
    EXPECT_EQ(defaults.keys().join(u',').toStdString(), "Text") << "only the inner text, which is not empty";

    cFloat set(&window);
    set.putBackColor(0x00C0FFFF);
    set.putForeColor(0x000000FF);
    set.putEnabled(false);
    QFont font(QStringLiteral("굴림"), 9);
    set.putFont(font);
    set.putBackStyle(0);
    set.putBorderStyle(0);
    set.putAutoTab(true);
    set.putMaskDecimalPlaces(2);
    set.putMaskDecimalFixed(true);
    set.putMaskShowCurrency(true);
    set.putMaskShowThousandSep(true);
    set.putMaskThousandDigits(4);
    set.putMaskThousandSep(" ");
    set.putMaskDecimalChar(".");
    set.putLocked(true);
    set.putMaskWholePlaces(9);
    set.putToolTipText("수량");
    set.putText("12345.678");
    set.putIsQuery(true);
    set.putIsKey(true);
    set.putCalcDropDown(true);
    set.putSpinButton(true);
    com::PropertyBag bag;
    set.WriteProperties(bag);
    // All 22 keys are written in this order, Value and Text both among them; SpinButton is not one
    // of them.
    EXPECT_EQ(bag.keys().join(u',').toStdString(),
              "BackColor,ForeColor,Enabled,Font,BackStyle,BorderStyle,AutoTab,MaskDecimalPlaces,MaskDecimalFixed,"
              "MaskShowCurrency,MaskShowThousandSep,MaskThousandDigits,MaskThousandSep,MaskDecimalChar,Locked,"
              "MaskWholePlaces,ToolTipText,Value,Text,IsQuery,IsKey,CalcDropDown");
    // The bag goes through its text form, and the reloaded control must write exactly the same bag
    // back.
    const com::PropertyBag stored = *com::PropertyBag::fromText(bag.toText());
    cFloat back(&window);
    back.ReadProperties(stored);
    com::PropertyBag again;
    back.WriteProperties(again);
    EXPECT_EQ(again, bag);
    // 12345.678 with 2 fixed places, 4-digit groups joined by a blank and the currency sign reads
    // as the expected text, and the value becomes the shown 12345.68.
    EXPECT_EQ(back.Text(), "₩1 2345.68");
    EXPECT_DOUBLE_EQ(back.Value(), 12345.68);
    EXPECT_FALSE(back.Enabled());
    EXPECT_TRUE(back.isEnabled()) << "loading leaves the control's own state";
    EXPECT_EQ(back.Font().family(), font.family());
    EXPECT_TRUE(back.CalcDropDown());
    EXPECT_FALSE(back.SpinButton()) << "the spin button is set at run time only";
}

TEST_F(NumberBox, MemberTable)
{
    com::Dispatch &d = *box->object();
    EXPECT_EQ(d.typeName(), "cFloat");
    EXPECT_EQ(d.dispIdOf("Text"), 0);
    EXPECT_EQ(d.dispIdOf("BackColor"), -501);
    EXPECT_EQ(d.dispIdOf("ForeColor"), -513);
    EXPECT_EQ(d.dispIdOf("Font"), -512);
    // A string put to Value is read like Text, as 12; the next put finds "text" without regard to
    // case.
    d.put("Value", QStringLiteral("12abc"));
    EXPECT_EQ(d.get("Value").toDouble(), 12);
    d.put("text", QStringLiteral("0"));
    EXPECT_EQ(d.get("Value").toDouble(), 0);
    // ShowBtn accepts a put but always reads false.
    d.put("ShowBtn", true);
    EXPECT_FALSE(d.get("ShowBtn").toBool());
    d.put("SpinButton", true);
    // A SpinButton put through the dispatch table reaches the inner number box.
    EXPECT_TRUE(box->numberBox()->spinButton());
}
