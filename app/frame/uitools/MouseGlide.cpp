#include "app/frame/uitools/MouseGlide.h"

#include "app/frame/uitools/GlidePath.h"
#include "app/frame/uitools/UiWait.h"
#include "platform/ui/Services.h"
#include "platform/win/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace frame {

namespace {

// Whether the customer has taken the mouse since the glide began: a button
// pressed on the way. The glide then leaves the pointer to him, or the
// release of his click (on a screen's close box, say) would land where the
// glide had carried the pointer, and the click would be lost. The window
// system knows of a button held before the program has read its press, so
// it is asked before every move; a click pressed and let go between two
// moves is known by its press.
class MouseTaken : public QObject {
public:
    MouseTaken() { QCoreApplication::instance()->installEventFilter(this); }
    ~MouseTaken() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool taken() const { return m_pressed || ui::services().mouseButtons() != Qt::NoButton; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress)
            m_pressed = true;
        return false;
    }

private:
    bool m_pressed = false;
};

} // namespace

void sbMouseMoveTo(QWidget &form, QWidget &control)
{
    auto &s = ui::services();
    if (!s.cursorMovable())
        return;
    const MouseTaken mouse;
    if (mouse.taken())
        return;
    // The control's place through all its containers, up to the form.
    const QPoint inForm = control.parentWidget() ? control.parentWidget()->mapTo(&form, control.pos()) : control.pos();
    const QRectF twips(win::pixelsToTwips(inForm.x()), win::pixelsToTwips(inForm.y()),
                       win::pixelsToTwips(control.width()), win::pixelsToTwips(control.height()));
    const QPoint target = form.mapToGlobal(QPoint(0, 0)) + glideTarget(twips);
    const auto path = glidePath(s.cursorPos(), target);
    for (int k = 0; k < kGlideSteps; ++k) {
        waitFrom(s.tickCount(), 10, WaitBound::MoreThan);
        if (mouse.taken())
            return;
        s.setCursorPos(path[size_t(k)]);
    }
    if (mouse.taken())
        return;
    // Where the control stands now: a window manager places a window just
    // shown a moment after, below its title bar.
    s.setCursorPos(form.mapToGlobal(QPoint(0, 0)) + glideTarget(twips));
}

} // namespace frame
