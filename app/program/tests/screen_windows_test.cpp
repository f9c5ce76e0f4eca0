// A screen's window as the customer handles it, each screen opened as the
// menu opens it: maximised at first, then restored with the box the
// workspace puts at the menu bar's right corner.
#include "app/screens/fkvq0107/FKVQ0107.h"
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "app/screens/fkvq0308/FKVQ0308.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/screens/WindowBoxes.h"
#include "testing/support/ScrollBarParts.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/MdiWorkspace.h"
#include "app/frame/MenuTable.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadHeaders.h"
#include "platform/spread/SpreadView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using frame::InquiryScreen;
using qmtest::clickMaximiseBox;
using qmtest::clickRestoreBox;
using qmtest::settle;

template <class Screen>
spread::Spread &gridOf(InquiryScreen &s)
{
    return *qobject_cast<Screen *>(&s)->SS;
}

template <class Screen>
spread::Spread &noticeGrid(InquiryScreen &s)
{
    return *qobject_cast<Screen *>(&s)->sheet().grid;
}

struct WindowCase {
    const char *code;
    // The window's size as designed, in twips.
    QSize designTwips;
    std::function<spread::Spread &(InquiryScreen &)> grid;
    // Whether the grid's columns are fitted to its width again on a resize:
    // the shipment groups keep their layout's widths, and the style grids are
    // fitted when the screen is activated only.
    bool refitsOnResize;
};

struct Restore {
    const char *way;
    // Restores the maximised window; false when the way is not there.
    std::function<bool(frame::FCFMAIN &, QMdiSubWindow &)> act;
};

// The window menu behind the screen's icon at the menu bar's left corner,
// and its Restore clicked where the menu shows it.
bool chooseRestoreFromTheWindowMenu(frame::FCFMAIN &main, QMdiSubWindow &window)
{
    QWidget *icon = main.menuBar()->cornerWidget(Qt::TopLeftCorner);
    QMenu *menu = window.systemMenu();
    if (!icon || !menu)
        return false;
    QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());
    settle();
    if (!menu->isVisible())
        return false;
    for (QAction *action : menu->actions())
        if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Restore"))) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return true;
        }
    return false;
}

// Clicks a scroll bar where its style shows part of it.
void clickScrollBar(QScrollBar &bar, QStyle::SubControl part)
{
    const QRect at = qmtest::scrollBarPart(bar, part);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, at.center());
}

const std::vector<WindowCase> &windowCases()
{
    static const std::vector<WindowCase> cases = {
        {"FKVQ0107_1", {15240, 9300}, noticeGrid<fkvq0107_1::FKVQ0107_1>, true},
        {"FKVQ0107", {15240, 9300}, noticeGrid<fkvq0107::FKVQ0107>, true},
        {"FKVQ0203", {15240, 9300}, gridOf<fkvq0203::FKVQ0203>, true},
        {"FKVQ0112", {15240, 9300}, gridOf<fkvq0112::FKVQ0112>, true},
        {"FKVQ0308", {16965, 9300}, gridOf<fkvq0308::FKVQ0308>, false},
        {"FKVQ0118",
         {17535, 10140},
         [](InquiryScreen &s) -> spread::Spread & { return *qobject_cast<fkvq0118::FKVQ0118 *>(&s)->SS01; },
         false},
    };
    return cases;
}

const WindowCase &windowCase(const std::string &code)
{
    for (const WindowCase &c : windowCases())
        if (code == c.code)
            return c;
    throw std::invalid_argument("no window case for " + code);
}

