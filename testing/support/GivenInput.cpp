#include "testing/support/GivenInput.h"

#include "platform/ui/BusyShown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace qmtest {

quint32 inputTimeNow()
{
    return ui::busy::inputClockNow();
}

namespace {

QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return QTest::keyToAscii(key) ? QString(QChar(QTest::keyToAscii(key))) : QString();
}

void sendKey(QWidget &to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 givenAt)
{
    const QString text = keyText(key, modifiers);
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(&to, givenAt, key, modifiers, text))
        return;
    QKeyEvent event(type, key, modifiers, text);
    event.setTimestamp(givenAt);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&to, &event);
}

} // namespace

void keyClickGivenAt(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 givenAt)
{
    QWidget *focus = QApplication::focusWidget();
    QWidget &to = focus && focus->window() == window.window() ? *focus : window;
    sendKey(to, QEvent::KeyPress, key, modifiers, givenAt);
    sendKey(to, QEvent::KeyRelease, key, modifiers, givenAt);
}

void mouseClickGivenAt(QWindow &window, QPoint pos, quint32 givenAt)
{
    const QPointF global = window.mapToGlobal(pos);
    qt_handleMouseEvent(&window, pos, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, int(givenAt));
    qt_handleMouseEvent(&window, pos, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, int(givenAt));
}

} // namespace qmtest
