/*
 * Computes sizes and positions in twips for the skinned button, the title tile, the framed panel
 * and the toolbar, without drawing or touching widgets. Size functions grow a requested size until
 * the fixed corner pieces fit, and face functions place content inside a size that has already
 * been settled. Callers are expected to settle the size first and then ask for the placements.
 */
#include "controls/layout/SkinLayout.h"

#include <algorithm>
#include <cmath>

namespace QMOcx {

namespace {

// Corner pieces of the button in twips: top-left, top-right, bottom-left.
struct ButtonCorners {
    QSizeF topLeft, topRight, bottomLeft;
};

ButtonCorners buttonCorners(ButtonLook look)
{
    // The pressed look's top-left piece is 15 twips wider, the same 15-twip shift the pressed face
    // applies to its content.
    const double topLeftWidth = look == ButtonLook::Pressed ? 150 : 135;
    return {{topLeftWidth, 165}, {180, 165}, {150, 210}};
}

} // namespace

QSizeF btnButtonSize(QSizeF requested, ButtonLook look)
{
    const ButtonCorners c = buttonCorners(look);
    double w = requested.width(), h = requested.height();
    // Each side grows to the corner pieces plus 10 when it is smaller. For Normal, that is a width
    // of 135 + 180 + 10 = 325 and a height of 165 + 210 + 10 = 385; Pressed needs a width of 340.
    if (c.topLeft.width() + c.topRight.width() + 10 > w)
        w = c.topRight.width() + c.topLeft.width() + 10;
    if (c.topLeft.height() + c.bottomLeft.height() + 10 > h)
        h = c.bottomLeft.height() + c.topLeft.height() + 10;
    return {w, h};
}

ButtonFace btnButtonFace(QSizeF size, ButtonLook look, QSizeF captionSize, QSizeF iconSize, bool hasIcon)
{
    const bool pressed = look == ButtonLook::Pressed;
    const double shift = pressed ? 15 : 0;
    const double w = size.width(), h = size.height();
    ButtonFace f;
    f.icon = QPointF(pressed ? 165 : 150, std::floor((h - iconSize.height()) / 2) + shift);
    // With an icon, the caption is centred in the space right of the icon's right edge. For
    // example, with w 1665, caption width 600 and an icon at x 150 that is 285 wide, left = (1665
    // - 600 + 150 + 285) / 2 = 750.
    const double captionLeft = hasIcon ? (w - captionSize.width() + f.icon.x() + iconSize.width()) / 2
                                       : (w - captionSize.width()) / 2;
    f.caption = QPointF(captionLeft + shift, std::floor((h - captionSize.height()) / 2) + shift);
    // The focus mark extends 30 twips beyond the caption on every side.
    f.focus = QRectF(f.caption.x() - 30, f.caption.y() - 30, captionSize.width() + 60, captionSize.height() + 60);
    return f;
}

QSizeF lTitleSize(QSizeF requested)
{
    return {std::max(requested.width(), 195.0), std::max(requested.height(), 195.0)};
}

QRectF lTitleCentre(QSizeF size)
{
    // Corners and edges are 30 twips thick on every side.
    return {30, 30, size.width() - 60, size.height() - 60};
}

QPointF lTitleCaption(QSizeF size, QSizeF captionSize)
{
    return {std::floor((size.width() - captionSize.width()) / 2), std::floor((size.height() - captionSize.height()) / 2)};
}

QSizeF xPanelSize(QSizeF requested)
{
    constexpr double topLeft = 120, topRight = 135, headHeight = 240, bottomHeight = 60;
    double w = requested.width(), h = requested.height();
    // The test uses >=, so a width equal to the corner sum still grows by one, to at least 256;
    // the height becomes at least 301.
    if (topLeft + topRight >= w)
        w = topRight + topLeft + 1;
    if (headHeight + bottomHeight >= h)
        h = bottomHeight + headHeight + 1;
    return {w, h};
}

ToolbarGeometry xToolbarGeometry(QSizeF size)
{
    ToolbarGeometry g;
    // The frame starts 90 twips above the control and is 750 tall. The bar is inset 30 on each
    // side, and its width is clamped at 0 when the control is narrower than 60.
    g.frame = QRectF(0, -90, size.width(), 750);
    g.bar = QRectF(30, 120, std::max(0.0, g.frame.width() - 60), 600);
    return g;
}

} // namespace QMOcx
