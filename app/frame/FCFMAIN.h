#pragma once
// The inquiry program's main window: menus that open the inquiry screens as
// maximised child windows, the command toolbar whose clicks become screen
// commands, the title box, the status bar with its clock, and the move bar's
// repeat timer. Reached everywhere through gMainForm.
#include "app/frame/FrameView.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>

class QMdiSubWindow;

namespace QMOcx {
class xToolbar;
}

namespace frame {

class InquiryScreen;
class MdiWorkspace;
class TitleBox;

class FCFMAIN : public QMainWindow, public FrameView {
    Q_OBJECT

public:
    explicit FCFMAIN(QWidget *parent = nullptr);
    ~FCFMAIN() override;

    // Closes the main window (and with it every screen).
    Q_INVOKABLE void Data_Exit();

    // Opens the screen of a menu item, or brings it to the front when it is open.
    void openScreenFromMenu(const QString &menu, int index);
    // As the menu does, by screen code; the screen, or nullptr when none is registered.
    InquiryScreen *openScreen(const QString &screenCode);
    // The window menu's items by index (0 to 4).
    void arrangeWindows(int index);

    void setBackgroundPicture(const QPixmap &picture);

    QMOcx::xToolbar *MyToolBar1() const { return m_toolbar; }
    QLabel *SpnTitle() const;
    QLabel *statusPanel(int panel) const { return m_panels.at(panel - 1); }
    // The move bar's repeat timer; each tick calls sbSS_MOVE_AUTO on the active screen.
    QTimer *timss_move() { return &m_moveTimer; }
    MdiWorkspace *workspace() const { return m_workspace; }
    // The active screen (ActiveForm).
    InquiryScreen *ActiveForm() const;
    // The menu action of a screen item, for tests and the window list.
    QAction *menuAction(const QString &menu, int index) const;

    // The toolbar handler: with no screen open every button exits.
    void MyToolBar1_BtnClick(int16_t index);
    // Writes the clock into panel 5.
    void Timer1_Timer();
    // The repeat timer's tick.
    void timss_move_Timer();

    // FrameView
    void setButtonEnabled(int index, bool enabled) override;
    void setTitle(const QString &caption) override;
    void setTitleFontSize(int points) override;
    void setPanelText(int panel, const QString &text) override;
    QString panelText(int panel) const override;
    QObject *activeScreen() const override;
    QString activeScreenName() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void placeTitleBox();
    void onSubWindowActivated(QMdiSubWindow *window);
    QMdiSubWindow *findScreenWindow(const QString &screenCode) const;
    void fillWindowList(QMenu *menu);

    QMOcx::xToolbar *m_toolbar = nullptr;
    TitleBox *m_titleBox = nullptr;
    MdiWorkspace *m_workspace = nullptr;
    std::array<QLabel *, 5> m_panels{};
    QTimer m_clock;
    QTimer m_moveTimer;
    // Activation runs only when another screen becomes the active one, not
    // when the program comes back from a message box or another program.
    QPointer<InquiryScreen> m_activated;
};

} // namespace frame