// A restored screen stands at the workspace's top left at the size it was
// designed at, no larger than the workspace, with its grid shown inside it.
void expectRestored(const std::string &where, const WindowCase &c, InquiryScreen &screen, const QSize &area)
{
    auto *window = qobject_cast<QMdiSubWindow *>(screen.parentWidget());
    ASSERT_NE(window, nullptr) << where;
    EXPECT_FALSE(window->isMaximized()) << where;
    const QSize designed(c.designTwips.width() / 15, c.designTwips.height() / 15);
    const QRect expected(QPoint(0, 0), designed.boundedTo(area));
    EXPECT_EQ(window->geometry(), expected)
        << where << ": " << window->width() << "x" << window->height() << " at " << window->x() << "," << window->y();

    spread::Spread &grid = c.grid(screen);
    grid.syncView();
    settle();
    spread::SpreadView &view = *grid.view();
    EXPECT_TRUE(view.isVisible()) << where;
    const QRect shown = view.viewport()->rect();
    EXPECT_GT(shown.width(), 0) << where;
    EXPECT_GT(shown.height(), 0) << where;
    // The whole grid lies inside the screen's window.
    const QRect inWindow(view.mapTo(window, QPoint(0, 0)), view.size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << where;
    if (c.refitsOnResize) {
        int last = -1;
        for (int col = 0; col < view.horizontalHeader()->count(); ++col)
            if (!view.isColumnHidden(col))
                last = col;
        ASSERT_GE(last, 0) << where;
        const int right = view.horizontalHeader()->sectionViewportPosition(last) + view.columnWidth(last);
        EXPECT_LE(right, shown.width()) << where << ": the last column ends past the grid's edge";
    }
}

// A menu of the menu bar opened with a click on its title, and its item
// clicked where the menu shows it.
bool clickOnTheMenuBar(frame::FCFMAIN &main, QMenu &menu, QAction &item)
{
    QMenuBar &bar = *main.menuBar();
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                      bar.mapTo(&main, bar.actionGeometry(menu.menuAction()).center()));
    settle();
    if (!menu.isVisible())
        return false;
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    settle();
    return true;
}

// The customer brings an open screen to the front with its item on the menu
// bar's menu.
bool chooseOnTheMenu(frame::FCFMAIN &main, const QString &code)
{
    for (const frame::ScreenMenuItem &item : frame::screenMenuItems()) {
        if (item.screenCode != code)
            continue;
        auto *menu = main.findChild<QMenu *>(item.menu);
        QAction *action = main.menuAction(item.menu, item.index);
        return menu && action && clickOnTheMenuBar(main, *menu, *action);
    }
    return false;
}

// An arrangement on the menu bar's window menu.
bool chooseOnTheWindowMenu(frame::FCFMAIN &main, frame::WindowMenuItem item)
{
    for (QAction *title : main.menuBar()->actions()) {
        QMenu *menu = title->menu();
        if (!menu || title->text() != QStringLiteral("윈도우"))
            continue;
        const QString caption = frame::windowMenuCaptions()[size_t(item)];
        for (QAction *action : menu->actions())
            if (action->text() == caption)
                return clickOnTheMenuBar(main, *menu, *action);
    }
    return false;
}

class ScreenWindows : public qmtest::ScreenFixture {
public:
    using ScreenFixture::open;
};

// The shipment list grouped by three levels and queried, so that a filter
// stands over each level's header cell.
constexpr int kShipmentLevels = 3;
fkvq0308::FKVQ0308 *queriedShipments(ScreenWindows &fixture)
{
    auto *screen = qobject_cast<fkvq0308::FKVQ0308 *>(fixture.open(QStringLiteral("FKVQ0308")));
    if (!screen)
        return nullptr;
    const int chosen[kShipmentLevels] = {fkvq0308::Destination, fkvq0308::StyleNo, fkvq0308::ShipDate};
    for (int level = 0; level < kShipmentLevels; ++level)
        screen->CBOGUBUN[size_t(level)]->setCurrentIndex(chosen[level]);
    screen->FROMDATE->putText(QStringLiteral("2023/01/01"));
    screen->TODATE->putText(QStringLiteral("2024/05/31"));
    screen->Data_Query();
    settle();
    return screen->state() == "조회" ? screen : nullptr;
}

bool focusIn(const QWidget &where)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &where || where.isAncestorOf(focus));
}

std::string focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() + " (" + focus->metaObject()->className() + ")" : "nothing";
}

