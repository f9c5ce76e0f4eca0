#pragma once
// The library's pictures, drawn in code: the toolbar's eleven command motifs
// in three treatments and the button's eighteen icons.
#include <QPixmap>

namespace QMOcx {

// Normal: black and greys; Hot: in colour, under the mouse; Disabled: light greys.
enum class ToolbarTone { Normal, Hot, Disabled };

// Picture 1..11 of the toolbar (34 x 34 pixels at ratio 1).
QPixmap toolbarPicture(int picture, ToolbarTone tone, qreal devicePixelRatio = 1.0);

inline constexpr int buttonIconCount = 18;
// Icon 1..18 of the skinned button (19 x 19 pixels at ratio 1, on white with a grey border).
QPixmap buttonIcon(int imageType, qreal devicePixelRatio = 1.0);

} // namespace QMOcx
