// The move bar on screen: moves, the scroll bar and the grid following each
// other without echo, the go-to panel, and the repeat while a button is held.
#include "app/grid/tests/DemoScreen.h"
#include "app/grid/tests/DemoSheet.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/SharedConnection.h"
#include "app/grid/ControlTag.h"
#include "app/grid/MoveBar.h"
#include "app/grid/SheetMath.h"
#include "data/clsDataInit.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TemporaryHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace gridkit;
using sheettest::DemoScreen;
using sheettest::DemoSheet;

namespace {

class MoveBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        services.setAdvancePerProcessEvents(5);
        demo.panel->show();
        QApplication::setActiveWindow(demo.panel);
        demo.fill(100);
        connectMoveBar(demo.sheet, demo.panel, {});
    }
    SS_SHEET &s() { return demo.sheet; }
    spread::Spread &grid() { return *demo.sheet.grid; }

    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    DemoSheet demo;
};

} // namespace

TEST_F(MoveBarTest, MovesKeepBarBoxAndFlagsInStep)
{
    struct Step {
        const char *tag;
        int top;
    };
    // 100 rows; a page is what the view shows whole, and the last top row is
    // the one from which the view shows the last row.
    const int page = grid().visibleRows();
    ASSERT_GT(page, 1);
    // The view's last top row: where it stops with the last row in sight.
    grid().setTopRow(100);
    const int last = grid().view()->rowAt(0) + 1;
    grid().setTopRow(1);
    for (const Step &step : {Step{"PDN", page}, Step{"PUP", 1}, Step{"END", last}, Step{"1DN", last}, Step{"TOP", 1}}) {
        sbSS_MOVE_GO(s(), QString::fromUtf8(step.tag));
        EXPECT_EQ(grid().topRow(), step.top) << step.tag;
        EXPECT_EQ(s().scrollBar->value(), step.top == 1 ? 1 : barValueOf(step.top, 100, s().visibleRows)) << step.tag;
        EXPECT_EQ(s().nowBox->text(), lineText(step.top)) << step.tag;
        EXPECT_EQ(s().skipScroll, 0);
        EXPECT_EQ(s().skipTop, 0);
        // The view follows, though the sheet's first column is hidden.
        EXPECT_EQ(grid().view()->rowAt(0), step.top - 1) << step.tag;
    }
    // Without a main window there is no repeat, and TOP and END never start one.
    EXPECT_TRUE(tagOf(s().scrollBar).isEmpty());
}

TEST_F(MoveBarTest, TroughClickPagesOnceAndThumbDragFollows)
{
    const int page = grid().visibleRows();
    grid().setTopRow(100);
    const int last = grid().topRow();
    grid().setTopRow(1);
    s().scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(grid().topRow(), page);
    EXPECT_EQ(s().scrollBar->value(), barValueOf(page, 100, page)) << "the thumb goes to the new top row, no second page";
    EXPECT_EQ(s().nowBox->text(), lineText(page));
    s().scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(grid().topRow(), 1);
    EXPECT_EQ(s().scrollBar->value(), 1);

    s().scrollBar->setSliderDown(true);
    s().scrollBar->setSliderPosition(10000);
    s().scrollBar->setSliderDown(false);
    EXPECT_EQ(grid().topRow(), last);
    EXPECT_EQ(s().nowBox->text(), lineText(last));
    s().scrollBar->setSliderDown(true);
    s().scrollBar->setSliderPosition(5000);
    s().scrollBar->setSliderDown(false);
    EXPECT_EQ(grid().topRow(), topRowOfBar(5000, 100, s().visibleRows));

    // The grid scrolling itself moves the thumb and the box, not the grid again.
    grid().setTopRow(40);
    EXPECT_EQ(grid().topRow(), 40);
    EXPECT_EQ(s().scrollBar->value(), barValueOf(40, 100, s().visibleRows));
    EXPECT_EQ(s().nowBox->text(), QStringLiteral("40"));
}

