/*
 * Tests the helpers that turn a Windows form's measures into Qt ones: twips to pixels, OLE colour
 * numbers to QColor and back, and polygon outlines to window regions. The colour and region tests
 * call app() before they use the palette or a widget. The region test then renders a masked widget
 * into an image to check that the cut corners stay transparent.
 */
#include "platform/win/OleColor.h"
#include "platform/win/Region.h"
#include "platform/win/Twips.h"

#include "testing/support/LookPath.h"
#include "testing/support/TestApplication.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace win;

using qmtest::app;

TEST(WinTwips, FifteenToAPixel)
{
    // Fifteen twips make a pixel, rounded to the nearest: 7 gives 0 and 8 gives 1, 4635/15 is 309,
    // and -15 gives -1.
    const struct { double twips; int pixels; } cases[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {4635, 309}, {-15, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixelsToTwips(20), 300);
    // Each number is converted on its own: 2640, 2760, 4635 and 375 twips become 176, 184, 309 and
    // 25 pixels.
    EXPECT_EQ(twipsToPixelsRect(2640, 2760, 4635, 375), QRect(176, 184, 309, 25));
}

TEST(WinOleColor, PlainAndSystemColours)
{
    // The low byte of a plain colour is red and the third byte is blue, so 0x00C0E0FF reads as red
    // 0xFF, green 0xE0, blue 0xC0. toOleColor packs the bytes back in the same order.
    EXPECT_EQ(fromOleColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromOleColor(0x00C0E0FF), QColor(255, 224, 192));
    EXPECT_EQ(toOleColor(QColor(230, 230, 230)), 0x00E6E6E6u);
    EXPECT_EQ(toOleColor(QColor(1, 2, 3)), 0x00030201u);
    EXPECT_EQ(fromOleColor(toOleColor(QColor(12, 34, 56))), QColor(12, 34, 56));
    EXPECT_FALSE(isSystemColor(0x00FFFFFF));
    EXPECT_TRUE(isSystemColor(0x80000008));

    // The expected system colours are read from the application palette, so they follow whatever
    // style the test runs under. Numbers with no palette role expect fixed colours instead.
    app();
    const QPalette p = QApplication::palette();
    const struct { uint32_t ole; QColor expected; } cases[] = {
        {0x80000005, p.color(QPalette::Active, QPalette::Base)},
        {0x80000008, p.color(QPalette::Active, QPalette::Text)},
        {0x8000000F, p.color(QPalette::Active, QPalette::Button)},
        {0x80000012, p.color(QPalette::Active, QPalette::ButtonText)},
        {0x8000000D, p.color(QPalette::Active, QPalette::Highlight)},
        {0x80000011, p.color(QPalette::Disabled, QPalette::Text)},
        {0x80000001, QColor(0, 0, 0)},     // no palette role: the classic colour
        {0x8000000B, QColor(0xF4, 0xF7, 0xFC)},
        {0x800000FF, QColor(0, 0, 0)},     // no such system colour
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromOleColor(c.ole), c.expected) << std::hex << c.ole;
}

TEST(WinRegion, PolygonCutsTheCorners)
{
    app();
    // A login-window-like shape: both top corners cut, not symmetrically.
    const QPolygon shape({{0, 20}, {20, 0}, {170, 0}, {200, 30}, {200, 120}, {0, 120}});
    // The left cut runs from (0,20) to (20,0), so (2,2) falls outside it and (25,2) inside. The
    // right cut, from (170,0) to (200,30), leaves (197,3) out.
    const QRegion region = polygonRegion(shape);
    EXPECT_TRUE(region.contains(QPoint(100, 60)));
    EXPECT_TRUE(region.contains(QPoint(25, 2)));
    EXPECT_FALSE(region.contains(QPoint(2, 2)));
    EXPECT_FALSE(region.contains(QPoint(197, 3)));

    // Odd-even filling: a self-crossing outline leaves its inner overlap out.
    const QPolygon star({{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}});
    // (50,55) lies in the middle the five strokes cross over, so it is left out. (50,10), inside
    // the top point, stays in.
    EXPECT_FALSE(polygonRegion(star).contains(QPoint(50, 55)));
    EXPECT_TRUE(polygonRegion(star).contains(QPoint(50, 10)));

    QWidget window;
    window.resize(200, 120);
    window.setStyleSheet(QStringLiteral("background: #3060a0"));
    setWindowRegion(window, shape);
    // setWindowRegion gives the widget the same mask that polygonRegion builds from the outline.
    EXPECT_EQ(window.mask(), region);

    // The look: what is cut away stays transparent in the picture.
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Clipping to the mask keeps the transparent fill at the cut corners. So (2,2) must keep
        // alpha 0, while (100,60) takes the opaque stylesheet background.
        painter.setClipRegion(window.mask());
        window.render(&painter, QPoint(), window.mask());
    }
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(100, 60)), 255);
    qmtest::keepLook(image, QStringLiteral("win_region.png"));
}
