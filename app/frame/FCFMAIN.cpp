/*
 * Builds the main window and installs it as the frame view and as gMainForm, so the frame routines
 * that set titles, panels and button switches, and that dispatch commands, reach it. Menu items
 * and the window list run their work through runCommand. Toolbar clicks go through
 * MyToolBar1_BtnClick to sbButtonClick on the active screen. Screens open maximised in the MDI
 * workspace, and a screen's activate runs only when a different screen becomes current. A
 * one-second clock fills panel 5. The move timer is only configured here, never started, and its
 * ticks are skipped while long work runs. A close waits for running work to end, then closes every
 * screen before the main window goes.
 */
#include "app/frame/FCFMAIN.h"

#include "app/frame/BusyPointer.h"
#include "app/frame/Commands.h"
#include "app/frame/FrameStatus.h"
#include "app/frame/Globals.h"
#include "app/frame/InquiryScreen.h"
#include "app/frame/MdiWorkspace.h"
#include "app/frame/MenuTable.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/SharedConnection.h"
#include "app/frame/Step.h"
#include "app/frame/TitleBox.h"
#include "controls/layout/xToolbar.h"
#include "platform/ui/Application.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "platform/vb/Format.h"
#include "platform/win/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace frame {

namespace {

constexpr int kToolbarHeightTwips = 675;
constexpr int kTitleTopTwips = 60;
constexpr int kTitleRightMarginTwips = 180;
constexpr int kClockIntervalMs = 1000;
constexpr int kMoveTimerDesignIntervalMs = 500;
const QString kClockMask = QStringLiteral("yyyy/mm/dd  hh:mm:ss  AMPM");

// Status panels: width and minimum width in twips.
struct PanelWidth {
    int width;
    int minimum;
};
// Entry i belongs to status panel i + 1. Panel 1 stretches with the window and the other four keep
// their width. The count matches m_panels.
constexpr std::array<PanelWidth, 5> kPanelWidths = {{{4975, 4000}, {2975, 2000}, {2415, 1440}, {2415, 1440}, {2975, 2000}}};


// Null for a null window, or for one whose widget is not an InquiryScreen.
InquiryScreen *screenOf(QMdiSubWindow *window)
{
    return window ? qobject_cast<InquiryScreen *>(window->widget()) : nullptr;
}

} // namespace

FCFMAIN::FCFMAIN(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(kMainFormName);
    setWindowTitle(kMainCaption);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new QMOcx::xToolbar(central);
    m_toolbar->setObjectName(QStringLiteral("MyToolBar1"));
    m_toolbar->setFixedHeight(win::twipsToPixels(kToolbarHeightTwips));
    // Parented to the toolbar so the box floats over it. placeTitleBox positions it on every
    // resize.
    m_titleBox = new TitleBox(m_toolbar);
    m_workspace = new MdiWorkspace(central);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_workspace, 1);
    setCentralWidget(central);

    buildMenus();
    buildStatusBar();

    connect(m_toolbar, &QMOcx::xToolbar::BtnClick, this, [this](int16_t &index) { MyToolBar1_BtnClick(index); });
    // The exit, clicked while work runs, closes the screen active then, or
    // ends the program when none is open, once the work has ended.
    ui::Application::markClosesWindow(*m_toolbar->button(kExitCommand), [this]() -> QObject * {
        // Returns the sub-window rather than the screen, so the deferred close goes through the
        // window frame. With nothing open it closes the main window itself.
        QMdiSubWindow *screen = m_workspace->currentSubWindow();
        return screen ? static_cast<QObject *>(screen) : this;
    });
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &FCFMAIN::onSubWindowActivated);

    m_clock.setInterval(kClockIntervalMs);
    connect(&m_clock, &QTimer::timeout, this, &FCFMAIN::Timer1_Timer);
    m_clock.start();

    m_moveTimer.setInterval(kMoveTimerDesignIntervalMs);
    connect(&m_moveTimer, &QTimer::timeout, this, &FCFMAIN::timss_move_Timer);

    // Must precede sbFormTitle below: that routine calls frameView(), which raises error 91 while
    // no view is installed.
    setFrameView(this);
    gMainForm = this;

    // Load: the main window's own title and panels; commands 0 to 9 off.
    sbFormTitle(kMainCaption, kMainFormName);
    // Fills the clock panel at once instead of leaving it blank for the first second.
    Timer1_Timer();
}

