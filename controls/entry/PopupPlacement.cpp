/*
 * Computes a pop-up's screen position in twips from its control's place and from the pop-up's and
 * the screen's sizes.
 */
#include "controls/entry/PopupPlacement.h"

namespace QMOcx {

QPoint placePopup(const PopupPlacement &p)
{
    const int baseLeft = p.containerOrigin.x() + p.controlPos.x();
    const int baseTop = p.containerOrigin.y() + p.controlPos.y();
    // With alignRightOfWidth 2000, baseLeft 1000 and a pop-up 3000 wide, left is 0, so both right
    // edges meet at 3000.
    int left = p.alignRightOfWidth > 0 ? baseLeft + p.alignRightOfWidth - p.popup.width() : baseLeft;
    int top = baseTop + 2 * p.controlHeight;
    if (left + p.popup.width() > p.screen.width())
        left = p.screen.width() - p.popup.width();
    else if (baseLeft < 0)
        left = 100;
    if (top + p.popup.height() > p.screen.height())
        top = baseTop - p.popup.height() - 50;
    else if (top < 0)
        top = 100;
    return {left, top};
}

} // namespace QMOcx
