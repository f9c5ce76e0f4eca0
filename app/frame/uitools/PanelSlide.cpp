/*
 * Slides a panel open or shut in ten steps about 10 ms apart, changing only its height. Opening
 * starts from 300 twips and ends on exactly `height`, then shows `other`; closing hides `other`
 * first and hides the panel after the last step.
 */
#include "app/frame/uitools/PanelSlide.h"

#include "app/frame/uitools/UiWait.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/win/Twips.h"

#include <QWidget>
#include <algorithm>

namespace frame {

namespace {

constexpr double kClosedHeight = 300;

void setHeightTwips(QWidget &w, double twips)
{
    w.resize(w.width(), std::max(0, win::twipsToPixels(twips)));
}

} // namespace

void sbPanelSlide(QWidget &panel, QWidget &other, int32_t height, bool open)
{
    auto &s = ui::services();
    // Half-even rounding: 1185 gives 88.5, so 88. A close ends where the ten steps land, 305 twips
    // down from 1185, and not at 300.
    double step = vb::roundHalfEven((double(height) - kClosedHeight) / 10);
    // Kept in twips, so ten rounded steps do not drift from the open height.
    double current = win::pixelsToTwips(panel.height());
    if (open) {
        current = kClosedHeight;
        setHeightTwips(panel, current);
        panel.setVisible(true);
    } else {
        other.setVisible(false);
        step = -step;
    }
    s.processEvents();
    for (int i = 0; i < 10; ++i) {
        waitFrom(s.tickCount(), 10);
        current += step;
        setHeightTwips(panel, current);
    }
    if (open) {
        setHeightTwips(panel, height);
        other.setVisible(true);
    } else {
        panel.setVisible(false);
    }
    s.processEvents();
}

} // namespace frame
