#pragma once
// Sizes and places of the skinned button, the title tile, the framed panel and
// the toolbar, in twips, apart from their painting.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace QMOcx {

// The button's three looks; a look's corner pieces set the smallest size.
enum class ButtonLook { Normal, Pressed, Disabled };

// The size a resize to `requested` ends with.
QSizeF btnButtonSize(QSizeF requested, ButtonLook look);

struct ButtonFace {
    QPointF icon;    // top-left of the icon
    QPointF caption; // top-left of the caption (left not rounded)
    QRectF focus;    // the focus mark around the caption
};
// Where the look step puts icon, caption and focus mark on a button of size.
ButtonFace btnButtonFace(QSizeF size, ButtonLook look, QSizeF captionSize, QSizeF iconSize, bool hasIcon);

QSizeF lTitleSize(QSizeF requested);
// The stretched gradient inside the tile's two-line border.
QRectF lTitleCentre(QSizeF size);
QPointF lTitleCaption(QSizeF size, QSizeF captionSize);
inline constexpr double lTitleShadowOffset = 15;

QSizeF xPanelSize(QSizeF requested);
inline constexpr QPointF xPanelCaptionPos{105, 45};
inline constexpr double xPanelHeadHeight = 240;

// The toolbar's frame and button row inside the control.
struct ToolbarGeometry {
    QRectF frame; // relative to the control
    QRectF bar;   // relative to the frame
};
ToolbarGeometry xToolbarGeometry(QSizeF size);

} // namespace QMOcx