TEST_F(MoveBarTest, BarModelAndViewAgreeAtTheEndAndCountersShowWholeNumbers)
{
    const auto whole = [](QLineEdit *box) {
        return box->width() >= box->fontMetrics().horizontalAdvance(box->text()) + 4;
    };
    for (int rows : {278, 100000}) {
        demo.fill(rows);
        EXPECT_EQ(s().maxBox->text(), lineText(rows));
        EXPECT_TRUE(whole(s().maxBox)) << rows;
        sbSS_MOVE_GO(s(), QStringLiteral("END"));
        const int end = grid().topRow();
        EXPECT_EQ(grid().view()->rowAt(0) + 1, end) << rows;
        EXPECT_EQ(s().nowBox->text(), lineText(end)) << rows;
        EXPECT_TRUE(whole(s().nowBox)) << rows;
        EXPECT_EQ(s().scrollBar->value(), barValueOf(end, rows, s().visibleRows)) << rows;
        EXPECT_GT(s().scrollBar->value(), 9900) << rows;
        // One page up: the first row in view becomes the last one.
        const int page = grid().visibleRows();
        sbSS_MOVE_GO(s(), QStringLiteral("PUP"));
        EXPECT_EQ(grid().topRow(), end - page + 1) << rows;
        EXPECT_EQ(grid().view()->rowAt(0) + 1, grid().topRow()) << rows;
        EXPECT_EQ(s().nowBox->text(), lineText(grid().topRow())) << rows;
        EXPECT_TRUE(whole(s().nowBox)) << rows;
    }
}

TEST_F(MoveBarTest, WithRowsOfTheirOwnHeightsEndAndTheGoToRangeAreTheViews)
{
    // Names wrapped over three lines in a block of rows, one-line rows elsewhere.
    struct Case {
        const char *name;
        int firstTall, lastTall;
    };
    for (const Case c : {Case{"tall rows at the end", 71, 100}, Case{"tall rows at the top", 1, 30},
                         Case{"tall rows in the middle", 40, 60}}) {
        demo.fill(100);
        grid().setReDraw(false);
        for (int r = c.firstTall; r <= c.lastTall; ++r)
            grid().setRowHeight(r, 3 * grid().rowHeight(r));
        grid().setReDraw(true);
        grid().syncView();
        qmtest::settle();
        // Where the view stops with the last row in sight.
        grid().setTopRow(100);
        const int last = grid().topRow();
        grid().setTopRow(1);
        sbSS_MOVE_REFRESH(s());

        sbSS_MOVE_GO(s(), QStringLiteral("END"));
        EXPECT_EQ(grid().topRow(), last) << c.name;
        EXPECT_EQ(grid().view()->rowAt(0) + 1, last) << c.name;
        EXPECT_EQ(s().nowBox->text(), lineText(last)) << c.name;
        sbSS_MOVE_GO(s(), QStringLiteral("PDN"));
        EXPECT_EQ(grid().topRow(), last) << c.name << ": nothing below the end";

        grid().setTopRow(1);
        sbSS_MOVE_GOSHOW(s());
        ASSERT_TRUE(s().goPicture->isVisible()) << c.name;
        EXPECT_EQ(s().goLabel->text(), QStringLiteral("(1 ~ %1)").arg(last)) << c.name;
        s().goBox->putText(QStringLiteral("100"));
        EXPECT_EQ(s().goBox->Value(), last) << c.name;
        sbSS_MOVE_GOKEY(s(), 13);
        EXPECT_EQ(grid().topRow(), last) << c.name;
        sbSS_MOVE_GOKEY(s(), 27);
    }
}