FCFMAIN::~FCFMAIN()
{
    // Clears the global pointers only if they still point here, so a view installed later is not
    // removed.
    if (installedFrameView() == this)
        setFrameView(nullptr);
    if (gMainForm == this)
        gMainForm = nullptr;
}

void FCFMAIN::buildMenus()
{
    for (const MenuGroup &group : screenMenus()) {
        QMenu *menu = menuBar()->addMenu(group.caption);
        menu->setObjectName(group.menu);
        for (const ScreenMenuItem &item : screenMenuItems()) {
            if (item.menu != group.menu)
                continue;
            QAction *action = menu->addAction(item.caption);
            // Named "menu_index", the same pattern menuAction uses to find the action again.
            action->setObjectName(QStringLiteral("%1_%2").arg(item.menu).arg(item.index));
            // A screen that is not built into the program leaves its item disabled.
            action->setEnabled(isScreenRegistered(item.screenCode));
            // The menu name and index are captured by value, because item is a loop reference that
            // is gone by the time the action fires.
            connect(action, &QAction::triggered, this, [this, menuName = item.menu, index = item.index] {
                runCommand([&] { openScreenFromMenu(menuName, index); });
            });
        }
    }

    QMenu *windows = menuBar()->addMenu(QStringLiteral("윈도우"));
    windows->setObjectName(QStringLiteral("mnuwinsub"));
    const auto &captions = windowMenuCaptions();
    for (int index = 0; index < int(captions.size()); ++index) {
        // The window list entry is a submenu, not an action; it is rebuilt each time it is about
        // to show.
        if (index == int(WindowMenuItem::WindowList)) {
            QMenu *list = windows->addMenu(captions[index]);
            list->setObjectName(QStringLiteral("mnuwinsub_%1").arg(index));
            connect(list, &QMenu::aboutToShow, this, [this, list] { fillWindowList(list); });
            continue;
        }
        QAction *action = windows->addAction(captions[index]);
        action->setObjectName(QStringLiteral("mnuwinsub_%1").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { runCommand([&] { arrangeWindows(index); }); });
    }

    QAction *end = menuBar()->addAction(QStringLiteral("종료"));
    end->setObjectName(QStringLiteral("mnuend"));
    // Ending the program is never lost: clicked during a query, it waits for its end.
    ui::Application::markClosesWindow(*end);
    connect(end, &QAction::triggered, this, &QWidget::close);
}

void FCFMAIN::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StsBar"));
    bar->setSizeGripEnabled(false);
    bar->setStyleSheet(QStringLiteral(
        "QStatusBar { background: #eef1f5; border-top: 1px solid #c9d0da; }"
        "QStatusBar::item { border: none; }"
        "QLabel { color: #2f3a48; padding: 2px 8px; border: 1px solid #cfd6df; border-radius: 3px;"
        " background: #f8f9fb; margin: 2px 1px; }"));
    // Panel 1 (i == 0) goes in as a stretching normal widget. The rest are permanent, fixed-width
    // and centred, so they stay at the right edge.
    for (int i = 0; i < int(m_panels.size()); ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StsBar_%1").arg(i + 1));
        panel->setMinimumWidth(win::twipsToPixels(kPanelWidths[i].minimum));
        panel->resize(win::twipsToPixels(kPanelWidths[i].width), panel->height());
        if (i == 0) {
            bar->addWidget(panel, 1);
        } else {
            panel->setFixedWidth(win::twipsToPixels(kPanelWidths[i].width));
            panel->setAlignment(Qt::AlignCenter);
            bar->addPermanentWidget(panel);
        }
        m_panels[i] = panel;
    }
}

