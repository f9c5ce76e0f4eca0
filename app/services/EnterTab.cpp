#include "app/services/EnterTab.h"

#include "app/frame/InquiryScreen.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace services {

namespace {

// The focus may sit on a grid's inner view or editor: any grid among its containers counts.
bool isInGrid(QWidget *widget, QWidget &form)
{
    for (QWidget *w = widget; w && w != &form; w = w->parentWidget())
        if (qobject_cast<spread::Spread *>(w))
            return true;
    return false;
}

} // namespace

void sbEnterTab(int16_t &keyAscii, QWidget &form)
{
    if (keyAscii != 13)
        return;
    QWidget *focused = QApplication::focusWidget();
    if (isInGrid(focused, form))
        return;
    keyAscii = 0;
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
