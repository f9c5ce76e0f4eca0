// The condition panel's slide and the pointer glide, on a scripted clock.
#include "app/frame/uitools/GlidePath.h"
#include "app/frame/uitools/MouseGlide.h"
#include "app/frame/uitools/PanelSlide.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace frame;

namespace {

class SlideAndGlide : public ::testing::Test {
protected:
    void SetUp() override { ui.setAdvancePerProcessEvents(10); }

    // Heights the panel takes while sliding, in pixels.
    std::vector<int> slide(int startHeight, int32_t height, bool open)
    {
        panel.resize(200, startHeight);
        std::vector<int> heights;
        struct Resizes : QObject {
            std::vector<int> *out;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Resize)
                    out->push_back(static_cast<QWidget *>(o)->height());
                return false;
            }
        } resizes;
        resizes.out = &heights;
        panel.installEventFilter(&resizes);
        sbPanelSlide(panel, frame, height, open);
        panel.removeEventFilter(&resizes);
        return heights;
    }

    qmtest::AppInit init;
    ui::ScriptedServices ui;
    ui::ScopedServices scope{ui};
    QWidget form;
    QWidget panel{&form};
    QWidget frame{&panel};
};

} // namespace

TEST_F(SlideAndGlide, PanelOpensInTenStepsAndThenShowsItsFrame)
{
    form.show();
    panel.hide();
    frame.hide();
    const quint32 start = ui.tickCount();
    slide(10, 1185, true);
    // 300 twips, then ten steps of (1185 - 300) / 10 = 88.5 -> 88 twips, then exactly 1185.
    EXPECT_EQ(panel.height(), 79);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(ui.processEventsCalls(), 12) << "once before, one wait a step, once after";
    EXPECT_GE(ui.tickCount() - start, 100u) << "a slide takes at least 0.1 s";
}

TEST_F(SlideAndGlide, PanelClosesWithTheFrameHiddenFirst)
{
    form.show();
    const std::vector<int> heights = slide(79, 1185, false);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(panel.isVisibleTo(&form));
    // 1185 less ten steps of 88 twips leaves 305 twips: the closed panel keeps it.
    EXPECT_EQ(panel.height(), 20);
    EXPECT_EQ(heights.size(), 10u);
}

TEST_F(SlideAndGlide, HeightOf300MakesTenWaitsWithoutChangingTheHeight)
{
    form.show();
    slide(5, 300, true);
    EXPECT_EQ(panel.height(), 20);
    EXPECT_EQ(ui.processEventsCalls(), 12);
}

TEST(GlidePath, TargetAndSteps)
{
    // 87 % across and 60 % down, in whole pixels.
    EXPECT_EQ(glideTarget(QRectF(1500, 3000, 1335, 435)), QPoint(177, 217));
    EXPECT_EQ(glideTarget(QRectF(0, 0, 1500, 300)), QPoint(87, 12));

    struct Case {
        QPoint from, to;
        QPoint step; // the first step's offset
    };
    const Case cases[] = {
        {{0, 0}, {80, 40}, {10, 5}},
        {{100, 100}, {100, 100}, {0, 0}},
        {{10, 10}, {13, 30}, {0, 2}},    // 3 / 8 rounds down to 0: the last move goes all the way
        {{100, 100}, {80, 50}, {-3, -7}}, // -20 / 8 and -50 / 8, rounded down
    };
    for (const Case &c : cases) {
        const auto path = glidePath(c.from, c.to);
        ASSERT_EQ(path.size(), 9u);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(path[size_t(k - 1)], c.from + c.step * k) << k;
        EXPECT_EQ(path.back(), c.to);
    }
}

TEST_F(SlideAndGlide, GlideMovesThePointerInEightStepsOntoTheButton)
{
    form.move(100, 50);
    form.resize(400, 300);
    QWidget box(&form);
    box.setGeometry(20, 30, 300, 200);
    QWidget button(&box);
    button.setGeometry(10, 40, 89, 29); // inside a container: its place adds up
    form.show();
    ui.setCursorPos(QPoint(0, 0));
    const size_t before = ui.cursorMoves().size();
    const quint32 start = ui.tickCount();
    sbMouseMoveTo(form, button);
    const QPoint target = form.mapToGlobal(QPoint(0, 0)) + glideTarget(QRectF(30 * 15, 70 * 15, 89 * 15, 29 * 15));
    const std::vector<QPoint> moves(ui.cursorMoves().begin() + long(before), ui.cursorMoves().end());
    EXPECT_EQ(moves, glidePath(QPoint(0, 0), target));
    EXPECT_GT(ui.tickCount() - start, 80u) << "more than 0.01 s a step";

    // A window manager places a window just shown a moment later, below its
    // title bar: the pointer lands on the button where it stands by then.
    ui.setCursorPos(QPoint(0, 0));
    QTimer::singleShot(0, &form, [this] { form.move(form.pos() + QPoint(0, 20)); });
    sbMouseMoveTo(form, button);
    EXPECT_EQ(ui.cursorPos(), target + QPoint(0, 20));

    ui.setCursorMovable(false); // a display server that ignores pointer moves
    ui.setCursorPos(QPoint(1, 1));
    const size_t afterReset = ui.cursorMoves().size();
    sbMouseMoveTo(form, button);
    EXPECT_EQ(ui.cursorMoves().size(), afterReset);
}

// A button the customer holds keeps the pointer where it is from his press
// on, held as the glide begins or pressed on the way: the window system knows
// of the press before the program has read it.
TEST_F(SlideAndGlide, GlideLeavesThePointerOnceAButtonIsHeld)
{
    form.move(100, 50);
    form.resize(400, 300);
    QWidget button(&form);
    button.setGeometry(200, 200, 89, 29);
    form.show();
    for (const bool onTheWay : {false, true}) {
        const char *when = onTheWay ? "pressed on the way" : "held as it begins";
        ui.setCursorPos(QPoint(0, 0));
        const size_t before = ui.cursorMoves().size();
        std::optional<size_t> movesAtPress;
        QPoint pressedAt;
        const auto press = [&] {
            ui.setMouseButtonsHeld(Qt::LeftButton);
            movesAtPress = ui.cursorMoves().size();
            pressedAt = ui.cursorPos();
        };
        if (onTheWay)
            ui.duringTurns([&] {
                if (!movesAtPress && ui.cursorMoves().size() > before)
                    press();
            });
        else
            press();
        sbMouseMoveTo(form, button);
        ui.duringTurns({});
        ui.setMouseButtonsHeld(Qt::NoButton);
        ASSERT_TRUE(movesAtPress) << when << ": the pointer never got on its way";
        EXPECT_EQ(ui.cursorMoves().size(), *movesAtPress) << when << ": the pointer moved after the press";
        EXPECT_EQ(ui.cursorPos(), pressedAt) << when;
    }
}
