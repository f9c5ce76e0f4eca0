#include "testing/support/GivenInput.h"

#include "platform/ui/BusyShown.h"
#include "testing/support/KeySymbols.h"
#include "testing/support/XServer.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
// QPA (Qt6::GuiPrivate): offscreen, the input is queued as the window system
// queues it, stamped, for the program to read when its loop next reads input.
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace qmtest {

quint32 inputTimeNow()
{
    return ui::busy::inputClockNow();
}

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// How one call gives its input: through the X server, the first request
// waiting for the time given; or queued in Qt, stamped with it. Through the
// server it comes after what the window manager did in answer to the program
// so far, and the call returns once the server and the window manager have
// passed it on.
class Giving {
public:
    explicit Giving(std::optional<quint32> givenAt) : m_at(givenAt.value_or(inputTimeNow()))
    {
        // A time already past the server can stamp no more.
        m_throughServer = xserver::inUse() && (!givenAt || qint32(*givenAt - inputTimeNow()) > 0);
        if (!m_throughServer)
            return;
        xserver::caughtUp();
        if (givenAt)
            m_delayMs = quint32(std::max(qint32(*givenAt - inputTimeNow()), 0));
    }
    ~Giving()
    {
        if (m_throughServer)
            xserver::caughtUp();
    }
    Giving(const Giving &) = delete;
    Giving &operator=(const Giving &) = delete;

    bool throughServer() const { return m_throughServer; }
    quint32 at() const { return m_at; }
    quint32 nextDelay() { return std::exchange(m_delayMs, 0); }

private:
    quint32 m_at;
    bool m_throughServer;
    quint32 m_delayMs = 0;
};

// The window the X server sends a key to: the pop-up up, which grabs the
// keyboard until it closes, else the one with the keyboard.
QWindow *keysWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
        return popup->windowHandle();
    QWindow *window = QGuiApplication::focusWindow();
    // A test that made a window active the widgets' way only.
    if (!window && QApplication::activeWindow())
        window = QApplication::activeWindow()->windowHandle();
    if (!window)
        ADD_FAILURE() << "no window of the program's is active to take the key";
    return window;
}

QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const char ascii = QTest::keyToAscii(key);
    if (!ascii)
        return {};
    const QChar c(ascii);
    return modifiers & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c);
}

struct Modifier {
    Qt::KeyboardModifier flag;
    Qt::Key key;
};
constexpr Modifier kModifiers[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                   {Qt::ControlModifier, Qt::Key_Control},
                                   {Qt::AltModifier, Qt::Key_Alt},
                                   {Qt::MetaModifier, Qt::Key_Meta}};

bool isModifier(Qt::Key key)
{
    return std::any_of(std::begin(kModifiers), std::end(kModifiers), [key](const Modifier &m) { return m.key == key; });
}

// modifiers: those down as the key goes, which the X server knows of itself.
void send(Giving &giving, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!giving.throughServer()) {
        if (QWindow *window = keysWindow())
            QWindowSystemInterface::handleKeyEvent<Queued>(window, giving.at(), type, key, modifiers,
                                                           keyText(key, modifiers));
        return;
    }
    const std::optional<quint32> keysym = keySymbolOf(key);
    if (!keysym) {
        ADD_FAILURE() << "no keyboard has the key " << QTest::toString(key);
        return;
    }
    // Without Shift the keyboard gives the key's other symbol.
    if (type == QEvent::KeyPress && !isModifier(key) && !modifiers.testFlag(Qt::ShiftModifier) &&
        xserver::shifted(*keysym))
        ADD_FAILURE() << "the keyboard gives " << QTest::toString(key)
                      << " only with Shift: give it with Qt::ShiftModifier";
    xserver::key(*keysym, type == QEvent::KeyPress, giving.nextDelay());
}

// The modifiers' own keys, each carrying, as the X server sends it, the
// modifiers held as it comes, itself not yet counted on its press and still
// counted on its release: Qt's key event counts it in or out, and a menu bar
// tells a lone Alt by that.
void pressModifiers(Giving &giving, Qt::KeyboardModifiers modifiers)
{
    Qt::KeyboardModifiers down;
    for (const Modifier &m : kModifiers)
        if (modifiers.testFlag(m.flag)) {
            send(giving, QEvent::KeyPress, m.key, down);
            down |= m.flag;
        }
}

void releaseModifiers(Giving &giving, Qt::KeyboardModifiers modifiers)
{
    Qt::KeyboardModifiers down = modifiers;
    for (auto m = std::rbegin(kModifiers); m != std::rend(kModifiers); ++m)
        if (down.testFlag(m->flag)) {
            send(giving, QEvent::KeyRelease, m->key, down);
            down &= ~m->flag;
        }
}

void press(Giving &giving, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    pressModifiers(giving, modifiers);
    send(giving, QEvent::KeyPress, key, modifiers);
}

void release(Giving &giving, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send(giving, QEvent::KeyRelease, key, modifiers);
    releaseModifiers(giving, modifiers);
}

} // namespace

void giveModifierPresses(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    pressModifiers(giving, modifiers);
}

void giveModifierReleases(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    releaseModifiers(giving, modifiers);
}

void giveKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    press(giving, key, modifiers);
}

void giveKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    release(giving, key, modifiers);
}

void giveKeyWhileHeld(Qt::Key key, Qt::KeyboardModifiers held, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    send(giving, QEvent::KeyPress, key, held);
    send(giving, QEvent::KeyRelease, key, held);
}

void giveKey(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    press(giving, key, modifiers);
    release(giving, key, modifiers);
}

void giveText(const QString &text, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        const std::optional<quint32> keysym = giving.throughServer() ? keySymbolOf(key) : std::nullopt;
        const bool shift = c.isUpper() || (keysym && xserver::shifted(*keysym));
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        press(giving, key, modifiers);
        release(giving, key, modifiers);
    }
}

void giveClick(QWindow &window, QPoint pos, std::optional<quint32> givenAt)
{
    Giving giving(givenAt);
    const QPoint global = window.mapToGlobal(pos);
    if (giving.throughServer()) {
        xserver::pointerTo(global, giving.nextDelay());
        xserver::leftButton(true);
        xserver::leftButton(false);
        return;
    }
    // A pop-up up holds the pointer until it closes, as the X server gives it
    // the click wherever it is made.
    QWindow *to = &window;
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
        to = popup->windowHandle();
    const QPointF at = to->mapFromGlobal(QPointF(global));
    QWindowSystemInterface::handleMouseEvent<Queued>(to, giving.at(), at, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(to, giving.at(), at, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

void giveClose(QWindow &window)
{
    if (!xserver::inUse()) {
        QWindowSystemInterface::handleCloseEvent<Queued>(&window);
        return;
    }
    xserver::caughtUp();
    xserver::close(window);
    xserver::caughtUp();
}

} // namespace qmtest