QLabel *FCFMAIN::SpnTitle() const
{
    return m_titleBox->SpnTitle();
}

void FCFMAIN::placeTitleBox()
{
    // Right-aligned at the top of the window. For example, with the window 1000 px wide, the box
    // 200 px wide and the margin coming to 12 px, x = 1000 − 200 − 12 = 788.
    m_titleBox->move(width() - m_titleBox->width() - win::twipsToPixels(kTitleRightMarginTwips),
                     win::twipsToPixels(kTitleTopTwips));
    // Keeps the box above the toolbar's own children, which may have been added after it.
    m_titleBox->raise();
}

void FCFMAIN::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeTitleBox();
}

void FCFMAIN::Data_Exit()
{
    close();
}

void FCFMAIN::closeEvent(QCloseEvent *event)
{
    // Under running work the screens would go from under it: the program ends
    // once the work is done.
    if (ui::LongWork::closeMustWait()) {
        event->ignore();
        ui::LongWork::closeWhenIdle(this);
        return;
    }
    // Every screen runs its unload duties before the program ends.
    m_workspace->closeAllSubWindows();
    event->accept();
}

void FCFMAIN::Timer1_Timer()
{
    setPanelText(5, vb::Format(ui::services().now(), kClockMask));
}

void FCFMAIN::timss_move_Timer()
{
    // A tick during a command would move the grid under the command that writes it.
    if (ui::LongWork::running())
        return;
    // No active screen, or one without the method: the tick does nothing.
    try {
        callByName(activeScreen(), "sbSS_MOVE_AUTO");
    } catch (const std::exception &) {
    }
}

void FCFMAIN::MyToolBar1_BtnClick(int16_t index)
{
    QString panel;
    // Panel 4 holds the active window's name. sbFormClose writes the main form name there once the
    // last screen has closed.
    step([&] { panel = panelText(4); });
    // No screen open: only exit is enabled, and any button ends the program.
    if (panel == kMainFormName) {
        Data_Exit();
        return;
    }
    step([&] { sbButtonClick(index); });
}

void FCFMAIN::openScreenFromMenu(const QString &menu, int index)
{
    const QString code = screenCodeFor(menu, index);
    // An empty code means the menu item maps to no screen, so nothing opens.
    if (code.isEmpty())
        return;
    openScreen(code);
}

InquiryScreen *FCFMAIN::openScreen(const QString &screenCode)
{
    // What the customer types as a screen opens is meant for it, however long
    // its hourglass stands.
    const ui::busy::Opening opening;
    // Both guards live until the function returns; BusyPointer's destructor resets the program's
    // pointer shape on every return path.
    BusyPointer busy;
    // A screen that is already open is only brought to the front; it is neither rebuilt nor
    // reloaded.
    if (QMdiSubWindow *open = findScreenWindow(screenCode)) {
        step([&] { m_workspace->setActiveSubWindow(open); });
        return screenOf(open);
    }
    // Checked before any screen is built, so a dropped connection creates nothing.
    if (connectionDown()) {
        reportConnectionDown();
        return nullptr;
    }
    InquiryScreen *screen = createScreen(screenCode, nullptr);
    if (!screen)
        return nullptr;
    // A screen is built at the size its window was designed at, frame and
    // title included; maximised, the window forgets it.
    const QSize designed = screen->size();
    const QPointer<InquiryScreen> alive(screen);
    screen->load();
    // If loading destroyed the screen, the QPointer is null and no window is added for it.
    if (!alive)
        return nullptr;
    QMdiSubWindow *window = m_workspace->addSubWindow(screen);
    // Closing the sub-window deletes it, and the screen with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(MdiWorkspace::screenIcon());
    // Recorded before maximising, so restoring the window returns it to the designed size.
    m_workspace->setNormalSize(window, designed);
    window->showMaximized();
    step([&] { m_workspace->setActiveSubWindow(window); });
    // The workspace reports no change when the window was already the current one.
    if (alive && m_activated != screen)
        onSubWindowActivated(window);
    // Activation runs screen code, so the screen is checked again before it is handed back.
    return alive ? screen : nullptr;
}

