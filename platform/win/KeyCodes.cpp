/*
 * Translates Qt key and mouse events into the numbers hosts test. keyCodeOf maps Qt keys to
 * virtual key codes, shiftOf and buttonOf pack modifiers and buttons into bit masks, and
 * keyAsciiOf yields the typed character. None keeps state, so they can be called in any order.
 */
#include "platform/win/KeyCodes.h"

#include <QKeyEvent>

namespace win {

int16_t keyCodeOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return int16_t(key); // 'A'..'Z' share their codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return int16_t(event.modifiers() & Qt::KeypadModifier ? 96 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return int16_t(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab, so both give 9.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Hangul: return 21;
    case Qt::Key_Hangul_Hanja: return 25;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    // Keypad operators and their main-keyboard twins differ only by KeypadModifier; a
    // main-keyboard plus shares 187 with the equals key.
    case Qt::Key_Plus: return event.modifiers() & Qt::KeypadModifier ? 107 : 187;
    case Qt::Key_Minus: return event.modifiers() & Qt::KeypadModifier ? 109 : 189;
    case Qt::Key_Period: return event.modifiers() & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Slash: return event.modifiers() & Qt::KeypadModifier ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    // Any key not listed yields 0.
    default: return 0;
    }
}

int16_t shiftOf(Qt::KeyboardModifiers modifiers)
{
    // Flags combine: Shift with Ctrl gives 1 | 2 = 3.
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int16_t keyAsciiOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return event.modifiers() & Qt::ControlModifier ? 10 : 13;
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Escape)
        return 27;
    const QString text = event.text();
    // No text, or more than one UTF-16 unit (a surrogate pair, for one), types nothing.
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c == 0x7f)
        return 0; // Delete types nothing
    return int16_t(c);
}

int16_t buttonOf(Qt::MouseButtons buttons)
{
    // Held buttons combine: left and right together give 1 | 2 = 3.
    int16_t b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace win
