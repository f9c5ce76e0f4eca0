#include "controls/entry/TextLayout.h"

namespace QMOcx {

TextBoxLayout layoutTextBox(double width, double height, double textHeight, bool lookupButton)
{
    TextBoxLayout l;
    const double frameWidth = lookupButton ? width - lookupButtonWidth : width;
    l.frame = QRectF(0, 0, frameWidth, height);
    const double gap = (height - textHeight) / 2;
    // The line sits a little below the middle once there is room for it.
    const double top = gap > 10 ? gap + 10 : gap;
    l.input = QRectF(55, top, frameWidth - 100, textHeight);
    if (lookupButton)
        l.button = QRectF(frameWidth, 5, lookupButtonWidth, height - 5);
    return l;
}

} // namespace QMOcx
