/*
 * Makes Enter act as Tab on a screen. wireEnterAsTab routes the screen's key filter into
 * sbEnterTab. sbEnterTab leaves Enter alone inside a grid. Elsewhere it first offers the key to an
 * EnterTaker found on the focused widget or one of its containers; handleEnterIn is what attaches
 * that EnterTaker as a child object of a box. When no taker claims the move, a synthetic Tab press
 * and release are sent to the focused widget.
 */
#include "app/services/EnterTab.h"

#include "app/frame/InquiryScreen.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace services {

namespace {

// The focus may sit on a grid's inner view or editor: any grid among its containers counts.
bool isInGrid(QWidget *widget, QWidget &form)
{
    // The walk stops at the form, so a grid outside the form never counts.
    for (QWidget *w = widget; w && w != &form; w = w->parentWidget())
        if (qobject_cast<spread::Spread *>(w))
            return true;
    return false;
}

class EnterTaker : public QObject {
public:
    // The box is the QObject parent, so the taker and its handler are destroyed with the box.
    EnterTaker(QWidget &box, EnterHandler handler) : QObject(&box), m_handler(std::move(handler)) {}
    bool take() const { return m_handler(); }

private:
    EnterHandler m_handler;
};

// The focus may sit on a box's inner line: the nearest container with a handler answers.
EnterTaker *enterTakerOf(QWidget *widget, QWidget &form)
{
    // The nearest container wins; within one container the first taker among its children is
    // returned.
    for (QWidget *w = widget; w && w != &form; w = w->parentWidget())
        for (QObject *child : w->children())
            if (auto *taker = dynamic_cast<EnterTaker *>(child))
                return taker;
    return nullptr;
}

} // namespace

void handleEnterIn(QWidget &box, EnterHandler handler)
{
    // The list is copied before the loop because deleting a child changes children(); removing old
    // takers keeps one handler per box.
    const QObjectList children = box.children();
    for (QObject *child : children)
        if (dynamic_cast<EnterTaker *>(child))
            delete child;
    new EnterTaker(box, std::move(handler));
}

void sbEnterTab(int16_t &keyAscii, QWidget &form)
{
    if (keyAscii != 13)
        return;
    QWidget *focused = QApplication::focusWidget();
    if (isInGrid(focused, form))
        return;
    // Enter is consumed before the handler runs, so it never reaches the box as a character.
    keyAscii = 0;
    if (EnterTaker *taker = enterTakerOf(focused, form)) {
        // The handler may destroy the focused widget; the QPointer lets the code detect that and
        // stop instead of sending Tab to a dead widget.
        const QPointer<QWidget> box(focused);
        if (taker->take() || !box)
            return;
        // The handler may have moved the focus, so the Tab goes to whatever holds it now.
        focused = QApplication::focusWidget();
    }
    QWidget *target = focused ? focused : &form;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void wireEnterAsTab(frame::InquiryScreen &screen)
{
    screen.setKeyPressFilter([&screen](int16_t &keyAscii) { sbEnterTab(keyAscii, screen); });
}

} // namespace services