void FCFMAIN::arrangeWindows(int index)
{
    BusyPointer busy;
    step([&] {
        switch (WindowMenuItem(index)) {
        case WindowMenuItem::TileVertical: m_workspace->tileVertically(); break;
        case WindowMenuItem::TileHorizontal: m_workspace->tileHorizontally(); break;
        case WindowMenuItem::Cascade: m_workspace->cascade(); break;
        case WindowMenuItem::ArrangeIcons: m_workspace->arrangeIcons(); break;
        // The window list index, and any other value, arranges nothing.
        default: break;
        }
    });
}

void FCFMAIN::fillWindowList(QMenu *menu)
{
    // Rebuilt on each showing so that it lists the windows open now, in creation order, with the
    // current one checked.
    menu->clear();
    QMdiSubWindow *current = m_workspace->currentSubWindow();
    for (QMdiSubWindow *window : m_workspace->subWindowList(QMdiArea::CreationOrder)) {
        QAction *action = menu->addAction(window->widget()->windowTitle());
        action->setCheckable(true);
        action->setChecked(window == current);
        // Held through a QPointer, so choosing a window that closed after the menu was filled does
        // nothing.
        connect(action, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            runCommand([&] {
                if (target)
                    m_workspace->setActiveSubWindow(target);
            });
        });
    }
}

void FCFMAIN::setBackgroundPicture(const QPixmap &picture)
{
    m_workspace->setBackgroundPicture(picture);
}

QMdiSubWindow *FCFMAIN::findScreenWindow(const QString &screenCode) const
{
    for (QMdiSubWindow *window : m_workspace->subWindowList()) {
        InquiryScreen *screen = screenOf(window);
        // Matched case-insensitively on the screen's form name, not on its window title.
        if (screen && screen->formName().compare(screenCode, Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

void FCFMAIN::onSubWindowActivated(QMdiSubWindow *window)
{
    InquiryScreen *screen = screenOf(window);
    // m_activated is a QPointer: once that screen is destroyed it becomes null, so the next screen
    // to become current is activated again.
    if (!screen || screen == m_activated)
        return;
    m_activated = screen;
    screen->activate();
}

InquiryScreen *FCFMAIN::ActiveForm() const
{
    return screenOf(m_workspace->currentSubWindow());
}

QAction *FCFMAIN::menuAction(const QString &menu, int index) const
{
    return findChild<QAction *>(QStringLiteral("%1_%2").arg(menu).arg(index));
}

void FCFMAIN::setButtonEnabled(int index, bool enabled)
{
    int16_t i = int16_t(index);
    m_toolbar->putBtnEnabled(i, enabled);
}

void FCFMAIN::setTitle(const QString &caption)
{
    m_titleBox->setCaption(caption);
}

void FCFMAIN::setTitleFontSize(int points)
{
    m_titleBox->setFontSize(points);
}

void FCFMAIN::setPanelText(int panel, const QString &text)
{
    // Panels are numbered from 1; at() throws std::out_of_range for any number outside 1 to 5.
    m_panels.at(panel - 1)->setText(text);
}

QString FCFMAIN::panelText(int panel) const
{
    return m_panels.at(panel - 1)->text();
}

QObject *FCFMAIN::activeScreen() const
{
    return ActiveForm();
}

QString FCFMAIN::activeScreenName() const
{
    InquiryScreen *screen = ActiveForm();
    // Empty when no screen is current, which sbFormClose then writes into panel 4.
    return screen ? screen->formName() : QString();
}

} // namespace frame
