#pragma once
// The grid's own size units and their screen and twip equivalents.
//
// ColWidth is in character units of the default font: the toolkit turns pixels
// into width units with the factor 0.124999 (one unit = 8 pixels). On screen a
// column takes round(width / 0.124999) pixels plus one pixel for its grid line,
// so that the toolkit's fit formula (Width − 15 × (n + 3)) / 15 × 0.124999
// fills the grid exactly.
//
// RowHeight is in the grid's row unit: the toolkit turns pixels into height
// units with the factor 0.637 (the standard row 10.22 is 16 pixels, the header
// row 21.077 is 33 pixels). A row takes round(height / 0.637) pixels on screen,
// its grid line included.
//
// Twips: win::twipsPerPixel (15) to a pixel.
#include "platform/win/Twips.h"

#include <cmath>

namespace spread {

inline constexpr float kWidthUnitsPerPixel = 0.124999f;
inline constexpr float kHeightUnitsPerPixel = 0.637f;

inline constexpr double kDefaultColWidth = 8.0;       // 64 pixels
inline constexpr double kDefaultRowHeight = 10.22;    // 16 pixels
inline constexpr double kDefaultHeaderHeight = 10.22;
// The most a column width or a row height may be set to.
inline constexpr double kMaxColWidth = 10000;
inline constexpr double kMaxRowHeight = 10000;

inline int colWidthToPixels(double width)
{
    return width <= 0 ? 0 : int(std::lround(width / double(kWidthUnitsPerPixel))) + 1;
}

inline double pixelsToColWidth(int pixels)
{
    return pixels <= 1 ? 0.0 : (pixels - 1) * double(kWidthUnitsPerPixel);
}

// The width a column of width w is drawn at: whole pixels.
inline double drawnColWidth(double width)
{
    return pixelsToColWidth(colWidthToPixels(width));
}

inline int rowHeightToPixels(double height)
{
    return height <= 0 ? 0 : int(std::lround(height / double(kHeightUnitsPerPixel)));
}

inline double pixelsToRowHeight(int pixels)
{
    return pixels <= 0 ? 0.0 : pixels * double(kHeightUnitsPerPixel);
}

inline int rowHeightToTwips(double height) { return rowHeightToPixels(height) * win::twipsPerPixel; }

} // namespace spread