// Each screen opens maximised over the ones opened before it; the customer
// restores the one on top, then brings each other one to the front.
TEST_F(ScreenWindows, ARestoredScreenTakesItsDesignSizeInsideTheWorkspaceWithItsGridLaidOut)
{
    const Restore ways[] = {{"restore box", clickRestoreBox},
                            {"window menu's Restore", chooseRestoreFromTheWindowMenu}};
    // Each screen alone, then two and five in both orders.
    std::vector<std::vector<std::string>> openings = {
        {"FKVQ0203", "FKVQ0107_1"},
        {"FKVQ0107_1", "FKVQ0203"},
        {"FKVQ0203", "FKVQ0107"},
        {"FKVQ0203", "FKVQ0107_1", "FKVQ0107", "FKVQ0112", "FKVQ0308"},
        {"FKVQ0308", "FKVQ0112", "FKVQ0107", "FKVQ0107_1", "FKVQ0203"},
    };
    for (const WindowCase &c : windowCases())
        openings.insert(openings.begin(), {c.code});
    // Roomy enough for every design size, and too small for any.
    for (const QSize mainSize : {QSize(1280, 820), QSize(900, 560)}) {
        mainWindow().resize(mainSize);
        settle();
        const QSize area = mainWindow().workspace()->viewport()->size();
        for (const Restore &restore : ways) {
            for (const auto &opening : openings) {
                std::string opened;
                for (const std::string &code : opening)
                    opened += (opened.empty() ? "" : " then ") + code;
                opened += " restored by the " + std::string(restore.way) + " in a workspace of " +
                          std::to_string(area.width()) + "x" + std::to_string(area.height());
                std::vector<QPointer<InquiryScreen>> screens;
                for (const std::string &code : opening) {
                    screens.emplace_back(open(QString::fromStdString(code)));
                    ASSERT_FALSE(screens.back().isNull()) << opened << ": " << code << " did not open";
                }
                auto *window = qobject_cast<QMdiSubWindow *>(screens.back()->parentWidget());
                ASSERT_NE(window, nullptr) << opened;
                ASSERT_TRUE(window->isMaximized()) << opened;

                ASSERT_TRUE(restore.act(mainWindow(), *window)) << opened << ": not offered";
                settle();

                expectRestored(opened + ": " + opening.back(), windowCase(opening.back()), *screens.back(), area);
                for (size_t i = 0; i + 1 < opening.size(); ++i) {
                    const std::string where = opened + ": " + opening[i] + " brought to the front";
                    ASSERT_TRUE(chooseOnTheMenu(mainWindow(), QString::fromStdString(opening[i]))) << where;
                    ASSERT_FALSE(screens[i].isNull()) << where;
                    EXPECT_EQ(mainWindow().workspace()->activeSubWindow(), screens[i]->parentWidget()) << where;
                    expectRestored(where, windowCase(opening[i]), *screens[i], area);
                }
                for (const QPointer<InquiryScreen> &screen : screens)
                    if (screen)
                        screen->parentWidget()->close();
                settle();
            }
        }
    }
}

