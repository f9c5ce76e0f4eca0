#pragma once
// What the framed one-line boxes of both control sets share about the edit
// inside their frame: mouse moves and clicks relayed to the box with twips
// and the classic button and shift codes, the focus moves that are no
// leaving, and the colours, alignment and frame edge the box's members set.
#include "platform/win/KeyCodes.h"
#include "platform/win/Twips.h"

#include <QColor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <cstdint>

namespace controls3d {

// A message box or a pop-up taking the focus is no leaving of the box.
inline bool isWindowSwitch(const QFocusEvent &e)
{
    return e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason;
}

// The edit of a box of type Box, which has the signals MouseDown, MouseMove,
// MouseUp (button, shift, x, y in twips), Click and DblClick. A mouse event
// reaches the edit first, then the box.
template <class Box>
class RelayLine : public QLineEdit {
public:
    explicit RelayLine(Box *owner) : QLineEdit(owner), m_owner(owner) { setFrame(false); }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        QLineEdit::mousePressEvent(e);
        relayMouse(e, &Box::MouseDown, e->buttons() | e->button());
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseMoveEvent(e);
        relayMouse(e, &Box::MouseMove, e->buttons());
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        relayMouse(e, &Box::MouseUp, e->button());
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit m_owner->Click();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseDoubleClickEvent(e);
        emit m_owner->DblClick();
    }

    Box *m_owner;

private:
    using MouseSignal = void (Box::*)(int16_t &, int16_t &, float &, float &);
    void relayMouse(QMouseEvent *e, MouseSignal signal, Qt::MouseButtons buttons)
    {
        int16_t button = win::buttonOf(buttons);
        int16_t shift = win::shiftOf(e->modifiers());
        float x = float(win::pixelsToTwips(e->position().x()));
        float y = float(win::pixelsToTwips(e->position().y()));
        emit(m_owner->*signal)(button, shift, x, y);
    }
};

// 0 left, 1 right, 2 centred, as the boxes' Alignment members count.
int lineAlignment(const QLineEdit &line);
void setLineAlignment(QLineEdit &line, int alignment);
// The edit's background and text from OLE colours (system colours included).
void setLineColors(QLineEdit &line, uint32_t backOle, uint32_t foreOle);
// The frame's edge: grey when disabled, blue while the edit has the focus.
QColor frameEdgeColor(bool enabled, bool focused);

} // namespace controls3d
