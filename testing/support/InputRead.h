#pragma once
// Waits for the input given so far (GivenInput.h) to reach the program as the
// window system hands it over: what a test calls before it looks at what the
// input did. Offscreen Qt has the input as it is given; on an X server the
// input is on its way when the giving call returns, and the program has it
// only once its loop has read it. There a mark of the tests' own follows the
// input: a close message (WM_DELETE_WINDOW) to a window of the program's that
// nothing shows, which Qt counts as the customer's input, holds in order with
// his while work runs and hands over after it; swallowed as it is read, it
// closes nothing.
namespace qmtest {

// Returns once the program has read and handled every input given so far,
// and what that input queued has run (settle()). It reads the customer's
// input, which work's turns leave with the window system: never call it
// inside work (ui::LongWork), where it fails the test.
void untilInputRead();

// Inside work: returns once the program has got every input given so far
// and holds it unread, as the work's turns leave it, having turned the loop
// as the work does. Outside work it fails the test.
void untilInputHeld();

} // namespace qmtest
