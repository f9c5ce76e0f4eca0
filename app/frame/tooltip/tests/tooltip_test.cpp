// Balloon tips: what Create makes, what a live tip takes at once, and the
// tool area fixed at Create.
#include "app/frame/tooltip/TipWindow.h"
#include "app/frame/tooltip/ToolTip.h"
#include "testing/support/LookPath.h"
#include "testing/support/TestApplication.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace frame;
using qmtest::settle;

namespace {

class ToolTips : public ::testing::Test {
protected:
    // The grid sits at (10,10) in the host, 120 by 40, so the tool rectangle Create takes from it
    // is (0,0,120,40).
    ToolTips()
    {
        host.resize(300, 200);
        grid.setGeometry(10, 10, 120, 40);
        host.show();
    }

    // Counts every live TipWindow in the application, so a test can see that a destroyed ToolTip
    // took its window along.
    static int tipWindows()
    {
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            n += qobject_cast<TipWindow *>(w) != nullptr;
        return n;
    }

    // The move goes straight to the widget with its matching global position and no real cursor,
    // so whatever watches that widget sees an ordinary move.
    void moveMouse(QWidget &w, QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }

    qmtest::AppInit init;
    QWidget host;
    QWidget grid{&host};
};

} // namespace

TEST_F(ToolTips, SetToolTipMakesABalloonOrARectangle)
{
    // Style 2 shows that only 1 makes a balloon; each tip leaves scope at the end of its turn.
    for (int style : {1, 0, 2}) {
        ToolTip tip;
        ASSERT_TRUE(fnSetToolTip(&tip, &grid, style, false, QStringLiteral("없음"), QStringLiteral("조회정보"), 1));
        TipWindow *w = tip.window();
        ASSERT_NE(w, nullptr);
        // 0x43 is the always-tip and no-prefix bits 0x03 with the balloon bit 0x40.
        EXPECT_EQ(w->tipStyle(), style == 1 ? 0x43u : 0x03u);
        EXPECT_EQ(w->isBalloon(), style == 1);
        EXPECT_EQ(w->owner(), &grid);
        EXPECT_EQ(w->tipText(), QStringLiteral("없음"));
        EXPECT_EQ(w->title(), QStringLiteral("조회정보"));
        EXPECT_EQ(w->titleIcon(), 1);
        EXPECT_FALSE(w->centred());
    }
    EXPECT_EQ(tipWindows(), 0) << "a released tip takes its window with it";
    // A missing tip fails at once, before anything else is touched.
    EXPECT_FALSE(fnSetToolTip(nullptr, &grid, 1, false, QStringLiteral("x"), QStringLiteral("t"), 1));
}

TEST_F(ToolTips, BlankTitleKeepsTheTitleAndIconBefore)
{
    ToolTip tip;
    fnSetToolTip(&tip, &grid, 1, true, QStringLiteral("처음"), QStringLiteral("새로고침"), 2);
    QPointer<TipWindow> first = tip.window();
    // Three spaces trim to blank, so the second call leaves the title and icon 2 in place although
    // it passes icon 3; text and centring still change.
    ASSERT_TRUE(fnSetToolTip(&tip, &grid, 1, true, QStringLiteral("다음"), QStringLiteral("   "), 3));
    EXPECT_TRUE(first.isNull()) << "Create replaces the window";
    EXPECT_EQ(tipWindows(), 1);
    EXPECT_EQ(tip.Title(), QStringLiteral("새로고침"));
    EXPECT_EQ(tip.Icon(), 2);
    EXPECT_EQ(tip.window()->title(), QStringLiteral("새로고침"));
    EXPECT_EQ(tip.window()->titleIcon(), 2);
    EXPECT_EQ(tip.window()->tipText(), QStringLiteral("다음"));
    EXPECT_TRUE(tip.window()->centred());
}

TEST_F(ToolTips, LiveMembersReachTheWindowAtOnce)
{
    ToolTip tip;
    tip.setParentControl(&grid);
    tip.Create();
    TipWindow *w = tip.window();
    ASSERT_NE(w, nullptr);
    // The window's own palette before any colour is set, the reference for colour 0.
    const QPalette system = w->palette();
    EXPECT_EQ(w->textColor(), system.color(QPalette::ToolTipText)) << "colour 0 keeps the system's";
    EXPECT_EQ(w->backColor(), system.color(QPalette::ToolTipBase));
    EXPECT_EQ(w->title(), QString()) << "no title and no icon: none set";

    // The live setters push a title only when both title and icon are set, so the title alone
    // leaves the window untouched.
    tip.setTitle(QStringLiteral("제목"));
    EXPECT_EQ(w->title(), QString()) << "a title without an icon waits";
    tip.setIcon(3);
    EXPECT_EQ(w->title(), QStringLiteral("제목"));
    EXPECT_EQ(w->titleIcon(), 3);
    tip.setTipText(QStringLiteral("첫 줄\r\n둘째 줄"));
    EXPECT_EQ(w->tipText(), QStringLiteral("첫 줄\r\n둘째 줄"));
    // An OLE colour keeps red in its lowest byte, so 0x00E1FFFF reads as red FF, green FF, blue
    // E1.
    tip.setBackColor(0x00E1FFFF);
    EXPECT_EQ(w->backColor(), QColor(0xFF, 0xFF, 0xE1));
    tip.setForeColor(0);
    EXPECT_EQ(w->textColor(), QColor(Qt::black)) << "a live 0 is black, not the system colour";

    // Style, Centered and the control wait for the next Create.
    tip.setStyle(1);
    tip.setCentered(true);
    EXPECT_FALSE(w->isBalloon());
    // The new window is built from the stored members, which is why the back colour set on the old
    // one comes back.
    tip.Create();
    EXPECT_TRUE(tip.window()->isBalloon());
    EXPECT_EQ(tip.window()->backColor(), QColor(0xFF, 0xFF, 0xE1)) << "colours set again";

    // With the control null, Create still destroys the old window, then returns without building
    // one.
    tip.setParentControl(nullptr);
    tip.Create();
    EXPECT_EQ(tip.window(), nullptr) << "no control: the old window is gone, no new one";
    EXPECT_EQ(tipWindows(), 0);
}

