#include "platform/ui/Activation.h"

#include "platform/ui/BusyShown.h"
#include "platform/ui/Exits.h"
#include "platform/ui/LongWork.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace ui {

namespace {

// A window manager answers within this; a window it never activates must not
// keep the customer's keys away from where the window manager put them.
constexpr int kActivationWaitMs = 1000;

// Sends the keys another of the program's windows gets on to the window whose
// activation is on its way (see takeActivation). A window may be active for a
// moment before the window manager has answered, and then not: what counts is
// where the activation stands once the events that came together are handled.
class KeysFollow : public QObject {
public:
    explicit KeysFollow(QObject *parent) : QObject(parent)
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(kActivationWaitMs);
        connect(&m_wait, &QTimer::timeout, this, &KeysFollow::stop);
        m_settle.setSingleShot(true);
        m_settle.setInterval(0);
        connect(&m_settle, &QTimer::timeout, this, &KeysFollow::activationSettled);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (m_filtering)
                m_settle.start();
        });
    }

    void follow(QWidget &window)
    {
        if (!m_filtering)
            qApp->installEventFilter(this);
        m_filtering = true;
        m_window = &window;
        m_active = QApplication::activeWindow();
        // With none of the program's windows active, a modal one has just
        // gone: the window manager's hand-off to its owner may come after
        // this, before its answer to what is asked here, and is no choice of
        // the customer's.
        m_handOffDue = !m_active;
        m_settle.stop();
        m_wait.start();
    }

    QWidget *following() const { return m_filtering && m_window && m_window->isVisible() ? m_window.data() : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return redirected(watched, static_cast<QKeyEvent &>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            stop();
            return false;
        case QEvent::Hide:
            if (watched == m_window)
                stop();
            return false;
        default:
            return false;
        }
    }

private:
    bool redirected(QObject *watched, const QKeyEvent &key)
    {
        // A key reaches the window the window system gives it to first.
        auto *given = qobject_cast<QWindow *>(watched);
        if (!given)
            return false;
        // The key comes after the activation the window system gave before it.
        if (m_settle.isActive())
            activationSettled();
        QWindow *target = m_window && m_window->isVisible() ? m_window->windowHandle() : nullptr;
        if (!m_filtering || !target || QApplication::activeWindow() == m_window) {
            stop();
            return false;
        }
        if (given == target)
            return false;
        // An exit key is a command of the window it was given in (Alt+X
        // closes its screen), not text typed ahead for the new window.
        if (exits::windowClosedByKey(given, key))
            return false;
        // A modal window or a pop-up that came up meanwhile keeps its keys.
        if (QApplication::activePopupWidget())
            return false;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_window)
            return false;
        QKeyEvent moved(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                        key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(target, &moved);
        return true;
    }

    // Another window made active is the customer's choice, by a click on its
    // title bar or Alt+Tab, which the program never sees: the keys are that
    // window's from now on. The following window's own activation, or none
    // (another program's window), is no such choice.
    void activationSettled()
    {
        m_settle.stop();
        QWidget *active = QApplication::activeWindow();
        if (active == std::exchange(m_active, active) || !active)
            return;
        if (active == m_window) {
            m_handOffDue = false;
            return;
        }
        if (!std::exchange(m_handOffDue, false))
            stop();
    }

    void stop()
    {
        if (m_filtering)
            qApp->removeEventFilter(this);
        m_filtering = false;
        m_window = nullptr;
        m_wait.stop();
        m_settle.stop();
    }

    QPointer<QWidget> m_window;
    // The window active when the events of its activation had all been handled.
    QPointer<QWidget> m_active;
    bool m_handOffDue = false;
    bool m_filtering = false;
    QTimer m_wait;
    // Runs once the events queued with an activation have been handled.
    QTimer m_settle;
};

KeysFollow &keysFollow()
{
    static QPointer<KeysFollow> follow;
    if (!follow)
        follow = new KeysFollow(qApp);
    return *follow;
}

// When an input was given, by its stamp, against a time on the same clock:
// after it, or not; nothing where the stamp is of no clock of this machine's
// (a display on another machine, a stamp made up).
std::optional<bool> givenAfter(const QEvent &event, quint32 time)
{
    const std::optional<quint32> stamp = busy::believedStamp(event);
    if (!stamp)
        return std::nullopt;
    return qint32(*stamp - time) > 0;
}

