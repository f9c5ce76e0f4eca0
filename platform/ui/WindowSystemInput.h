#pragma once
// The one place every input of the window system's passes before Qt's own
// handling can lose it, whatever window it is for and however late the
// program reads it (a piece of work's turns leave it with the window system):
// - input given before a modal window came into sight is read ahead of it
//   (ui::aheadOfModal), never handed to it, nor dropped because it blocks the
//   window the input was given to: a window the work brings up cannot miss it;
// - a key addressed to a pop-up that has closed since (a menu's, which holds
//   the keyboard until the Return that chose its item has been read) goes to
//   the window the keyboard went back to as it closed, and a click to the
//   window under the pointer, as they would have had the program read the
//   Return at once; on X also what reaches the program only after the
//   pop-up lost its window as it closed (ui::x11Input).
class QEvent;
class QObject;

namespace ui::windowSystemInput {

// Puts the hook in place; the application does, once.
void install();

// Follows the pop-ups as the application reads every event: where the
// keyboard goes back to as each closes.
void follow(QObject *receiver, const QEvent &event);

} // namespace ui::windowSystemInput