TEST_F(ToolTips, ToolAreaIsTheControlAsItWasAtCreate)
{
    ToolTip tip;
    fnSetToolTip(&tip, &grid, 1, false, QStringLiteral("조회조건"), QStringLiteral("조회정보"), 1);
    // Growing the grid after Create must not widen the tool: its rectangle stays 120 wide.
    grid.resize(240, 40);
    TipWindow *w = tip.window();
    EXPECT_EQ(w->toolRect(), QRect(0, 0, 120, 40));
    // 200 lies inside the grid's new width but past the 120 the tool kept.
    moveMouse(grid, QPoint(200, 20));
    EXPECT_FALSE(w->isArmed()) << "outside the area the control had";
    moveMouse(grid, QPoint(60, 20));
    EXPECT_TRUE(w->isArmed());
    // Leaving the owner stops the pending pop-up delay.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    EXPECT_FALSE(w->isArmed());
}

TEST_F(ToolTips, MovesOverTheControlsPartsCount)
{
    // A grid takes its mouse moves on its viewport, a part of its own.
    QWidget viewport(&grid);
    // The viewport's origin is (20,10) on the grid, so its (5,5) is the grid's (25,15), within the
    // tool.
    viewport.setGeometry(20, 10, 150, 30); // wider than the grid, clipped by it
    ToolTip tip;
    fnSetToolTip(&tip, &grid, 1, false, QStringLiteral("조회조건"), QStringLiteral("조회정보"), 1);
    TipWindow *w = tip.window();
    moveMouse(viewport, QPoint(5, 5));
    EXPECT_TRUE(w->isArmed());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&viewport, &leave);
    EXPECT_TRUE(w->isArmed()) << "back on the grid itself is still over the tool";
    moveMouse(viewport, QPoint(110, 5)); // 130 on the grid: past the tool
    EXPECT_FALSE(w->isArmed());
    // Back over the tool, then the grid itself is left: now the delay stops.
    moveMouse(viewport, QPoint(5, 5));
    QApplication::sendEvent(&grid, &leave);
    EXPECT_FALSE(w->isArmed());
}

TEST_F(ToolTips, PopsUpWhollyOnTheScreenAboveWhereBelowHasNoRoom)
{
    // Each case places the host against the bottom of the screen's available area, where there is
    // or is not room under the grid.
    const QRect area = host.screen()->availableGeometry();
    const QString text = QStringLiteral("기준일자 : 2024/05/31\r\n조회일시 : 2024/05/31 09:30:00\r\n"
                                        "레코드수 : 1,234 건 (라인수 : 1,300 라인)\r\n소요시간 : 0.5초");
    struct Case {
        const char *name;
        QPoint hostAt; // the host's top-left, from the area's bottom-left
        bool centred;
        QPoint mouse; // on the grid
        bool above;
    };
    const Case cases[] = {
        {"room below", {0, -area.height()}, false, {30, 20}, false},
        {"at the foot", {0, -60}, false, {30, 20}, true},
        {"centred at the foot", {0, -60}, true, {30, 20}, true},
        {"foot and right edge", {area.width() - 140, -60}, false, {110, 30}, true},
        {"centred with room below", {0, -area.height()}, true, {30, 20}, false},
    };
    for (const Case &c : cases) {
        // bottomLeft() is the area's last row, so one row more is the line just under it; an
        // offset of minus the area's height puts the host at the top, minus 60 leaves it 60 pixels
        // over the foot.
        host.move(area.bottomLeft() + QPoint(0, 1) + c.hostAt);
        settle();
        ToolTip tip;
        fnSetToolTip(&tip, &grid, 1, c.centred, text, QStringLiteral("조회정보"), 1);
        TipWindow *w = tip.window();
        w->popUp(c.mouse);
        settle();
        // The whole tip must fit the available area, whichever side it opened on.
        EXPECT_TRUE(area.contains(w->geometry())) << c.name << ": " << w->geometry().y() << " + "
                                                   << w->height() << " in " << area.height();
        EXPECT_EQ(w->opensAbove(), c.above) << c.name;
        const QRect gridOnScreen(grid.mapToGlobal(QPoint(0, 0)), grid.size());
        // Opening above, the tip's bottom must not pass the mouse point, or the grid's top when it
        // is centred under the tool.
        if (c.above) {
            EXPECT_LE(w->geometry().bottom(), c.centred ? gridOnScreen.top() : grid.mapToGlobal(c.mouse).y())
                << c.name << ": the tip keeps off the place it tells of";
        }
    }
}