// The customer may change the main window's size between opening a screen
// and restoring it (it opens maximised): the restored screen fits the
// workspace as it is then, and takes its whole design size where there is
// room for it again.
TEST_F(ScreenWindows, ARestoredScreenFitsTheWorkspaceAsItIsWhenRestored)
{
    const WindowCase &c = windowCase("FKVQ0107_1");
    const QSize roomy(1280, 820), small(900, 560);
    for (const auto &[openedIn, restoredIn] : {std::pair{roomy, small}, std::pair{small, roomy}}) {
        const std::string where = "opened in a main window of " + std::to_string(openedIn.width()) + "x" +
                                  std::to_string(openedIn.height()) + ", restored in one of " +
                                  std::to_string(restoredIn.width()) + "x" + std::to_string(restoredIn.height());
        mainWindow().resize(openedIn);
        settle();
        // Another screen under it, so that a cascade moves it off the corner.
        QPointer<InquiryScreen> under = open(QStringLiteral("FKVQ0203"));
        QPointer<InquiryScreen> screen = open(QString::fromLatin1(c.code));
        ASSERT_FALSE(under.isNull() || screen.isNull()) << where;
        auto *window = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
        ASSERT_NE(window, nullptr) << where;
        mainWindow().resize(restoredIn);
        settle();
        ASSERT_TRUE(clickRestoreBox(mainWindow(), *window)) << where;
        settle();
        expectRestored(where, c, *screen, mainWindow().workspace()->viewport()->size());

        // A place of the customer's own, the window menu's cascade, stays
        // through the next maximise and restore.
        ASSERT_TRUE(chooseOnTheWindowMenu(mainWindow(), frame::WindowMenuItem::Cascade)) << where;
        const QRect own = window->geometry();
        ASSERT_NE(own, QRect(QPoint(0, 0), own.size())) << where << ": the cascade placed it elsewhere";
        clickMaximiseBox(*window);
        settle();
        ASSERT_TRUE(window->isMaximized()) << where;
        ASSERT_TRUE(clickRestoreBox(mainWindow(), *window)) << where;
        settle();
        EXPECT_EQ(window->geometry(), own) << where << ": the customer's own place";
        for (InquiryScreen *open : {screen.data(), under.data()})
            if (open)
                open->parentWidget()->close();
        settle();
    }
}

// After a query each used grouping level's filter stands over its column's
// header cell; it stays there through every change of the window's size and
// as the grid scrolls sideways, where a column scrolled out of view leaves
// its filter hidden or cut to what shows of the column.
TEST_F(ScreenWindows, TheShipmentFiltersFollowTheirColumnsWhenTheWindowChangesSize)
{
    mainWindow().resize(1280, 820);
    settle();
    auto *screen = queriedShipments(*this);
    ASSERT_NE(screen, nullptr);
    auto *window = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
    ASSERT_NE(window, nullptr);
    const int levels = kShipmentLevels;

    const auto expectOverTheirColumns = [&](const std::string &after) {
        settle();
        const QHeaderView &header = *screen->SS->view()->horizontalHeader();
        for (int level = 0; level < levels; ++level) {
            const QComboBox &filter = *screen->CBOGUBUN1[size_t(level)];
            const std::string where = after + ", filter " + std::to_string(level + 1);
            ASSERT_TRUE(filter.isVisible()) << where;
            const int left = header.mapTo(screen, QPoint(header.sectionViewportPosition(level), 0)).x();
            const int margin = spread::resizeMargin(header);
            EXPECT_NEAR(filter.mapTo(screen, QPoint(0, 0)).x(), left + margin, 1) << where;
            EXPECT_NEAR(filter.width(), header.sectionSize(level) - 2 * margin, 1) << where;
        }
    };
    expectOverTheirColumns("after the query");
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"restored by the restore box", [&] { clickRestoreBox(mainWindow(), *window); }},
        {"maximised by its box", [&] { clickMaximiseBox(*window); }},
        {"restored by the window menu's Restore", [&] { chooseRestoreFromTheWindowMenu(mainWindow(), *window); }},
        {"maximised again", [&] { clickMaximiseBox(*window); }},
    };
    for (const auto &[change, act] : changes) {
        const Qt::WindowStates before = window->windowState();
        act();
        settle();
        ASSERT_NE(window->windowState(), before) << change << ": the window did not change";
        expectOverTheirColumns(change);
    }

    // A main window too narrow for the grid's columns: scrolled sideways by
    // its scroll bar, page by page to the right end and back.
    const auto expectOverWhatShows = [&](const std::string &after) {
        settle();
        const QHeaderView &header = *screen->SS->view()->horizontalHeader();
        const QRect headers(header.viewport()->mapTo(screen, QPoint(0, 0)), header.viewport()->size());
        for (int level = 0; level < levels; ++level) {
            const QComboBox &filter = *screen->CBOGUBUN1[size_t(level)];
            const std::string where = after + ", filter " + std::to_string(level + 1);
            const QRect column(header.mapTo(screen, QPoint(header.sectionViewportPosition(level), 0)),
                               QSize(header.sectionSize(level), headers.height()));
            const int showing = (column & headers).width();
            if (showing == column.width()) {
                ASSERT_TRUE(filter.isVisible()) << where << ": its column is in view";
            }
            if (showing == 0) {
                EXPECT_FALSE(filter.isVisible()) << where << ": its column is out of view";
            }
            if (!filter.isVisible())
                continue;
            const int margin = spread::resizeMargin(header);
            EXPECT_NEAR(filter.mapTo(screen, QPoint(0, 0)).x(), column.left() + margin, 1) << where;
            EXPECT_NEAR(filter.width(), column.width() - 2 * margin, 1) << where;
            const QRect seen = filter.mask().isEmpty() ? filter.rect() : filter.mask().boundingRect();
            const QRect seenAt(filter.mapTo(screen, seen.topLeft()), seen.size());
            EXPECT_GE(seenAt.left(), headers.left() - 1) << where << ": over the row numbers";
            EXPECT_LE(seenAt.right(), headers.right() + 1) << where << ": past the last column in view";
        }
    };
    mainWindow().resize(640, 480);
    settle();
    ASSERT_TRUE(window->isMaximized());
    QScrollBar &sideways = *screen->SS->view()->horizontalScrollBar();
    ASSERT_GT(sideways.maximum(), screen->SS->view()->horizontalHeader()->sectionSize(0))
        << "the first level's column cannot scroll out of view";
    expectOverTheirColumns("in the narrow window");
    for (int step = 1; sideways.value() < sideways.maximum(); ++step) {
        const int was = sideways.value();
        clickScrollBar(sideways, QStyle::SC_ScrollBarAddLine);
        ASSERT_GT(sideways.value(), was) << "the scroll bar did not move";
        expectOverWhatShows("scrolled right " + std::to_string(step) + " step(s)");
    }
    EXPECT_FALSE(screen->CBOGUBUN1[0]->isVisible()) << "the first level's column is out of view at the right end";
    for (int page = 1; sideways.value() > 0; ++page) {
        const int was = sideways.value();
        clickScrollBar(sideways, QStyle::SC_ScrollBarSubPage);
        ASSERT_LT(sideways.value(), was) << "the scroll bar did not move";
        expectOverWhatShows("scrolled back " + std::to_string(page) + " page(s)");
    }
    expectOverTheirColumns("scrolled back to the left end");
}

