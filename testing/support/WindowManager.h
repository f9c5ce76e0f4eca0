#pragma once
// A window manager's ways with the activation, which the offscreen platform
// lacks: it activates every window it shows and nothing more (an X server
// with no window manager not even that; there the stand-in does it). While a
// WindowManager lives:
// - a new window appears without the activation, which goes straight back to
//   the window that had it, before anything the program asks after the show,
//   when it is a tool window (a small floating window such as the find
//   window) or asks to appear so (Qt::WA_ShowWithoutActivating,
//   Qt::WindowDoesNotAcceptFocus); with NewWindows::Inactive, every new
//   window does but a modal one, whose activation Qt asks for itself;
// - a window that goes while it has the activation hands it to the window
//   that owns it (ownerOf()), before anything the program asks after the
//   close; a modal window that goes does as ModalClose says;
// - after answerLater(), the first activation of each window shown is held
//   back, the window that had the activation keeping it, until answer():
//   keys typed meanwhile reach that window, as they do while a window manager
//   has not yet answered;
// - it takes its turns when the test calls it (handOff(), answer()), never on
//   a timer: a slow machine runs the same turns in the same order;
// - choose() activates a window as the customer does with a click on its
//   title bar or Alt+Tab, which reach the window manager, not the program.
//
// On an X server with a window manager running, that one does all this, and
// a WindowManager only says one is present (present()). choose() asks the
// real one, as a pager does (_NET_ACTIVE_WINDOW); its answer reaches the
// program as input does (qmtest::untilInputRead()). The turns a test drives
// (answerLater(), answer(), handOff()) cannot be had of a real one: they fail
// the test.
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qmtest {

class WindowManager : public QObject {
public:
    enum class NewWindows {
        // As on the desktops the program was tried on.
        Activated,
        // Stricter: none is active unless the program asks for it.
        Inactive,
    };
    // Where the activation goes when a modal window that has it closes.
    enum class ModalClose {
        // To the window that owns it, before anything the program asks after the close.
        ToOwner,
        // Stricter: nowhere; only what the program asks brings it back.
        ToNobody,
        // To its owner at handOff(), the test's turn, or as the program asks
        // the activation for another window first: the hand-off comes before
        // that answer, which is held back, the owner keeping the activation,
        // until answer(). What the program asks for the owner is the hand-off.
        ToOwnerFirst,
    };

    explicit WindowManager(NewWindows newWindows = NewWindows::Activated, ModalClose modalClose = ModalClose::ToOwner);
    ~WindowManager() override;
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    void answerLater();
    // Answers what was held back: the hand-off after a modal window's close
    // first, when it has not come yet, then the windows the program asked for.
    void answer();
    // The hand-off after a modal window's close, with ModalClose::ToOwnerFirst.
    void handOff();
    void choose(QWidget &window);
    // Whether one lives: it, not a stand-in of a test's own, hands the
    // activation on when a window goes.
    static bool present();
    // The window that owns window as a window manager knows it: the one it is
    // transient for, else its parent's window.
    static QWidget *ownerOf(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showsInactive(const QWidget &window) const;
    // Whether the test may drive the turn named; it fails where it may not.
    bool drivable(const char *turn) const;

    NewWindows m_newWindows;
    ModalClose m_modalClose;
    bool m_real = false; // a real one runs, and does it all
    // An X server with no window manager activates no window it shows.
    bool m_activatesShown = false;
    QPointer<QWidget> m_active;
    bool m_late = false;
    QList<QPointer<QWidget>> m_unanswered; // shown, not yet activated
    QPointer<QWidget> m_held;
    // From a modal window's close to answer(): the owner it hands the
    // activation to, and the window the program asked it for meanwhile, held
    // back.
    QPointer<QWidget> m_handedTo;
    bool m_handOffAsked = false;
    QPointer<QWidget> m_heldAfterClose;
};

} // namespace qmtest
