/*
 * Computes a scroll bar part's rectangle by rebuilding the slider style option from the bar's
 * current state and asking the bar's own style for that sub-control.
 */
#include "testing/support/ScrollBarParts.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace qmtest {

QRect scrollBarPart(const QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    // The orientation goes into the state flags too, not only the orientation field.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

} // namespace qmtest
