#pragma once
// The masked box's caption: where the box goes beside a caption of a given
// width, and the caption colours of key and query fields. Widget-free.
#include "platform/com/Variant.h"

#include <cstdint>

namespace QMOcx {

inline constexpr uint32_t keyCaptionColor = 0x00FF0000;   // blue
inline constexpr uint32_t queryCaptionColor = 0x00008000; // green
inline constexpr uint32_t plainCaptionColor = 0x80000008; // window text
// The label's design width, which tells the layout there is no caption.
inline constexpr int noCaptionWidth = 15;

struct CaptionLayout {
    int boxLeft = 0;
    int boxWidth = 0;
    int labelTop = 50;
};
// Twips; the surface width is taken whole, however wide.
CaptionLayout sbCaptionLayout(int surfaceWidth, int captionWidth);

uint32_t sbKeyColor(bool isKey);
// True only for a flag equal to True (-1), as the caption's query flag is tested.
uint32_t sbQueryColor(const com::Variant &isQuery);

} // namespace QMOcx
