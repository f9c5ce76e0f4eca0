#pragma once
// Glides the mouse pointer onto a control of a form in eight short steps, so
// the user sees where it went (the message window's default button).
class QWidget;

namespace frame {

void sbMouseMoveTo(QWidget &form, QWidget &control);

} // namespace frame
