#include "testing/support/WindowManager.h"

#include "testing/support/TestApplication.h"
#include "testing/support/XServer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>

namespace qmtest {

namespace {

// Asks the activation for window's window, as a window manager gives it: the
// platform's answer comes at the next turn of the loop, after what was asked
// before and before what the program asks next.
void activate(QWidget *window)
{
    if (window && window->isVisible() && window->windowHandle())
        window->windowHandle()->requestActivate();
}

int g_present = 0;

bool managed(const QWidget &window)
{
    switch (window.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false; // pop-ups, tips, splash screens, the desktop
    }
}

} // namespace

WindowManager::WindowManager(NewWindows newWindows, ModalClose modalClose)
    : m_newWindows(newWindows)
    , m_modalClose(modalClose)
{
    app();
    ++g_present;
    m_real = xserver::windowManagerRunning();
    if (m_real)
        return;
    m_activatesShown = xserver::inUse();
    m_active = QApplication::activeWindow();
    qApp->installEventFilter(this);
}

WindowManager::~WindowManager()
{
    --g_present;
    qApp->removeEventFilter(this);
}

bool WindowManager::present()
{
    return g_present > 0;
}

QWidget *WindowManager::ownerOf(const QWidget &window)
{
    if (const QWindow *handle = window.windowHandle(); handle && handle->transientParent()) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle() == handle->transientParent())
                return top;
    }
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

bool WindowManager::drivable(const char *turn) const
{
    if (m_real)
        ADD_FAILURE() << "WindowManager::" << turn << "() drives a stand-in's turn, which the real window manager "
                      << "running takes by itself";
    return !m_real;
}

void WindowManager::answerLater()
{
    if (drivable("answerLater"))
        m_late = true;
}

void WindowManager::answer()
{
    if (!drivable("answer"))
        return;
    if (m_handedTo)
        handOff();
    m_handedTo = nullptr;
    m_late = false;
    m_unanswered.clear();
    activate(std::exchange(m_held, nullptr));
    activate(std::exchange(m_heldAfterClose, nullptr));
}

void WindowManager::handOff()
{
    if (!drivable("handOff") || !m_handedTo || std::exchange(m_handOffAsked, true))
        return;
    activate(m_handedTo);
}

void WindowManager::choose(QWidget &window)
{
    if (!m_real) {
        activate(window.window());
        return;
    }
    if (QWindow *handle = window.window()->windowHandle()) {
        xserver::caughtUp();
        xserver::activate(*handle);
        xserver::caughtUp();
    }
}

bool WindowManager::showsInactive(const QWidget &window) const
{
    if (window.testAttribute(Qt::WA_ShowWithoutActivating) ||
        window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return true;
    // Qt asks the activation for a modal window itself.
    if (window.isModal())
        return false;
    return window.windowType() == Qt::Tool || m_newWindows == NewWindows::Inactive;
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || !managed(*window))
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (m_handedTo && window != m_handedTo) {
            // Asked by the program after the close: the hand-off comes first.
            m_heldAfterClose = window;
            m_handOffAsked = true;
            activate(m_handedTo);
            break;
        }
        if (m_late && m_unanswered.contains(window)) {
            m_unanswered.removeAll(window);
            m_held = window;
            activate(m_active);
            break;
        }
        // The window that has the activation now; it keeps the name when the
        // platform takes the activation away as it hides it.
        m_active = window;
        break;
    case QEvent::ShowToParent:
        // Sent once the platform has shown the window, and so queued its
        // activation, but before the code that showed it goes on.
        if (m_late)
            m_unanswered.append(window);
        if (showsInactive(*window)) {
            if (m_active != window)
                activate(m_active);
        } else if (m_activatesShown) {
            activate(window);
        }
        break;
    case QEvent::HideToParent:
        if (m_active == window) {
            m_active = nullptr;
            QWidget *owner = ownerOf(*window);
            if (!owner || !owner->isVisible() || (window->isModal() && m_modalClose == ModalClose::ToNobody))
                break;
            if (window->isModal() && m_modalClose == ModalClose::ToOwnerFirst) {
                m_handedTo = owner;
                m_handOffAsked = false;
            } else {
                activate(owner);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace qmtest
