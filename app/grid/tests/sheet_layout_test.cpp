// Laying out a sheet and keeping the move bar in step with the rows.
#include "app/grid/tests/DemoSheet.h"

#include "app/grid/ControlTag.h"
#include "app/grid/SheetMath.h"

#include <gtest/gtest.h>

using namespace gridkit;
using sheettest::DemoSheet;
using sheettest::kPanelHeight;

TEST(SheetLayout, GridsAndStripFollowTheContainer)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    spread::Spread &grid = *s.grid, &total = *s.totalGrid;
    // Columns fitted to the width the line boxes' band leaves, drawn in whole
    // pixels, need no scroll bar.
    EXPECT_GT(grid.reservedRight(), 0);
    EXPECT_EQ(total.scrollBars(), spread::ScrollBarsNone);
    // Columns that fit: a 330 high total grid with a 13.63 row, no scroll bar.
    grid.setColWidth(9, grid.colWidth(9) - 4);
    sbSS_MOVE_RESIZE(s, kPanelHeight);
    EXPECT_EQ(total.heightTwips(), 330);
    EXPECT_EQ(total.rowHeight(1), double(kOneTotalRowHeight));
    EXPECT_EQ(total.scrollBars(), spread::ScrollBarsNone);
    // The grid sits on whole pixels: within one pixel of the fitted height.
    EXPECT_NEAR(grid.heightTwips(), fitHeightTwips(kPanelHeight, 330, grid.topTwips()), 7.5);
    EXPECT_EQ(total.topTwips(), grid.topTwips() + grid.heightTwips() - 15);
    EXPECT_EQ(leftTwips(s.backPicture), grid.leftTwips() + grid.widthTwips() - 15);
    EXPECT_EQ(heightTwips(s.backPicture), grid.heightTwips() + 330 - 15);
    EXPECT_EQ(topTwips(s.nowPicture), topTwips(s.backPicture) + 945);
    EXPECT_EQ(topTwips(s.maxPicture), topTwips(s.backPicture) + heightTwips(s.backPicture) - 600);

    // Columns too wide: the total grid takes the horizontal scroll bar.
    setTag(s.refButton, QStringLiteral("4"));
    grid.setColWidth(9, 300);
    demo.define(QStringLiteral("001"));
    EXPECT_EQ(total.heightTwips(), 600);
    EXPECT_EQ(total.rowHeight(1), double(kTotalRowHeight));
    EXPECT_EQ(total.scrollBars(), spread::ScrollBarsHorizontal);
    EXPECT_EQ(total.unnamedMember(390), 21);
    EXPECT_NEAR(grid.heightTwips(), fitHeightTwips(kPanelHeight, 600, grid.topTwips()), 7.5);

    // Widening a column of the grid widens it in the total grid.
    grid.setColWidth(5, 12);
    sbSS_MOVE_SIZECHG(s, 1, 5, 5);
    EXPECT_EQ(total.colWidth(5), 12.0);
}

TEST(SheetLayout, WithoutTotalGridTheGridTakesTheScrollBar)
{
    sheettest::DemoSheet host;
    QWidget form;
    buildSheetControls(form, 3, false);
    SS_SHEET s;
    s.colCount = 2;
    s.headerRows = 1;
    s.fixedVisibleRows = 11;
    s.rowHeightMode = -1;
    sbSS_MOVE_BIND(form, s, 3);
    EXPECT_FALSE(s.totalGrid);
    EXPECT_FALSE(s.tips[tipTotal]);
    EXPECT_EQ(s.tips[tipGraph]->TipText(),
              QStringLiteral("그래프 형태로 통계 보기\r\n좌클릭 : 그래프 보기\r\n우클릭 : 메뉴표시"));
    EXPECT_EQ(s.tips[tipNow]->Title(), QStringLiteral("시트 현제 라인"));
    EXPECT_EQ(s.tips[tipNow]->ParentControl(), s.nowBox);
    EXPECT_EQ(s.tips[tipNow]->Style(), 1);
    sbSS_MOVE_INIT(s);
    EXPECT_EQ(s.grid->maxCols(), 2);
    EXPECT_EQ(tagOf(s.pdnButton), QStringLiteral("PDN"));
    EXPECT_EQ(s.scrollBar->maximum(), 10000);
    s.grid->setColWidth(1, 400);
    sbSS_MOVE_RESIZE(s, 5000);
    EXPECT_EQ(s.grid->scrollBars(), spread::ScrollBarsHorizontal);
    EXPECT_EQ(s.grid->unnamedMember(390), -1);
    sbSS_MOVE_FREE(s);
    EXPECT_FALSE(s.grid);
    EXPECT_TRUE(s.width.empty());
    EXPECT_FALSE(s.tips[tipGraph]);
}

