// The message window's rules and geometry, without a window.
#include "app/frame/message/MsgScrLayout.h"
#include "app/frame/message/MsgScrRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace frame;

namespace {

// Builds the measures for one case. The progress label is always 900 wide, so the piece test can
// place it at (W - 900) / 2 + 1290. The info width defaults to 1500.
MsgScrMeasures lines(std::vector<double> widths, double infoWidth = 1500)
{
    MsgScrMeasures m;
    m.lineWidths = std::move(widths);
    m.progressLabelWidth = 900;
    m.infoWidth = infoWidth;
    return m;
}

} // namespace

TEST(MsgScrLayout, TextAreaFollowsLineCountAndWidestLine)
{
    // One row: the style, the measured line widths, and the text-area width W and height H the
    // layout must give.
    struct Case {
        int style;
        std::vector<double> widths;
        double W, H;
    };
    // Width is the widest line cut to a whole number, never under 4050: 5000.9 gives 5000. Height
    // is lines x 270 - 210, or lines x 270 + 600 for style 4, never under 1140. For example, three
    // style-4 lines give 810 + 600 = 1410.
    const Case cases[] = {
        {1, {1000}, 4050, 1140},                    // one short line: both minimums
        {1, {1000, 2000, 3000}, 4050, 1140},        // 3 x 270 - 210 = 600, raised
        {3, {100, 100, 100, 100, 100, 100}, 4050, 1410}, // 6 x 270 - 210
        {1, {5000.9, 300}, 5000, 1140},             // widest taken as a whole number
        {2, {4049}, 4050, 1140},
        {0, {4051, 4051, 4051, 4051, 4051}, 4051, 1140}, // 5 x 270 - 210 = 1140
        {4, {1000}, 4050, 1140},                    // 270 + 600 = 870, raised
        {4, {1000, 1000}, 4050, 1140},              // 540 + 600
        {4, {1000, 1000, 1000}, 4050, 1410},        // 810 + 600
        {4, {6000, 1, 1, 1}, 6000, 1680},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.widths.size() << " lines");
        const MsgScrLayout l = layoutMsgScr(c.style, lines(c.widths));
        EXPECT_EQ(l.textWidth, c.W);
        EXPECT_EQ(l.textHeight, c.H);
        // Every line gets its own position, 270 below the one before, starting at 750.
        ASSERT_EQ(l.lines.size(), c.widths.size());
        for (size_t i = 0; i < l.lines.size(); ++i)
            EXPECT_EQ(l.lines[i], QPointF(1290, 750 + 270 * double(i)));
        // Window and client sizes are W and H plus fixed margins, so all other geometry can be
        // checked against W and H alone.
        EXPECT_EQ(l.window, QSizeF(c.W + 1790, c.H + 2700));
        EXPECT_EQ(l.client, QSizeF(c.W + 1700, c.H + 2220));
        // Only style 4 shows the progress bar, whatever the line count.
        EXPECT_EQ(l.progressVisible, c.style == 4);
    }
}

TEST(MsgScrLayout, PiecesStandWhereTheWidthAndHeightPutThem)
{
    const double W = 5000, H = 1410;
    // Info width 1600 puts the info text's left edge at W + 1440 - 1600, so its right edge lands
    // at W + 1440.
    const MsgScrLayout l = layoutMsgScr(4, lines({5000, 1, 1}, 1600));

    // Frame skin: corners 150 wide; the middles stretch with W and H.
    EXPECT_EQ(l.frame[0][1], QRectF(150, 0, W + 1400, 240));
    // The right corner starts after the 150-wide left corner and the W + 1400 middle.
    EXPECT_EQ(l.frame[0][2].left(), W + 1550);
    EXPECT_EQ(l.frame[1][0], QRectF(0, 240, 150, H + 1200));
    EXPECT_EQ(l.frame[2][1], QRectF(150, H + 1440, W + 1400, 780));
    // Text-box skin.
    EXPECT_EQ(l.textBox[0][1], QRectF(1230, 600, W + 120, 90));
    EXPECT_EQ(l.textBox[1][2], QRectF(W + 1350, 690, 90, H + 240));
    EXPECT_EQ(l.textBox[2][0].top(), H + 930);
    // The bar and its percentage.
    EXPECT_EQ(l.progressBox, QRectF(1290, H + 480, W, 390));
    // The bar's ends are 30 wide each, so the middle is W - 60 and the right end starts at W - 30.
    EXPECT_EQ(l.progressParts[1], QRectF(30, 0, W - 60, 390));
    EXPECT_EQ(l.progressParts[2].left(), W - 30);
    // The cover starts 30 in, the same left edge that progressCoverLeft gives at zero percent in
    // LinesAndProgress.
    EXPECT_EQ(l.progressCover, QRectF(30, 0, W - 30, 390));
    // Centred over the bar: (5000 - 900) / 2 + 1290 = 3340.
    EXPECT_EQ(l.progressLabel, QPointF((W - 900) / 2 + 1290, H + 240));
    // Pictures and texts.
    EXPECT_EQ(l.icon, QRectF(220, 600, 780, 780));
    EXPECT_EQ(l.word, QRectF(90, 1500, 1020, 675));
    EXPECT_EQ(l.title, QRectF(1125, 240, W + 300, 240));
    EXPECT_EQ(l.info, QPointF(W + 1440 - 1600, H + 1440 - 285)); // right edge at W + 1440
    EXPECT_EQ(l.logo, QRectF(W + 1550 - 825, H + 1530, 825, 600));
}

