#pragma once
// The routines' trap: a step that fails shows its error in a warning box
// titled gMsgTitle, and the routine goes on with its next step.
#include <functional>

namespace frame {

// True when the step ran through.
bool step(const std::function<void()> &body);

} // namespace frame