// The customer drags the boundary after a filtered column's header cell with
// the mouse: the filter narrows and widens with its column at once, and,
// narrowed, leaves the boundary free to be dragged back.
TEST_F(ScreenWindows, TheShipmentFilterFollowsItsColumnAsTheCustomerDragsItsWidth)
{
    mainWindow().resize(1280, 820);
    settle();
    auto *screen = queriedShipments(*this);
    ASSERT_NE(screen, nullptr);
    QHeaderView &header = *screen->SS->view()->horizontalHeader();
    QComboBox &filter = *screen->CBOGUBUN1[kShipmentLevels - 1];
    const int column = kShipmentLevels - 1;
    QWindow *window = mainWindow().windowHandle();
    // Just right of the boundary, where the header offers to drag it.
    const auto boundary = [&] {
        return header.viewport()->mapTo(
            &mainWindow(),
            QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) + 1, header.height() / 2));
    };
    const int designed = header.sectionSize(column);
    for (const int by : {-44, 44, 30}) {
        const std::string drag = "dragged by " + std::to_string(by);
        const QPoint from = boundary();
        ASSERT_EQ(mainWindow().childAt(from), header.viewport())
            << drag << ": the boundary is covered by " << mainWindow().childAt(from)->metaObject()->className();
        const int was = header.sectionSize(column);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + QPoint(by / 2, 0));
        QTest::mouseMove(window, from + QPoint(by, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(by, 0));
        ASSERT_EQ(header.sectionSize(column), was + by) << drag << ": the drag did not reach the boundary";
        const int left = header.mapTo(screen, QPoint(header.sectionViewportPosition(column), 0)).x();
        const int margin = spread::resizeMargin(header);
        EXPECT_NEAR(filter.mapTo(screen, QPoint(0, 0)).x(), left + margin, 1) << drag;
        EXPECT_NEAR(filter.width(), header.sectionSize(column) - 2 * margin, 1) << drag;
    }
    EXPECT_EQ(header.sectionSize(column), designed + 30);
}

