/*
 * A two-half button that paints itself and reports a click on one half as UpClick or DownClick. A
 * press stores the half under the cursor in m_pressed, paintEvent shades that half, and the
 * release emits only when it lands on the same half.
 */
#include "controls/entry/SpinButton.h"

#include "controls/entry/Glyphs.h"

#include <QMouseEvent>
#include <QPainter>

namespace QMOcx {

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    // Stepping must not pull the focus out of the box (that would test the date on every click).
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

SpinButton::Half SpinButton::halfAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return None;
    // With a height of 20, y from 0 to 9 is Up and from 10 to 19 is Down; a point outside the
    // widget is None.
    return pos.y() < height() / 2 ? Up : Down;
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double mid = r.top() + r.height() / 2;
    const QRectF up(r.left(), r.top(), r.width(), mid - r.top());
    const QRectF down(r.left(), mid, r.width(), r.bottom() - mid);
    const QColor face(0xf3, 0xf5, 0xf7), pressed(0xd5, 0xe3, 0xf2), edge(0x9a, 0xa4, 0xae);
    p.setPen(Qt::NoPen);
    p.setBrush(m_pressed == Up ? pressed : face);
    p.drawRect(up);
    p.setBrush(m_pressed == Down ? pressed : face);
    p.drawRect(down);
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
    p.drawLine(QPointF(r.left(), mid), QPointF(r.right(), mid));
    const QColor arrow = isEnabled() ? QColor(0x3b, 0x4b, 0x5c) : QColor(0xb0, 0xb6, 0xbc);
    // The arrow is at most 7 by 4 and shrinks on a small button: a button 10 pixels wide has an r
    // 9 wide and an arrow 3 wide.
    const double aw = std::min(7.0, r.width() - 6), ah = std::min(4.0, up.height() - 3);
    auto centred = [&](const QRectF &half) {
        return QRectF(half.center().x() - aw / 2, half.center().y() - ah / 2, aw, ah);
    };
    drawArrow(p, centred(up), ArrowDirection::Up, arrow);
    drawArrow(p, centred(down), ArrowDirection::Down, arrow);
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = halfAt(event->position().toPoint());
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Half released = halfAt(event->position().toPoint());
    const Half pressed = m_pressed;
    // The pressed state is cleared before any emit, so dragging off the half or onto the other one
    // repaints the button plainly and emits nothing.
    m_pressed = None;
    update();
    if (released != pressed)
        return;
    if (released == Up)
        emit UpClick();
    else if (released == Down)
        emit DownClick();
}

} // namespace QMOcx
