#include "testing/support/GivenInput.h"

#include "platform/ui/BusyShown.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace qmtest {

quint32 inputTimeNow()
{
    return ui::busy::inputClockNow();
}

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// The window the X server sends a key to: the one with the keyboard, which
// a pop-up menu grabs without taking it (Qt hands a key to the pop-up up).
QWindow *keysWindow()
{
    QWindow *window = QGuiApplication::focusWindow();
    // A test that made a window active the widgets' way only.
    if (!window && QApplication::activeWindow())
        window = QApplication::activeWindow()->windowHandle();
    while (window && window->type() == Qt::Popup && window->transientParent())
        window = window->transientParent();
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

void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 at)
{
    if (QWindow *window = keysWindow())
        QWindowSystemInterface::handleKeyEvent<Queued>(window, at, type, key, modifiers, keyText(key, modifiers));
}

} // namespace

void giveModifierPresses(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    Qt::KeyboardModifiers down;
    for (const Modifier &m : kModifiers)
        if (modifiers.testFlag(m.flag)) {
            send(QEvent::KeyPress, m.key, down, at);
            down |= m.flag;
        }
}

void giveModifierReleases(Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    Qt::KeyboardModifiers down = modifiers;
    for (auto m = std::rbegin(kModifiers); m != std::rend(kModifiers); ++m)
        if (down.testFlag(m->flag)) {
            send(QEvent::KeyRelease, m->key, down, at);
            down &= ~m->flag;
        }
}

void giveKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    giveModifierPresses(modifiers, at);
    send(QEvent::KeyPress, key, modifiers, at);
}

void giveKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    send(QEvent::KeyRelease, key, modifiers, at);
    giveModifierReleases(modifiers, at);
}

void giveKeyWhileHeld(Qt::Key key, Qt::KeyboardModifiers held, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    send(QEvent::KeyPress, key, held, at);
    send(QEvent::KeyRelease, key, held, at);
}

void giveKey(Qt::Key key, Qt::KeyboardModifiers modifiers, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    giveKeyPress(key, modifiers, at);
    giveKeyRelease(key, modifiers, at);
}

void giveText(const QString &text, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        const auto key = upper == u'/' ? Qt::Key_Slash : Qt::Key(upper.unicode());
        giveKey(key, shift, at);
    }
}

void giveClick(QWindow &window, QPoint pos, std::optional<quint32> givenAt)
{
    const quint32 at = givenAt.value_or(inputTimeNow());
    const QPointF global = window.mapToGlobal(pos);
    QWindowSystemInterface::handleMouseEvent<Queued>(&window, at, pos, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(&window, at, pos, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

void giveClose(QWindow &window)
{
    QWindowSystemInterface::handleCloseEvent<Queued>(&window);
}

} // namespace qmtest
