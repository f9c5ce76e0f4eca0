// The refresh and graph buttons' pop-up menus.
#include "app/grid/tests/DemoSheet.h"

#include "app/frame/tooltip/TipWindow.h"
#include "app/grid/ControlTag.h"
#include "app/grid/PopupMenu.h"
#include "app/grid/SheetMenus.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

using namespace gridkit;
using sheettest::DemoSheet;

namespace {

// What a scripted menu showed: entry texts ("-" for separators), enabled and checked.
struct Shown {
    QStringList texts;
    std::vector<bool> enabled, checked;
};

class SheetMenusTest : public ::testing::Test {
protected:
    void SetUp() override { qmtest::app(); }

    // Picks the entry at menu position (0-based over every entry, separators
    // included) or dismisses with −1, recording what was shown.
    void pick(int position)
    {
        services.onMenu([this, position](QMenu &menu) -> QAction * {
            shown = {};
            for (QAction *a : menu.actions()) {
                shown.texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                shown.enabled.push_back(a->isEnabled());
                shown.checked.push_back(a->isChecked());
            }
            return position < 0 ? nullptr : menu.actions().at(position);
        });
    }

    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    Shown shown;
};

} // namespace

TEST_F(SheetMenusTest, PopupNumbersItemsFromOneWithTitleAndSeparators)
{
    const QStringList items{QStringLiteral("first"), QStringLiteral(" - "), QStringLiteral("third")};
    pick(2); // title, separator, then "first"
    EXPECT_EQ(PopupMenu::CreatPopup(items, {true, true, true}, {false, false, true}, QStringLiteral("T"), -1, -1), 1);
    EXPECT_EQ(shown.texts, (QStringList{"T", "-", "first", "-", "third"}));
    EXPECT_FALSE(shown.enabled[0]) << "the title cannot be chosen";
    EXPECT_TRUE(shown.checked[4]);
    pick(4);
    EXPECT_EQ(PopupMenu::CreatPopup(items, {true, true, true}, {}, QStringLiteral("T"), 10, 10), 3);
    pick(0);
    EXPECT_EQ(PopupMenu::CreatPopup(items, {true, true, true}, {}, QStringLiteral("T"), 10, 10), 0);
    pick(-1);
    EXPECT_EQ(PopupMenu::CreatPopup(items, {true, true, true}, {}, QStringLiteral(" "), 10, 10), 0);
    EXPECT_EQ(shown.texts.first(), QStringLiteral("first")) << "a blank title is left out";
}

TEST_F(SheetMenusTest, RefreshMenuChoosesTheArrangementMode)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    // Before a query: the text-fit mode is greyed; the current mode again changes nothing.
    pick(2);
    EXPECT_FALSE(fnSS_MOVE_REFMENU(s, false));
    EXPECT_EQ(shown.texts.first(), QStringLiteral("   [ 정렬 방법 지정 ]   "));
    EXPECT_FALSE(shown.enabled[3]);
    EXPECT_TRUE(shown.checked[2]);
    EXPECT_EQ(tagOf(s.refButton), QStringLiteral("1"));
    const QString tipBefore = s.tips[tipRefresh]->TipText();

    pick(4);
    EXPECT_TRUE(fnSS_MOVE_REFMENU(s, true));
    EXPECT_EQ(tagOf(s.refButton), QStringLiteral("3"));
    EXPECT_EQ(s.tips[tipRefresh]->TipText(), QStringLiteral("기준 크기로 정렬\r\n좌클릭 : 새로고침 실행\r\n우클릭 : 메뉴표시"));
    EXPECT_NE(s.tips[tipRefresh]->TipText(), tipBefore);
    pick(-1);
    EXPECT_FALSE(fnSS_MOVE_REFMENU(s, true));
    EXPECT_EQ(tagOf(s.refButton), QStringLiteral("3"));
    // An empty Tag counts as mode 1.
    setTag(s.refButton, QString());
    pick(-1);
    fnSS_MOVE_REFMENU(s, true);
    EXPECT_TRUE(shown.checked[2]);
}

TEST_F(SheetMenusTest, GraphMenuStoresThePairInTheTag)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    // Columns 3 to 5 against 14 to 17, all shown: 12 entries, 2 separators.
    pick(2 + 6); // title, separator, then position 7
    ASSERT_TRUE(fnSS_MOVE_GRPMENU(s, 3, 5, 14, 17, {}, {}));
    EXPECT_EQ(shown.texts.size(), 2 + 14);
    EXPECT_EQ(shown.texts[2], QStringLiteral("X: (3) 바이어  Y: (14) 금일입고"));
    EXPECT_TRUE(shown.checked[2]) << "an empty Tag starts at the first pair";
    EXPECT_EQ(tagOf(s.grpButton), QStringLiteral("[7]4,15"));

    // A hidden column is left out; a stored x outside the range is pulled in.
    setTag(s.grpButton, QStringLiteral("[3]1,99"));
    pick(-1);
    EXPECT_FALSE(fnSS_MOVE_GRPMENU(s, 7, 9, 14, 15, {}, {}));
    EXPECT_EQ(shown.texts.size(), 2 + 5); // columns 7 and 9 (8 is hidden) × 2, one separator
    EXPECT_FALSE(shown.texts.join(u'|').contains(QStringLiteral("(8)")));
    EXPECT_EQ(tagOf(s.grpButton), QStringLiteral("[3]7,15"));

    // No shown column in a range: no menu, the Tag as it was.
    const int menus = services.pendingAnswers();
    EXPECT_FALSE(fnSS_MOVE_GRPMENU(s, 1, 2, 14, 15, {}, {}));
    EXPECT_EQ(services.pendingAnswers(), menus);
    EXPECT_EQ(tagOf(s.grpButton), QStringLiteral("[3]7,15"));

    // The graph button hands its pair to the graph window.
    int x = 0, y = 0;
    setGraphWindowOpener([&](spread::Spread &, int xCol, int yCol, const QString &, const QString &, const QString &,
                             bool) {
        x = xCol;
        y = yCol;
    });
    setTag(s.grpButton, QString());
    const GraphTag pair = graphPairOfButton(s, QStringLiteral("[1]2,14"));
    sbSS_MOVE_GRAPH(s, pair.x, pair.y, QStringLiteral("데모"), {}, {}, true);
    EXPECT_EQ(std::pair(x, y), std::pair(2, 14));
    EXPECT_EQ(tagOf(s.grpButton), QStringLiteral("[1]2,14"));
    setGraphWindowOpener({});
}

