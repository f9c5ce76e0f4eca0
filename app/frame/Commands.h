#pragma once
// The command table that links the toolbar's eleven buttons, their keys and the
// methods of the active inquiry screen, and the routines that turn a key or a
// click into a call of that method by name.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QObject;

namespace frame {

// Method called on the active screen for each toolbar index.
inline constexpr std::array<const char *, 11> kCommandMethods = {
    "Data_Query", "Data_Find", "Data_Top", "Data_Previous", "Data_Next", "Data_Bottom",
    "Data_Insert", "Data_Save", "Data_del", "Data_Print", "Data_Exit",
};

// The index of the exit, the one command never switched off.
inline constexpr int16_t kExitCommand = 10;
inline constexpr int16_t kNoCommand = 9999;

// Shift state bits as the key events report them.
inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

// Key codes per index into gBtnKey, every keyboard entry on.
void sbButtonInit();
// The toolbar index a key stands for, kNoCommand when none (or when its entry is off).
int16_t fnKeyButton(int16_t keyCode, int16_t shift);
void sbKeyButton(int16_t keyCode, int16_t shift);
// The key filter every screen's key-down runs; the key itself is not consumed.
void sbFormKeyDown(int16_t keyCode, int16_t shift);
// Calls the method of the index on the active screen; an error is shown in a
// warning box titled gMsgTitle.
void sbButtonClick(int16_t index);

// Runs a command of the user's (a toolbar button, its key, a menu item) as
// long work: while it runs, what the user does is dropped, no other command
// starts and a close waits for its end. False, with nothing run, inside other
// work than the user's input that asks for it: a call that work lets run
// (a timer, a dialog's handler) starts no command in its middle.
bool runCommand(const std::function<void()> &command);

// Calls a method without arguments on an object by its name; vb::Error 438
// when the object has no such method, 91 when there is no object. Errors the
// method raises reach the caller.
void callByName(QObject *object, const char *method);

} // namespace frame
