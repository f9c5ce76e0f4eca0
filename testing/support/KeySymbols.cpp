/*
 * Translates a Qt key into the X key symbol sent for it. Named keys come from a table, function
 * keys and letters by offset, and other printable ASCII by its own value; any other key has none.
 */
#include "testing/support/KeySymbols.h"

#include <X11/keysym.h>

namespace qmtest {

namespace {

struct Named {
    Qt::Key key;
    quint32 keysym;
};
// The table is searched in order before the ranges below, and the first pair holding the key wins.
constexpr Named kNamed[] = {
    {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Backtab, XK_ISO_Left_Tab},
    {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},
    {Qt::Key_Enter, XK_KP_Enter},
    {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Pause, XK_Pause},
    {Qt::Key_Print, XK_Print},
    {Qt::Key_Home, XK_Home},
    {Qt::Key_End, XK_End},
    {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},
    {Qt::Key_Right, XK_Right},
    {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Prior},
    {Qt::Key_PageDown, XK_Next},
    {Qt::Key_Shift, XK_Shift_L},
    {Qt::Key_Control, XK_Control_L},
    {Qt::Key_Alt, XK_Alt_L},
    {Qt::Key_Meta, XK_Super_L}, // the Windows key, which Qt takes for Meta
    {Qt::Key_CapsLock, XK_Caps_Lock},
    {Qt::Key_NumLock, XK_Num_Lock},
    {Qt::Key_ScrollLock, XK_Scroll_Lock},
    {Qt::Key_Menu, XK_Menu},
};

} // namespace

std::optional<quint32> keySymbolOf(Qt::Key key)
{
    for (const Named &named : kNamed)
        if (named.key == key)
            return named.keysym;
    // Function keys run in sequence in both schemes, so Key_F5 gives XK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    // Qt numbers the printable keys by their character, as X does.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    // Letters are caught above, so this range passes digits, space and punctuation through
    // unchanged, e.g. Key_1 gives 0x31.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return quint32(key);
    return std::nullopt;
}

} // namespace qmtest
