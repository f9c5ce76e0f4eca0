#pragma once
// Where the calendar and the calculator open, in screen twips: below their
// control, moved in from the right screen edge, or above the control at the
// bottom edge.
#include <QPoint>
#include <QSize>

namespace QMOcx {

struct PopupPlacement {
    QPoint containerOrigin; // container's Left/Top on screen
    QPoint controlPos;      // control's Left/Top in its container
    int controlHeight = 0;
    QSize popup;
    QSize screen;
    // The control's width when the pop-up's right edge lines up with the
    // control's (the calculator); 0 lines up the left edges (the calendar).
    int alignRightOfWidth = 0;
};
QPoint placePopup(const PopupPlacement &p);

} // namespace QMOcx
