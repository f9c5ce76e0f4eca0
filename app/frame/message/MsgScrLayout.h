#pragma once
// Where everything of the message window goes for a style and its text lines,
// in twips. The window is laid out afresh on every show from the number of
// lines and the widest one; nothing here needs a widget.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

namespace frame {

// Design sizes the layout assumes.
namespace msgscr {
inline constexpr double kMinTextWidth = 4050; // the 45-digit placeholder
inline constexpr double kMinTextHeight = 1140;
inline constexpr double kLineLeft = 1290;
inline constexpr double kLineTop = 750;
inline constexpr double kLineStep = 270;
inline constexpr double kButtonWidth = 1335;
inline constexpr double kButtonHeight = 435;
inline constexpr double kIconSize = 780;
inline constexpr QSizeF kWordSize{1020, 675};
inline constexpr QSizeF kLogoSize{825, 600};
inline constexpr double kBarHeight = 390;
inline constexpr double kBarCap = 30;
inline constexpr double kFrameCorner = 150;
inline constexpr double kFrameTop = 240;
inline constexpr double kFrameBottom = 780;
inline constexpr double kBoxCorner = 90;
inline constexpr double kTitleHeight = 240;
// The fixed dialog's border and caption: the window is this much larger than the skin.
inline constexpr QSizeF kWindowChrome{90, 480};
} // namespace msgscr

// A 3 x 3 skin: rows top, middle, bottom; pieces left, middle, right.
using SkinPieces = std::array<std::array<QRectF, 3>, 3>;

struct MsgScrLayout {
    double textWidth = 0;  // W
    double textHeight = 0; // H
    std::vector<QPointF> lines;
    bool progressVisible = false;
    QRectF progressBox;                  // picProgr
    std::array<QRectF, 3> progressParts; // inside the box: left cap, middle, right cap
    QRectF progressCover;                // at 0 %
    QPointF progressLabel;               // lblProgr's top-left
    SkinPieces frame;
    SkinPieces textBox;
    QRectF icon;
    QRectF word;
    QRectF title;
    QPointF info; // lblInfor's top-left
    QRectF logo;
    QSizeF client; // the skin's extent
    QSizeF window; // with the dialog's border and caption
    std::array<QRectF, 4> buttons; // OK, Close, Yes, No
};

struct MsgScrMeasures {
    std::vector<double> lineWidths; // each line label's auto-sized width
    double progressLabelWidth = 0;
    double infoWidth = 0;
    // Where No stands when the style does not place it (it keeps its place).
    QPointF noButtonAt{0, 0};
};

MsgScrLayout layoutMsgScr(int style, const MsgScrMeasures &measures);

// The window's top-left, centred on the main window's outer rectangle.
QPointF centreOn(const QRectF &main, const QSizeF &window);

} // namespace frame
