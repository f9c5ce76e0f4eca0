#include "platform/win/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace win {

namespace {

struct SystemColor {
    uint32_t classic; // &H00BBGGRR of the classic desktop scheme
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group = QPalette::Active;
};

// Indexes are the system colour numbers (the low byte of &H800000nn). Where the
// palette has a matching role it wins, so the program follows the desktop theme.
const std::array<SystemColor, 31> &systemColors()
{
    using R = QPalette::ColorRole;
    static const std::array<SystemColor, 31> table = {{
        {0xC8C8C8, {}},                                  // 0 scroll bar
        {0x000000, {}},                                  // 1 desktop
        {0xD1B499, R::Highlight},                        // 2 active caption
        {0xDBCDBF, {}},                                  // 3 inactive caption
        {0xF0F0F0, R::Window},                           // 4 menu
        {0xFFFFFF, R::Base},                             // 5 window background
        {0x646464, R::Shadow},                           // 6 window frame
        {0x000000, R::WindowText},                       // 7 menu text
        {0x000000, R::Text},                             // 8 window text
        {0x000000, R::HighlightedText},                  // 9 caption text
        {0xB4B4B4, {}},                                  // 10 active border
        {0xFCF7F4, {}},                                  // 11 inactive border
        {0xABABAB, R::Mid},                              // 12 application workspace
        {0xFF9933, R::Highlight},                        // 13 highlight
        {0xFFFFFF, R::HighlightedText},                  // 14 highlight text
        {0xF0F0F0, R::Button},                           // 15 button face
        {0xA0A0A0, R::Dark},                             // 16 button shadow
        {0x6D6D6D, R::Text, QPalette::Disabled},         // 17 grey text
        {0x000000, R::ButtonText},                       // 18 button text
        {0x544E43, {}},                                  // 19 inactive caption text
        {0xFFFFFF, R::Light},                            // 20 button highlight
        {0x696969, R::Shadow},                           // 21 3D dark shadow
        {0xE3E3E3, R::Midlight},                         // 22 3D light
        {0x000000, R::ToolTipText},                      // 23 tooltip text
        {0xE1FFFF, R::ToolTipBase},                      // 24 tooltip background
        {0x000000, {}},                                  // 25 unused
        {0xCC6600, R::Link},                             // 26 hot-tracked item
        {0xEAD1B9, {}},                                  // 27 active caption gradient
        {0xF2E4D7, {}},                                  // 28 inactive caption gradient
        {0xFF9933, R::Highlight},                        // 29 menu highlight
        {0xF0F0F0, R::Window},                           // 30 menu bar
    }};
    return table;
}

QColor fromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

bool isSystemColor(uint32_t ole)
{
    return (ole & 0xFF000000u) == systemColorFlag;
}

QColor fromOleColor(uint32_t ole)
{
    if (isSystemColor(ole)) {
        const uint32_t index = ole & 0x00FFFFFFu;
        if (index >= systemColors().size())
            return QColor(Qt::black);
        const SystemColor &sc = systemColors()[index];
        if (sc.role && qGuiApp)
            return QGuiApplication::palette().color(sc.group, *sc.role);
        return fromBgr(sc.classic);
    }
    // Only the low three bytes carry the colour; a palette-index high byte is ignored.
    return fromBgr(ole & 0x00FFFFFFu);
}

uint32_t toOleColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

} // namespace win
