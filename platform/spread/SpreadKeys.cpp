/*
 * Translates Qt key and mouse events into the codes and masks the grid's events carry. Letters and
 * digits pass through unchanged, function keys are computed from an offset, other keys come from a
 * lookup table, and any key not covered gives 0. The modifier and button masks are built bit by
 * bit, one bit per flag.
 */
#include "SpreadKeys.h"

#include <QKeyEvent>
#include <utility>

namespace spread {

namespace {
// Keys with no arithmetic rule. Tab and Backtab share a code, as do Return and Enter, so Shift+Tab
// can be told apart only through the shift mask.
constexpr std::pair<int, int16_t> kNamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
};
} // namespace

int16_t virtualKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    // Qt's codes for A–Z and 0–9 are their upper-case ASCII codes, so they are returned as they
    // are.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return int16_t(112 + key - Qt::Key_F1);
    for (const auto &[qtKey, code] : kNamedKeys)
        if (qtKey == key)
            return code;
    // A key not covered by any rule gives 0.
    return 0;
}

int16_t shiftMaskOf(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets its own bit; for example, Ctrl+Shift gives 3.
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
                   | (modifiers & Qt::AltModifier ? 4 : 0));
}

int16_t typedCharOf(const QKeyEvent &event)
{
    // Return and Enter always type 13, whatever text the event carries.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    const QString text = event.text();
    // Empty text, text of more than one code unit, and the character 0x7F all count as typing
    // nothing.
    if (text.size() != 1 || text.at(0).unicode() == 0x7F)
        return 0;
    return int16_t(text.at(0).unicode());
}

int16_t buttonMaskOf(Qt::MouseButtons buttons)
{
    // Buttons combine the same way; for example, left plus right gives 3.
    return int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
                   | (buttons & Qt::MiddleButton ? 4 : 0));
}

} // namespace spread
