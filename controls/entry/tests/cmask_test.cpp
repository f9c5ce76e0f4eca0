/*
 * Tests the caption rules used by cMask and the cMask control itself. It covers where the box sits
 * beside its caption, the caption colour from IsKey and IsQuery, whole-text selection on focus,
 * saved properties, and the dispatch member table with its events. sbCaptionLayout works in twips
 * from the surface width and the caption width, and in these cases the control turns its
 * Caption_Width text into that layout at 15 twips per pixel. sbQueryColor picks the query colour
 * from a Variant. Each control sits on a shown, active window with the scripted service installed.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/CaptionRules.h"
#include "controls/entry/cMask.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedTextBox.h"
#include "platform/vb/Error.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

using MaskBox = tests::Hosted<cMask>;

} // namespace

TEST(CaptionRules, BoxBesideTheCaption)
{
    // A caption of 15 counts as none, and the box fills the surface from 0. With 1500 the box
    // starts at 1650, and 1995 leaves a width of 345. 1600 gives 50, its distance below 1650,
    // while 1400 and 1500, no wider than the caption, give 100. 40000 gives 40000 - 1650 = 38350.
    const struct {
        int surface, caption, left, width;
    } cases[] = {
        {1995, 15, 0, 1995},       // no caption
        {1995, 1500, 1650, 345},
        {1600, 1500, 1650, 50},    // 100 - 150 without its sign
        {1400, 1500, 1650, 100},
        {1500, 1500, 1650, 100},
        {40000, 1500, 1650, 38350}, // wider than 16 bits lays out all the same
    };
    for (const auto &c : cases) {
        const CaptionLayout l = sbCaptionLayout(c.surface, c.caption);
        EXPECT_EQ(l.boxLeft, c.left) << c.surface << " " << c.caption;
        EXPECT_EQ(l.boxWidth, c.width) << c.surface << " " << c.caption;
        EXPECT_EQ(l.labelTop, 50);
    }
    // Only a 16-bit -1, the True value, picks the query colour; 1, a text and an empty Variant all
    // give the plain colour.
    EXPECT_EQ(sbQueryColor(com::Variant(int16_t(-1))), queryCaptionColor);
    EXPECT_EQ(sbQueryColor(com::Variant(int16_t(1))), plainCaptionColor) << "only True counts";
    EXPECT_EQ(sbQueryColor(com::Variant("yes")), plainCaptionColor);
    EXPECT_EQ(sbQueryColor(com::Variant()), plainCaptionColor);
}

TEST_F(MaskBox, CaptionWidthLaysOutTheBox)
{
    box->resizeTwips(1995, 330);
    // 1995 by 330 twips is 133 by 22 pixels at 15 twips each.
    EXPECT_EQ(box->maskBox()->geometry(), QRect(0, 0, 133, 22)) << "a new control has no caption";
    // The 1500 caption puts the box at 1650 twips (110 px) with the remaining 345 twips (23 px).
    // The label is 1500 twips (100 px) wide at a top of 50 twips, 3 px.
    box->putCaption_Width("1500");
    EXPECT_EQ(box->Caption_Width(), "1500");
    EXPECT_EQ(box->maskBox()->geometry(), QRect(110, 0, 23, 22));
    EXPECT_EQ(box->captionLabel()->geometry(), QRect(0, 3, 100, 20));
    // Catching the error lets the test check its number, and the rejected put keeps the old width.
    try {
        box->putCaption_Width("넓게");
        ADD_FAILURE() << "a text that is no number fails";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errTypeMismatch);
    }
    EXPECT_EQ(box->Caption_Width(), "1500");
}

TEST_F(MaskBox, CaptionColoursForKeyAndQueryFields)
{
    EXPECT_EQ(box->captionColor(), queryCaptionColor) << "design green";
    // Dispatch puts run in the listed order. IsKey alone gives the key colour, a later false for
    // the other flag gives plain, and with both true the key colour wins.
    const struct {
        std::vector<std::pair<const char *, bool>> puts;
        uint32_t colour;
    } cases[] = {
        {{{"IsKey", true}}, keyCaptionColor},
        {{{"IsQuery", true}}, queryCaptionColor},
        {{{"IsKey", true}, {"IsQuery", false}}, plainCaptionColor},
        {{{"IsQuery", true}, {"IsKey", false}}, plainCaptionColor},
        {{{"IsQuery", true}, {"IsKey", true}}, keyCaptionColor},
    };
    for (const auto &c : cases) {
        cMask m(&window);
        for (const auto &[name, value] : c.puts)
            m.object()->put(name, value);
        EXPECT_EQ(m.captionColor(), c.colour) << c.puts.size() << " puts, first " << c.puts[0].first;
    }
    // Loading differs from puts: with both flags false in the bag the colour is the query one, not
    // plain, and a true IsKey always gives the key colour.
    const struct {
        bool isKey, isQuery;
        uint32_t colour;
    } loads[] = {
        {true, true, keyCaptionColor}, {false, true, queryCaptionColor}, {false, false, queryCaptionColor},
        {true, false, keyCaptionColor},
    };
    for (const auto &l : loads) {
        com::PropertyBag bag;
        bag.write("IsKey", l.isKey);
        bag.write("IsQuery", l.isQuery);
        cMask m(&window);
        m.ReadProperties(bag);
        EXPECT_EQ(m.captionColor(), l.colour) << l.isKey << l.isQuery;
    }
}

TEST_F(MaskBox, FocusSelectsTheWholeText)
{
    QLineEdit other(&window);
    other.show();
    other.setFocus();
    box->putText("거래처 ABC");
    // The caret is moved to 3 before focusing, so the whole 7-character selection comes from the
    // tab focus.
    box->maskBox()->line()->setCursorPosition(3);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 7);
    EXPECT_EQ(box->SelText(), "거래처 ABC");
}

TEST_F(MaskBox, SavedKeysRoundTripWithTheirDefaults)
{
    cMask loaded(&window);
    // Loading an empty bag gives the defaults below, and writing them stores nothing.
    loaded.ReadProperties(com::PropertyBag());
    EXPECT_EQ(loaded.BackColor(), 0x80000005u);
    EXPECT_EQ(loaded.ForeColor(), 0x80000012u);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.Font(), window.font());
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_EQ(loaded.Alignment(), 0);
    EXPECT_EQ(loaded.InputMask(), "");
    EXPECT_FALSE(loaded.Locked());
    EXPECT_EQ(loaded.MaxLength(), 0);
    EXPECT_EQ(loaded.Text(), "");
    EXPECT_TRUE(loaded.InsertMode());
    EXPECT_EQ(loaded.Format(), "");
    EXPECT_EQ(loaded.Caption(), "");
    EXPECT_EQ(loaded.Caption_Width(), "1500");
    EXPECT_FALSE(loaded.IsQuery() || loaded.IsKey());
    com::PropertyBag defaults;
    loaded.WriteProperties(defaults);
    EXPECT_TRUE(defaults.isEmpty()) << defaults.keys().join(",").toStdString();

    cMask set(&window);
    set.putBackColor(0x00C0FFFF);
    set.putForeColor(0x00000080);
    set.putEnabled(false);
    set.putFont(QFont(QStringLiteral("굴림"), 11));
    set.putBackStyle(0);
    set.putBorderStyle(0);
    set.putAlignment(2);
    set.putInputMask("###-####");
    set.putLocked(true);
    set.putMaxLength(8);
    // Under the mask "###-####" the input text 1234567 reads back as "123-4567".
    set.putInputText("1234567");
    set.putInsertMode(false);
    set.putFormat("@");
    set.putCaption("label1");
    set.putCaption_Width("900");
    set.putIsQuery(true);
    set.putIsKey(true);
    com::PropertyBag bag;
    set.WriteProperties(bag);
    // 20 keys are written, among them SelStart and FormatText, which were never put.
    EXPECT_EQ(bag.keys().join(u',').toStdString(),
              "BackColor,ForeColor,Enabled,Font,BackStyle,BorderStyle,Alignment,InputText,InputMask,Locked,"
              "MaxLength,SelStart,Text,InsertMode,Format,Caption,FormatText,Caption_Width,IsQuery,IsKey");
    // Caption_Width is stored as the number 900 even though it was put as text.
    EXPECT_EQ(bag.read("Caption_Width", 0).toDouble(), 900);
    cMask back(&window);
    back.ReadProperties(*com::PropertyBag::fromText(bag.toText()));
    com::PropertyBag again;
    back.WriteProperties(again);
    EXPECT_EQ(again, bag);
    EXPECT_EQ(back.Caption(), "label1") << "a caption of label1 comes back as itself";
    EXPECT_EQ(back.Text(), "123-4567");
    EXPECT_EQ(back.captionColor(), keyCaptionColor);
    EXPECT_FALSE(back.Enabled());
    EXPECT_TRUE(back.isEnabled()) << "loading leaves the control's own state";

    // The bag holds SelStart and SelLength, which load before Text onto an empty box, so the
    // loaded text stays whole.
    com::PropertyBag selected;
    selected.write("Text", QStringLiteral("abcdef"));
    selected.write("SelStart", int16_t(2));
    selected.write("SelLength", int16_t(3));
    cMask sel(&window);
    sel.ReadProperties(selected);
    EXPECT_EQ(sel.Text(), "abcdef") << "the selection loads before the text, on an empty box";
}

TEST_F(MaskBox, MemberTableAndEvents)
{
    com::Dispatch &d = *box->object();
    EXPECT_EQ(d.typeName(), "cMask");
    EXPECT_EQ(d.dispIdOf("Text"), 0);
    EXPECT_EQ(d.dispIdOf("Font"), -512);
    // Ids other than the ones for Text and Font are large fixed values, checked by name.
    EXPECT_EQ(d.dispIdOf("BackColor"), 0x68030014);
    EXPECT_EQ(d.dispIdOf("FormatText"), 0x68030000);
    EXPECT_EQ(d.dispIdOf("Refresh"), 0x60030015);
    QStringList changed;
    QObject::connect(box, &cMask::PropertyChanged, [&](const QString &n) { changed << n; });
    // ShowBtn accepts a put, reads false and sends no notice, while Caption sends exactly one.
    d.put("ShowBtn", true);
    EXPECT_FALSE(d.get("ShowBtn").toBool());
    EXPECT_TRUE(changed.isEmpty()) << "ShowBtn sends no notice";
    d.put("Caption", QStringLiteral("거래처"));
    EXPECT_EQ(changed, QStringList({"Caption"}));

    int btnClicks = 0;
    QObject::connect(box, &cMask::BtnClick, [&] { ++btnClicks; });
    // The host's handler changes a lowercase letter to uppercase through the reference, 32 below
    // its code.
    QObject::connect(box, &cMask::KeyPress, [](int16_t &k) {
        if (k >= 'a' && k <= 'z')
            k = int16_t(k - 32);
    });
    box->setFocus();
    // Typing "ab1" reaches the box uppercased and raises no BtnClick.
    QTest::keyClicks(box->maskBox()->line(), "ab1");
    EXPECT_EQ(box->Text(), "AB1") << "a host's change to KeyAscii reaches the box";
    EXPECT_EQ(btnClicks, 0);
}
