/*
 * Checks the layout functions without any widgets: the toolbar key, index and position tables, the
 * smallest control sizes, the button faces for each look, the title caption position and the
 * toolbar row geometry, all in twips.
 */
#include "controls/layout/SkinLayout.h"
#include "controls/layout/ToolbarIndex.h"

#include <gtest/gtest.h>

using namespace QMOcx;

TEST(ToolbarIndex, KeysAndPositions)
{
    const char *keys[] = {"Search", "Find", "First", "Prev", "Next", "Last", "New", "Save", "Delete", "Print", "Exit"};
    // Positions count from 1 and skip 3, 8 and 12, which are separators with picture 0.
    const int positions[] = {1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(toolbarIndexOfKey(keys[i]), i);
        EXPECT_EQ(toolbarPositionOfIndex(i), positions[i]);
        EXPECT_STREQ(toolbarPositions()[size_t(positions[i] - 1)].key, keys[i]);
    }
    // Key lookup is exact and case-sensitive, so anything else gives -1. An index outside 0..10
    // gives position 0.
    for (const char *other : {"search", "SEARCH", "", "Separator"})
        EXPECT_EQ(toolbarIndexOfKey(other), -1) << "exact, case-sensitive: " << other;
    for (int outside : {-1, 11, 32767})
        EXPECT_EQ(toolbarPositionOfIndex(outside), 0);
    for (int separator : {3, 8, 12})
        EXPECT_EQ(toolbarPositions()[size_t(separator - 1)].picture, 0);
    // Element 12 is position 13, the Print button.
    EXPECT_STREQ(toolbarPositions()[12].tooltip, "인쇄 (F10)");
}

TEST(SkinLayout, SmallestSizes)
{
    struct Case {
        const char *control;
        QSizeF requested, expected;
    } cases[] = {
        {"button", {300, 300}, {325, 385}},
        {"button", {1665, 495}, {1665, 495}},
        {"title", {100, 100}, {195, 195}},
        {"title", {1305, 315}, {1305, 315}},
        {"panel", {255, 300}, {256, 301}},
        {"panel", {256, 301}, {256, 301}},
        {"panel", {3345, 2745}, {3345, 2745}},
    };
    for (const Case &c : cases) {
        const QString kind = c.control;
        const QSizeF got = kind == "button" ? btnButtonSize(c.requested, ButtonLook::Normal)
                         : kind == "title"  ? lTitleSize(c.requested)
                                            : xPanelSize(c.requested);
        EXPECT_EQ(got, c.expected) << c.control << " " << c.requested.width() << "x" << c.requested.height();
    }
    // The pressed look needs 15 more twips of width: 340 instead of 325.
    EXPECT_EQ(btnButtonSize({300, 300}, ButtonLook::Pressed), QSizeF(340, 385)) << "the pressed corner is wider";
    // lTitleCentre insets 30 twips on each side, so 195 minus 60 leaves 135.
    EXPECT_EQ(lTitleCentre({195, 195}), QRectF(30, 30, 135, 135));
}

TEST(SkinLayout, ButtonFaceByLook)
{
    const QSizeF size(645, 390), caption(150, 180), icon(285, 285);
    const ButtonFace normal = btnButtonFace(size, ButtonLook::Normal, caption, {0, 0}, false);
    // (645 − 150) / 2 = 247.5 and (390 − 180) / 2 = 105. The focus rectangle is the caption grown
    // by 30 twips on every side, which gives 210 by 240 starting at (217.5, 75).
    EXPECT_DOUBLE_EQ(normal.caption.x(), (645 - 150) / 2.0) << "not rounded";
    EXPECT_DOUBLE_EQ(normal.caption.y(), 105);
    EXPECT_EQ(normal.focus, QRectF(247.5 - 30, 75, 210, 240));
    const ButtonFace pressed = btnButtonFace(size, ButtonLook::Pressed, caption, {0, 0}, false);
    EXPECT_EQ(pressed.caption, normal.caption + QPointF(15, 15));

    const ButtonFace withIcon = btnButtonFace({1665, 495}, ButtonLook::Normal, caption, icon, true);
    // (1665 − 150 + 150 + 285) / 2 puts the caption at 975. The icon sits 150 twips in and at (495
    // − 285) / 2 = 105 down.
    EXPECT_DOUBLE_EQ(withIcon.caption.x(), (1665 - 150 + 150 + 285) / 2.0);
    EXPECT_EQ(withIcon.icon, QPointF(150, 105));
    const ButtonFace iconPressed = btnButtonFace({1665, 495}, ButtonLook::Pressed, caption, icon, true);
    EXPECT_EQ(iconPressed.icon, QPointF(165, 120));
}

TEST(SkinLayout, TitleCaptionAndToolbarRow)
{
    // Halves of the spare room are floored: (1305 − 700) / 2 = 302.5 gives 302, and (315 − 180) /
    // 2 = 67.5 gives 67.
    EXPECT_EQ(lTitleCaption({1305, 360}, {700, 180}), QPointF(302, 90));
    EXPECT_EQ(lTitleCaption({1305, 315}, {700, 180}), QPointF(302, 67)) << "whole part";
    struct Case {
        double width, barWidth;
    } cases[] = {{9240, 9180}, {61, 1}, {60, 0}, {10, 0}};
    // The bar is 60 twips narrower than the control and never below 0, so 61 gives 1, and 60 and
    // 10 give 0. The frame starts 90 twips above the top and is 90 twips taller.
    for (const Case &c : cases) {
        const ToolbarGeometry g = xToolbarGeometry({c.width, 660});
        EXPECT_EQ(g.frame, QRectF(0, -90, c.width, 750));
        EXPECT_EQ(g.bar.topLeft(), QPointF(30, 120));
        EXPECT_DOUBLE_EQ(g.bar.width(), c.barWidth) << c.width;
    }
}