// Carries out an exit key in the window it was given in. The window system
// hands a key to the window that is active as the program reads it: one the
// customer gave before the window whose activation was asked had become
// active, and read only after, reaches that window, where an exit key does
// nothing, while he gave it in the window active then. There it closes what
// it would have closed had it been read at once.
class ExitsStay : public QObject {
public:
    explicit ExitsStay(QObject *parent) : QObject(parent) {}

    void watch(QWidget &window)
    {
        if (!m_watching)
            qApp->installEventFilter(this);
        m_watching = true;
        m_window = &window;
        QWidget *active = QApplication::activeWindow();
        m_before = active != &window ? active : nullptr;
        m_givenIn = nullptr;
        m_activeSince.reset();
    }

    // The window an exit key closes in the window it was given in, where
    // that is not the window it reached; none otherwise.
    QObject *closedWhereGiven(QObject *watched, const QKeyEvent &key) const
    {
        if (!m_watching || !m_activeSince || !inWindow(watched) || givenAfter(key, *m_activeSince).value_or(true))
            return nullptr;
        QWidget *givenIn = m_givenIn;
        if (!givenIn || !givenIn->isVisible() || !givenIn->windowHandle())
            return nullptr;
        // A modal window or a pop-up that came up meanwhile keeps its keys.
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
            return nullptr;
        return exits::windowClosedByKey(givenIn->windowHandle(), key);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            activated(watched);
            return false;
        case QEvent::Hide:
            if (watched == m_window)
                stop();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            stopAfter(*event);
            return false;
        case QEvent::KeyPress:
            return carriedOut(watched, static_cast<QKeyEvent &>(*event));
        default:
            return false;
        }
    }

private:
    void activated(QObject *watched)
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return;
        if (window != m_window) {
            m_before = window;
            return;
        }
        m_activeSince = busy::inputClockNow();
        m_givenIn = m_before;
    }

    // Once the window is active, what the customer gives after it became
    // so comes after every input he gave before.
    void stopAfter(const QEvent &event)
    {
        if (m_activeSince && QApplication::activeWindow() == m_window &&
            givenAfter(event, *m_activeSince).value_or(false))
            stop();
    }

    bool inWindow(QObject *watched) const
    {
        if (!m_window)
            return false;
        if (auto *window = qobject_cast<QWindow *>(watched))
            return window == m_window->windowHandle();
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == m_window;
    }

    bool carriedOut(QObject *watched, const QKeyEvent &key)
    {
        stopAfter(key);
        QObject *closed = closedWhereGiven(watched, key);
        if (!closed)
            return false;
        LongWork::closeWhenIdle(closed);
        return true;
    }

    void stop()
    {
        if (m_watching)
            qApp->removeEventFilter(this);
        m_watching = false;
        m_window = nullptr;
        m_before = nullptr;
        m_givenIn = nullptr;
        m_activeSince.reset();
    }

    QPointer<QWidget> m_window;
    // The window active last before it, and the one active before it last became active.
    QPointer<QWidget> m_before;
    QPointer<QWidget> m_givenIn;
    // When it last became active, on the clock the input is stamped with.
    std::optional<quint32> m_activeSince;
    bool m_watching = false;
};

ExitsStay &exitsStay()
{
    static QPointer<ExitsStay> stay;
    if (!stay)
        stay = new ExitsStay(qApp);
    return *stay;
}

} // namespace

void showActive(QWidget &window)
{
    window.show();
    window.raise();
    takeActivation(window);
}

void takeActivation(QWidget &window)
{
    QWidget &top = *window.window();
    // Not isActiveWindow(): a style may count a tool window active with its owner.
    if (QApplication::activeWindow() == &top)
        return;
    top.activateWindow();
    keysFollow().follow(top);
    exitsStay().watch(top);
}

QObject *windowClosedWhereGiven(QObject *receiver, const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return nullptr;
    return exitsStay().closedWhereGiven(receiver, static_cast<const QKeyEvent &>(event));
}

QWidget *keysWindow()
{
    if (QWidget *followed = keysFollow().following())
        return followed;
    return QApplication::activeWindow();
}

ActivationReturn::ActivationReturn() : m_window(keysWindow()) {}

ActivationReturn::~ActivationReturn()
{
    if (!m_window || !m_window->isVisible())
        return;
    // Another modal window still up keeps the activation.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_window)
        return;
    takeActivation(*m_window);
}

} // namespace ui
