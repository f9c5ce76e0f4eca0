/*
 * Tests cText, a text box whose MaxLength counts each Hangul syllable as two, with a digits-only
 * mode, host-editable key events, a lookup button, a twip layout, saved properties and a dispatch
 * member table. The TextBox fixture builds its own shown window, counts Change events and records
 * each KeyPress value. The scripted service records message boxes for messages(). Keys reach the
 * control through its inner line edit, inputBox. Handlers on KeyPress or KeyDown can change or
 * zero the key through its reference argument before the edit takes place.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/TextLayout.h"
#include "controls/entry/cText.h"

#include "platform/com/PropertyBag.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

class TextBox : public ::testing::Test {
protected:
    // Unlike Hosted, this window is shown but not activated.
    void SetUp() override
    {
        tests::app();
        window.resize(400, 100);
        box = new cText(&window);
        window.show();
        QObject::connect(box, &cText::Change, [this] { ++changes; });
        // Connected before any handler in a test body, this records the key value as the control
        // raises it, before a later handler changes it.
        QObject::connect(box, &cText::KeyPress, [this](int16_t &k) { keyPresses.push_back(k); });
    }
    const std::vector<ui::RecordedMessage> &messages() const { return scripted.services.messages(); }

    tests::AppInit init;
    tests::Scripted scripted;
    QWidget window;
    cText *box = nullptr;
    int changes = 0;
    std::vector<int> keyPresses;
};

} // namespace

TEST_F(TextBox, TooLongTextIsCutOnceWithOneMessage)
{
    // Each Hangul syllable counts two, so a limit of 10 keeps five syllables and 8 keeps "AB" plus
    // three. A limit of 0 sets none, and 3 leaves "TEXT1" whole with no message. However long the
    // text, one message and one Change follow.
    struct Case {
        int maxLength;
        const char *text;
        const char *kept;
        int messages;
    } cases[] = {
        {10, "가나다라마바", "가나다라마", 1},
        {10, "가나다라마바사아자차카타파하가나다라마바사아자차", "가나다라마", 1}, // pasted: still one box
        {3, "TEXT1", "TEXT1", 0},
        {0, "가나다라마바사아자차카타파하", "가나다라마바사아자차카타파하", 0},
        {8, "AB가나다라", "AB가나다", 1},
        {4, "ABCDEFG", "ABCD", 1}, // caret at the end, never at a byte count read as a character index
    };
    for (const Case &c : cases) {
        // The text is cleared before the new limit is set, so the last case's text is not cut by
        // it.
        box->putText(QString());
        box->putMaxLength(c.maxLength);
        // Messages are counted from this point, since the recorded list grows over the whole test.
        const size_t before = messages().size();
        changes = 0;
        box->putText(QString::fromUtf8(c.text));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.kept)) << c.text;
        ASSERT_EQ(int(messages().size() - before), c.messages) << c.text;
        EXPECT_EQ(changes, 1) << "one Change for one edit: " << c.text;
        if (c.messages) {
            const ui::RecordedMessage &m = messages().back();
            EXPECT_EQ(m.text, "너무 많은 문자를 입력하였습니다!");
            EXPECT_EQ(m.icon, ui::Icon::None);
            EXPECT_EQ(m.buttons, ui::Buttons::OK);
            // After a cut the caret sits at the end of the kept text.
            EXPECT_EQ(box->inputBox()->cursorPosition(), box->Text().size()) << "caret at the end: " << c.text;
        }
    }
}

TEST_F(TextBox, TypedHangulOverTheLimitIsRemoved)
{
    // A limit of 1 cannot hold one syllable, so the committed one is removed with one message and
    // the caret stays at 0.
    box->putMaxLength(1);
    box->setFocus();
    // Hangul arrives from the input method, not as a key.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("가"));
    QApplication::sendEvent(box->inputBox(), &commit);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(box->SelStart(), 0);
}

TEST_F(TextBox, CaretPutBeyondTheTextLandsAtItsEnd)
{
    box->putText("ABCDE");
    box->putSelStart(1);
    box->putSelLength(2);
    // Putting 9 into five characters lands at 5.
    box->putSelStart(9);
    EXPECT_EQ(box->SelStart(), 5);
    EXPECT_EQ(box->SelLength(), 0) << "a caret move clears the selection";
}

TEST_F(TextBox, HiddenCodeFieldIsCutWithoutTakingTheFocus)
{
    // Hidden, the box still cuts the text and shows the message without taking focus.
    box->hide();
    box->putMaxLength(4);
    box->putText("ABCDEFG");
    EXPECT_EQ(box->Text(), "ABCD");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(box->inputBox()->hasFocus());
}

TEST_F(TextBox, DigitsFilterDropsOtherKeysButStillRaisesKeyPress)
{
    box->putIsNum(true);
    box->setFocus();
    // Six keys give six KeyPress values. The filter reports each key it drops, Return included, as
    // 0, while Backspace passes as 8 and removes the 3.
    QTest::keyClicks(box->inputBox(), QStringLiteral("7a-.3"));
    QTest::keyClick(box->inputBox(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "73");
    EXPECT_EQ(keyPresses, (std::vector<int>{'7', 0, 0, 0, '3', 0}));
    QTest::keyClick(box->inputBox(), Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "7");
    EXPECT_EQ(keyPresses.back(), 8);
}

// Ctrl+V, Ctrl+X and Ctrl+Z arrive as the control characters 22, 24 and 26;
// dropping them drops the edit, as the digits filter and a host may do.
TEST_F(TextBox, DroppedEditingKeysDoNotEditTheBox)
{
    struct Case {
        bool isNum;
        bool hostDrops;
        const char *start;
        Qt::Key key;
        const char *control;
        const char *after;
    } cases[] = {
        {false, false, "", Qt::Key_V, "\x16", "a-1"},
        {true, false, "", Qt::Key_V, "\x16", ""},
        {false, true, "", Qt::Key_V, "\x16", ""},
        {false, true, "123", Qt::Key_X, "\x18", "123"},
    };
    bool hostDrops = false;
    // hostDrops is captured by reference and switched per case, so one handler serves every row.
    QObject::connect(box, &cText::KeyPress, [&](int16_t &k) {
        if (hostDrops)
            k = 0;
    });
    box->setFocus();
    for (const Case &c : cases) {
        // The clipboard is reset for each case, because a cut in an earlier row could change it.
        QGuiApplication::clipboard()->setText(QStringLiteral("a-1"));
        box->putIsNum(c.isNum);
        hostDrops = c.hostDrops;
        box->putText(QString::fromLatin1(c.start));
        // Selecting all means a paste replaces the start text and a cut would empty it.
        box->inputBox()->selectAll();
        keyPresses.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier, QString::fromLatin1(c.control));
        QApplication::sendEvent(box->inputBox(), &press);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.after)) << c.isNum << c.hostDrops << c.control;
        // Each event raises exactly one KeyPress, whether the edit runs or not.
        EXPECT_EQ(keyPresses.size(), 1u);
    }
}

TEST_F(TextBox, HostWritesIntoKeyArgumentsToDropOrReplaceKeys)
{
    QObject::connect(box, &cText::KeyPress, [](int16_t &k) {
        if (k == 'x')
            k = 0;
        else if (k == 'a')
            k = 'A';
    });
    QObject::connect(box, &cText::KeyDown, [](int16_t &code, int16_t &) {
        if (code == 46) // Delete
            code = 0;
    });
    box->setFocus();
    QTest::keyClicks(box->inputBox(), QStringLiteral("bxa"));
    EXPECT_EQ(box->Text(), "bA");
    // With the caret at 0, a Delete that got through would remove "b".
    box->putSelStart(0);
    QTest::keyClick(box->inputBox(), Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "bA") << "Delete dropped by the host";
}

TEST_F(TextBox, KeyDownCarriesVirtualKeysAndShiftState)
{
    std::vector<std::pair<int, int>> downs;
    QObject::connect(box, &cText::KeyDown, [&](int16_t &code, int16_t &shift) { downs.emplace_back(code, shift); });
    box->setFocus();
    QTest::keyClick(box->inputBox(), Qt::Key_Return);
    QTest::keyClick(box->inputBox(), Qt::Key_F9);
    QTest::keyClick(box->inputBox(), Qt::Key_F2, Qt::ShiftModifier);
    // Return, F9 and F2 come as 13, 120 and 113, with shift state 1 while Shift is held, and Shift
    // itself arrives first as 16.
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{13, 0}, {120, 0}, {16, 1}, {113, 1}}))
        << "Shift goes down first, as its own key";
}

TEST_F(TextBox, LookupButtonRaisesBtnClickOnlyWhenClicked)
{
    int clicks = 0;
    QObject::connect(box, &cText::BtnClick, [&] { ++clicks; });
    box->putisDicBtn(true);
    // F9 does not raise BtnClick, even with the button shown; only a mouse click on the first
    // child button does.
    QTest::keyClick(box->inputBox(), Qt::Key_F9);
    EXPECT_EQ(clicks, 0);
    auto *button = box->findChild<QAbstractButton *>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(TextLayout, FrameLineAndButtonInTwips)
{
    // With the button, the frame loses 315 twips of width and the button sits to its right, 5
    // down. The input starts 55 in and is 100 narrower than the frame. Its top comes from g = (h -
    // textHeight) / 2: h 330 gives 52.5 and a top of 62.5, h 245 gives exactly 10 and keeps it,
    // and h 200 gives -12.5 and keeps it.
    struct Case {
        double w, h, textHeight;
        bool button;
        QRectF frame, input, lookup;
    } cases[] = {
        {1995, 330, 225, true, {0, 0, 1680, 330}, {55, 62.5, 1580, 225}, {1680, 5, 315, 325}},
        {1995, 330, 225, false, {0, 0, 1995, 330}, {55, 62.5, 1895, 225}, {}},
        {1995, 245, 225, false, {0, 0, 1995, 245}, {55, 10, 1895, 225}, {}},   // g = 10 exactly stays 10
        {1995, 200, 225, false, {0, 0, 1995, 200}, {55, -12.5, 1895, 225}, {}},
    };
    for (const Case &c : cases) {
        const TextBoxLayout l = layoutTextBox(c.w, c.h, c.textHeight, c.button);
        EXPECT_EQ(l.frame, c.frame);
        EXPECT_EQ(l.input, c.input) << c.h;
        EXPECT_EQ(l.button, c.lookup);
    }
}

TEST_F(TextBox, SavedKeysDefaultsAndLoadOrder)
{
    com::PropertyBag fresh;
    // A new box writes BorderStyle and Font even though nothing was put.
    box->WriteProperties(fresh);
    EXPECT_EQ(fresh.keys(), QStringList({"BorderStyle", "Font"}))
        << "a new box saves BorderStyle 0 and its own font, as host forms hold";

    com::PropertyBag bag;
    // Lowercase names load, so the bag is read without regard to case.
    bag.write("backcolor", int32_t(0x00C0FFFF));
    bag.write("maxlength", int32_t(8));
    bag.write("text", QStringLiteral("ABCDEFGHIJ"));
    bag.write("isdicbtn", true);
    // An IME value of 10 reads back as imeHangul.
    bag.write("ime", int16_t(10));
    bag.write("isnum", true);
    cText loaded(&window);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BackColor(), 0x00C0FFFFu);
    EXPECT_EQ(loaded.Text(), "ABCDEFGH") << "the limit loaded before the text applies";
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(loaded.isDicBtn());
    EXPECT_TRUE(loaded.IsNum());
    EXPECT_EQ(loaded.IME(), imeHangul);
    EXPECT_EQ(loaded.BorderStyle(), 1) << "a bag without the key loads 1";
    EXPECT_EQ(loaded.ForeColor(), 0x80000008u);

    com::PropertyBag again;
    // Names come back properly cased. BorderStyle, now 1, and Font are not written for the loaded
    // box.
    loaded.WriteProperties(again);
    EXPECT_EQ(again.keys(), QStringList({"BackColor", "MaxLength", "Text", "IME", "isDicBtn", "IsNum"}))
        << "the caret loaded after the text is back at 0";
}

TEST_F(TextBox, LoadedDisabledControlKeepsItsLineEnabled)
{
    com::PropertyBag bag;
    bag.write("Enabled", false);
    box->ReadProperties(bag);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(box->isEnabled());
    // The control is disabled as a whole, while its line keeps its own enabled flag.
    EXPECT_FALSE(box->inputBox()->testAttribute(Qt::WA_ForceDisabled)) << "the line's own flag stays";
}

TEST_F(TextBox, MemberTableByNameAndDispatchId)
{
    com::Dispatch &d = *box->object();
    EXPECT_EQ(d.typeName(), "cText");
    struct Case {
        const char *name;
        int dispId;
    } cases[] = {{"Text", 0}, {"IsNum", 0x68030015}, {"MaxLength", 0x68030009}, {"hlen", 0x60030025},
                 {"Enabled", 0x68030000}, {"Font", 0x6803000B}, {"BackColor", 0x68030012}};
    for (const Case &c : cases)
        EXPECT_EQ(d.dispIdOf(c.name), c.dispId) << c.name;
    com::Args none;
    // A property put to id 0 sets Text, which then reads back under "TEXT" without regard to case.
    d.invoke(0, com::InvokeKind::PropertyPut, none, com::Variant("abc"));
    EXPECT_EQ(d.get("TEXT").toString(), "abc");
    com::Args arg{com::Variant(QStringLiteral("ab가"))};
    // hlen counts "ab" as 2 and the syllable as 2, which makes 4.
    EXPECT_EQ(d.invoke(0x60030025, com::InvokeKind::Method, arg).toInteger(), 4);
    d.put("BackColor", int32_t(0x80000005));
    EXPECT_EQ(d.get("BackColor").toLong(), int32_t(0x80000005)) << "system colours come back as stored";
    com::Variant font = d.get("Font");
    // A change through the returned font object reaches the box's font.
    font.toObject()->put("Size", 12.0);
    EXPECT_DOUBLE_EQ(box->Font().pointSizeF(), 12.0) << "the font object is live";
}

TEST_F(TextBox, SavedPutsNotifyTheHostButCaretPutsDoNot)
{
    QStringList changed;
    QObject::connect(box, &cText::PropertyChanged, [&](const QString &name) { changed << name; });
    box->putText("abc");
    box->putSelStart(1);
    box->putSelLength(1);
    box->putSelText("X");
    box->putIsNum(true);
    // Only Text and IsNum send notices; the caret and selection puts send none, even putSelText,
    // which changes the text.
    EXPECT_EQ(changed, QStringList({"Text", "IsNum"}));
}
