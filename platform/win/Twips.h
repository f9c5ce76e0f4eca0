#pragma once
// Window positions and sizes are kept in twips; the screen has 15 to a pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace win {

inline constexpr int twipsPerPixel = 15;

inline int twipsToPixels(double twips) { return int(std::lround(twips / twipsPerPixel)); }
inline double pixelsToTwips(double pixels) { return pixels * twipsPerPixel; }

inline QPoint twipsToPixels(double left, double top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize twipsToPixelsSize(double width, double height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect twipsToPixelsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left, top), twipsToPixelsSize(width, height)};
}

} // namespace win