TEST_F(ToolTips, TheWindowTakesTheShapeItPaints)
{
    // Without a compositor whatever lies inside the window and is left
    // unpainted shows black: the rounded corners and the band beside the tail.
    const QRect area = host.screen()->availableGeometry();
    struct Case {
        const char *name;
        int style;
        QPoint hostAt; // from the area's bottom-left
    };
    const Case cases[] = {
        {"balloon below", 1, {0, -area.height()}},
        {"balloon above", 1, {0, -60}},
        {"rectangle", 0, {0, -area.height()}},
    };
    for (const Case &c : cases) {
        host.move(area.bottomLeft() + QPoint(0, 1) + c.hostAt);
        settle();
        ToolTip tip;
        fnSetToolTip(&tip, &grid, c.style, false, QStringLiteral("레코드수 : 1,234 건"), QStringLiteral("조회정보"), 1);
        TipWindow *w = tip.window();
        w->popUp(QPoint(30, 20));
        settle();
        // The window's mask, read after it has shown and settled.
        const QRegion shape = w->mask();
        const int right = w->width() - 1;
        const int bottom = w->height() - 1;
        const QPoint centre = w->rect().center();
        ASSERT_FALSE(shape.isEmpty()) << c.name;
        if (!w->isBalloon()) {
            // A rectangle keeps square corners: points one pixel in from each corner are inside
            // the shape.
            for (QPoint corner :
                 {QPoint(1, 1), QPoint(right - 1, 1), QPoint(1, bottom - 1), QPoint(right - 1, bottom - 1)})
                EXPECT_TRUE(shape.contains(corner)) << c.name << ": square corner " << corner.x() << "," << corner.y();
            continue;
        }
        EXPECT_TRUE(shape.contains(centre)) << c.name;
        // The body's corners are round.
        const int bodyTop = w->opensAbove() ? 0 : 12;
        const int bodyBottom = w->opensAbove() ? bottom - 12 : bottom;
        for (QPoint corner :
             {QPoint(0, bodyTop), QPoint(right, bodyTop), QPoint(0, bodyBottom), QPoint(right, bodyBottom)})
            EXPECT_FALSE(shape.contains(corner)) << c.name << " corner " << corner.x() << "," << corner.y();
        // Of the tail's band, only the tail itself.
        const int bandRow = w->opensAbove() ? bottom - 1 : 1;
        int inBand = 0;
        for (int x = 0; x <= right; ++x)
            inBand += shape.contains(QPoint(x, bandRow));
        EXPECT_GT(inBand, 0) << c.name << ": the tail";
        EXPECT_LT(inBand, 8) << c.name << ": the band beside the tail";
        // Row 13 from the tail's side is one row into the body, past the 12-row band.
        EXPECT_TRUE(shape.contains(QPoint(centre.x(), w->opensAbove() ? bottom - 13 : 13)))
            << c.name << ": the body's edge";
    }
}

TEST_F(ToolTips, LookOfEachStyle)
{
    QM_LOOK_ONLY();
    struct Case {
        int style;
        bool centred;
        int icon;
        uint32_t fore, back;
        const char *name;
        QString title, text;
    };
    const Case cases[] = {
        {1, false, 1, 0, 0, "tooltip_balloon.png", "조회정보",
         "조회기간 : 2024/01/01 ~ 2024/01/31\r\n조회건수 : 1,234 건\r\n조회시간 : 0.52 초"},
        {1, true, 0, 0, 0, "tooltip_balloon_centred.png", "새로고침", "조회조건으로 다시 조회합니다."},
        {0, false, 2, 0x00800000, 0x00E1FFFF, "tooltip_rectangle_colours.png", "주의", "자료가 많습니다."},
    };
    for (const Case &c : cases) {
        ToolTip tip;
        // Colours are set before fnSetToolTip so that its Create passes them on; a zero stays the
        // system's.
        tip.setForeColor(c.fore);
        tip.setBackColor(c.back);
        fnSetToolTip(&tip, &grid, c.style, c.centred, c.text, c.title, c.icon);
        tip.window()->popUp(QPoint(30, 20));
        settle();
        // The tip over a plain background, as it stands beside the grid.
        QPixmap shot(tip.window()->size() + QSize(16, 16));
        shot.fill(QColor(224, 224, 224));
        QPainter p(&shot);
        tip.window()->render(&p, QPoint(8, 8));
        p.end();
        qmtest::keepLook(shot.toImage(), QString::fromLatin1(c.name));
    }
}