// The grid has the keys when the customer restores the screen with the box
// on the menu bar: they stay with it, with the shipment list's filters shown
// too, and not in the control that follows it.
TEST_F(ScreenWindows, TheRestoreBoxLeavesTheKeysWhereTheyWere)
{
    for (const WindowCase &c : windowCases()) {
        const std::string code = c.code;
        QPointer<InquiryScreen> screen =
            code == "FKVQ0308" ? queriedShipments(*this) : open(QString::fromStdString(code));
        ASSERT_FALSE(screen.isNull()) << code;
        auto *window = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
        ASSERT_NE(window, nullptr) << code;
        spread::Spread &grid = c.grid(*screen);
        QApplication::setActiveWindow(&mainWindow());
        grid.view()->setFocus();
        settle();
        ASSERT_TRUE(focusIn(grid)) << code;

        ASSERT_TRUE(clickRestoreBox(mainWindow(), *window)) << code;
        settle();
        ASSERT_FALSE(window->isMaximized()) << code;
        EXPECT_TRUE(focusIn(grid)) << code << ": the focus is in " << focusName();
        window->close();
        settle();
    }
}

// Three screens open, the customer brings them forward in an order and closes
// the one in front with Alt+X: the one he used before it comes forward, as in
// a multiple-document window, not the first one opened, and takes the keys.
TEST_F(ScreenWindows, ClosingTheScreenInFrontBringsForwardTheOneUsedBeforeIt)
{
    const QString codes[] = {QStringLiteral("FKVQ0203"), QStringLiteral("FKVQ0107_1"), QStringLiteral("FKVQ0308")};
    struct Case {
        std::vector<int> used; // indexes into codes, the last one in front
        int forward;
    };
    const Case cases[] = {
        {{1, 2}, 1},
        {{0, 2, 1}, 2},
        {{2, 1, 0}, 1},
    };
    for (const Case &c : cases) {
        std::string name = "used";
        for (const int i : c.used)
            name += " " + codes[i].toStdString();
        std::vector<QPointer<InquiryScreen>> screens;
        for (const QString &code : codes) {
            screens.emplace_back(open(code));
            ASSERT_FALSE(screens.back().isNull()) << name << ": " << code.toStdString();
        }
        QApplication::setActiveWindow(&mainWindow());
        for (const int i : c.used)
            ASSERT_TRUE(chooseOnTheMenu(mainWindow(), codes[i])) << name;
        settle();
        const QPointer<InquiryScreen> front = screens[size_t(c.used.back())];
        ASSERT_EQ(mainWindow().workspace()->activeSubWindow(), front->parentWidget()) << name;

        QWindow *active = QGuiApplication::focusWindow();
        ASSERT_EQ(active, mainWindow().windowHandle()) << name;
        QTest::keyClick(active, Qt::Key_X, Qt::AltModifier);
        settle();
        ASSERT_TRUE(front.isNull()) << name << ": Alt+X did not close the screen in front";
        InquiryScreen &expected = *screens[size_t(c.forward)];
        QMdiSubWindow *now = mainWindow().workspace()->activeSubWindow();
        EXPECT_EQ(now, expected.parentWidget())
            << name << ": " << (now ? now->widget()->objectName().toStdString() : "none") << " came forward";
        EXPECT_TRUE(focusIn(expected)) << name << ": the focus is in " << focusName();
        // Its keys: a second Alt+X closes it.
        const QPointer<InquiryScreen> next(&expected);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_X, Qt::AltModifier);
        settle();
        EXPECT_TRUE(next.isNull()) << name << ": the keys did not reach the screen that came forward";
        for (const QPointer<InquiryScreen> &screen : screens)
            if (screen)
                screen->parentWidget()->close();
        settle();
    }
}

} // namespace