TEST(SheetLayout, RefreshRowsAndClear)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    spread::Spread &grid = *s.grid;

    // As many rows as one view: nothing to move.
    demo.fill(11);
    EXPECT_FALSE(s.scrollBar->isEnabled());
    EXPECT_FALSE(s.pdnButton->isEnabled());
    EXPECT_EQ(s.scrollBar->value(), 1);
    EXPECT_EQ(s.visibleRows, 11);

    demo.fill(1000);
    EXPECT_TRUE(s.scrollBar->isEnabled());
    EXPECT_TRUE(s.endButton->isEnabled());
    EXPECT_EQ(s.scrollBar->pageStep(), 111);
    EXPECT_EQ(s.maxBox->text(), QStringLiteral("1,000"));
    EXPECT_EQ(s.nowBox->text(), QStringLiteral("1"));

    // Rows removed under a top row beyond the new last top row.
    grid.setTopRow(950);
    grid.setMaxRows(500);
    sbSS_MOVE_REFRESH(s);
    EXPECT_LE(grid.topRow(), 490);

    // An empty grid; then a clear before the next query.
    sbSS_MOVE_ROWS(s, 0);
    sbSS_MOVE_REFRESH(s);
    EXPECT_EQ(s.nowBox->text(), QStringLiteral("1"));
    EXPECT_EQ(s.maxBox->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.scrollBar->isEnabled());
    sbSS_MOVE_CLEAR(s);
    EXPECT_EQ(s.nowBox->text(), QString());
    EXPECT_EQ(s.maxBox->text(), QString());
    EXPECT_EQ(s.totalGrid->cellText(6, 1), QString()) << "the rows step empties the total grid";
}

TEST(SheetLayout, LineBoxesShowTheirNumbersWholeAndWidenForFourDigits)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    const int stripRight = leftTwips(s.backPicture) + widthTwips(s.backPicture);
    const auto whole = [](QLineEdit *box) {
        return box->width() >= box->fontMetrics().horizontalAdvance(box->text()) + 4;
    };
    // A short number keeps the narrow place on the strip.
    s.nowBox->setText(QStringLiteral("7"));
    sbSS_MOVE_TXTPOS(s, 0, false);
    EXPECT_EQ(widthTwips(s.nowPicture), 345);
    EXPECT_EQ(leftTwips(s.nowPicture), leftTwips(s.backPicture));
    // Longer ones widen it leftwards as soon as they are written, focused or not.
    for (const char *text : {"278", "235", "100,000"}) {
        s.maxBox->setText(QString::fromUtf8(text));
        s.nowBox->setText(QString::fromUtf8(text));
        for (QLineEdit *box : {s.nowBox.data(), s.maxBox.data()}) {
            EXPECT_TRUE(whole(box)) << text;
            EXPECT_EQ(leftTwips(box->parentWidget()) + widthTwips(box->parentWidget()), stripRight) << text;
        }
    }
    // Focused, four digits take at least the width the focus always gave them.
    s.nowBox->setText(QStringLiteral("1,000"));
    sbSS_MOVE_TXTPOS(s, 0, true);
    EXPECT_GE(widthTwips(s.nowPicture), 540);
    EXPECT_EQ(leftTwips(s.nowPicture) + widthTwips(s.nowPicture), stripRight);
    EXPECT_TRUE(whole(s.nowBox));
}

TEST(SheetLayout, RowHeightChangeSetsEveryRowWithinBounds)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    demo.fill(20);
    struct Case {
        double height, expected;
    };
    for (const Case &c : {Case{70, 50}, Case{5, double(kRowUnit)}, Case{20, 20}}) {
        s.grid->setRowHeight(2, c.height);
        sbSS_MOVE_SIZECHG(s, 2, 2, 2);
        EXPECT_NEAR(s.grid->rowHeight(17), c.expected, 1e-4) << c.height;
        EXPECT_NEAR(s.headerRowHeight, c.expected, 1e-4);
    }
}
