/*
 * Works out the masked box's caption layout and colours from plain numbers and flags.
 */
#include "controls/entry/CaptionRules.h"

#include <cstdlib>
#include <exception>

namespace QMOcx {

CaptionLayout sbCaptionLayout(int surfaceWidth, int captionWidth)
{
    CaptionLayout l;
    if (captionWidth == noCaptionWidth) {
        l.boxLeft = 0;
        l.boxWidth = surfaceWidth;
        return l;
    }
    l.boxLeft = captionWidth + 150;
    // For a surface of 3000 and a caption of 1000, the box goes at 1150 with width 1850. A caption
    // at least as wide as the surface gives width 100.
    l.boxWidth = surfaceWidth - captionWidth > 0 ? std::abs(surfaceWidth - captionWidth - 150) : 100;
    return l;
}

uint32_t sbKeyColor(bool isKey) { return isKey ? keyCaptionColor : plainCaptionColor; }

uint32_t sbQueryColor(const com::Variant &isQuery)
{
    bool isTrue = false;
    try {
        // Only -1 counts as true; 1 does not.
        isTrue = !isQuery.isEmpty() && isQuery.toDouble() == -1;
    } catch (const std::exception &) {
        // A flag with no number in it is not True.
    }
    return isTrue ? queryCaptionColor : plainCaptionColor;
}

} // namespace QMOcx
