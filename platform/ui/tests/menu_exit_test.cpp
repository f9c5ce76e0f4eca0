// One click on a menu bar's exit while one of the bar's menus is down. The
// menu's pop-up holds the pointer until it closes, and the pointer's move
// onto the exit closes it; as that move and the click race, the window
// system gives the press and the release to the pop-up's window or to the
// main window, or one to each, or loses the release as the hold ends. Qt
// replays to the bar no press its menu took (the menu asks it so). However
// they arrive, the click is carried out once.
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

// A main window whose bar has a menu, 윈도우, and an exit item, 종료.
struct MenuWindow {
    QMainWindow main;
    QMenu *menu = main.menuBar()->addMenu(QStringLiteral("윈도우"));
    QAction *exit = main.menuBar()->addAction(QStringLiteral("종료"));
    int exits = 0;

    MenuWindow()
    {
        menu->addAction(QStringLiteral("계단식"));
        menu->addAction(QStringLiteral("바둑판식"));
        ui::Application::markClosesWindow(*exit);
        QObject::connect(exit, &QAction::triggered, [this] { ++exits; });
        main.setCentralWidget(new QWidget);
        main.resize(400, 300);
    }

    QMenuBar &bar() { return *main.menuBar(); }
    QPoint global(QAction *item) { return bar().mapToGlobal(bar().actionGeometry(item).center()); }
};

// Where the window system gives a press or a release.
enum class To {
    Popup, // the pop-up's window, which held the pointer
    Main,  // the main window, under the pointer
    Lost   // nowhere, but for a move with no button held told to the pop-up's window
};

void give(MenuWindow &w, QEvent::Type type, To to, const QPoint &global)
{
    QWindow *popup = w.menu->windowHandle();
    QWindow *main = w.main.windowHandle();
    if (to == To::Lost) {
        const QPointF at = popup->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, at, at, QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &move);
        return;
    }
    QWindow *first = to == To::Main ? main : popup;
    if (type == QEvent::MouseButtonPress)
        QTest::mousePress(first, Qt::LeftButton, {}, first->mapFromGlobal(global));
    else
        QTest::mouseRelease(first, Qt::LeftButton, {}, first->mapFromGlobal(global));
}

} // namespace

TEST(MenuBarExit, OneClickIsCarriedOutOnceHoweverItsPressAndReleaseArrive)
{
    const qmtest::AppInit init;
    ui::ScriptedServices scripted;
    const ui::ScopedServices scope(scripted);
    struct Delivery {
        const char *name;
        bool movedOntoExit; // the pointer's move onto 종료 has closed the menu
        To press, release;
        bool releasedOnExit = true;
    };
    const Delivery deliveries[] = {
        {"menu down: both to the pop-up", false, To::Popup, To::Popup},
        {"menu down: press to the pop-up, release to the main window", false, To::Popup, To::Main},
        {"menu down: both to the main window", false, To::Main, To::Main},
        {"menu closed by the move: both to the pop-up", true, To::Popup, To::Popup},
        {"menu closed by the move: press to the pop-up, release to the main window", true, To::Popup, To::Main},
        {"menu closed by the move: press to the main window, release to the pop-up", true, To::Main, To::Popup},
        {"menu closed by the move: both to the main window", true, To::Main, To::Main},
        // The pop-up's hold ends between the press and the release, and the
        // window system's release reaches nobody.
        {"menu closed by the move: press to the pop-up, release lost", true, To::Popup, To::Lost},
        {"menu down: press to the pop-up, release lost", false, To::Popup, To::Lost},
        // Pressed on the bar and let go off the exit, the click is no click on it.
        {"released off the exit, both to the main window", true, To::Main, To::Main, false},
        {"released off the exit, press to the main window, release to the pop-up", true, To::Main, To::Popup, false},
    };
    for (const Delivery &d : deliveries) {
        MenuWindow w;
        w.main.show();
        qmtest::settle();
        QApplication::setActiveWindow(&w.main);
        QTest::mouseClick(w.main.windowHandle(), Qt::LeftButton, {},
                          w.main.windowHandle()->mapFromGlobal(w.global(w.menu->menuAction())));
        qmtest::settle();
        ASSERT_TRUE(w.menu->isVisible()) << d.name;
        const QPoint exit = w.global(w.exit);
        if (d.movedOntoExit) {
            QTest::mouseMove(w.menu->windowHandle(), w.menu->windowHandle()->mapFromGlobal(exit));
            qmtest::settle();
            ASSERT_FALSE(w.menu->isVisible()) << d.name << ": the move onto 종료 left the menu down";
        }
        give(w, QEvent::MouseButtonPress, d.press, exit);
        const QRect bar(w.bar().mapToGlobal(QPoint()), w.bar().size());
        const QPoint off(bar.right() - 5, bar.center().y());
        ASSERT_EQ(w.bar().actionAt(w.bar().mapFromGlobal(off)), nullptr) << d.name;
        give(w, QEvent::MouseButtonRelease, d.release, d.releasedOnExit ? exit : off);
        qmtest::settle();
        EXPECT_EQ(w.exits, d.releasedOnExit ? 1 : 0) << d.name;
    }
}

// A pop-up of a modal window (a list a dialog drops down) holds the pointer
// as the bar's menus do; a click it takes where the bar's exit lies is no
// click on the bar, which the dialog blocks.
TEST(MenuBarExit, AClickAModalWindowsPopUpTakesIsNoClickOnTheBarItBlocks)
{
    const qmtest::AppInit init;
    ui::ScriptedServices scripted;
    const ui::ScopedServices scope(scripted);
    MenuWindow w;
    w.main.setGeometry(0, 0, 400, 300);
    w.main.show();
    QDialog dialog(&w.main);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setGeometry(500, 400, 200, 100);
    dialog.show();
    qmtest::settle();
    QMenu list(&dialog);
    list.addAction(QStringLiteral("하나"));
    list.popup(dialog.mapToGlobal(QPoint(10, 10)));
    qmtest::settle();
    ASSERT_TRUE(list.isVisible());
    const QPoint exit = w.global(w.exit);
    ASSERT_EQ(QApplication::widgetAt(exit), &w.bar());
    QWindow *popup = list.windowHandle();
    QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(exit));
    QTest::mouseRelease(popup, Qt::LeftButton, {}, popup->mapFromGlobal(exit));
    qmtest::settle();
    EXPECT_EQ(w.exits, 0);
}