TEST_F(MoveBarTest, GoToPanel)
{
    // All rows in one view: no panel.
    demo.fill(11);
    sbSS_MOVE_GOSHOW(s());
    EXPECT_FALSE(s().goPicture->isVisible());

    demo.fill(1000);
    // The range ends where the view stops with the last row in sight.
    grid().setTopRow(1000);
    const int last = grid().topRow();
    grid().setTopRow(25);
    QTest::mouseDClick(s().nowBox, Qt::LeftButton);
    ASSERT_TRUE(s().goPicture->isVisible());
    EXPECT_EQ(s().goLabel->text(), QStringLiteral("(1 ~ %1)").arg(last));
    EXPECT_EQ(s().goBox->Value(), 25);
    EXPECT_EQ(widthTwips(s().goPicture), 1410);
    EXPECT_EQ(leftTwips(s().goPicture), leftTwips(s().backPicture) - 1410 + 15);
    EXPECT_TRUE(s().goBox->hasFocus());

    // A value beyond the last top row is pulled back as it is typed.
    s().goBox->putText(QStringLiteral("5000"));
    EXPECT_EQ(s().goBox->Value(), last);
    // Enter with the current top row changes nothing and keeps the panel.
    s().goBox->putValue(25.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(s().goPicture->isVisible());
    // Enter jumps; the grid takes the focus and the panel goes with the focus.
    s().goBox->putText(QStringLiteral("700"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid().topRow(), 700);
    EXPECT_EQ(s().nowBox->text(), QStringLiteral("700"));
    EXPECT_EQ(s().scrollBar->value(), barValueOf(700, 1000, s().visibleRows));
    EXPECT_FALSE(s().goPicture->isVisible());

    // Escape hides it; so does a second double-click.
    sbSS_MOVE_GOSHOW(s());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s().goPicture->isVisible());
    EXPECT_EQ(grid().topRow(), 700);
    sbSS_MOVE_GOSHOW(s());
    sbSS_MOVE_GOSHOW(s());
    EXPECT_FALSE(s().goPicture->isVisible());
    // Typing 0 becomes 1.
    sbSS_MOVE_GOSHOW(s());
    s().goBox->putText(QStringLiteral("0"));
    EXPECT_EQ(s().goBox->Value(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid().topRow(), 1);
}

TEST_F(MoveBarTest, GoToCaptionShowsEveryCountWhole)
{
    // Six digits up to the most rows a grid holds; the panel still ends over the back strip.
    for (int rows : {103437 + 11, 2500000, 10000000}) {
        grid().setMaxRows(rows);
        sbSS_MOVE_REFRESH(s());
        QTest::mouseDClick(s().nowBox, Qt::LeftButton);
        ASSERT_TRUE(s().goPicture->isVisible()) << rows;
        const QLabel &caption = *s().goLabel;
        EXPECT_EQ(caption.text(), QStringLiteral("(1 ~ %1)").arg(lineText(endTopRow(s()))));
        EXPECT_LE(caption.fontMetrics().horizontalAdvance(caption.text()), caption.contentsRect().width())
            << qPrintable(caption.text());
        for (const QWidget *inside :
             {static_cast<const QWidget *>(&caption), static_cast<const QWidget *>(s().goBox.data())})
            EXPECT_TRUE(s().goPicture->rect().contains(inside->geometry())) << qPrintable(caption.text());
        EXPECT_GE(widthTwips(s().goPicture), 1410);
        EXPECT_EQ(leftTwips(s().goPicture) + widthTwips(s().goPicture), leftTwips(s().backPicture) + 15);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(s().goPicture->isVisible());
    }
}

namespace {

class MoveRepeat : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        ASSERT_TRUE(home.isValid());
        frame::registerScreen(QStringLiteral("FKVQ0107_1"), [](QWidget *parent) { return new DemoScreen(parent); });
        frame::setRightsLookup([](const QString &, const QString &) { return frame::ScreenRights{"1", "1", "1", "1"}; });
        frame::gLoginId = QStringLiteral("cust01");
        frame::gComCode = QStringLiteral("C001");
        frame::gFormCount = 0;
        frame::gDataInit = std::make_shared<data::clsDataInit>();
        frame::sbButtonInit();
        main = std::make_unique<frame::FCFMAIN>();
        main->resize(1100, 700);
        main->show();
        screen = qobject_cast<DemoScreen *>(main->openScreen(QStringLiteral("FKVQ0107_1")));
    }
    void TearDown() override
    {
        main.reset();
        frame::gDataInit.reset();
        frame::setRightsLookup({});
    }

    qmtest::TemporaryHome home;
    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    std::unique_ptr<frame::FCFMAIN> main;
    DemoScreen *screen = nullptr;
};

} // namespace

TEST_F(MoveRepeat, HoldingAPagingButtonRepeatsThroughTheMainWindowsTimer)
{
    ASSERT_NE(screen, nullptr);
    SS_SHEET &s = screen->demo.sheet;
    screen->demo.fill(1000);
    QTimer *timer = main->timss_move();

    QTest::mousePress(s.oneDownButton, Qt::LeftButton);
    EXPECT_EQ(s.grid->topRow(), 2) << "one move at once";
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 450);
    EXPECT_EQ(tagOf(s.scrollBar), QStringLiteral("1DN"));
    QElapsedTimer held;
    held.start();
    while (screen->autoTicks < 2)
        QTest::qWait(50);
    EXPECT_GE(held.elapsed(), 850);
    const int moved = s.grid->topRow();
    EXPECT_EQ(moved, 2 + screen->autoTicks);

    QTest::mouseRelease(s.oneDownButton, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(tagOf(s.scrollBar).isEmpty());
    const int ticks = screen->autoTicks;
    QTest::qWait(600);
    EXPECT_EQ(screen->autoTicks, ticks);
    EXPECT_EQ(s.grid->topRow(), moved);

    // END moves once and starts nothing.
    QTest::mousePress(s.endButton, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    const int last = s.grid->topRow();
    EXPECT_EQ(s.grid->view()->rowAt(0) + 1, last);
    EXPECT_LT(last, 1000);
    QTest::mouseRelease(s.endButton, Qt::LeftButton);
    // At the last top row the ticks change nothing.
    QTest::mousePress(s.pdnButton, Qt::LeftButton);
    while (screen->autoTicks < ticks + 1)
        QTest::qWait(50);
    EXPECT_EQ(s.grid->topRow(), last);
    QTest::mouseRelease(s.pdnButton, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
}
