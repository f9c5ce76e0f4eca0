// The find window on the demo sheet.
#include "app/grid/tests/DemoSheet.h"

#include "app/grid/tests/MessageAnswers.h"

#include "app/grid/FrmSSFind.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QTest>
#include <QTimerEvent>
#include <gtest/gtest.h>

using namespace gridkit;
using sheettest::DemoSheet;

namespace {

class FindWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        demo.fill(12);
        demo.panel->show();
        grid().setActiveCell(4, 3);
    }
    void TearDown() override { find.sbSet_SSFind_Close(); }
    spread::Spread &grid() { return *demo.sheet.grid; }
    void search(const QString &text)
    {
        find.cboSSFind->setEditText(text);
        QTest::keyClick(find.cboSSFind->lineEdit(), Qt::Key_Return);
    }

    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    sheettest::MessageAnswers answers{services};
    DemoSheet demo;
    FrmSSFind &find = FrmSSFind::instance();
};

} // namespace

TEST_F(FindWindowTest, OpensOnTheActiveCellAndSearches)
{
    sbSet_SSFind_Init(grid());
    ASSERT_TRUE(find.isVisible());
    EXPECT_EQ(find.windowTitle(), QStringLiteral(" FindBox..."));
    EXPECT_EQ(find.cboSSFind->currentText(), QStringLiteral("ST-1003"));
    EXPECT_EQ(find.lblSSFind[0]->text(), QStringLiteral("STYLE NO"));
    EXPECT_EQ(find.lblSSFind[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(find.txtSSFind->text(), QStringLiteral("ST-1003"));

    // Both boxes ticked: the only match of its column is found again.
    search(QStringLiteral("ST-1003"));
    EXPECT_EQ(std::pair(grid().activeCol(), grid().activeRow()), std::pair(4, 3));
    EXPECT_EQ(answers.windows(), 0u);

    // Any column, text within the cell: the rest of the row first, then below, then from the top.
    find.chkSSFind[0]->setChecked(false);
    find.chkSSFind[1]->setChecked(false);
    grid().setActiveCell(3, 9);
    search(QStringLiteral("30/4"));
    EXPECT_EQ(std::pair(grid().activeCol(), grid().activeRow()), std::pair(9, 9));
    EXPECT_EQ(find.lblSSFind[0]->text(), QStringLiteral("원사명"));
    search(QStringLiteral("30/4"));
    EXPECT_EQ(std::pair(grid().activeCol(), grid().activeRow()), std::pair(9, 4));
    EXPECT_EQ(find.cboSSFind->count(), 2) << "a text searched twice is listed once";

    // Nothing found: the message, and the active cell stays.
    answers.next();
    search(QStringLiteral("없는 값"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.last().title, QStringLiteral("찾을 수 없습니다."));
    EXPECT_EQ(answers.last().text, QStringLiteral("지정한 문자열을 찾을 수 없습니다."));
    EXPECT_EQ(std::pair(grid().activeCol(), grid().activeRow()), std::pair(9, 4));

    // A blank text does nothing at all.
    const int listed = find.cboSSFind->count();
    search(QStringLiteral("   "));
    EXPECT_EQ(answers.windows(), 1u);
    EXPECT_EQ(find.cboSSFind->count(), listed);

    // The pick button takes the active cell's text.
    grid().setActiveCell(3, 12);
    QTest::mouseClick(find.cmdSSFind, Qt::LeftButton);
    EXPECT_EQ(find.cboSSFind->currentText(), QStringLiteral("BUYER 3"));

    // The find button again closes it.
    sbSet_SSFind_Init(grid());
    EXPECT_FALSE(find.isVisible());
    EXPECT_EQ(find.grid(), nullptr);
}

TEST_F(FindWindowTest, OpensOnAShownColumnWhenTheCursorSitsInAHiddenOne)
{
    // A query leaves the cursor in the first column, the hidden company code; a go-to keeps it there.
    demo.fill(300);
    connectMoveBar(demo.sheet, demo.panel, {});
    QApplication::setActiveWindow(demo.panel);
    grid().setActiveCell(1, 1);
    QTest::mouseDClick(demo.sheet.nowBox, Qt::LeftButton);
    demo.sheet.goBox->putText(QStringLiteral("120"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(grid().topRow(), 120);
    ASSERT_EQ(grid().activeCol(), 1);
    struct Case {
        int col;
        const char *header;
        QString text;
    };
    const int row = grid().activeRow();
    const Case cases[] = {
        {1, "바이어", QStringLiteral("BUYER %1").arg((row - 1) / 4 + 1)}, // two hidden columns: the next shown one
        {8, "원사명", QStringLiteral("COTTON 30/%1").arg(row % 5)},
        {18, "비고", QString()},
        {4, "STYLE NO", QStringLiteral("ST-%1").arg(1000 + row)}, // a shown column stays
    };
    for (const Case &c : cases) {
        grid().setActiveCell(c.col, row);
        sbSet_SSFind_Init(grid());
        ASSERT_TRUE(find.isVisible());
        EXPECT_EQ(find.lblSSFind[0]->text(), QString::fromUtf8(c.header)) << c.col;
        EXPECT_EQ(find.txtSSFind->text(), c.text) << c.col;
        EXPECT_EQ(find.cboSSFind->currentText(), c.text) << c.col;
        grid().setCol(grid().activeCol());
        EXPECT_FALSE(grid().colHidden()) << c.col << ": the search goes on from the cell shown";
        find.sbSet_SSFind_Close();
    }

    // With nothing shown to the right, the nearest shown column to the left.
    for (int c : {19, 20}) {
        grid().setCol(c);
        grid().setColHidden(true);
    }
    grid().setActiveCell(20, row);
    sbSet_SSFind_Init(grid());
    EXPECT_EQ(find.lblSSFind[0]->text(), QStringLiteral("입고잔량"));
    EXPECT_EQ(grid().activeCol(), 17);
}

TEST_F(FindWindowTest, HoldingNextRepeatsThenStops)
{
    sbSet_SSFind_Init(grid());
    find.chkSSFind[0]->setChecked(true);
    find.chkSSFind[1]->setChecked(true);
    grid().setActiveCell(7, 1);
    find.cboSSFind->setEditText(QStringLiteral("A"));
    // The pointer's glide to the button, which the window queued as it came
    // up, ends before the customer holds the button down.
    qmtest::settle();
    QTest::mousePress(find.cmdNEXT, Qt::LeftButton);
    EXPECT_TRUE(find.timNEXT.isActive());
    EXPECT_EQ(find.timNEXT.interval(), 450);
    // One tick of the timer, given at once: waiting for the real one lets a
    // busy machine through a second before the check.
    QTimerEvent tick(find.timNEXT.timerId());
    QCoreApplication::sendEvent(&find.timNEXT, &tick);
    // The intervals, not the clock, tell the pace.
    ASSERT_EQ(find.timNEXT.interval(), 200) << "the first repeat after 450 ms, then every 200 ms";
    EXPECT_EQ(grid().activeRow(), 3);
    QTest::mouseRelease(find.cmdNEXT, Qt::LeftButton);
    EXPECT_FALSE(find.timNEXT.isActive());
    EXPECT_EQ(find.timNEXT.interval(), 450);
    EXPECT_EQ(grid().activeRow(), 5) << "the release's own click searches once more";

    // The window goes with its grid.
    demo.sheet.grid->deleteLater();
    qmtest::settle();
    EXPECT_FALSE(find.isVisible());
}

TEST_F(FindWindowTest, ClosesWithTheGridItWorksOnOnly)
{
    // Another screen's grid, searched once and then left for this one.
    auto other = std::make_unique<DemoSheet>(1);
    other->fill(3);
    sbSet_SSFind_Init(*other->sheet.grid);
    sbSet_SSFind_Init(*other->sheet.grid);
    ASSERT_FALSE(find.isVisible());
    sbSet_SSFind_Init(grid());
    ASSERT_TRUE(find.isVisible());

    other.reset();
    qmtest::settle();
    EXPECT_TRUE(find.isVisible()) << "closing another screen leaves the search on this one";
    EXPECT_EQ(find.grid(), &grid());

    demo.sheet.grid->deleteLater();
    qmtest::settle();
    EXPECT_FALSE(find.isVisible());
    EXPECT_EQ(find.grid(), nullptr);
}

TEST(FindPickButton, PictureStates)
{
    using E = PickStep::Event;
    using P = PickStep::Picture;
    struct Case {
        int state;
        E event;
        bool captured, inside;
        int after;
        P picture;
        bool capture, release;
    };
    const Case cases[] = {
        {0, E::LeftDown, false, true, 3, P::Keep, false, false},
        {4, E::Move, true, false, 4, P::Keep, false, false},
        {2, E::Move, false, true, 2, P::Keep, false, false},
        {0, E::Move, false, true, 2, P::Hover, true, false},
        {3, E::Move, false, true, 2, P::Hover, true, false},
        {2, E::Move, true, true, 2, P::Keep, false, false},
        {3, E::Move, true, false, 4, P::Normal, false, false},
        {1, E::Move, true, false, 1, P::Keep, false, false},
        {2, E::Move, true, false, 1, P::Normal, false, true},
        {4, E::LeftUp, true, true, 0, P::Normal, false, true},
    };
    for (const Case &c : cases) {
        const PickStep step = pickButtonStep(c.state, c.event, c.captured, c.inside);
        EXPECT_EQ(step.state, c.after) << c.state;
        EXPECT_EQ(step.picture, c.picture) << c.state;
        EXPECT_EQ(step.capture, c.capture) << c.state;
        EXPECT_EQ(step.release, c.release) << c.state;
    }
}
