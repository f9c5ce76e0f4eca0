#include "app/frame/uitools/MouseGlide.h"

#include "app/frame/uitools/GlidePath.h"
#include "app/frame/uitools/UiWait.h"
#include "platform/ui/Services.h"
#include "platform/win/Twips.h"

#include <QWidget>

namespace frame {

void sbMouseMoveTo(QWidget &form, QWidget &control)
{
    auto &s = ui::services();
    if (!s.cursorMovable())
        return;
    // The control's place through all its containers, up to the form.
    const QPoint inForm = control.parentWidget() ? control.parentWidget()->mapTo(&form, control.pos()) : control.pos();
    const QRectF twips(win::pixelsToTwips(inForm.x()), win::pixelsToTwips(inForm.y()),
                       win::pixelsToTwips(control.width()), win::pixelsToTwips(control.height()));
    const QPoint target = form.mapToGlobal(QPoint(0, 0)) + glideTarget(twips);
    const auto path = glidePath(s.cursorPos(), target);
    for (int k = 0; k < kGlideSteps; ++k) {
        waitFrom(s.tickCount(), 10, WaitBound::MoreThan);
        s.setCursorPos(path[size_t(k)]);
    }
    // Where the control stands now: a window manager places a window just
    // shown a moment after, below its title bar.
    s.setCursorPos(form.mapToGlobal(QPoint(0, 0)) + glideTarget(twips));
}

} // namespace frame
