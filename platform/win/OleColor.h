#pragma once
// Colours as the system stores them: &H00BBGGRR, or &H800000nn for system
// colour nn, which follows the application's palette.
#include <QColor>
#include <cstdint>

namespace win {

inline constexpr uint32_t systemColorFlag = 0x80000000u;

QColor fromOleColor(uint32_t ole);
// The plain &H00BBGGRR form (a system colour is stored as its resolved value).
uint32_t toOleColor(const QColor &color);
bool isSystemColor(uint32_t ole);

} // namespace win