namespace {

// Under a window manager the menu's pointer grab leaves the button without a
// leave event, where the offscreen platform sends one: the button does not
// hear it here either, so that only the menu itself can send the tip away.
class NoLeave : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Leave; }
};

} // namespace

TEST(SheetButtonTips, MakeWayForTheButtonsMenus)
{
    // The program's own services: the menu is a real pop-up with its own loop.
    qmtest::app();
    DemoSheet demo;
    demo.fill(20);
    SS_SHEET &s = demo.sheet;
    MoveBarHandlers handlers;
    handlers.graphMenu = [&s] { fnSS_MOVE_GRPMENU(s, 3, 9, 6, 17, {}, {}); };
    handlers.refreshMenu = [&s] { fnSS_MOVE_REFMENU(s, true); };
    connectMoveBar(s, demo.panel, handlers);
    NoLeave noLeave;
    for (QWidget *button : std::initializer_list<QWidget *>{s.grpButton, s.refButton})
        button->installEventFilter(&noLeave);
    demo.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(demo.panel));
    struct Case {
        const char *name;
        QAbstractButton *button;
        SheetTipSlot tip;
        bool tipUpFirst; // the user read the tip before the right click, or clicked at once
    };
    const Case cases[] = {
        {"graph, tip shown", s.grpButton, tipGraph, true},
        {"graph, tip on its way", s.grpButton, tipGraph, false},
        {"refresh, tip shown", s.refButton, tipRefresh, true},
    };
    for (const Case &c : cases) {
        QWidget *tip = s.tips[c.tip]->window();
        ASSERT_NE(tip, nullptr) << c.name;
        const QPoint centre = c.button->rect().center();
        QTest::mouseMove(demo.panel, c.button->mapTo(demo.panel, centre) + QPoint(0, 40));
        QTest::mouseMove(c.button, centre);
        if (c.tipUpFirst) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000)) << c.name;
        }
        // While the menu is up: at once, and after the tip's delay has passed.
        bool menuUp = false, tipAtOnce = true, tipLater = true;
        QTimer::singleShot(50, [&] {
            menuUp = QApplication::activePopupWidget() != nullptr;
            tipAtOnce = tip->isVisible();
            QTimer::singleShot(900, [&] {
                tipLater = tip->isVisible();
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
        });
        QTest::mousePress(c.button, Qt::RightButton, {}, centre);
        QTest::mouseRelease(c.button, Qt::RightButton, {}, centre);
        EXPECT_TRUE(menuUp) << c.name;
        EXPECT_FALSE(tipAtOnce) << c.name << ": the tip covers the menu's first entries";
        EXPECT_FALSE(tipLater) << c.name << ": the tip comes back over the menu";
        tip->hide();
    }
}

namespace {

// Answers every pop-up menu the moment it shows, as the user would with a
// click: the first after a press with the entry of the mode asked for, any
// later one with Esc. Counts the menus shown.
class MenuAnswerer : public QObject {
public:
    MenuAnswerer() { qApp->installEventFilter(this); }
    ~MenuAnswerer() override { qApp->removeEventFilter(this); }

    void expect(int mode)
    {
        m_mode = mode;
        shown = 0;
    }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu || event->type() != QEvent::Show)
            return false;
        ++shown;
        const int mode = std::exchange(m_mode, 0);
        QTimer::singleShot(0, menu, [menu, mode] {
            for (QAction *action : menu->actions()) {
                if (mode != 0 && action->data().toInt() == mode) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        return false;
    }

private:
    int m_mode = 0;
};

} // namespace

TEST(SheetButtonMenus, ARightPressOnRefreshOpensTheArrangementMenuOnce)
{
    // The program's own services: the menu is a real pop-up with its own loop.
    qmtest::app();
    DemoSheet demo;
    demo.fill(20);
    SS_SHEET &s = demo.sheet;
    MoveBarHandlers handlers;
    handlers.refreshMenu = [&s] { fnSS_MOVE_REFMENU(s, true); };
    connectMoveBar(s, demo.panel, handlers);
    demo.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(demo.panel));
    MenuAnswerer answerer;
    // Choices in a row, each another mode than the one before.
    for (const int mode : {3, 4, 2, 1}) {
        SCOPED_TRACE(mode);
        answerer.expect(mode);
        const QPoint centre = s.refButton->rect().center();
        QTest::mousePress(s.refButton, Qt::RightButton, {}, centre);
        QTest::mouseRelease(s.refButton, Qt::RightButton, {}, centre);
        EXPECT_EQ(answerer.shown, 1) << "menus shown for one press";
        EXPECT_EQ(tagOf(s.refButton), QString::number(mode));
        const frame::TipWindow *tip = s.tips[tipRefresh]->window();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->tipText(),
                  arrangeModeNames()[mode - 1] + QStringLiteral("\r\n좌클릭 : 새로고침 실행\r\n우클릭 : 메뉴표시"));
        EXPECT_EQ(tip->title(), QStringLiteral("새로고침"));
    }
}
