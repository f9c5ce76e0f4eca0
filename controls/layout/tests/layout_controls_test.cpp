/*
 * Drives the toolbar, button, title and panel through their public calls, simulated mouse and key
 * events, and property bags. The tests check click signals, indexes, saved keys, defaults,
 * centring, smallest sizes and dispatch ids. Each test builds its controls as children of the
 * fixture's shown 800 by 400 window so they can take events. Geometry checks call processEvents
 * first so that resize handlers have already run.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "controls/layout/xToolbar.h"

#include "platform/com/PropertyBag.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

class LayoutControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Showing the parent lets children shown later become visible and take focus, clicks and
        // keys.
        window.resize(800, 400);
        window.show();
    }
    tests::AppInit init;
    tests::Scripted scripted;
    QWidget window;
};

} // namespace

// Click indexes follow the key order Search, Find, First and so on, so First is 2, Print is 9 and
// Delete, which is disabled below, is 8.
TEST_F(LayoutControls, ToolbarClicksCarryTheCommandIndex)
{
    xToolbar bar(&window);
    std::vector<int> clicked;
    QObject::connect(&bar, &xToolbar::BtnClick, [&](int16_t &index) { clicked.push_back(index); });
    bar.show();
    QTest::mouseClick(bar.findChild<QToolButton *>("First"), Qt::LeftButton);
    QTest::mouseClick(bar.findChild<QToolButton *>("Print"), Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, 9}));

    bar.putBtnEnabled(8, false);
    EXPECT_FALSE(bar.findChild<QToolButton *>("Delete")->isEnabled());
    EXPECT_FALSE(bar.BtnEnabled(8));
    QTest::mouseClick(bar.findChild<QToolButton *>("Delete"), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 2u) << "a disabled button gives no click";
}

TEST_F(LayoutControls, ToolbarOutOfRangeIndexIsNoError)
{
    xToolbar bar(&window);
    com::Dispatch &d = *bar.object();
    // 11, -1 and 32767 all lie outside 0..10. The put raises nothing and changes nothing, and the
    // get answers false.
    for (int index : {11, -1, 32767}) {
        d.put("BtnEnabled", false, {com::Variant(int16_t(index))});
        EXPECT_FALSE(d.get("BtnEnabled", {com::Variant(int16_t(index))}).toBool()) << index;
    }
    for (int16_t i = 0; i <= 10; ++i)
        EXPECT_TRUE(bar.BtnEnabled(i)) << "nothing else changed: " << i;
    EXPECT_EQ(d.dispIdOf("BtnEnabled"), 0x68030000);
    EXPECT_EQ(d.dispIdOf("BorderStyle"), 0x68030001);
}

TEST_F(LayoutControls, ToolbarBorderStyleIsSaved)
{
    xToolbar bar(&window);
    com::PropertyBag bag;
    bar.WriteProperties(bag);
    // Every value equals its default, so nothing is written; only the BorderStyle of 0 then lands
    // in the bag.
    EXPECT_TRUE(bag.isEmpty());
    bar.putBorderStyle(0);
    bar.WriteProperties(bag);
    xToolbar loaded(&window);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.BorderStyle(), 0);
    xToolbar fresh(&window);
    fresh.ReadProperties(com::PropertyBag());
    EXPECT_EQ(fresh.BorderStyle(), 1);

    // At 60 twips the toolbar's row has no width left, and the control must neither raise an error
    // nor be widened.
    bar.resizeTwips(60, 660);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.twipsWidth(), 60) << "a narrow toolbar is no error";
}

TEST_F(LayoutControls, ButtonClicksWithMouseAndSpace)
{
    btnButton b(&window);
    b.show();
    int clicks = 0;
    QObject::connect(&b, &btnButton::Click, [&] { ++clicks; });
    b.setFocus();
    // A held Space shows the pressed look. The auto-repeated press must not click; only the
    // release clicks, and only once.
    QTest::keyPress(&b, Qt::Key_Space);
    EXPECT_EQ(b.look(), ButtonLook::Pressed);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&b, &repeat);
    EXPECT_EQ(clicks, 0) << "held Space clicks nothing yet";
    QTest::keyRelease(&b, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.look(), ButtonLook::Normal);

    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_EQ(b.look(), ButtonLook::Pressed);
    // The pressed face sits 15 twips right and down, so releasing moves the caption back by (15,
    // 15).
    const QPointF normalCaption = b.face().caption;
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(b.look(), ButtonLook::Normal);
    EXPECT_EQ(b.face().caption, normalCaption - QPointF(15, 15)) << "the caption moved back up and left";
    EXPECT_EQ(clicks, 2);
    // Only the left button clicks.
    QTest::mouseClick(&b, Qt::RightButton);
    EXPECT_EQ(clicks, 2);

    b.putEnabled(false);
    EXPECT_EQ(b.look(), ButtonLook::Disabled);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_EQ(clicks, 2) << "a disabled button gives no click";
}

TEST_F(LayoutControls, ButtonImageTypeShowsWhenReadOrLoaded)
{
    btnButton b(&window);
    // The put only stores; the icon changes when ImageType is read. The read returns the value
    // held before its correction, so 25 reads as 25 once and as 0 afterwards.
    b.putImageType(5);
    EXPECT_EQ(b.shownIcon(), 0);
    EXPECT_EQ(b.ImageType(), 5);
    EXPECT_EQ(b.shownIcon(), 5);
    b.putImageType(25);
    EXPECT_EQ(b.ImageType(), 25) << "the number held before the correction";
    EXPECT_EQ(b.shownIcon(), 0);
    EXPECT_EQ(b.ImageType(), 0);

    com::PropertyBag bag;
    // The lower-case keys are still read. A loaded -3 is corrected to 0, which equals the default,
    // so the saved bag has no ImageType.
    bag.write("imagetype", int16_t(-3));
    bag.write("caption", QStringLiteral("로그인"));
    btnButton loaded(&window);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.shownIcon(), 0);
    com::PropertyBag saved;
    loaded.WriteProperties(saved);
    EXPECT_FALSE(saved.contains("ImageType")) << "the corrected 0 is what is saved";
    EXPECT_EQ(saved.read("Caption", "Button").toString(), "로그인");
}

TEST_F(LayoutControls, ButtonCaptionPutStaysCentred)
{
    btnButton b(&window);
    b.resizeTwips(645, 390);
    QCoreApplication::processEvents();
    b.putCaption(QStringLiteral("ㄱ"));
    // Centred means equal room on both sides: twice the left edge plus the caption width equals
    // the control width, without rounding.
    EXPECT_NEAR(b.face().caption.x() * 2 + b.captionSize().width(), b.twipsWidth(), 1e-6);
    b.putCaption(QStringLiteral("English"));
    EXPECT_NEAR(b.face().caption.x() * 2 + b.captionSize().width(), b.twipsWidth(), 1e-6);
}

TEST_F(LayoutControls, TitleColourTypeAndShadow)
{
    com::PropertyBag bag;
    // A colour type of 4 is corrected to 1 during loading and so is not saved. Is3D false differs
    // from the default of 1 and is saved.
    bag.write("colortype", int16_t(4));
    bag.write("is3d", false);
    lTitle t(&window);
    t.ReadProperties(bag);
    EXPECT_EQ(t.shownGradient(), 1);
    EXPECT_FALSE(t.Is3D());
    com::PropertyBag saved;
    t.WriteProperties(saved);
    EXPECT_FALSE(saved.contains("ColorType")) << "corrected to the default";
    EXPECT_TRUE(saved.contains("Is3D"));
    EXPECT_FALSE(saved.read("Is3D", int16_t(1)).toBool());

    lTitle plain(&window);
    plain.ReadProperties(com::PropertyBag());
    EXPECT_TRUE(plain.Is3D()) << "no key reads 1, which means True";
    EXPECT_EQ(plain.Caption(), "Label1");
    com::PropertyBag again;
    plain.WriteProperties(again);
    EXPECT_TRUE(again.contains("Is3D")) << "always written";

    // putColorType only stores; the shown gradient switches when ColorType is read.
    plain.putColorType(3);
    EXPECT_EQ(plain.shownGradient(), 1);
    EXPECT_EQ(plain.ColorType(), 3);
    EXPECT_EQ(plain.shownGradient(), 3);
}

TEST_F(LayoutControls, TitleCaptionAndFontSizeRecentre)
{
    lTitle t(&window);
    t.resizeTwips(1305, 360);
    QCoreApplication::processEvents();
    t.putCaption("STYLE NO");
    auto centred = [&] {
        // The title floors its offset, unlike the button, so centred here means the floored half
        // of the spare width.
        return std::abs(t.captionPos().x() - std::floor((t.twipsWidth() - t.captionSize().width()) / 2)) < 1e-6;
    };
    EXPECT_TRUE(centred());
    t.putCaption(QStringLiteral("대표 STYLE"));
    EXPECT_TRUE(centred());
    t.putFontSize(12);
    EXPECT_TRUE(centred());
    EXPECT_FLOAT_EQ(t.FontSize(), 12);
    // Requests below the smallest size are raised: the title to 195 by 195 twips and the button to
    // at least 325 by 385.
    t.resizeTwips(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.twipsWidth(), 195);
    EXPECT_EQ(t.twipsHeight(), 195);
    btnButton b(&window);
    b.resizeTwips(300, 300);
    EXPECT_GE(b.twipsWidth(), 325);
    EXPECT_GE(b.twipsHeight(), 385);
}

TEST_F(LayoutControls, PanelDefaultsAndChildren)
{
    xPanel placed(&window);
    com::PropertyBag first;
    placed.WriteProperties(first);
    EXPECT_EQ(first.keys(), QStringList({"BackColor", "Caption"}))
        << "the design background and empty caption differ from the bag defaults";

    xPanel loaded(&window);
    // An empty bag loads the bag defaults, white and Caption, which differ from a newly built
    // panel.
    loaded.ReadProperties(com::PropertyBag());
    EXPECT_EQ(loaded.BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(loaded.Caption(), "Caption");

    // A child widget follows the panel's visibility.
    auto *inside = new QWidget(&loaded);
    loaded.show();
    EXPECT_TRUE(inside->isVisible());
    loaded.setVisible(false);
    EXPECT_FALSE(inside->isVisible());

    // The panel's smallest size is 256 by 301 twips, so a request of 255 by 300 is raised.
    loaded.resizeTwips(255, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(loaded.twipsWidth(), 256);
    EXPECT_GE(loaded.twipsHeight(), 301);
}

TEST_F(LayoutControls, MemberTablesOfButtonTitleAndPanel)
{
    btnButton b(&window);
    lTitle t(&window);
    xPanel p(&window);
    struct Case {
        com::Dispatch *object;
        const char *name;
        int dispId;
    } cases[] = {
        {b.object().get(), "Caption", 0x68030000}, {b.object().get(), "ImageType", 0x68030001},
        {b.object().get(), "Font", -512},          {b.object().get(), "BackColor", 0x68030004},
        {t.object().get(), "Is3D", 0x68030000},    {t.object().get(), "FontSize", 0x68030007},
        {t.object().get(), "Refresh", 0x60030006}, {p.object().get(), "Caption", 0x68030000},
        {p.object().get(), "Refresh", 0x60030004}, {p.object().get(), "BackColor", 0x68030003},
    };
    // Ids belong to each control: Caption is 0x68030000 on both the button and the panel, and Font
    // uses the standard font id, -512.
    for (const Case &c : cases)
        EXPECT_EQ(c.object->dispIdOf(c.name), c.dispId) << c.object->typeName().toStdString() << "." << c.name;
    // The lower-case name still reaches Caption, so dispatch names match regardless of case.
    p.object()->put("caption", QStringLiteral("자료검색"));
    EXPECT_EQ(p.Caption(), "자료검색");
}
