// The demo sheet as the user sees it: grid, total grid, move bar and the find
// window beside it, kept for review.
#include "app/grid/tests/DemoSheet.h"

#include "app/grid/FrmSSFind.h"
#include "app/grid/SheetMath.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/LookPath.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace gridkit;

// Shows a 40-row demo sheet paged down from cell (9,12), checks that the scroll bar follows the
// new top row, and saves the sheet and the find window side by side as one image.
TEST(SheetLook, DemoSheetWithMoveBarTotalAndFindWindow)
{
    qmtest::app();
    ui::ScriptedServices services;
    ui::ScopedServices scoped(services);
    // Each event-loop turn moves the scripted clock on, so timed moves finish within settle().
    services.setAdvancePerProcessEvents(10);
    sheettest::DemoSheet demo;
    demo.panel->setStyleSheet(QStringLiteral("background: #e0e0e0;"));
    demo.fill(40);
    demo.panel->show();
    connectMoveBar(demo.sheet, demo.panel, {});
    demo.sheet.grid->setActiveCell(9, 12);
    FrmSSFind &find = FrmSSFind::instance();
    find.sbSet_SSFind_Init(*demo.sheet.grid);
    qmtest::settle();
    sbSS_MOVE_GO(demo.sheet, QStringLiteral("PDN")); // the last row in view on top
    qmtest::settle();
    demo.sheet.grid->syncView();
    qmtest::settle();
    const int top = demo.sheet.grid->topRow();
    ASSERT_GT(top, 1);
    // The bar position is worked out from the top row, the 40 filled rows and the visible rows.
    ASSERT_EQ(demo.sheet.scrollBar->value(), barValueOf(top, 40, demo.sheet.visibleRows));

    const QPixmap sheet = demo.panel->grab();
    const QPixmap window = find.grab();
    // The window sits 12 px right of the sheet with 12 px to spare. Its title is drawn at y 24 and
    // the window at y 32, so the height keeps 40 px above it.
    QImage picture(sheet.width() + window.width() + 24, std::max(sheet.height(), window.height() + 40),
                   QImage::Format_RGB32);
    picture.fill(QColor(0x70, 0x70, 0x80));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, sheet);
    painter.setPen(Qt::white);
    painter.drawText(sheet.width() + 12, 24, find.windowTitle());
    painter.drawPixmap(sheet.width() + 12, 32, window);
    painter.end();
    qmtest::keepLook(picture, QStringLiteral("grid_sheet_demo.png"));
    // The find window comes from a shared instance, so it is closed before the test ends.
    find.sbSet_SSFind_Close();
}
