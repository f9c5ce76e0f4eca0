#pragma once
// The one application object of a test program, the programs' own with its
// guard of the user's input: made on first use, with the Korean faces mapped
// and QM_HOME in a temporary folder of its own, and destroyed after the last
// case, before the program's statics (a QApplication torn down with the
// statics crashes).
#include <QApplication>

#include <functional>

namespace qmtest {

QApplication &app();

// Declared first in a fixture, so that widgets built after it find the application.
struct AppInit {
    AppInit() { app(); }
};

// Runs pending events, deferred deletions included.
void settle();
// Runs events until condition holds; false when it still does not after a
// hang guard of a minute, which no machine's speed comes near.
bool settleUntil(const std::function<bool()> &condition);
// Shows window and asks the activation for it, as the customer's click does,
// and runs events until the window system has given it the keyboard; false
// when it has not after the same hang guard.
bool showActivated(QWidget &window);

} // namespace qmtest
