#pragma once
// Keys and mouse buttons in the numbers every host tests: virtual key codes
// (Enter 13, F9 120), shift masks (1 Shift, 2 Ctrl, 4 Alt), character codes.
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace win {

int16_t keyCodeOf(const QKeyEvent &event);
int16_t shiftOf(Qt::KeyboardModifiers modifiers);
// The typed character's code, 0 when the key types none. Ctrl+Enter types a
// line feed (10), Enter a carriage return (13).
int16_t keyAsciiOf(const QKeyEvent &event);
// 1 left, 2 right, 4 middle.
int16_t buttonOf(Qt::MouseButtons buttons);

} // namespace win
