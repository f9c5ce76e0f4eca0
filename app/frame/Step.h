#pragma once
// The routines' trap: a step that fails shows its error in a warning box
// titled gMsgTitle, and the routine goes on with its next step.
#include <functional>

namespace frame {

// True when the step ran through.
bool step(const std::function<void()> &body);

// The one type-mismatch box a fill shows when a figure was not a number;
// fills call it once per query, never once per cell.
void reportBadNumber();

} // namespace frame
