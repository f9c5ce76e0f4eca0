/*
 * Computes every position of the message window in twips from the style and the measured label
 * widths, without touching a widget. Lines stack from kLineTop, and W and H come from the widest
 * line and the line count. The frame, the text box, the bar, the labels and the buttons are then
 * placed relative to W and H. The client size is the sum of the frame pieces, so the skin decides
 * the window size. centreOn then places that window over the main window.
 */
#include "app/frame/message/MsgScrLayout.h"

#include <algorithm>
#include <cmath>

namespace frame {

using namespace msgscr;

namespace {

// Three pieces of a row: corners of their own width, the middle stretched.
std::array<QRectF, 3> row(double left, double top, double corner, double middle, double height)
{
    return {QRectF(left, top, corner, height), QRectF(left + corner, top, middle, height),
            QRectF(left + corner + middle, top, corner, height)};
}

} // namespace

MsgScrLayout layoutMsgScr(int style, const MsgScrMeasures &m)
{
    MsgScrLayout l;
    // One line is laid out even when no widths are measured, matching the placeholder line.
    const size_t n = std::max<size_t>(1, m.lineWidths.size());
    double widest = 0;
    for (size_t i = 0; i < n; ++i) {
        l.lines.emplace_back(kLineLeft, kLineTop + kLineStep * double(i));
        if (i < m.lineWidths.size())
            widest = std::max(widest, std::trunc(m.lineWidths[i]));
    }
    const double W = std::max(widest, kMinTextWidth);
    const double lineBlock = double(n) * kLineStep;
    // Three lines make an 810 block, so a Yes/No window gets max(600, 1140) = 1140, while a
    // progress window gets 1410 to hold the bar.
    const double H = std::max(style == 4 ? lineBlock + 600 : lineBlock - 210, kMinTextHeight);
    l.textWidth = W;
    l.textHeight = H;

    l.progressVisible = style == 4;
    l.progressBox = QRectF(kLineLeft, H + 480, W, kBarHeight);
    l.progressParts = {QRectF(0, 0, kBarCap, kBarHeight), QRectF(kBarCap, 0, W - 2 * kBarCap, kBarHeight),
                       QRectF(W - kBarCap, 0, kBarCap, kBarHeight)};
    // The cover starts after the left cap and spans the rest, so at 0% it hides everything,
    // matching progressCoverLeft's 30 at 0%.
    l.progressCover = QRectF(kBarCap, 0, W - kBarCap, kBarHeight);
    // The label is centred over W: with W 4050 and a 1000-wide label, the left is 1525 + 1290 =
    // 2815.
    l.progressLabel = QPointF((W - m.progressLabelWidth) / 2 + kLineLeft, H + 240);

    const double frameMiddle = W + 1400;
    l.frame = {row(0, 0, kFrameCorner, frameMiddle, kFrameTop),
               row(0, kFrameTop, kFrameCorner, frameMiddle, H + 1200),
               row(0, H + 1440, kFrameCorner, frameMiddle, kFrameBottom)};
    const double boxMiddle = W + 120;
    const double boxLeft = 1140;
    l.textBox = {row(boxLeft, 600, kBoxCorner, boxMiddle, kBoxCorner),
                 row(boxLeft, 690, kBoxCorner, boxMiddle, H + 240),
                 row(boxLeft, H + 930, kBoxCorner, boxMiddle, kBoxCorner)};

    l.icon = QRectF(220, 600, kIconSize, kIconSize);
    l.word = QRectF(QPointF(90, 1500), kWordSize);
    l.title = QRectF(1125, 240, l.textBox[0][1].width() + 180, kTitleHeight);
    const double bottomTop = l.frame[2][0].top();
    // The info label ends flush with the text box's right edge: its left is that edge minus its
    // measured width.
    l.info = QPointF(l.textBox[2][2].left() + kBoxCorner - m.infoWidth, bottomTop - 285);
    l.logo = QRectF(QPointF(l.frame[2][2].left() - kLogoSize.width(), bottomTop + 90), kLogoSize);

    const double skinWidth = l.frame[0][0].width() + l.frame[0][1].width() + l.frame[0][2].width();
    const double skinHeight = l.frame[0][0].height() + l.frame[1][0].height() + l.frame[2][0].height();
    l.client = QSizeF(skinWidth, skinHeight);
    l.window = l.client + kWindowChrome;

    const double buttonTop = std::floor(bottomTop + 180);
    const double c = std::floor((skinWidth - kButtonWidth) / 2);
    const double d = std::floor(kButtonWidth / 2 + 150);
    // With W 4050 the skin is 5750 wide, so c = 2207 and d = 817. One button stands at 2207, while
    // Yes goes to 1390 and No to 3024.
    const double first = style == 3 ? c - d : c;
    for (int i = 0; i < 3; ++i)
        l.buttons[size_t(i)] = QRectF(first, buttonTop, kButtonWidth, kButtonHeight);
    l.buttons[3] = style == 3 ? QRectF(c + d, buttonTop, kButtonWidth, kButtonHeight)
                              : QRectF(m.noButtonAt, QSizeF(kButtonWidth, kButtonHeight));
    return l;
}

QPointF centreOn(const QRectF &main, const QSizeF &window)
{
    return {main.left() + (main.width() - window.width()) / 2, main.top() + (main.height() - window.height()) / 2};
}

} // namespace frame