TEST(MsgScrLayout, ButtonsAreCentredAloneOrAsAPair)
{
    // Inner width 5750: c = int((5750 - 1335) / 2) = 2207, d = int(1335 / 2 + 150) = 817.
    const double top = 1140 + 1440 + 180;
    MsgScrMeasures m = lines({100});
    // Button 3 (No) is placed by the caller's measure, not centred, in every style but 3.
    m.noButtonAt = QPointF(11, 22);
    // Outside style 3, buttons 0 to 2 share the one centred slot at x = 2207.
    for (int style : {0, 1, 2, 4}) {
        const MsgScrLayout l = layoutMsgScr(style, m);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(l.buttons[size_t(b)], QRectF(2207, top, 1335, 435)) << style;
        EXPECT_EQ(l.buttons[3].topLeft(), QPointF(11, 22)) << "No keeps its place";
    }
    // Style 3 puts Yes and No d either side of the centre: 2207 - 817 = 1390 and 2207 + 817 =
    // 3024.
    const MsgScrLayout pair = layoutMsgScr(3, m);
    EXPECT_EQ(pair.buttons[2].topLeft(), QPointF(2207 - 817, top));
    EXPECT_EQ(pair.buttons[3].topLeft(), QPointF(2207 + 817, top));
    EXPECT_EQ(pair.buttons[0].topLeft(), pair.buttons[2].topLeft()) << "OK stands where Yes stands";
}

TEST(MsgScrLayout, WindowIsCentredOnTheMainWindow)
{
    // Offsets are half the difference in size: (15000 - 5840) / 2 = 4580 and (9000 - 3840) / 2 =
    // 2580.
    EXPECT_EQ(centreOn(QRectF(1500, 3000, 15000, 9000), QSizeF(5840, 3840)), QPointF(1500 + 4580, 3000 + 2580));
}

TEST(MsgScrRules, KindsStylesAndDefaults)
{
    EXPECT_EQ(msgKind(0).titleColor, 0x000000u);
    EXPECT_EQ(msgKind(1).titleColor, 0xC00000u);
    EXPECT_EQ(msgKind(2).titleColor, 0xC00000u);
    EXPECT_EQ(msgKind(3).titleColor, 0x0040C0u);
    EXPECT_EQ(msgKind(4).titleColor, 0x0000FFu);
    // The beep kind for each icon kind, indexed 0 to 4; kind 0 makes no sound.
    const unsigned beeps[] = {0, 0x40, 0x20, 0x30, 0x10};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(msgKind(k).beep, beeps[k]);
    EXPECT_FALSE(isMsgKind(5));
    EXPECT_FALSE(isMsgKind(-1));
    EXPECT_FALSE(isMsgStyle(5));

    struct Case {
        int style;
        int32_t defaultButton, before, after;
    };
    // Each row gives the style, the default-button argument, the remembered default before the
    // show, and the remembered default after it.
    const Case cases[] = {
        {0, 1, 2, 0}, {4, 0, 1, 0},            // modeless shows always clear it
        {1, 1, 0, 1}, {2, 7, 0, 1},            // OK and Close: any non-zero is the first button
        {3, 1, 0, 1}, {3, 2, 0, 2},            // Yes/No: the argument itself
        {1, 0, 2, 2}, {3, 0, 1, 1},            // zero leaves the previous choice
    };
    for (const Case &c : cases)
        EXPECT_EQ(defaultAfterShow(c.style, c.defaultButton, c.before), c.after)
            << c.style << " " << c.defaultButton << " " << c.before;
    // The info line depends on the style: style 0 asks the user to wait, style 3 asks for a
    // button.
    EXPECT_EQ(infoLine(0), QStringLiteral("잠시만 기다려 주십시오."));
    EXPECT_EQ(infoLine(3), QStringLiteral("버튼을 선택하십시오."));
}

TEST(MsgScrRules, LinesAndProgress)
{
    // An empty line between two CR LF pairs is kept, and a trailing CR LF leaves a trailing empty
    // line.
    EXPECT_EQ(msgLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(msgLines(QStringLiteral("a\nb")), (QStringList{"a\nb"})); // only CR LF splits
    EXPECT_EQ(msgLines(QStringLiteral("a\r\n")), (QStringList{"a", ""}));

    struct Case {
        float percent;
        QString text;
        double cover; // with an inner width of 4050
    };
    // The cover left is (inner - 30) x percent / 100 + 30: 37.5 gives 4020 x 0.375 + 30 = 1537.5.
    // Negative and NaN percents act as 0, and above 100 acts as 100, where the cover reaches the
    // full 4050.
    const Case cases[] = {
        {-5, "0.0%", 30},
        {std::numeric_limits<float>::quiet_NaN(), "0.0%", 30},
        {0, "0.0%", 30},
        {37.5f, "37.5%", 4020 * 0.375 + 30},
        {100, "100.0%", 4050},
        {150, "100.0%", 4050},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(progressText(c.percent), c.text) << c.percent;
        EXPECT_DOUBLE_EQ(progressCoverLeft(4050, c.percent), c.cover) << c.percent;
    }
}
