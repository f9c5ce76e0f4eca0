#pragma once
// The grid's key events speak virtual-key codes and shift masks (1 Shift,
// 2 Ctrl, 4 Alt), as the hosts' handlers test them.
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace spread {

int16_t virtualKeyOf(const QKeyEvent &event);
int16_t shiftMaskOf(Qt::KeyboardModifiers modifiers);
// The typed character, 0 when the key types none.
int16_t typedCharOf(const QKeyEvent &event);
// 1 left, 2 right, 4 middle.
int16_t buttonMaskOf(Qt::MouseButtons buttons);

} // namespace spread
