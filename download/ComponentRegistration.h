#pragma once
// Unregistering and registering downloaded components with the regsvr32 program.
#include <QString>

namespace download {

// Whether the file is a component that is registered after a download ("DLL" or "OCX").
bool isRegisteredComponent(const QString &fileName);

// Runs "regsvr32 /s [/u] <path>" from the system directory, as the file rule
// allows, in a minimised window and waits for it while the program's windows
// stay alive: an unregistration of the old copy still running when the new
// copy registers could undo that registration. Its outcome is not looked at;
// a helper the rule refuses is told.
void runRegsvr32(const QString &path, bool unregister);

// Tells the customer why the registration helper was not started, once in
// a thread until an update run forgets it: a run registers each component
// more than once, and the same words each time would tell him nothing new.
void tellRefusedHelper(const QString &refusal);

} // namespace download
